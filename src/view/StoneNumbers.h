// The move number on a stone: which of the board's fonts and how large, so that the widest number
// the board can hold fits inside the stone, and where it goes.
#pragma once

#include "draw/Canvas.h"
#include "view/GlyphFont.h"

namespace quintrix {

struct NumberLook {
    GlyphFont Font = SmallDigits;
    int Cell = 1;
};

// The tallest lettering in which every move number of a gridSize x gridSize board (up to
// gridSize squared) fits, whole, inside a disc `discSize` pixels across drawn with a pen of
// `penWidth`, leaving room for the last stone's ring inside the outline. Every stone of the board
// gets the same size. When nothing fits, the smallest digits, which still stay inside the disc's
// outline on every board from 5 x 5 to 21 x 21 at the designed size.
NumberLook NumberLookFor(int discSize, int penWidth, int gridSize);

// The number `k` centred in the box, in the brush colour.
void DrawNumberInBox(Canvas& canvas, const NumberLook& look, int k, int left, int top, int right,
                     int bottom);

}  // namespace quintrix
