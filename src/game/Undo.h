// Taking back the last pair of moves, within the undo depth.
#pragma once

#include "game/GameRecord.h"

namespace quintrix {

// An undo is allowed while a game runs, more than one stone stands, and the game stands less
// than MaxUndos pairs below the furthest point it reached. The depth is 16-bit unsigned
// arithmetic, so after autoplay has gone past HighestMoveNumber the difference wraps and every
// undo is refused until a human move raises HighestMoveNumber again.
bool UndoAllowed(const GameRecord& game);

// Clears the last two stones (the computer's, then the human's) and their drawing records and
// steps MoveNumber back by two. The two move-list entries keep their codes, and redo may put
// them back (RedoMoveNumber).
void TakeBackPair(GameRecord& game);

// While the computer's reply is still to come, the human's stone that awaits it may be taken back
// alone: the game runs, that stone is the last one, and the game stands within the undo depth as
// for a pair (taking back the stone leaves it where the pair's undo would).
bool UndoStoneAllowed(const GameRecord& game);

// Clears the last stone and its drawing record and steps MoveNumber back by one; its move-list
// entry keeps its code, for redo.
void TakeBackStone(GameRecord& game);

}  // namespace quintrix
