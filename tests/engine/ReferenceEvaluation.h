// The pattern counts of one stone read straight off the board, window by window: the plain form
// the evaluation's table-driven scoring is checked against.
#pragma once

#include <cstdint>

#include "game/Board.h"

namespace quintrix {

// The window bounds of (i, j): every window of five through (i, j) on the board starts in
// x0..x1 (y0..y1 for the vertical), and every window of six from x0 (y0) up to the cell before
// (i, j); nothing a window touches lies beyond x1 + 4 (y1 + 4).
struct WindowBounds {
    int X0, Y0, X1, Y1;
};
WindowBounds BoundsOf(int i, int j, int gridSize);

// The pattern counts for the stone Board[i][j] (whose colour they are counted for).
// (x0, y0)-(x1, y1) are the evaluation's window bounds of (i, j).
//
// Number of distinct four points through (i, j): empty cells that with four stones of the colour
// fill a window of five. Each one found is set to 3 in Board, so no later window counts it again.
std::uint16_t CountFours(CellGrid& Board, int i, int j, int x0, int y0, int x1, int y1,
                         int gridSize);
// Number of directions with an open three through (i, j): a window of six with both ends empty
// whose four inner cells hold three stones of the colour and one empty cell.
std::uint16_t CountOpenThrees(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize);
// Number of directions with an open two: as an open three, with two stones and two empty cells.
std::uint16_t CountOpenTwos(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize);

}  // namespace quintrix
