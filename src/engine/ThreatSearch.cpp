// Threat search: winning and blocking points (FindFive) and the candidate neighbourhood
// (MarkCandidates).
#include "engine/ThreatSearch.h"

#include "game/Directions.h"

namespace quintrix {

namespace {

bool OnBoard(int x, int y, int gridSize) {
    return x >= 1 && x <= gridSize && y >= 1 && y <= gridSize;
}

void ClearSquare(CellGrid& grid, int gridSize) {
    for (int x = 1; x <= gridSize; ++x)
        for (int y = 1; y <= gridSize; ++y)
            grid.at(x, y) = 0;
}

// Sets every on-board point within `reach` of (x, y) in both coordinates to 1.
void MarkSquareAround(CellGrid& grid, int x, int y, int reach, int gridSize) {
    for (int i = x - reach; i <= x + reach; ++i)
        for (int j = y - reach; j <= y + reach; ++j)
            if (OnBoard(i, j, gridSize)) grid.at(i, j) = 1;
}

// How many of `side`'s stones follow (i, j) in a row in the direction (dx, dy), at most four.
int RunFrom(const CellGrid& board, int i, int j, int dx, int dy, std::uint8_t side, int gridSize) {
    int run = 0;
    for (int x = i + dx, y = j + dy; run < 4 && OnBoard(x, y, gridSize) && board.at(x, y) == side;
         x += dx, y += dy)
        ++run;
    return run;
}

// True when a stone of `side` at (i, j) would stand in an unbroken run of five or more along one
// of the four lines. Any five in a row within the nine cells around (i, j) on a line contains
// (i, j), so this is the run of the line's nine cells that passes through the point.
bool MakesFive(const CellGrid& board, int i, int j, std::uint8_t side, int gridSize) {
    for (const auto& [dx, dy] : Directions) {
        const int run = 1 + RunFrom(board, i, j, -dx, -dy, side, gridSize) +
                        RunFrom(board, i, j, dx, dy, side, gridSize);
        if (run >= 5) return true;
    }
    return false;
}

}  // namespace

std::int16_t FindFive(const CellGrid& BoardCells, CellGrid& Candidates, const MoveArray& MoveList,
                      std::int16_t n, std::uint8_t side, int gridSize) {
    std::int16_t result = 0;

    // A five can only be completed next to one of side's own stones.
    CellGrid NearStones;
    for (int k = n - 2; k >= 1; k -= 2)
        MarkSquareAround(NearStones, MoveX(MoveList[k]), MoveY(MoveList[k]), 1, gridSize);

    for (int i = 1; i <= gridSize; ++i) {
        for (int j = 1; j <= gridSize; ++j) {
            if (BoardCells.at(i, j) != 0 || NearStones.at(i, j) == 0) continue;
            if (MakesFive(BoardCells, i, j, side, gridSize)) {
                result = result == 0 ? static_cast<std::int16_t>(MakeMoveCode(i, j)) : SeveralFives;
                Candidates.at(i, j) = 1;
            }
        }
    }
    return result;
}

void MarkCandidates(CellGrid& Candidates, const MoveArray& MoveList, std::int16_t MoveNumber,
                    int gridSize) {
    ClearSquare(Candidates, gridSize);
    for (int k = 1; k <= MoveNumber - 1; ++k)
        MarkSquareAround(Candidates, MoveX(MoveList[k]), MoveY(MoveList[k]), 4, gridSize);
}

}  // namespace quintrix
