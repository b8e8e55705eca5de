// The five-in-a-row rule: a whole-board scan for a five, a full board or a board where no line
// of five can be completed by either side any more.
#include "game/WinRule.h"

namespace {

// The four line directions in the order the scan tries them: right, down, lower right,
// upper right. With these, every line of five has exactly one first point on the board.
constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// A counter value no line of five can reach again once it is set.
constexpr int kLineClosed = 100;

}  // namespace

std::int16_t CellAt(const CellGrid& cells, int gridSize, std::int16_t x, std::int16_t y) {
    // Bounding every read by the square in use keeps lines from running into stale cells of a
    // larger board, or from the bottom of one column of the array into the top of the next.
    if (x < 1 || x > gridSize || y < 1 || y > gridSize) return -1;
    return cells.at(x, y);
}

bool LineStillOpen(const CellGrid& cells, int gridSize, int x, int y) {
    for (const auto& [dx, dy] : kDirections) {
        int counter = 1;
        int owner = cells.at(x, y);
        for (int p = 1; p <= 4 && counter != kLineClosed; ++p) {
            const int v = CellAt(cells, gridSize, static_cast<std::int16_t>(x + p * dx),
                                 static_cast<std::int16_t>(y + p * dy));
            if (v == -1 || (v != 0 && owner != 0 && v != owner)) {
                counter = kLineClosed;
            } else {
                ++counter;
                if (owner == 0) owner = v;
            }
        }
        if (counter == 5) return true;
    }
    return false;
}

bool IsGameOver(const CellGrid& cells, int gridSize, std::uint16_t moveNumber, WinResult& result,
                bool& noOneCanWin) {
    result.WinX = -1;
    result.WinY = -1;
    // A full board ends the game before any five is looked for, even one made by the last stone.
    if (moveNumber - 1 == gridSize * gridSize) return true;

    bool someLineOpen = false;
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            result.WinX = static_cast<std::int16_t>(x);
            result.WinY = static_cast<std::int16_t>(y);
            const int own = cells.at(x, y);
            if (own != 0) {
                for (const auto& [dx, dy] : kDirections) {
                    result.WinDX = static_cast<std::int16_t>(dx);
                    result.WinDY = static_cast<std::int16_t>(dy);
                    int p = 1;
                    while (p <= 4 && CellAt(cells, gridSize, static_cast<std::int16_t>(x + p * dx),
                                            static_cast<std::int16_t>(y + p * dy)) == own) {
                        ++p;
                    }
                    if (p == 5) return true;
                }
            }
            if (!someLineOpen) someLineOpen = LineStillOpen(cells, gridSize, x, y);
        }
    }
    if (!someLineOpen) {
        noOneCanWin = true;
        return true;
    }
    return false;
}
