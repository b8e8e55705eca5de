// Threat search: the points where a side would complete five, and the neighbourhood of the
// stones that the evaluation scores when no five is at stake.
#pragma once

#include <cstdint>

#include "game/Board.h"

namespace quintrix {

// What FindFive reports when two or more points complete a five; never a MoveCode.
constexpr std::int16_t SeveralFives = 10000;

// Looks for the empty points where `side` would complete five or more in a row, trying only
// the points next to side's stones MoveList[n-2], MoveList[n-4], ... Marks every such point
// with 1 in Candidates (clearing nothing) and returns its MoveCode when there is exactly one,
// SeveralFives when there are more, 0 when there is none.
std::int16_t FindFive(const CellGrid& BoardCells, CellGrid& Candidates, const MoveArray& MoveList,
                      std::int16_t n, std::uint8_t side, int gridSize);

// Clears Candidates and marks with 1 every point whose X and Y both lie within 4 of those of
// one of the stones MoveList[1..MoveNumber-1], occupied points included.
void MarkCandidates(CellGrid& Candidates, const MoveArray& MoveList, std::int16_t MoveNumber,
                    int gridSize);

}  // namespace quintrix
