// Tests of the threat search: the points that complete a five for one side, and the candidate
// neighbourhood of the stones.
#include <gtest/gtest.h>

#include <string>

#include "engine/ThreatSearch.h"
#include "game/PositionText.h"

namespace quintrix {

namespace {

// The marked cells of the whole 21 x 21 array as a list of points in X-major order, so that a
// mark outside the square in use shows up too.
std::string MarkedPoints(const CellGrid& marks) {
    std::string text;
    for (int x = 1; x <= MaxGridSize; ++x)
        for (int y = 1; y <= MaxGridSize; ++y)
            if (marks.at(x, y) != 0) {
                if (!text.empty()) text += ' ';
                text += static_cast<char>('a' + x - 1);
                text += std::to_string(y);
            }
    return text;
}

struct FindFiveCase {
    const char* Name;
    int GridSize;
    const char* First;   // the first mover's stones, in playing order
    const char* Second;  // the second mover's stones
    CellCode Side;       // whose fives are looked for
    int Expected;        // 0, a MoveCode, or SeveralFives
    const char* Marked;  // the points marked in Candidates, X-major order
};

class FindFiveCases : public ::testing::TestWithParam<FindFiveCase> {};

TEST_P(FindFiveCases, MarksTheCompletingPoints) {
    const FindFiveCase& c = GetParam();
    const Position p = PlaySides(c.GridSize, c.First, c.Second);
    // The move number whose parity puts side's stones at n - 2, n - 4, ...
    const int n = c.Side == FirstMoverCell ? 2 * static_cast<int>(ParsePoints(c.First).size()) + 1
                                           : 2 * static_cast<int>(ParsePoints(c.Second).size()) + 2;
    CellGrid candidates;
    const CellGrid cellsBefore = p.Cells;
    EXPECT_EQ(
        FindFive(p.Cells, candidates, p.Moves, static_cast<std::int16_t>(n), c.Side, c.GridSize),
        c.Expected);
    EXPECT_EQ(MarkedPoints(candidates), c.Marked);
    EXPECT_TRUE(p.Cells == cellsBefore);
}

const FindFiveCase FindFiveTable[] = {
    {"OpenFourHasTwoWinningEnds", 19, "e10 f10 g10 h10", "a1 a3 a5 a7", 1, SeveralFives, "d10 i10"},
    {"FourBlockedByTheOtherSide", 19, "e10 f10 g10 h10", "d10 a3 a5 a7", 1, 910, "i10"},
    {"FourBlockedByTheLeftEdge", 19, "a10 b10 c10 d10", "a1 a3 a5 a7", 1, 510, "e10"},
    {"FourBlockedByTheBottomEdge", 19, "c16 c17 c18 c19", "a1 a3 a5 a7", 1, 315, "c15"},
    {"GapInTheMiddleOfTwoAndTwo", 19, "e10 f10 h10 i10", "a1 a3 a5 a7", 1, 710, "g10"},
    {"PointJoiningIntoSix", 19, "c10 d10 f10 g10 h10", "a1 a3 a5 a7 a9", 1, 510, "e10"},
    {"RisingDiagonalFour", 19, "e9 f8 g7 h6", "d10 a3 a5 a7", 1, 905, "i5"},
    {"FallingDiagonalInTheCornerOfTheSmallestBoard", 5, "a1 b2 c3 d4", "a2 a3 a4 a5", 1, 505, "e5"},
    {"TwoFoursInDifferentDirections", 19, "c3 c4 c5 c6 j10 k11 l12 m13", "c2 i9 s1 s3 s5 s7 s9 s11",
     1, SeveralFives, "c7 n14"},
    {"SecondMoverFour", 19, "a1 a3 a5 a7", "e10 f10 g10 h10", 2, SeveralFives, "d10 i10"},
    {"OtherSidesFiveIsNotReported", 19, "a1 a3 a5 a7", "e10 f10 g10 h10", 1, 0, ""},
    {"ThreeIsNotAFive", 19, "e10 f10 g10", "a1 a3 a5", 1, 0, ""},
    // In the array the cell below (7, 21) is (8, 1); lines follow the coordinates only.
    {"NoLineAcrossTheBottomEdge", 21, "g19 g20 g21 h2 h3 h4", "a1 a3 a5 a7 a9 a11", 1, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindFiveCases, ::testing::ValuesIn(FindFiveTable),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FindFive, SideWithoutStonesTriesNothingAndLeavesCandidatesAlone) {
    // After the human's opening stone the side to move has none: with n of 1 or 2 there is
    // nothing to try.
    const Position p = Play(19, "j10");
    CellGrid candidates;
    candidates.at(3, 3) = 1;
    candidates.at(19, 19) = 1;
    const CellGrid before = candidates;
    EXPECT_EQ(FindFive(p.Cells, candidates, p.Moves, 1, 1, 19), 0);
    EXPECT_EQ(FindFive(p.Cells, candidates, p.Moves, 2, 2, 19), 0);
    EXPECT_TRUE(candidates == before);
}

TEST(FindFive, AddsMarksWithoutClearingEarlierOnes) {
    const Position p = PlaySides(19, "e10 f10 g10 h10", "d10 a3 a5 a7");
    CellGrid candidates;
    candidates.at(1, 1) = 1;
    EXPECT_EQ(FindFive(p.Cells, candidates, p.Moves, 9, 1, 19), 910);
    EXPECT_EQ(MarkedPoints(candidates), "a1 i10");
}

struct MarkCase {
    const char* Name;
    int GridSize;
    const char* Moves;
    const char* Corner1;  // the marked area is the rectangle between these two points,
    const char* Corner2;  // or nothing when both are empty
};

class MarkCandidatesCases : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkCandidatesCases, MarksWithinFourOfEachStone) {
    const MarkCase& c = GetParam();
    Position p = Play(c.GridSize, c.Moves);
    p.Moves[p.MoveNumber] = 2121;  // not part of the game: must be ignored
    CellGrid candidates;
    for (int x = 1; x <= c.GridSize; ++x)
        for (int y = 1; y <= c.GridSize; ++y)
            candidates.at(x, y) = 1;  // cleared first

    MarkCandidates(candidates, p.Moves, static_cast<std::int16_t>(p.MoveNumber), c.GridSize);

    CellGrid expected;
    if (*c.Corner1 != '\0') {
        const MoveCode a = ParsePoint(c.Corner1);
        const MoveCode b = ParsePoint(c.Corner2);
        for (int x = MoveX(a); x <= MoveX(b); ++x)
            for (int y = MoveY(a); y <= MoveY(b); ++y)
                expected.at(x, y) = 1;
    }
    EXPECT_EQ(MarkedPoints(candidates), MarkedPoints(expected));
}

const MarkCase MarkCases[] = {
    {"StoneInTheCorner", 19, "a1", "a1", "e5"},
    {"StoneInTheCentre", 19, "j10", "f6", "n14"},
    {"StoneInTheFarCornerOfTheLargestBoard", 21, "u21", "q17", "u21"},
    {"NoStoneYet", 19, "", "", ""},
    {"CentreOfTheSmallestBoardCoversIt", 5, "c3", "a1", "e5"},
    {"BothSidesStonesCount", 19, "j10 j11", "f6", "n15"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarkCandidatesCases, ::testing::ValuesIn(MarkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace quintrix
