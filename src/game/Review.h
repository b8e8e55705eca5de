// Looking back over the game: putting back moves taken back, and playing on from an earlier
// position.
#pragma once

#include "game/GameRecord.h"

namespace quintrix {

// How many of the moves taken back the next redo puts back: 2 for a pair (the human's stone and
// the reply), 1 for the human's stone alone that was taken back while its reply was awaited, 0
// when nothing can be put back (no game runs, nothing was taken back since the last new stone,
// or the entries no longer fit the board).
int RedoCount(const GameRecord& game);

// Puts the next `count` moves of the move list back on the board, with the parity's cell codes,
// and steps MoveNumber on; HighestMoveNumber follows as after the moves themselves.
void PutBackMoves(GameRecord& game, int count);

// A new stone is about to be placed: what was taken back cannot be redone any more.
void ForgetRedo(GameRecord& game);

// The game goes on from the position after move `shown` (0 = the empty board): the later stones
// leave the board as an undo takes them, their move-list entries stay for redo, and the game runs
// again from there. HighestMoveNumber comes down to the new MoveNumber, so undo counts its depth
// from the position chosen to play on from.
void DropMovesAfter(GameRecord& game, int shown);

}  // namespace quintrix
