// The check both file-reader fuzz targets make of a game once it is loaded into the window's
// record: every stone on the board is a move of the list, in the colour of its turn.
#pragma once

#include "storage/SavedGame.h"

namespace quintrix {

// Loads `saved` over a full largest board, as the window would, and stops the run if the board
// does not hold exactly the stones of the move list. Returns the loaded game for further checks.
inline GameRecord LoadOverFullBoardChecked(const SavedGame& saved) {
    GameRecord game;
    game.GridSize = MaxGridSize;
    game.BoardCells.Cells.fill(SecondMoverCell);
    ApplySavedGame(game, saved, 0x12345678);
    int stones = 0;
    for (int x = 1; x <= game.GridSize; ++x)
        for (int y = 1; y <= game.GridSize; ++y)
            stones += game.BoardCells.at(x, y) != EmptyCell;
    if (stones != game.MoveNumber - 1) __builtin_trap();
    for (int k = 1; k < game.MoveNumber; ++k) {
        const MoveCode code = game.MoveList[k];
        if (game.BoardCells.at(MoveX(code), MoveY(code)) != CellOfMove(k)) __builtin_trap();
    }
    return game;
}

}  // namespace quintrix
