// Putting back moves taken back, and playing on from an earlier position.
#include "game/Review.h"

#include <algorithm>

namespace quintrix {

namespace {

// Move k of the list can stand on the board as it is now.
bool FitsTheBoard(const GameRecord& game, int k) {
    if (k < 1 || k > MaxMoves) return false;
    const MoveCode code = game.MoveList[k];
    const int x = MoveX(code), y = MoveY(code);
    if (x < 1 || x > game.GridSize || y < 1 || y > game.GridSize) return false;
    return game.BoardCells.at(x, y) == EmptyCell;
}

}  // namespace

int RedoCount(const GameRecord& game) {
    if (!game.GameRunning || game.RedoMoveNumber <= game.MoveNumber) return 0;
    // With MoveNumber 5, a RedoMoveNumber of 8 gives 2 (moves 5 and 6), and one of 6 gives 1.
    const int count = std::min(2, game.RedoMoveNumber - game.MoveNumber);
    if (!FitsTheBoard(game, game.MoveNumber)) return 0;
    // A pair is not split: if the second move's point is unusable, the first stays off too.
    if (count == 2 && !FitsTheBoard(game, game.MoveNumber + 1)) return 0;
    return count;
}

// Nothing is checked here, so the count should come from RedoCount. RedoMoveNumber stays put,
// which lets a further redo carry on.
void PutBackMoves(GameRecord& game, int count) {
    for (int i = 0; i < count; ++i) {
        const int k = game.MoveNumber;
        const MoveCode code = game.MoveList[k];
        game.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
        game.MoveNumber = static_cast<std::uint16_t>(k + 1);
        RaiseHighestMoveNumber(game);
    }
}

void ForgetRedo(GameRecord& game) {
    game.RedoMoveNumber = game.MoveNumber;
}

void DropMovesAfter(GameRecord& game, int shown) {
    // This must precede the lowering of MoveNumber. With MoveNumber 9, RedoMoveNumber 1 and
    // `shown` 4, RedoMoveNumber becomes 9, stones 8 down to 5 are lifted, MoveNumber ends at 5,
    // and moves 5 to 8 stay open to redo.
    if (game.RedoMoveNumber < game.MoveNumber) game.RedoMoveNumber = game.MoveNumber;
    for (int k = game.MoveNumber - 1; k > shown; --k) {
        const MoveCode code = game.MoveList[k];
        game.BoardCells.at(MoveX(code), MoveY(code)) = EmptyCell;
        game.Stones[k].Placed = false;
    }
    game.MoveNumber = static_cast<std::uint16_t>(shown + 1);
    game.HighestMoveNumber = game.MoveNumber;
    game.GameRunning = true;
    game.NoOneCanWin = false;
}

}  // namespace quintrix
