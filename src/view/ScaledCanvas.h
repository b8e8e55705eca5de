// Drawing a picture designed in pixels again for a screen of more device pixels per pixel, as
// the face button's faces and the About box's portraits are: the same canvas calls, placed and
// as wide as the board's lines are at that ratio.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/Canvas.h"
#include "view/Geometry.h"

namespace quintrix {

// The canvas calls of a designed picture for a screen of `ratio` device pixels per design pixel:
// a pen point goes to the pen square centred on its scaled pixel, a box edge to its scaled edge,
// and the pen is Round(ratio) pixels wide, so the picture is drawn again at that size rather
// than enlarged.
class ScaledCanvas {
public:
    ScaledCanvas(Canvas& canvas, Real ratio) : canvas_(canvas), ratio_(ratio) {
        penWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<double>(ratio))));
        canvas_.SetPenWidth(penWidth_);
    }
    ~ScaledCanvas() { canvas_.SetPenWidth(1); }
    ScaledCanvas(const ScaledCanvas&) = delete;
    ScaledCanvas& operator=(const ScaledCanvas&) = delete;

    void SetPenColor(TColor c) { canvas_.SetPenColor(c); }
    void SetBrushColor(TColor c) { canvas_.SetBrushColor(c); }
    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    // The pixels the design's line covers, from its start to the pixel before its end, both
    // scaled and both covered, so that a line and its mirror image stay mirror images.
    void LineTo(int x, int y) {
        const int dx = x - penX_;
        const int dy = y - penY_;
        const int major = std::max(std::abs(dx), std::abs(dy));
        const int fromX = Point(penX_);
        const int fromY = Point(penY_);
        penX_ = x;
        penY_ = y;
        if (major == 0) return;
        const int lastX = Point(x - static_cast<Real>(dx) / major);
        const int lastY = Point(y - static_cast<Real>(dy) / major);
        const int sdx = lastX - fromX;
        const int sdy = lastY - fromY;
        const int steps = std::max(std::abs(sdx), std::abs(sdy));
        canvas_.MoveTo(fromX, fromY);
        if (steps == 0) {
            canvas_.LineTo(fromX + 1, fromY);  // the one pen square
        } else {
            canvas_.LineTo(lastX + RoundPixel(static_cast<Real>(sdx) / steps),
                           lastY + RoundPixel(static_cast<Real>(sdy) / steps));
        }
    }
    void FillRect(int left, int top, int right, int bottom) {
        canvas_.FillRect(Edge(left), Edge(top), Edge(right), Edge(bottom));
    }
    void Ellipse(int left, int top, int right, int bottom) {
        canvas_.Ellipse(Edge(left), Edge(top), Edge(right), Edge(bottom));
    }
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
        canvas_.Arc(Edge(left), Edge(top), Edge(right), Edge(bottom), Point(startX), Point(startY),
                    Point(endX), Point(endY));
    }

private:
    int Point(Real v) const { return RoundPixel(ratio_ * (v + 0.5L) - penWidth_ / 2.0L); }
    int Edge(int v) const { return RoundPixel(ratio_ * v); }

    Canvas& canvas_;
    Real ratio_;
    int penWidth_ = 1;
    int penX_ = 0;  // the design's pen position
    int penY_ = 0;
};

}  // namespace quintrix
