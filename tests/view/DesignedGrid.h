// The grid line positions of the 393 x 392 board picture for a few board sizes, worked out by
// hand from the 48-bit steps: the reference both the geometry and the painting tests check.
#pragma once

#include <vector>

namespace quintrix {

struct DesignedGrid {
    int GridSize;
    std::vector<int> Xs;  // x of the vertical lines 1..gridSize
    std::vector<int> Ys;  // y of the horizontal lines 1..gridSize
};

inline const std::vector<DesignedGrid>& DesignedGrids() {
    static const std::vector<DesignedGrid> Grids = {
        {5, {66, 131, 196, 262, 328}, {65, 131, 196, 261, 327}},
        {13,
         {28, 56, 84, 112, 140, 168, 196, 225, 253, 281, 309, 337, 365},
         {28, 56, 84, 112, 140, 168, 196, 224, 252, 280, 308, 336, 364}},
        {19,
         {20, 39, 59, 79, 98, 118, 138, 157, 177, 196, 216, 236, 255, 275, 295, 314, 334, 354, 373},
         {20, 39, 59, 78, 98, 118, 137, 157, 176, 196, 216, 235, 255, 274, 294, 314, 333, 353,
          372}},
        {21,
         {18,  36,  54,  71,  89,  107, 125, 143, 161, 179, 197,
          214, 232, 250, 268, 286, 304, 322, 339, 357, 375},
         {18,  36,  53,  71,  89,  107, 125, 143, 160, 178, 196,
          214, 232, 249, 267, 285, 303, 321, 339, 356, 374}},
    };
    return Grids;
}

}  // namespace quintrix
