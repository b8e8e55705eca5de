// The five-in-a-row rule: a whole-board scan for a five, a full board or a board where no line
// of five can be completed by either side any more.
#include "game/WinRule.h"

#include <array>

#include "game/Directions.h"

namespace quintrix {

namespace {

// A cell as the open-line test sees it: the board's cell codes 0, 1 and 2, and this for a point
// off the board. A line can still become five exactly when the OR over its five cells is 0, 1 or
// 2: every point is on the board and the line does not hold stones of both sides.
constexpr int OffBoard = 4;

// The four lines that start at (x, y), from any reader of cells in that form.
template <class ReadCell>
bool AnyLineOpenFrom(const ReadCell& cellAt, int x, int y) {
    for (const auto& [dx, dy] : Directions) {
        int seen = cellAt(x, y);
        for (int p = 1; p <= 4; ++p)
            seen |= cellAt(x + p * dx, y + p * dy);
        if (seen <= SecondMoverCell) return true;
    }
    return false;
}

// The square in use with four cells beyond each edge marked off the board, read without a
// bounds test: one check reads each cell up to 32 times.
class BoundedCells {
public:
    BoundedCells(const CellGrid& cells, int gridSize) {
        values_.fill(OffBoard);
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y)
                values_[Index(x, y)] = cells.at(x, y);
    }
    int operator()(int x, int y) const { return values_[Index(x, y)]; }

private:
    static constexpr int Pad = 4;
    static constexpr int Stride = MaxGridSize + 2 * Pad;
    static int Index(int x, int y) { return (x - 1 + Pad) * Stride + (y - 1 + Pad); }
    std::array<std::uint8_t, Stride * Stride> values_;
};

}  // namespace

bool GameOverOnBoard(const CellGrid& cells, int gridSize, std::uint16_t moveNumber,
                     WinResult& result, bool& noOneCanWin) {
    result.WinX = -1;
    result.WinY = -1;
    // A full board ends the game before any five is looked for, even one made by the last stone.
    if (moveNumber - 1 == gridSize * gridSize) return true;

    const BoundedCells cellAt(cells, gridSize);
    bool someLineOpen = false;
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            result.WinX = static_cast<std::int16_t>(x);
            result.WinY = static_cast<std::int16_t>(y);
            const int own = cellAt(x, y);
            if (own != 0) {
                for (const auto& [dx, dy] : Directions) {
                    result.WinDX = static_cast<std::int16_t>(dx);
                    result.WinDY = static_cast<std::int16_t>(dy);
                    int p = 1;
                    while (p <= 4 && cellAt(x + p * dx, y + p * dy) == own)
                        ++p;
                    if (p == 5) return true;
                }
            }
            if (!someLineOpen) someLineOpen = AnyLineOpenFrom(cellAt, x, y);
        }
    }
    if (!someLineOpen) {
        noOneCanWin = true;
        return true;
    }
    return false;
}

}  // namespace quintrix
