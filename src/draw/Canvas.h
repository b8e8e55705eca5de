// Drawing on a Bitmap with the rules the board was designed for: a one-pixel solid pen; a line
// covers its start pixel and leaves out its end pixel; ellipses, arcs and filled rectangles are
// inscribed in their box with the right and bottom edges left out; arcs run counter-clockwise.
// Everything outside the bitmap is clipped. For a screen with more pixels than the design a wider
// pen draws the same figures with strokes of that many pixels (see SetPenWidth).
#pragma once

#include "draw/Bitmap.h"
#include "draw/Color.h"

namespace quintrix {

class Canvas {
public:
    explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}

    void SetPenColor(TColor c) { penColor_ = c; }
    void SetBrushColor(TColor c) { brushColor_ = c; }
    TColor PenColor() const { return penColor_; }
    TColor BrushColor() const { return brushColor_; }

    // The pen's width in pixels, 1 unless set. A line of width w stamps a w x w square whose
    // top-left corner runs along the one-pixel line; an ellipse's or arc's outline is the ring
    // between its box's inscribed ellipse and that of the box shrunk by w on every side.
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    int PenWidth() const { return penWidth_; }

    void MoveTo(int x, int y);
    // A line from the pen position to (x, y), leaving out (x, y); the pen then stands there.
    void LineTo(int x, int y);
    // Fills columns left..right-1 and rows top..bottom-1 with the brush.
    void FillRect(int left, int top, int right, int bottom);
    // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
    void Ellipse(int left, int top, int right, int bottom);
    // The part of the box's inscribed ellipse that runs counter-clockwise from the ray through
    // (startX, startY) to the ray through (endX, endY), both rays from the box's centre.
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);

    // The picture drawn on.
    Bitmap& Target() { return bitmap_; }

private:
    // The pen's square at (x, y), clipped.
    void Stamp(long long x, long long y, Pixel pen);

    Bitmap& bitmap_;
    TColor penColor_ = 0x000000;
    TColor brushColor_ = 0xFFFFFF;
    int penWidth_ = 1;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace quintrix
