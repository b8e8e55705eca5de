// Tests of the evaluation: the pattern counts of one stone, the score of a point with its
// overrides, and the choice among the best points with the random tie-break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ComputerMove.h"
#include "engine/Evaluation.h"
#include "engine/ReferenceEvaluation.h"
#include "engine/ThreatSearch.h"
#include "game/PositionText.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "support/ScriptedRandom.h"

namespace quintrix {

namespace {

constexpr int Grid = 19;

CellGrid AllCandidates(int gridSize) {
    CellGrid candidates;
    for (int x = 1; x <= gridSize; ++x)
        for (int y = 1; y <= gridSize; ++y)
            candidates.at(x, y) = 1;
    return candidates;
}

// --- Pattern counts -----------------------------------------------------------------------

struct CountCase {
    const char* Name;
    const char* Stones;  // first-mover stones, the point included
    const char* Others;  // second-mover stones
    const char* Point;   // the stone the patterns are counted for
    int Fours, Threes, Twos;
};

class PatternCounts : public ::testing::TestWithParam<CountCase> {};

// Counted in the evaluation's order on one board, so the 3-marks of CountFours are in place
// while the threes and twos are counted.
TEST_P(PatternCounts, CountsFoursThenThreesThenTwos) {
    const CountCase& c = GetParam();
    CellGrid board = PlaceStones(c.Stones, c.Others);
    const MoveCode p = ParsePoint(c.Point);
    const int i = MoveX(p), j = MoveY(p);
    const WindowBounds b = BoundsOf(i, j, Grid);
    EXPECT_EQ(CountFours(board, i, j, b.X0, b.Y0, b.X1, b.Y1, Grid), c.Fours);
    EXPECT_EQ(CountOpenThrees(board, i, j, b.X0, b.Y0, Grid), c.Threes);
    EXPECT_EQ(CountOpenTwos(board, i, j, b.X0, b.Y0, Grid), c.Twos);
}

const CountCase CountCases[] = {
    {"OpenTwo", "e10 f10", "", "f10", 0, 0, 1},
    {"OpenThreeInARow", "e10 f10 g10", "", "g10", 0, 1, 0},
    {"BrokenThreeIsOpen", "d10 f10 g10", "", "g10", 0, 1, 1},
    {"ThreeAgainstAStoneIsNotOpen", "e10 f10 g10", "d10", "g10", 0, 0, 0},
    {"ThreeAgainstTheEdgeIsNotOpen", "a10 b10 c10", "", "c10", 0, 0, 0},
    {"FallingDiagonalThree", "e8 f9 g10", "", "g10", 0, 1, 0},
    {"RisingDiagonalThree", "i8 h9 g10", "", "g10", 0, 1, 0},
    {"RisingThreeNearTheTopEdge", "i4 j3 k2", "", "k2", 0, 1, 0},
    {"NoWindowOfSixAboveTheTopEdge", "j3 k2 l1", "", "l1", 0, 0, 0},
    {"NoWindowOfSixBelowTheBottomEdge", "j17 j18 j19", "", "j19", 0, 0, 0},
    {"OpenFourHasTwoFourPoints", "e10 f10 g10 h10", "", "h10", 2, 0, 0},
    {"OpenFoursInTwoDirections", "e10 f10 g10 h11 h12 h13 h10", "", "h10", 4, 0, 0},
    {"FourPointAtTheRightEdge", "p10 q10 r10 s10", "", "s10", 1, 0, 0},
    {"FourPointInTheCorner", "p16 q17 r18 s19", "", "s19", 1, 0, 0},
    // Both windows c..g and d..h hold four stones around e10; the 3-mark makes it count once.
    {"GapSharedByTwoWindowsCountsOnce", "c10 d10 f10 g10 h10", "", "d10", 1, 0, 0},
    // The four point d10 ends the window of six d..i, which would otherwise be an open three.
    {"FourPointClosesTheWindowOfSix", "c10 e10 f10 g10", "", "g10", 1, 0, 0},
    {"StonesOfTheOtherSideDoNotCount", "g10", "e10 f10 h10", "g10", 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PatternCounts, ::testing::ValuesIn(CountCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CountFours, MarksEachFourPointWithThree) {
    CellGrid board = PlaceStones("e10 f10 g10 h10", "");
    const WindowBounds b = BoundsOf(8, 10, Grid);
    ASSERT_EQ(CountFours(board, 8, 10, b.X0, b.Y0, b.X1, b.Y1, Grid), 2);
    CellGrid expected = PlaceStones("e10 f10 g10 h10", "");
    expected.at(4, 10) = ScratchMark;
    expected.at(9, 10) = ScratchMark;
    EXPECT_TRUE(board == expected);
}

TEST(CountOpenThrees, FourPointMarkIsWhatClosesTheWindow) {
    // Without the mark of the four point the window d..i is an open three.
    const CellGrid board = PlaceStones("c10 e10 f10 g10", "");
    EXPECT_EQ(CountOpenThrees(board, 7, 10, 3, 6, Grid), 1);
}

// --- Point scores -------------------------------------------------------------------------

struct ScoreCase {
    const char* Name;
    const char* Side;      // stones of the side to move (first mover, code 1)
    const char* Opponent;  // stones of the opponent (code 2)
    const char* Point;
    int Score;
};

class PointScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(PointScore, ScoresTheOnePointMarked) {
    const ScoreCase& c = GetParam();
    const CellGrid cells = PlaceStones(c.Side, c.Opponent);
    const MoveCode p = ParsePoint(c.Point);
    CellGrid candidates;
    candidates.at(MoveX(p), MoveY(p)) = 1;
    ScoreGrid scores;
    scores.at(1, 1) = 777;  // every cell of the square is set
    ScoreCandidates(cells, candidates, FirstMoverCell, Grid, scores);
    EXPECT_EQ(scores.at(MoveX(p), MoveY(p)), c.Score);
    EXPECT_EQ(scores.at(1, 1), 0);
}

const ScoreCase ScoreCases[] = {
    // Ordinary scores: 1 for a neighbour, then 3 / 13 / 5 in attack and 7 / 15 / 5 in defence.
    {"OwnOpenThree", "e10 f10", "", "g10", 1 + 13},
    {"OpponentsOpenThree", "", "e10 f10", "g10", 1 + 15},
    {"OwnFourPoint", "e10 f10 g10", "d10", "h10", 1 + 3},
    {"OpponentsFourPoint", "d10", "e10 f10 g10", "h10", 1 + 7},
    {"OpenTwosForBothSides", "e10", "e11", "f10", 1 + 5 + 5},
    {"NothingNearScoresZero", "a1", "s19", "j10", 0},
    // The four point between the stones is marked 3 and closes the only window of six: A4 = 1,
    // A3 = 0, so no 19999.
    {"FourPointMarkBlocksTheOpenThree", "c10 e10 f10", "", "g10", 1 + 3},
    // Overrides.
    {"OwnOpenFour", "e10 f10 g10", "", "h10", 20000},
    {"OwnFourAndOpenThree", "e10 f10 g10 i11 i12", "", "i10", 19999},
    {"OpponentsOpenFour", "", "e10 f10 g10", "h10", 19998},
    {"OpponentsFourAndOpenThree", "d10", "e10 f10 h10 g11 g12", "g10", 19997},
    {"OwnDoubleThree", "e10 f10 g11 g12", "", "g10", 19996},
    {"OpponentsDoubleThree", "", "e10 f10 g11 g12", "g10", 19995},
    // Later overrides replace earlier ones.
    {"OwnDoubleThreeOverOpponentsDoubleThree", "e10 f10 g11 g12", "e8 f9 h9 i8", "g10", 19996},
    {"OpponentsOpenFourOverOwnDoubleThree", "e10 f10 g11 g12", "d7 e8 f9", "g10", 19998},
    {"OwnOpenFourOverOpponentsOpenFour", "e10 f10 g10", "h7 h8 h9", "h10", 20000},
};

INSTANTIATE_TEST_SUITE_P(Cases, PointScore, ::testing::ValuesIn(ScoreCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ScoreCandidates, SkipsOccupiedPointsAndMarksOtherThanOne) {
    const CellGrid cells = PlaceStones("j10", "");
    CellGrid candidates;
    candidates.at(10, 10) = 1;  // occupied
    candidates.at(11, 10) = 2;  // not a candidate mark
    candidates.at(9, 10) = 1;
    ScoreGrid scores;
    ScoreCandidates(cells, candidates, SecondMoverCell, Grid, scores);
    EXPECT_EQ(scores.at(10, 10), 0);
    EXPECT_EQ(scores.at(11, 10), 0);
    EXPECT_EQ(scores.at(9, 10), 6);
}

// The opponent's single stone in the centre; the side to move has none (MoveNumber 2).
class SingleStone : public ::testing::Test {
protected:
    Position position_ = Play(Grid, "j10");
    CellGrid candidates_;

    void SetUp() override {
        MarkCandidates(candidates_, position_.Moves,
                       static_cast<std::int16_t>(position_.MoveNumber), Grid);
    }
};

TEST_F(SingleStone, NeighboursScoreSixLinePointsTwoAndThreeAwayFive) {
    ScoreGrid scores;
    ScoreCandidates(position_.Cells, candidates_, SecondMoverCell, Grid, scores);
    for (int x = 1; x <= Grid; ++x) {
        for (int y = 1; y <= Grid; ++y) {
            const int dx = std::abs(x - 10), dy = std::abs(y - 10);
            const int distance = std::max(dx, dy);
            const bool onLine = dx == 0 || dy == 0 || dx == dy;
            const int expected = distance == 1                                ? 6
                                 : onLine && (distance == 2 || distance == 3) ? 5
                                                                              : 0;
            EXPECT_EQ(scores.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(SingleStone, EachBestPointDrawsOnceInXMajorOrderAndTheLargestAdditionWins) {
    // The eight neighbours in X-major order: i9 i10 i11 j9 j11 k9 k10 k11.
    ScriptedRandom random{0, 0, 99, 0, 0, 0, 0, 0};
    EXPECT_EQ(EvaluatePoints(position_.Cells, candidates_, SecondMoverCell, Grid, random), 911);
    EXPECT_EQ(random.Calls, std::vector<int>(8, 100));
}

TEST_F(SingleStone, EqualAdditionsGoToTheLaterPoint) {
    ScriptedRandom random{50, 0, 0, 0, 50, 0, 0, 0};  // i9 and j11 tie at 56
    EXPECT_EQ(EvaluatePoints(position_.Cells, candidates_, SecondMoverCell, Grid, random), 1011);
    ScriptedRandom sameX{0, 0, 0, 0, 0, 7, 0, 7};  // k9 and k11 tie at 13
    EXPECT_EQ(EvaluatePoints(position_.Cells, candidates_, SecondMoverCell, Grid, sameX), 1111);
    ScriptedRandom allZero;
    EXPECT_EQ(EvaluatePoints(position_.Cells, candidates_, SecondMoverCell, Grid, allZero), 1111);
}

TEST(EvaluatePoints, ZeroScorePointIsNotChosenOverAScoredOne) {
    const CellGrid cells = PlaceStones("j10", "");
    CellGrid candidates;
    candidates.at(9, 9) = 1;    // a neighbour: scores 6
    candidates.at(19, 19) = 1;  // later in X-major order, scores 0
    ScriptedRandom random;
    EXPECT_EQ(EvaluatePoints(cells, candidates, SecondMoverCell, Grid, random), 909);
    EXPECT_EQ(random.Calls, std::vector<int>{100});
}

TEST(EvaluatePoints, OwnDoubleThreeBeforeBlockingTheOpponentsDoubleThree) {
    const CellGrid cells = PlaceStones("e10 f10 g11 g12", "m4 n4 o5 o6");
    ScriptedRandom random;
    EXPECT_EQ(EvaluatePoints(cells, AllCandidates(Grid), FirstMoverCell, Grid, random), 710);
    EXPECT_EQ(random.Calls, std::vector<int>{100});  // g10 alone has the best score
}

TEST(EvaluatePoints, BlocksAnOpenThreeAtEitherEnd) {
    // Either end would give the opponent an open four (19998 each); the draw decides.
    const CellGrid cells = PlaceStones("a1", "e10 f10 g10");
    ScriptedRandom first{60, 10};
    EXPECT_EQ(EvaluatePoints(cells, AllCandidates(Grid), FirstMoverCell, Grid, first), 410);
    ScriptedRandom second{10, 60};
    EXPECT_EQ(EvaluatePoints(cells, AllCandidates(Grid), FirstMoverCell, Grid, second), 810);
    EXPECT_EQ(second.Calls.size(), 2u);
}

TEST(EvaluatePoints, LeavesItsArgumentsUnchanged) {
    const CellGrid cells = PlaceStones("e10 f10 g10 h11", "d10 i10 h9");
    const CellGrid candidates = AllCandidates(Grid);
    const CellGrid cellsBefore = cells, candidatesBefore = candidates;
    ScriptedRandom random;
    EvaluatePoints(cells, candidates, SecondMoverCell, Grid, random);
    EXPECT_TRUE(cells == cellsBefore);
    EXPECT_TRUE(candidates == candidatesBefore);
}

// --- The scoring against its parts ---------------------------------------------------------

// The score of one point put together from the board-level counts, one pass after the other,
// with the 3-marks erased from the bounds' area after each pass.
int ScoreFromCounts(CellGrid board, int i, int j, CellCode znak, int gridSize) {
    int score = 0;
    for (int x = i - 1; x <= i + 1; ++x)
        for (int y = j - 1; y <= j + 1; ++y)
            if ((x != i || y != j) && x >= 1 && x <= gridSize && y >= 1 && y <= gridSize &&
                board.at(x, y) != EmptyCell)
                score = 1;
    const WindowBounds b = BoundsOf(i, j, gridSize);
    int counts[2][3];
    for (int pass = 0; pass < 2; ++pass) {
        board.at(i, j) = pass == 0 ? znak : OpponentOf(znak);
        counts[pass][0] = CountFours(board, i, j, b.X0, b.Y0, b.X1, b.Y1, gridSize);
        counts[pass][1] = CountOpenThrees(board, i, j, b.X0, b.Y0, gridSize);
        counts[pass][2] = CountOpenTwos(board, i, j, b.X0, b.Y0, gridSize);
        for (int x = b.X0; x <= b.X1 + 4; ++x)
            for (int y = b.Y0; y <= b.Y1 + 4; ++y)
                if (board.at(x, y) == ScratchMark) board.at(x, y) = EmptyCell;
        for (int x = 1; x <= MaxGridSize; ++x)
            for (int y = 1; y <= MaxGridSize; ++y)
                if (board.at(x, y) == ScratchMark)
                    ADD_FAILURE() << "mark left at " << x << "," << y;
    }
    const auto& [a4, a3, a2] = counts[0];
    const auto& [d4, d3, d2] = counts[1];
    score += 3 * a4 + 13 * a3 + 5 * a2 + 7 * d4 + 15 * d3 + 5 * d2;
    if (d3 >= 2) score = 19995;
    if (a3 >= 2) score = 19996;
    if (d4 >= 1 && d3 >= 1) score = 19997;
    if (d4 >= 2) score = 19998;
    if (a4 >= 1 && a3 >= 1) score = 19999;
    if (a4 >= 2) score = 20000;
    return score;
}

// Every empty point of every position of a few self-play games, all of them scored.
TEST(ScoreCandidates, AgreesWithTheBoardLevelCountsOnPlayedPositions) {
    for (int gridSize : {5, 6, 9, 12, 19, 21}) {
        SCOPED_TRACE(gridSize);
        SeededRandom random(static_cast<unsigned>(gridSize));
        Position p = Play(gridSize, "");
        const CellGrid all = AllCandidates(gridSize);
        for (int move = 1;; ++move) {
            const CellCode side = CellOfMove(p.MoveNumber);
            ScoreGrid scores;
            ScoreCandidates(p.Cells, all, side, gridSize, scores);
            for (int x = 1; x <= gridSize; ++x) {
                for (int y = 1; y <= gridSize; ++y) {
                    if (p.Cells.at(x, y) != EmptyCell) continue;
                    ASSERT_EQ(scores.at(x, y), ScoreFromCounts(p.Cells, x, y, side, gridSize))
                        << "move " << move << " point " << x << "," << y;
                }
            }
            ComputerMove(p.Cells, p.Moves, static_cast<std::int16_t>(p.MoveNumber), side, gridSize,
                         random);
            ++p.MoveNumber;
            WinResult win;
            bool noOneCanWin = false;
            if (GameOverOnBoard(p.Cells, gridSize, static_cast<std::uint16_t>(p.MoveNumber), win,
                                noOneCanWin))
                break;
        }
    }
}

}  // namespace

}  // namespace quintrix
