// Position evaluation: scores candidate points for attack and defence from the fours, open
// threes and open twos a stone there would make, and picks the best with a random tie-break.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "game/Board.h"
#include "game/Random.h"

namespace quintrix {

// One unsigned 16-bit score per point, indexed [X][Y] from 1 like CellGrid.
struct ScoreGrid {
    std::array<std::uint16_t, MaxMoves> Cells{};

    std::uint16_t& at(int x, int y) {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return Cells[MaxGridSize * (x - 1) + (y - 1)];
    }
    std::uint16_t at(int x, int y) const {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return Cells[MaxGridSize * (x - 1) + (y - 1)];
    }
};

// Fixed scores of decisive combinations; every ordinary score stays far below them.
namespace OverrideScore {
constexpr std::uint16_t OpponentDoubleThree = 19995;
constexpr std::uint16_t DoubleThree = 19996;
constexpr std::uint16_t OpponentFourAndThree = 19997;
constexpr std::uint16_t OpponentDoubleFour = 19998;
constexpr std::uint16_t FourAndThree = 19999;
constexpr std::uint16_t DoubleFour = 20000;
}  // namespace OverrideScore

// Scores, for the side `znak`, every empty point marked exactly 1 in Candidates; all other
// points of the square get 0. Works on a private copy of the board.
void ScoreCandidates(const CellGrid& BoardCells, const CellGrid& Candidates, std::uint8_t znak,
                     int gridSize, ScoreGrid& Scores);

// Chooses the move of `znak` among the candidates: the best score, equal best scores told apart
// by one Random(100) each (in X-major order), then by the later point in X-major order.
// Returns the MoveCode of the chosen point, never 0.
std::int16_t EvaluatePoints(const CellGrid& BoardCells, const CellGrid& Candidates,
                            std::uint8_t znak, int gridSize, RandomSource& random);

}  // namespace quintrix
