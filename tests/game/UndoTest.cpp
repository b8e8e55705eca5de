// The undo depth rule and the taking back of a pair of moves.
#include <gtest/gtest.h>

#include "game/Undo.h"

namespace quintrix {

namespace {

// A running game with `moves` stones on a 21 x 21 board, each on its own point.
GameRecord GameWith(int moves, std::uint16_t maxUndos) {
    GameRecord g;
    g.GridSize = 21;
    g.GameRunning = true;
    g.MaxUndos = maxUndos;
    for (int k = 1; k <= moves; ++k) {
        const MoveCode code = MakeMoveCode(1 + (k - 1) / 21, 1 + (k - 1) % 21);
        g.MoveList[k] = code;
        g.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
        g.Stones[k].Placed = true;
    }
    g.MoveNumber = g.HighestMoveNumber = static_cast<std::uint16_t>(moves + 1);
    return g;
}

// Undoes while allowed; returns how many undos succeeded.
int UndoAll(GameRecord& g) {
    int n = 0;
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
    EXPECT_FALSE(UndoAllowed(g));
}

TEST(Undo, ComputerOpeningStoneIsNeverTakenBack) {
    GameRecord g = GameWith(1, 5);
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
    for (int k : {5, 6}) {
        EXPECT_EQ(g.BoardCells.at(MoveX(g.MoveList[k]), MoveY(g.MoveList[k])), 0) << k;
        EXPECT_FALSE(g.Stones[k].Placed) << k;
        EXPECT_NE(g.MoveList[k], 0) << k;
    }
    EXPECT_TRUE(g.Stones[4].Placed);
}

}  // namespace

}  // namespace quintrix
