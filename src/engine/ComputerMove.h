// The computer player: one call chooses the next move of either side.
//
// How the move is chosen:
//   1. The first move of a game follows a fixed opening rule (random on boards above 8 x 8).
//   2. A point that completes five for the side to move is played at once (FindFive).
//   3. Otherwise a point that completes the opponent's five is blocked (FindFive).
//   4. Otherwise every empty point within 4 of a stone is scored for attack and defence from
//      the fours, open threes and open twos a stone there would make (EvaluatePoints), with
//      fixed scores for decisive combinations and a random tie-break.
// When several points complete a five, the evaluation chooses among them.
//
// Where the pieces live: ThreatSearch.h (FindFive, MarkCandidates), Evaluation.h (EvaluatePoints
// and the pattern counts of one stone), LinePatterns.h (the window tests along one line, worked
// out once for every line there can be). Nothing is kept between calls; the only randomness is
// the RandomSource passed in.
#pragma once

#include <cstdint>

#include "game/Board.h"
#include "game/Random.h"

namespace quintrix {

// Chooses the move number `moveNumber` for the side `znak` (1 or 2) on a board of `gridSize`.
// Writes MoveList[moveNumber] and that point's cell, and nothing else.
// Requires: the cells hold exactly the alternating moves 1..moveNumber-1, at least one point is
// empty, and the board is empty when moveNumber is 1.
void ComputerMove(CellGrid& BoardCells, MoveArray& MoveList, std::int16_t moveNumber,
                  std::uint8_t znak, int gridSize, RandomSource& random);

}  // namespace quintrix
