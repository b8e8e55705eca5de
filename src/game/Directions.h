// The four line directions of the board, as (dX, dY) steps.
#pragma once

namespace quintrix {

// Right, down, lower right, upper right: in this order every scan of the board meets each line
// of five at exactly one first point on the board.
constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

}  // namespace quintrix
