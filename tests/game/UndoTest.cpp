// The undo depth rule and the taking back of a pair of moves.
#include <gtest/gtest.h>

#include "game/Undo.h"
#include "support/PlayMoves.h"

namespace quintrix {

namespace {

// A running game with `moves` stones on a 21 x 21 board, each on its own point.
GameRecord GameWith(int moves, std::uint16_t maxUndos) {
    GameRecord g;
    g.GridSize = 21;
    g.GameRunning = true;
    g.MaxUndos = maxUndos;
    FillColumnByColumn(g, moves);
    for (int k = 1; k <= moves; ++k)
        g.Stones[k].Placed = true;
    // Copied after the fill has set MoveNumber to moves + 1, so the game starts at its furthest
    // point with no undo used up.
    g.HighestMoveNumber = g.MoveNumber;
    return g;
}

// Undoes while allowed; returns how many undos succeeded.
int UndoAll(GameRecord& g) {
    int n = 0;
    // Ends because TakeBackPair lowers MoveNumber by two and leaves HighestMoveNumber alone, so
    // the gap between them grows until it reaches the depth.
    while (UndoAllowed(g)) {
        TakeBackPair(g);
        ++n;
    }
    return n;
}

TEST(Undo, HumanOpened_FirstUndoEmptiesBoardSecondIsRefused) {
    GameRecord g = GameWith(2, 1);
    ASSERT_TRUE(UndoAllowed(g));
    TakeBackPair(g);
    EXPECT_EQ(g.MoveNumber, 1);
    EXPECT_EQ(g.BoardCells, CellGrid{});
    // Refused on two counts: the single undo is spent (HighestMoveNumber 3, MoveNumber 1) and no
    // pair is left.
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, ComputerOpeningStoneIsNeverTakenBack) {
    GameRecord g = GameWith(1, 5);
    // The depth of 5 is ample, so the refusal comes from there being one stone and no full pair.
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, InitialDepthOne_OneUndoThenRefusedUntilThePairIsReplayed) {
    GameRecord g = GameWith(10, 1);
    EXPECT_EQ(UndoAll(g), 1);
    EXPECT_EQ(g.MoveNumber, 9);
    g.MoveNumber = 11;  // one new pair brings the game back to HighestMoveNumber
    EXPECT_TRUE(UndoAllowed(g));
}

TEST(Undo, DepthTwentySeven_UndoesDownToSevenThenOneMoreAfterAPair) {
    GameRecord g = GameWith(60, 27);
    EXPECT_EQ(UndoAll(g), 27);
    // 60 stones start at MoveNumber 61, and 27 pairs take off 54.
    EXPECT_EQ(g.MoveNumber, 7);
    g.MoveNumber = 9;
    EXPECT_EQ(UndoAll(g), 1);
}

TEST(Undo, DepthZeroRefusesEveryUndo) {
    GameRecord g = GameWith(10, 0);
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, AfterAutoplayPassedHighestMoveNumberTheWrappedDepthRefuses) {
    GameRecord g = GameWith(8, 1);
    // Eight stones put MoveNumber at 9, so HighestMoveNumber minus MoveNumber is -4, which must
    // not pass as a small depth.
    g.HighestMoveNumber = 5;
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, EndedGameCannotBeUndone) {
    GameRecord g = GameWith(6, 1);
    g.GameRunning = false;
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, TakeBackPair_ClearsCellsAndRecordsButKeepsTheCodes) {
    GameRecord g = GameWith(6, 1);
    TakeBackPair(g);
    EXPECT_EQ(g.MoveNumber, 5);
    EXPECT_EQ(g.HighestMoveNumber, 7);
    // MoveNumber fell from 7 to 5, so stones 5 and 6 are the pair. Their cells can be looked up
    // here only because MoveList still holds the codes.
    for (int k : {5, 6}) {
        EXPECT_EQ(g.BoardCells.at(MoveX(g.MoveList[k]), MoveY(g.MoveList[k])), 0) << k;
        EXPECT_FALSE(g.Stones[k].Placed) << k;
        EXPECT_NE(g.MoveList[k], 0) << k;
    }
    EXPECT_TRUE(g.Stones[4].Placed);
}

// The human's stone whose reply is still awaited, taken back alone.
struct StoneUndoCase {
    const char* Name;
    int Stones;  // on the board, the last one the human's when the count is odd
    std::uint16_t MaxUndos;
    int Highest;  // HighestMoveNumber; 0: the current MoveNumber
    bool Running;
    bool Allowed;
};

class StoneUndo : public testing::TestWithParam<StoneUndoCase> {};

TEST_P(StoneUndo, AllowedWithinThePairsDepth) {
    const StoneUndoCase& c = GetParam();
    GameRecord g = GameWith(c.Stones, c.MaxUndos);
    // Seven stones give MoveNumber 8. At depth 1 a highest of 9 is still allowed, while 10 is a
    // full pair ahead and refused; depth 3 allows 12.
    if (c.Highest != 0) g.HighestMoveNumber = static_cast<std::uint16_t>(c.Highest);
    g.GameRunning = c.Running;
    ASSERT_EQ(UndoStoneAllowed(g), c.Allowed);
}

// clang-format off
const StoneUndoCase StoneUndoCases[] = {
    {"FirstStone", 1, 1, 0, true, true},
    {"AtTheFurthestPoint", 7, 1, 0, true, true},
    {"AfterAPairWasTakenBack", 7, 1, 9, true, true},
    {"BeyondTheDepth", 7, 1, 10, true, false},
    {"DeeperDepth", 7, 3, 12, true, true},
    {"DepthZero", 7, 0, 0, true, false},
    {"ComputersStoneLast", 6, 1, 0, true, false},
    {"EmptyBoard", 0, 1, 0, true, false},
    {"GameOver", 7, 1, 0, false, false},
    {"AutoplayWentPastTheHighest", 7, 1, 5, true, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StoneUndo, testing::ValuesIn(StoneUndoCases),
                         [](const testing::TestParamInfo<StoneUndoCase>& info) {
                             // GoogleTest builds the test's name from this, so each Name must be
                             // unique and free of blanks.
                             return std::string(info.param.Name);
                         });

TEST(Undo, TakeBackStoneClearsOnlyTheLastStone) {
    GameRecord g = GameWith(3, 1);
    // Read before the undo, so the checks below don't depend on what TakeBackStone does to
    // MoveList.
    const MoveCode last = g.MoveList[3];
    TakeBackStone(g);
    // Down from 4 by one, not two: stone 2 must stay on the board.
    EXPECT_EQ(g.MoveNumber, 3);
    EXPECT_EQ(g.BoardCells.at(MoveX(last), MoveY(last)), EmptyCell);
    EXPECT_FALSE(g.Stones[3].Placed);
    EXPECT_TRUE(g.Stones[2].Placed);
    EXPECT_EQ(g.BoardCells.at(MoveX(g.MoveList[2]), MoveY(g.MoveList[2])), CellOfMove(2));
    EXPECT_EQ(g.MoveList[3], last) << "the entry keeps its code, as after a pair";
}

}  // namespace

}  // namespace quintrix
