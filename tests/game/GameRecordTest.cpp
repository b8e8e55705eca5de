// Clearing the game record for a new game: the square in use and the move list emptied, the
// cells outside the square and everything else as they were.
#include <gtest/gtest.h>

#include "game/GameRecord.h"

namespace quintrix {
namespace {

// A 13 x 13 game left over a 21 x 21 one: stones inside and outside the square, moves past the
// small board's last, ticks, stone records, counters and flags that are not the defaults.
GameRecord LeftOverGame() {
    GameRecord game;
    game.GridSize = 13;
    // The two opposite corners of the 13 x 13 square, so that a clearing loop which starts at 2 or
    // stops at 12 leaves a stone behind.
    game.BoardCells.at(1, 1) = FirstMoverCell;
    game.BoardCells.at(13, 13) = SecondMoverCell;
    // A cell value that is neither side's stone; it lies inside the square and has to go with the
    // stones.
    game.BoardCells.at(7, 12) = ScratchMark;
    // The next two cells are one step past the square, at X = 14 and at Y = 14, so a loop running
    // one too far in either direction shows; (21, 21) is the far corner of the array.
    game.BoardCells.at(14, 1) = FirstMoverCell;
    game.BoardCells.at(1, 14) = SecondMoverCell;
    game.BoardCells.at(21, 21) = FirstMoverCell;
    game.MoveList[1] = 101;
    game.MoveList[2] = 1313;
    // A 13 x 13 board holds 169 moves, so entry 300 would survive a clearing that went by the size
    // of the board.
    game.MoveList[300] = 2121;
    game.MoveList[MaxMoves] = 2120;
    // Entry k holds 1000 + k, so the value in a failure message tells which entry was left as it
    // was.
    for (std::size_t k = 0; k < game.MoveTicks.size(); ++k)
        game.MoveTicks[k] = static_cast<std::uint32_t>(1000 + k);
    // Placed records at both ends of the list: ClearBoardAndMoves has to keep them,
    // ResetForNewGame has to drop them.
    game.Stones[1] = {true, 2, -1};
    game.Stones[MaxMoves] = {true, -2, 1};
    game.WhoStarts = 1;
    game.MaxUndos = 3;
    game.PointerMoved = true;
    game.MouseDownX = 40;
    game.MouseDownY = 50;
    game.GameRunning = false;
    game.AutoplayOn = true;
    game.StartTick = 777;
    game.NoOneCanWin = true;
    game.MoveNumber = 3;
    game.HighestMoveNumber = 9;
    return game;
}

// Shared by the tests of both functions. It takes a record that began as LeftOverGame, because the
// size 13 and the three stones expected outside the square are written in here; `tick` is the
// value passed to the call under test.
void ExpectSquareAndMovesCleared(const GameRecord& game, std::uint32_t tick) {
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 13; ++y)
            EXPECT_EQ(game.BoardCells.at(x, y), EmptyCell) << "cell " << x << "," << y;
    EXPECT_EQ(game.BoardCells.at(14, 1), FirstMoverCell) << "outside the square: kept";
    EXPECT_EQ(game.BoardCells.at(1, 14), SecondMoverCell) << "outside the square: kept";
    EXPECT_EQ(game.BoardCells.at(21, 21), FirstMoverCell) << "outside the square: kept";
    EXPECT_EQ(game.MoveList, MoveArray{}) << "the whole list, past the small board's moves too";
    // The whole array is compared, entry 0 included, not just the entries of moves that were
    // played.
    for (std::size_t k = 0; k < game.MoveTicks.size(); ++k)
        EXPECT_EQ(game.MoveTicks[k], tick) << "tick of move " << k;
}

TEST(ClearBoardAndMoves, EmptiesTheSquareInUseAndTheMoveListAndStartsTheTicks) {
    GameRecord game = LeftOverGame();
    ClearBoardAndMoves(game, 5000);
    ExpectSquareAndMovesCleared(game, 5000);
}

TEST(ClearBoardAndMoves, LeavesEverythingElseAsItWas) {
    GameRecord game = LeftOverGame();
    ClearBoardAndMoves(game, 5000);
    // LeftOverGame builds the same values on each call, so a second one serves as the record
    // before clearing.
    const GameRecord before = LeftOverGame();
    EXPECT_EQ(game.GridSize, before.GridSize);
    EXPECT_TRUE(game.Stones[1].Placed);
    EXPECT_EQ(game.Stones[1].OffsetX, 2);
    EXPECT_TRUE(game.Stones[MaxMoves].Placed);
    EXPECT_EQ(game.WhoStarts, before.WhoStarts);
    EXPECT_EQ(game.MaxUndos, before.MaxUndos);
    EXPECT_EQ(game.PointerMoved, before.PointerMoved);
    EXPECT_EQ(game.MouseDownX, before.MouseDownX);
    EXPECT_EQ(game.MouseDownY, before.MouseDownY);
    EXPECT_EQ(game.GameRunning, before.GameRunning);
    EXPECT_EQ(game.AutoplayOn, before.AutoplayOn);
    EXPECT_EQ(game.StartTick, before.StartTick);
    EXPECT_EQ(game.NoOneCanWin, before.NoOneCanWin);
    EXPECT_EQ(game.MoveNumber, before.MoveNumber);
    EXPECT_EQ(game.HighestMoveNumber, before.HighestMoveNumber);
}

TEST(ResetForNewGame, ClearsTheBoardAndStartsANewGameAtTheTick) {
    GameRecord game = LeftOverGame();
    ResetForNewGame(game, 5000);
    ExpectSquareAndMovesCleared(game, 5000);
    for (int k = 1; k <= MaxMoves; ++k)
        EXPECT_FALSE(game.Stones[k].Placed) << "stone record " << k;
    EXPECT_EQ(game.MoveNumber, 1);
    EXPECT_EQ(game.HighestMoveNumber, 1);
    EXPECT_EQ(game.StartTick, 5000u);
    EXPECT_TRUE(game.GameRunning);
    EXPECT_FALSE(game.AutoplayOn);
    EXPECT_FALSE(game.NoOneCanWin);
    // What a new game leaves to the options and the pointer.
    EXPECT_EQ(game.GridSize, 13);
    EXPECT_EQ(game.WhoStarts, 1);
    EXPECT_EQ(game.MaxUndos, 3);
    EXPECT_TRUE(game.PointerMoved);
}

TEST(ResetForNewGame, TheFirstMoveIsTimedFromTheStart) {
    GameRecord game = LeftOverGame();
    ResetForNewGame(game, 5000);
    RecordMove(game, 707, FirstMoverCell);
    // The move is recorded first and stamped afterwards. With the start at 5000 and the stamp at
    // 6250, move 1 took 6250 - 5000 = 1250 milliseconds.
    StampMoveTick(game, 6250);
    EXPECT_EQ(MoveMilliseconds(game, 1), 1250u);
}

}  // namespace
}  // namespace quintrix
