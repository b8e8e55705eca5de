// Positions built in tests the way play builds them.
#pragma once

#include <initializer_list>

#include "game/GameRecord.h"

namespace quintrix {

// Puts `moves` on the board as the next moves of `game`: each stone gets the cell code of its
// move number (odd moves the first mover's), MoveNumber advances past it and HighestMoveNumber
// follows, as after a human's move.
inline void PlayMoves(GameRecord& game, std::initializer_list<MoveCode> moves) {
    for (MoveCode code : moves) {
        RecordMove(game, code, CellOfMove(game.MoveNumber));
        ++game.MoveNumber;
        RaiseHighestMoveNumber(game);
    }
}

}  // namespace quintrix
