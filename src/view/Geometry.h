// Board geometry: board points to pixels of the board picture and to screen positions, and back.
//
// The grid steps are held as the design's 48-bit reals (a 40-bit significand, halves rounded away
// from zero); every product, quotient, sum and difference is formed in long double (a 64-bit
// significand on x86-64), and a pixel is the nearest integer with halves going to the even one.
// Doing it in double instead moves, for instance, the middle line of a 21-line board by a pixel.
#pragma once

#include <cstdint>

#include "draw/BoardPictureSize.h"
#include "draw/WindowFrame.h"
#include "game/OptionDefaults.h"

namespace quintrix {

using Real = long double;

// `value` rounded to a 40-bit significand, halves away from zero.
Real ToReal48(Real value);

// Round to nearest, halves to even, as a 16-bit signed pixel coordinate.
std::int16_t RoundPixel(Real value);

// The picture's size and the board size, read afresh at every use.
struct BoardGeometry {
    int W = BoardPictureWidth;
    int H = BoardPictureHeight;
    int GridSize = DefaultGridSize;

    Real StepX() const;  // W / (GridSize + 1), held as a 48-bit real
    Real StepY() const;  // H / (GridSize + 1), held as a 48-bit real
};

// The nearest board point of a picture pixel, unclamped: 0 or GridSize + 1 (or further out) for
// pixels off the grid.
void WhereOnBoard(const BoardGeometry& g, int x, int y, std::int16_t& px, std::int16_t& py);

// The screen position of board point (px, py).
void WhereOnScreen(const BoardGeometry& g, const WindowFrame& frame, int px, int py,
                   std::int16_t& sx, std::int16_t& sy);

// A screen position as a pixel of the board picture: exactly the origin WhereOnScreen adds.
void ScreenToMouse(const WindowFrame& frame, int sx, int sy, std::int16_t& x, std::int16_t& y);

// The press test: the pixel lies within half a step of the outermost grid lines.
bool PressWithinGrid(const BoardGeometry& g, int x, int y);

}  // namespace quintrix
