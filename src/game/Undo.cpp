// Taking back the last pair of moves.
#include "game/Undo.h"

#include <cstdint>

namespace quintrix {

// Two checks say whether a stone or a pair may go, and two functions remove them without testing
// anything, so the matching check must come first. MoveNumber is the next move's number, so the
// last stone is entry MoveNumber - 1.
bool UndoAllowed(const GameRecord& game) {
    if (game.MoveNumber <= 2 || !game.GameRunning) return false;
    const auto depth = static_cast<std::uint16_t>(game.HighestMoveNumber - game.MoveNumber);
    const auto limit = static_cast<std::uint16_t>(2 * game.MaxUndos);
    return depth < limit;
}

bool UndoStoneAllowed(const GameRecord& game) {
    if (game.MoveNumber <= 1 || !game.GameRunning) return false;
    // Once the computer has replied, the last stone is no longer the human's and this refuses.
    if (CellOfMove(game.MoveNumber - 1) != HumanCell(game.WhoStarts)) return false;
    const auto depth = static_cast<std::uint16_t>(game.HighestMoveNumber - game.MoveNumber);
    const auto limit = static_cast<std::uint16_t>(2 * game.MaxUndos);
    return depth < limit;
}

namespace {

// The moves about to be taken back stay in the move list, and redo may put them back.
void KeepForRedo(GameRecord& game) {
    // Only ever raised here: undoing pairs from 9 to 7 to 5 leaves it at 9 or above.
    if (game.RedoMoveNumber < game.MoveNumber) game.RedoMoveNumber = game.MoveNumber;
}

}  // namespace

void TakeBackStone(GameRecord& game) {
    KeepForRedo(game);
    const int k = game.MoveNumber - 1;
    const MoveCode code = game.MoveList[k];
    game.BoardCells.at(MoveX(code), MoveY(code)) = EmptyCell;
    game.Stones[k].Placed = false;
    game.MoveNumber = static_cast<std::uint16_t>(k);
}

void TakeBackPair(GameRecord& game) {
    KeepForRedo(game);
    // Both indices come from the old MoveNumber, which is therefore lowered only after the loop.
    for (int k : {game.MoveNumber - 1, game.MoveNumber - 2}) {
        const MoveCode code = game.MoveList[k];
        game.BoardCells.at(MoveX(code), MoveY(code)) = EmptyCell;
        game.Stones[k].Placed = false;
    }
    game.MoveNumber = static_cast<std::uint16_t>(game.MoveNumber - 2);
}

}  // namespace quintrix
