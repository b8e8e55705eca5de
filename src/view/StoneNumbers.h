// The move number on a stone: which of the board's fonts and how large, so that the widest number
// the board can hold fits inside the stone, and where it goes.
#pragma once

#include "draw/Canvas.h"
#include "view/GlyphFont.h"

namespace quintrix {

struct NumberLook {
    GlyphFont Font = SmallDigits;
    int Cell = 1;
    // How far inside the disc's box the last stone's ring lies: a gap of the pen's width inside
    // the outline where the numbers leave room for it, else right against the outline.
    int RingInset = 2;
};

// The lettering of the number `k` on a disc `discSize` pixels across drawn with a pen of
// `penWidth`: the finer font, unless the small digits fit clearly taller, as tall as fits (up to
// half the disc) with room for the last stone's ring inside the outline: a gap of the pen's width
// before the ring where there is room for it, else none. Numbers of one and of two digits get the
// same size. When nothing fits, the smallest digits, which still stay inside the disc's outline on
// every board from 5 x 5 to 21 x 21 at the designed size.
NumberLook NumberLookFor(int discSize, int penWidth, int k);

// The number `k` centred in the box, in the brush colour.
void DrawNumberInBox(Canvas& canvas, const NumberLook& look, int k, int left, int top, int right,
                     int bottom);

}  // namespace quintrix
