// Position evaluation: scores candidate points for attack and defence from the fours, open
// threes and open twos a stone there would make, and picks the best with a random tie-break.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "game/Board.h"
#include "game/Random.h"

// One unsigned 16-bit score per point, indexed [X][Y] from 1 like CellGrid.
struct ScoreGrid {
    std::array<std::uint16_t, MaxMoves> cells{};

    std::uint16_t& at(int x, int y) {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return cells[MaxGridSize * (x - 1) + (y - 1)];
    }
    std::uint16_t at(int x, int y) const {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return cells[MaxGridSize * (x - 1) + (y - 1)];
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

// The window bounds of (i, j): every window of five through (i, j) on the board starts in
// x0..x1 (y0..y1 for the vertical), and every window of six from x0 (y0) up to the cell before
// (i, j); nothing a window touches lies beyond x1 + 4 (y1 + 4).
struct WindowBounds {
    int x0, y0, x1, y1;
};
WindowBounds BoundsOf(int i, int j, int gridSize);

// Scores, for the side `Znak`, every empty point marked exactly 1 in Candidates; all other
// points of the square get 0. Works on a private copy of the board.
void ScoreCandidates(const CellGrid& BoardCells, const CellGrid& Candidates, std::uint8_t Znak,
                     int gridSize, ScoreGrid& Scores);

// Chooses the move of `Znak` among the candidates: the best score, equal best scores told apart
// by one Random(100) each (in X-major order), then by the later point in X-major order.
// Returns the MoveCode of the chosen point, never 0.
std::int16_t EvaluatePoints(const CellGrid& BoardCells, const CellGrid& Candidates,
                            std::uint8_t Znak, int gridSize, RandomSource& random);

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
