// The bitmap canvas: raster lines, filled rectangles, ellipses and arcs with the board's drawing
// rules, clipped to the bitmap.
//
// An ellipse is the set of pixels whose centres lie inside the ellipse inscribed in the box's
// continuous rectangle; its outline is the pixels of that set with a horizontal or vertical
// neighbour outside it. The tests run on doubled coordinates relative to the box centre, so they
// are exact integer comparisons and the figure is mirror-symmetric on both axes.
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Wide = __int128;

// Row spans of the inscribed ellipse of a box with columns left..left+w-1, rows top..top+h-1.
class EllipseSpans {
public:
    EllipseSpans(int left, int top, int w, int h) : left_(left), top_(top), w_(w), h_(h) {}

    bool empty() const { return w_ <= 0 || h_ <= 0; }
    int top() const { return top_; }
    int bottom() const { return top_ + h_; }  // one past the last row

    // The columns [first, last] the figure covers in row y; false when y is outside the box.
    bool span(int y, int& first, int& last) const {
        if (y < top_ || y >= top_ + h_) return false;
        // v: the row's doubled distance from the centre, of the same parity as h + 1.
        const long long v = 2LL * (y - top_) + 1 - h_;
        const long long av = std::llabs(v);
        int halfU;  // the largest doubled column distance inside, of the parity of w + 1
        if (av <= 1) {
            // The middle row or rows always reach the left and right edges of the box.
            halfU = w_ - 1;
        } else {
            halfU = LargestInside(av);
            if (halfU < 0)
                halfU = (w_ % 2 == 1) ? 0 : 1;  // a very tall, thin box: keep the
                                                // top and bottom rows touched
        }
        // u = 2 * (x - left) + 1 - w.
        first = left_ + (w_ - 1 - halfU) / 2;
        last = left_ + (w_ - 1 + halfU) / 2;
        return true;
    }

    // Row y of the figure: columns [first, last], of which [innerFirst, innerLast] are inside the
    // outline (an empty range when innerLast < innerFirst). y must lie in the box.
    void row(int y, int& first, int& last, int& innerFirst, int& innerLast) const {
        span(y, first, last);
        // A pixel touches the outside above or below where the neighbouring row is narrower;
        // the neighbours' spans lie inside this one, the figure being convex.
        int aboveFirst = 0;
        int aboveLast = 0;
        int belowFirst = 0;
        int belowLast = 0;
        if (!span(y - 1, aboveFirst, aboveLast)) aboveLast = aboveFirst - 1;
        if (!span(y + 1, belowFirst, belowLast)) belowLast = belowFirst - 1;
        innerFirst = std::max({first + 1, aboveFirst, belowFirst});
        innerLast = std::min({last - 1, aboveLast, belowLast});
    }

private:
    // The largest u of parity w + 1 with u^2 h^2 + v^2 w^2 <= w^2 h^2, or -1 when none.
    int LargestInside(long long av) const {
        const Wide w = w_;
        const Wide h = h_;
        const Wide rhs = w * w * (h * h - static_cast<Wide>(av) * av);
        if (rhs < 0) return -1;
        long long u = static_cast<long long>(
            std::floor(static_cast<long double>(w_) *
                       std::sqrt(static_cast<long double>(h * h - static_cast<Wide>(av) * av)) /
                       static_cast<long double>(h_)));
        while (u > 0 && static_cast<Wide>(u) * u * h * h > rhs)
            --u;
        while (static_cast<Wide>(u + 1) * (u + 1) * h * h <= rhs)
            ++u;
        if ((u - (w_ + 1)) % 2 != 0) --u;
        return u < 0 ? -1 : static_cast<int>(u);
    }

    int left_;
    int top_;
    int w_;
    int h_;
};

// A direction from the centre of the box, in doubled coordinates, y pointing up (so that counter-
// clockwise on the screen is counter-clockwise here too).
struct Direction {
    long long x;
    long long y;
};

// 0 for angles in [0, pi), 1 for [pi, 2 pi), measuring from the positive x axis.
int HalfOf(Direction d) {
    return (d.y > 0 || (d.y == 0 && d.x > 0)) ? 0 : 1;
}

// Whether the angle of a is smaller than that of b, both in [0, 2 pi).
bool AngleLess(Direction a, Direction b) {
    const int ha = HalfOf(a);
    const int hb = HalfOf(b);
    if (ha != hb) return ha < hb;
    const Wide cross = static_cast<Wide>(a.x) * b.y - static_cast<Wide>(a.y) * b.x;
    return cross > 0;
}

bool SameAngle(Direction a, Direction b) {
    return !AngleLess(a, b) && !AngleLess(b, a);
}

// Whether p lies on the counter-clockwise sweep from start to end, ends included. A sweep whose
// ends coincide is the whole turn.
bool WithinSweep(Direction p, Direction start, Direction end) {
    if (SameAngle(start, end)) return true;
    if (AngleLess(start, end)) return !AngleLess(p, start) && !AngleLess(end, p);
    return !AngleLess(p, start) || !AngleLess(end, p);
}

void Normalize(int& low, int& high) {
    if (high < low) std::swap(low, high);
}

}  // namespace

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    const Pixel pen = PixelOf(penColor_);
    const int x0 = penX_;
    const int y0 = penY_;
    penX_ = x;
    penY_ = y;
    const long long dx = static_cast<long long>(x) - x0;
    const long long dy = static_cast<long long>(y) - y0;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) return;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const long long major = steps;
    const long long minor = std::min(std::llabs(dx), std::llabs(dy));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // Step i moves the minor axis by round(i * minor / major), halves rounded away from the
    // start; the end pixel (i = major) is left out.
    for (long long i = 0; i < major; ++i) {
        const long long m = (2 * i * minor + major) / (2 * major);
        const long long px = xMajor ? x0 + sx * i : x0 + sx * m;
        const long long py = xMajor ? y0 + sy * m : y0 + sy * i;
        if (px >= 0 && py >= 0 && px < bitmap_.width() && py < bitmap_.height()) {
            bitmap_.setPixel(static_cast<int>(px), static_cast<int>(py), pen);
        }
    }
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, bitmap_.width());
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, bitmap_.height());
    if (x0 >= x1 || y0 >= y1) return;
    const Pixel brush = PixelOf(brushColor_);
    for (int y = y0; y < y1; ++y) {
        Pixel* row = bitmap_.data() + static_cast<size_t>(y) * bitmap_.width();
        std::fill(row + x0, row + x1, brush);
    }
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    Normalize(left, right);
    Normalize(top, bottom);
    const EllipseSpans spans(left, top, right - left, bottom - top);
    if (spans.empty()) return;
    const Pixel pen = PixelOf(penColor_);
    const Pixel brush = PixelOf(brushColor_);
    const int width = bitmap_.width();
    const int y0 = std::max(spans.top(), 0);
    const int y1 = std::min(spans.bottom(), bitmap_.height());
    for (int y = y0; y < y1; ++y) {
        int first = 0;
        int last = 0;
        int innerFirst = 0;
        int innerLast = 0;
        spans.row(y, first, last, innerFirst, innerLast);
        Pixel* row = bitmap_.data() + static_cast<size_t>(y) * width;
        const int c0 = std::max(first, 0);
        const int c1 = std::min(last, width - 1);
        for (int x = c0; x <= c1; ++x) {
            row[x] = (x >= innerFirst && x <= innerLast) ? brush : pen;
        }
    }
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                 int endY) {
    Normalize(left, right);
    Normalize(top, bottom);
    const EllipseSpans spans(left, top, right - left, bottom - top);
    if (spans.empty()) return;
    const Pixel pen = PixelOf(penColor_);
    const long long sumX = static_cast<long long>(left) + right;
    const long long sumY = static_cast<long long>(top) + bottom;
    // Doubled offsets of a pixel's centre from the box centre, y turned upward.
    auto directionOf = [&](long long x, long long y) {
        Direction d{2 * x + 1 - sumX, sumY - (2 * y + 1)};
        if (d.x == 0 && d.y == 0) d.x = 1;
        return d;
    };
    const Direction start = directionOf(startX, startY);
    const Direction end = directionOf(endX, endY);
    const int width = bitmap_.width();
    const int y0 = std::max(spans.top(), 0);
    const int y1 = std::min(spans.bottom(), bitmap_.height());
    for (int y = y0; y < y1; ++y) {
        int first = 0;
        int last = 0;
        int innerFirst = 0;
        int innerLast = 0;
        spans.row(y, first, last, innerFirst, innerLast);
        Pixel* row = bitmap_.data() + static_cast<size_t>(y) * width;
        const int c0 = std::max(first, 0);
        const int c1 = std::min(last, width - 1);
        for (int x = c0; x <= c1; ++x) {
            if (x >= innerFirst && x <= innerLast) {
                x = innerLast;  // the inner pixels are no part of the outline
                continue;
            }
            if (WithinSweep(directionOf(x, y), start, end)) row[x] = pen;
        }
    }
}
