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

// Puts `count` stones on the 21 x 21 board of `game` as a game that filled it column by column:
// move k on the k-th point in X-major order, with its move's cell, and MoveNumber after the last.
// Only the move list, the board and MoveNumber are set.
inline void FillColumnByColumn(GameRecord& game, int count) {
    for (int k = 1; k <= count; ++k) {
        const MoveCode code = MakeMoveCode(1 + (k - 1) / 21, 1 + (k - 1) % 21);
        game.MoveList[k] = code;
        game.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    game.MoveNumber = static_cast<decltype(game.MoveNumber)>(count + 1);
}

}  // namespace quintrix
