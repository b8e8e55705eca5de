// The rules that act on the game record alone.
#include "game/GameRecord.h"

namespace quintrix {

// The mark is not lowered here, so after moves are taken back it still tells how far the game got.
void RaiseHighestMoveNumber(GameRecord& game) {
    if (game.MoveNumber > game.HighestMoveNumber) game.HighestMoveNumber = game.MoveNumber;
}

void ClearBoardAndMoves(GameRecord& game, std::uint32_t tick) {
    for (int x = 1; x <= game.GridSize; ++x)
        for (int y = 1; y <= game.GridSize; ++y)
            game.BoardCells.at(x, y) = EmptyCell;
    game.MoveList = MoveArray{};
    // With MoveNumber at 1 or more, RedoCount then finds nothing to put back.
    game.RedoMoveNumber = 1;
    // Entry 0 is filled too, so the first move's time counts from this tick.
    game.MoveTicks.fill(tick);
}

void ResetForNewGame(GameRecord& game, std::uint32_t tick) {
    ClearBoardAndMoves(game, tick);
    game.StartTick = tick;
    game.GameRunning = true;
    game.AutoplayOn = false;
    game.NoOneCanWin = false;
    for (auto& stone : game.Stones.Entries)
        stone.Placed = false;
    game.MoveNumber = 1;
    game.HighestMoveNumber = 1;
}

// MoveNumber must lie in 1..MaxMoves. StampMoveTick files its tick under the same number, so both
// calls belong before the counter steps on.
void RecordMove(GameRecord& game, MoveCode code, std::uint8_t cell) {
    game.BoardCells.at(MoveX(code), MoveY(code)) = cell;
    game.MoveList[game.MoveNumber] = code;
}

void StampMoveTick(GameRecord& game, std::uint32_t tick) {
    if (game.MoveNumber >= 1 && game.MoveNumber <= MaxMoves) game.MoveTicks[game.MoveNumber] = tick;
}

std::uint32_t MoveMilliseconds(const GameRecord& game, int k) {
    // Move 1 is measured from entry 0; k = 0 would reach for entry -1.
    if (k < 1 || k > MaxMoves) return 0;
    // Unsigned, so a tick count that wrapped between the two moves still gives their distance.
    return game.MoveTicks[k] - game.MoveTicks[k - 1];
}

}  // namespace quintrix
