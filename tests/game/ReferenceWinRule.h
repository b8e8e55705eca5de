// Plain, cell-by-cell forms of the rule's board reads, kept to check the fast whole-board scan
// against.
#pragma once

#include <cstdint>

#include "game/Board.h"

namespace quintrix {

// The cell code of (X, Y), or -1 when X or Y lies outside 1..gridSize.
std::int16_t CellAt(const CellGrid& cells, int gridSize, std::int16_t x, std::int16_t y);

// True when at least one of the four lines of five that start at (X, Y) can still become five
// of one side.
bool LineStillOpen(const CellGrid& cells, int gridSize, int x, int y);

}  // namespace quintrix
