// Tests of the five-in-a-row rule: fives and the line reported, full boards, boards where no
// line can be completed any more, and reads that must stop at the edge of the square in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PositionText.h"
#include "game/Random.h"
#include "game/ReferenceWinRule.h"
#include "game/WinRule.h"

namespace quintrix {

namespace {

int CountStones(const CellGrid& cells, int gridSize) {
    int n = 0;
    for (int x = 1; x <= gridSize; ++x)
        for (int y = 1; y <= gridSize; ++y)
            n += cells.at(x, y) != EmptyCell;
    return n;
}

struct Outcome {
    bool Over;
    WinResult Win;
    bool NoOneCanWin;
};

// Judges the board as it stands after its last stone (MoveNumber = stones + 1).
Outcome Judge(const CellGrid& cells, int gridSize) {
    Outcome o{false, {}, false};
    o.Over = GameOverOnBoard(cells, gridSize,
                             static_cast<std::uint16_t>(CountStones(cells, gridSize) + 1), o.Win,
                             o.NoOneCanWin);
    return o;
}

struct FiveCase {
    const char* Name;
    int GridSize;
    const char* First;
    const char* Second;
    int WinX, WinY, WinDx, WinDy;
};

class WinRuleFive : public ::testing::TestWithParam<FiveCase> {};

TEST_P(WinRuleFive, ReportsFirstFiveInScanOrder) {
    const FiveCase& c = GetParam();
    const Outcome o = Judge(PlaceStones(c.First, c.Second), c.GridSize);
    EXPECT_TRUE(o.Over);
    EXPECT_FALSE(o.NoOneCanWin);
    EXPECT_EQ(o.Win.WinX, c.WinX);
    EXPECT_EQ(o.Win.WinY, c.WinY);
    EXPECT_EQ(o.Win.WinDX, c.WinDx);
    EXPECT_EQ(o.Win.WinDY, c.WinDy);
}

const FiveCase Fives[] = {
    {"SixInARowReportsLeftmostFive", 19, "c5 d5 e5 f5 g5 h5", "c7 d7 e7 f7 a1", 3, 5, 1, 0},
    {"VerticalRunReportsTopFive", 19, "j4 j5 j6 j7 j8 j9", "a1 a2", 10, 4, 0, 1},
    {"FallingDiagonalReportsUpperLeftFive", 15, "b2 c3 d4 e5 f6 g7", "a2", 2, 2, 1, 1},
    {"RisingDiagonalOnSmallestBoard", 5, "a5 b4 c3 d2 e1", "a1 b1 c1 d1", 1, 5, 1, -1},
    {"RisingRunReportsLeftmostFive", 13, "c9 d8 e7 f6 g5 h4", "a1", 3, 9, 1, -1},
    {"SecondMoverFiveAlongTheRightEdge", 21, "a1 b1 c1", "u17 u18 u19 u20 u21", 21, 17, 0, 1},
    {"FiveAlongTheBottomEdge", 21, "q21 r21 s21 t21 u21", "a1", 17, 21, 1, 0},
    // One stone completing two fives: the lower X of the first point wins, then the direction.
    {"TwoFivesReportTheFirstByScan", 19, "e5 f5 g5 h5 i5 i1 i2 i3 i4", "a1", 5, 5, 1, 0},
    {"CrossingFivesReportDirectionOrder", 19, "e5 f5 g5 h5 i5 e6 e7 e8 e9", "a1", 5, 5, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, WinRuleFive, ::testing::ValuesIn(Fives),
                         [](const auto& info) { return std::string(info.param.Name); });

struct GoesOnCase {
    const char* Name;
    int GridSize;
    const char* First;
    const char* Second;
};

class WinRuleGoesOn : public ::testing::TestWithParam<GoesOnCase> {};

TEST_P(WinRuleGoesOn, NotOverScanEndsAtLastPoint) {
    const GoesOnCase& c = GetParam();
    const Outcome o = Judge(PlaceStones(c.First, c.Second), c.GridSize);
    EXPECT_FALSE(o.Over);
    EXPECT_FALSE(o.NoOneCanWin);
    EXPECT_EQ(o.Win.WinX, c.GridSize);
    EXPECT_EQ(o.Win.WinY, c.GridSize);
}

const GoesOnCase GoesOn[] = {
    {"FourGapOneIsNotFive", 19, "c5 d5 e5 f5 h5", "c6 d6 e6 f6"},
    {"FourBlockedAtBothEnds", 19, "c5 d5 e5 f5", "b5 g5 a1"},
    // The column below (X, 21) is the top of column X + 1 in the array; the rule must not read it.
    {"ColumnDoesNotRunIntoTheNextColumn", 21, "g18 g19 g20 g21 h1", "a1 a3 a5 a7"},
    {"DiagonalStopsAtTheBottomEdge", 21, "q18 r19 s20 t21", "a1 a3 a5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WinRuleGoesOn, ::testing::ValuesIn(GoesOn),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WinRule, EmptyBoardOfEverySizeIsNotOver) {
    for (int gridSize = MinGridSize; gridSize <= MaxGridSize; ++gridSize) {
        SCOPED_TRACE(gridSize);
        const Outcome o = Judge(CellGrid{}, gridSize);
        EXPECT_FALSE(o.Over);
        EXPECT_FALSE(o.NoOneCanWin);
    }
}

TEST(WinRule, StaleCellsOutsideASmallerBoardAreNotRead) {
    // Left over from a game on a larger board: X = 6 and Y = 6 lie outside a 5 x 5 board.
    CellGrid cells = PlaceStones("b3 c3 d3 e3 c2 c4 c5", "a1 b1 d1");
    cells.at(6, 3) = FirstMoverCell;
    cells.at(3, 6) = FirstMoverCell;
    cells.at(6, 6) = SecondMoverCell;
    EXPECT_FALSE(Judge(cells, 5).Over);
}

// Every one of the 12 lines of this 5 x 5 board (5 rows, 5 columns, 2 diagonals) holds stones of
// both sides, though 13 points are still empty.
const std::vector<std::string> AllLinesBlocked = {
    "xo...",  //
    ".xo..",  //
    "..xox",  //
    "oo.x.",  //
    "x...o",  //
};

TEST(WinRule, NoLineLeftOnSmallestBoardEndsTheGame) {
    const Outcome o = Judge(DrawnCells(AllLinesBlocked), 5);
    EXPECT_TRUE(o.Over);
    EXPECT_TRUE(o.NoOneCanWin);
    EXPECT_EQ(o.Win.WinX, 5);
    EXPECT_EQ(o.Win.WinY, 5);
}

TEST(WinRule, FourAndAnEmptyPointKeepALineOpen) {
    std::vector<std::string> rows = AllLinesBlocked;
    rows[4][4] = '.';  // the falling diagonal now holds four of one side and an empty point
    const Outcome o = Judge(DrawnCells(rows), 5);
    EXPECT_FALSE(o.Over);
    EXPECT_FALSE(o.NoOneCanWin);
}

TEST(WinRule, NoOneCanWinIsOnlyEverSet) {
    bool noOneCanWin = true;
    WinResult win;
    EXPECT_FALSE(GameOverOnBoard(CellGrid{}, 9, 1, win, noOneCanWin));
    EXPECT_TRUE(noOneCanWin);
}

TEST(WinRule, FullBoardWinsOverAFiveMadeByTheLastStone) {
    // 13 first-mover and 12 second-mover stones; the top row is a five of the first mover.
    const CellGrid cells = DrawnCells({"xxxxx", "ooxoo", "xxoxx", "oooxo", "xoxoo"});
    WinResult win;
    win.WinDX = 7;
    win.WinDY = 7;
    bool noOneCanWin = false;
    EXPECT_TRUE(GameOverOnBoard(cells, 5, 26, win, noOneCanWin));
    EXPECT_EQ(win.WinX, -1);
    EXPECT_EQ(win.WinY, -1);
    EXPECT_EQ(win.WinDX, 7);  // left as it was
    EXPECT_EQ(win.WinDY, 7);
    EXPECT_FALSE(noOneCanWin);
}

TEST(WinRule, FullLargestBoardIsOverAtMoveNumber442) {
    CellGrid cells;
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            cells.at(x, y) = CellOfMove(x + y);
    WinResult win;
    bool noOneCanWin = false;
    EXPECT_TRUE(GameOverOnBoard(cells, 21, 442, win, noOneCanWin));
    EXPECT_EQ(win.WinX, -1);
    // The same cells one move earlier: only the move number tells a full board, so the
    // diagonal fives of this pattern are found instead.
    EXPECT_TRUE(GameOverOnBoard(cells, 21, 441, win, noOneCanWin));
    EXPECT_EQ(win.WinX, 1);
    EXPECT_EQ(win.WinY, 1);
    EXPECT_EQ(win.WinDX, 1);
    EXPECT_EQ(win.WinDY, 1);
}

TEST(WinRule, CellAtIsMinusOneOffTheSquareInUse) {
    CellGrid cells;
    cells.at(7, 7) = SecondMoverCell;  // stale, outside a 5 x 5 board
    cells.at(5, 5) = FirstMoverCell;
    EXPECT_EQ(CellAt(cells, 5, 5, 5), 1);
    EXPECT_EQ(CellAt(cells, 5, 1, 1), 0);
    EXPECT_EQ(CellAt(cells, 5, 7, 7), -1);
    EXPECT_EQ(CellAt(cells, 5, 0, 3), -1);
    EXPECT_EQ(CellAt(cells, 5, 3, -1), -1);
    EXPECT_EQ(CellAt(cells, 21, 22, 1), -1);
    EXPECT_EQ(CellAt(cells, 21, 7, 7), 2);
}

struct OpenCase {
    const char* Name;
    std::vector<std::string> Rows;
    int X, Y;
    bool Open;
};

class WinRuleLineStillOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(WinRuleLineStillOpen, JudgesTheLinesFromThePoint) {
    const OpenCase& c = GetParam();
    EXPECT_EQ(LineStillOpen(DrawnCells(c.Rows), static_cast<int>(c.Rows.size()), c.X, c.Y), c.Open);
}

const OpenCase OpenCases[] = {
    {"EmptyCornerHasThreeLines", {".....", ".....", ".....", ".....", "....."}, 1, 1, true},
    {"OneSideOnlyIsOpen", {"x.x.x", ".....", ".....", ".....", "....."}, 1, 1, true},
    {"StonesOfBothSidesCloseEachLine", {".xxxo", "xx...", "o.o..", "x....", "x...."}, 1, 1, false},
    {"EmptyStartThenOtherSideStillOpen", {".o...", ".....", ".....", ".....", "....."}, 1, 1, true},
    {"NoLineOfFiveFitsFromTheSecondPoint",
     {"xo...", "o....", ".....", ".....", "....."},
     2,
     2,
     false},
    {"RisingLineFromTheBottomRow", {"....o", "...x.", "..x..", ".o...", "xo..."}, 1, 5, false},
    {"RisingLineFromTheBottomRowOpen", {".....", "...x.", "..x..", ".....", "xo..."}, 1, 5, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, WinRuleLineStillOpen, ::testing::ValuesIn(OpenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The whole-board scan finds "no one can win" exactly when no point starts an open line.
TEST(WinRule, NoOneCanWinAgreesWithTheLineByLineReading) {
    SeededRandom random(7);
    int blocked = 0, open = 0;
    for (int round = 0; round < 400; ++round) {
        const int gridSize = 5 + random.Random(3);
        CellGrid cells;
        int stones = 0;
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y) {
                const int r = random.Random(8);
                cells.at(x, y) = r == 0 ? EmptyCell : r <= 4 ? FirstMoverCell : SecondMoverCell;
                stones += cells.at(x, y) != EmptyCell;
            }
        if (stones == gridSize * gridSize) cells.at(1, 1) = EmptyCell, --stones;
        WinResult win;
        bool noOneCanWin = false;
        const bool over = GameOverOnBoard(cells, gridSize, static_cast<std::uint16_t>(stones + 1),
                                          win, noOneCanWin);
        if (over && !noOneCanWin) continue;  // a five ends the scan before it judges every line
        bool anyOpen = false;
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y)
                anyOpen = anyOpen || LineStillOpen(cells, gridSize, x, y);
        ASSERT_EQ(noOneCanWin, !anyOpen) << "round " << round;
        ++(anyOpen ? open : blocked);
    }
    EXPECT_GT(blocked, 10);
    EXPECT_GT(open, 10);
}

}  // namespace

}  // namespace quintrix
