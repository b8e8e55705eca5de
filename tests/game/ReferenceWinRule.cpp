// The rule's board reads, one bounds-checked cell at a time.
#include "game/ReferenceWinRule.h"

#include "game/Directions.h"

namespace quintrix {

std::int16_t CellAt(const CellGrid& cells, int gridSize, std::int16_t x, std::int16_t y) {
    // Bounding every read by the square in use keeps lines from running into stale cells of a
    // larger board, or from the bottom of one column of the array into the top of the next.
    if (x < 1 || x > gridSize || y < 1 || y > gridSize) return -1;
    return cells.at(x, y);
}

bool LineStillOpen(const CellGrid& cells, int gridSize, int x, int y) {
    // A cell off the board reads as 4, so a line is open exactly when the OR over its five cells
    // is 0, 1 or 2: all on the board and no stones of both sides.
    constexpr int OffBoard = 4;
    for (const auto& [dx, dy] : Directions) {
        int seen = 0;
        for (int p = 0; p <= 4; ++p) {
            const int v = CellAt(cells, gridSize, static_cast<std::int16_t>(x + p * dx),
                                 static_cast<std::int16_t>(y + p * dy));
            seen |= v == -1 ? OffBoard : v;
        }
        if (seen <= SecondMoverCell) return true;
    }
    return false;
}

}  // namespace quintrix
