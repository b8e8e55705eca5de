// The bitmap canvas: raster lines, filled rectangles, ellipses and arcs with the board's drawing
// rules, clipped to the bitmap.
//
// An ellipse is the set of pixels whose centres lie inside the ellipse inscribed in the box's
// continuous rectangle; its outline is the pixels of that set with a horizontal or vertical
// neighbour outside it. The tests run on doubled coordinates relative to the box centre, so they
// are exact integer comparisons and the figure is mirror-symmetric on both axes.
#include "draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace quintrix {

namespace {

// Wide enough for squared doubled coordinates of any int box.
using Wide = __int128;

// Boxes up to this size keep every product of the ellipse test within 64 bits.
constexpr long long NarrowLimit = 1LL << 15;

// The largest u >= 0 with u^2 h^2 <= q, estimated in floating point and settled exactly in T.
template <typename T>
long long LargestWithin(T q, long long h) {
    const T hh = static_cast<T>(h) * h;
    long long u = static_cast<long long>(std::sqrt(static_cast<long double>(q)) /
                                         static_cast<long double>(h));
    while (u > 0 && static_cast<T>(u) * u * hh > q)
        --u;
    while (static_cast<T>(u + 1) * (u + 1) * hh <= q)
        ++u;
    return u;
}

// Row spans of the inscribed ellipse of a box with columns left..left+w-1, rows top..top+h-1.
class EllipseRows {
public:
    EllipseRows(int left, int top, int w, int h) : left_(left), top_(top), w_(w), h_(h) {}

    bool Empty() const { return w_ <= 0 || h_ <= 0; }
    int Left() const { return left_; }
    int Width() const { return w_; }
    int Height() const { return h_; }
    int Top() const { return top_; }
    int Bottom() const { return top_ + h_; }  // one past the last row
    bool Contains(int y) const { return y >= top_ && y < top_ + h_; }

    // The columns [first, last] the figure covers in row y, which lies in the box.
    void Span(int y, int& first, int& last) const {
        // v: the row's doubled distance from the centre. u, the doubled distance of a column, has
        // the parity of w + 1: u = 2 * (x - left) + 1 - w.
        const long long av = std::llabs(2LL * (y - top_) + 1 - h_);
        long long halfU;
        if (av <= 1) {
            // The middle row or rows always reach the left and right edges of the box.
            halfU = w_ - 1;
        } else {
            // u^2 h^2 + v^2 w^2 <= w^2 h^2, that is u^2 h^2 <= w^2 (h^2 - v^2).
            const long long w = w_;
            const long long h = h_;
            if (w <= NarrowLimit && h <= NarrowLimit) {
                halfU = LargestWithin<long long>(w * w * (h * h - av * av), h);
            } else {
                halfU = LargestWithin<Wide>(
                    static_cast<Wide>(w) * w * (Wide(h) * h - Wide(av) * av), h);
            }
            if ((halfU - (w + 1)) % 2 != 0) --halfU;
            // A very tall, thin box would leave its top and bottom rows empty: keep them touched.
            if (halfU < 0) halfU = 1 - w % 2;
        }
        first = left_ + static_cast<int>((w_ - 1 - halfU) / 2);
        last = left_ + static_cast<int>((w_ - 1 + halfU) / 2);
    }

private:
    int left_;
    int top_;
    int w_;
    int h_;
};

// One row of an ellipse as drawn: the covered columns and those inside the outline.
struct EllipseRow {
    int Y;
    int First;
    int Last;
    int InnerFirst;  // innerLast < innerFirst when the whole row is outline
    int InnerLast;
};

// Calls draw(row) for the rows of the figure that lie within rows 0..height-1, top to bottom.
// Each row's span is worked out once; a pixel touches the outside above or below where a
// neighbouring row is narrower (the neighbours' spans lie inside this one, the figure being
// convex).
template <typename Draw>
void ForEachVisibleRow(const EllipseRows& rows, int height, Draw draw) {
    const int y0 = std::max(rows.Top(), 0);
    const int y1 = std::min(rows.Bottom(), height);
    if (y0 >= y1) return;
    struct Span {
        bool Present;
        int First;
        int Last;
    };
    auto spanOf = [&](int y) {
        Span s{rows.Contains(y), 0, -1};
        if (s.Present) rows.Span(y, s.First, s.Last);
        return s;
    };
    Span above = spanOf(y0 - 1);
    Span here = spanOf(y0);
    for (int y = y0; y < y1; ++y) {
        const Span below = spanOf(y + 1);
        EllipseRow row{y, here.First, here.Last, here.First + 1, here.Last - 1};
        if (above.Present) {
            row.InnerFirst = std::max(row.InnerFirst, above.First);
            row.InnerLast = std::min(row.InnerLast, above.Last);
        } else {
            row.InnerLast = row.InnerFirst - 1;
        }
        if (below.Present) {
            row.InnerFirst = std::max(row.InnerFirst, below.First);
            row.InnerLast = std::min(row.InnerLast, below.Last);
        } else {
            row.InnerLast = row.InnerFirst - 1;
        }
        draw(row);
        above = here;
        here = below;
    }
}

// The same for an outline `penWidth` pixels wide: the inner run of a row is the span of the
// ellipse of the box shrunk by penWidth on every side (none where that box has no such row), so
// the ring between the two is the outline.
template <typename Draw>
void ForEachRingRow(const EllipseRows& rows, int penWidth, int height, Draw draw) {
    const int y0 = std::max(rows.Top(), 0);
    const int y1 = std::min(rows.Bottom(), height);
    const EllipseRows inner(rows.Left() + penWidth, rows.Top() + penWidth,
                            rows.Width() - 2 * penWidth, rows.Height() - 2 * penWidth);
    for (int y = y0; y < y1; ++y) {
        EllipseRow row{y, 0, -1, 0, -1};
        rows.Span(y, row.First, row.Last);
        if (!inner.Empty() && inner.Contains(y)) inner.Span(y, row.InnerFirst, row.InnerLast);
        draw(row);
    }
}

// A direction from the centre of the box, in doubled coordinates, y pointing up (so that counter-
// clockwise on the screen is counter-clockwise here too).
struct Direction {
    long long X;
    long long Y;
};

// 0 for angles in [0, pi), 1 for [pi, 2 pi), measuring from the positive x axis.
int HalfOf(Direction d) {
    return (d.Y > 0 || (d.Y == 0 && d.X > 0)) ? 0 : 1;
}

// Whether the angle of a is smaller than that of b, both taken in [0, 2 pi); T holds the
// cross product.
template <typename T>
bool AngleLess(Direction a, Direction b) {
    const int ha = HalfOf(a);
    const int hb = HalfOf(b);
    if (ha != hb) return ha < hb;
    return static_cast<T>(a.X) * b.Y - static_cast<T>(a.Y) * b.X > 0;
}

// Whether p lies on the counter-clockwise sweep from start to end, ends included. A sweep whose
// ends lie on one ray is the whole turn.
template <typename T>
bool WithinSweep(Direction p, Direction start, Direction end) {
    const bool startFirst = AngleLess<T>(start, end);
    if (!startFirst && !AngleLess<T>(end, start)) return true;
    const bool fromStart = !AngleLess<T>(p, start);
    const bool toEnd = !AngleLess<T>(end, p);
    return startFirst ? (fromStart && toEnd) : (fromStart || toEnd);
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
    const long long x0 = penX_;
    const long long y0 = penY_;
    penX_ = x;
    penY_ = y;
    const long long adx = std::llabs(x - x0);
    const long long ady = std::llabs(y - y0);
    const long long major = std::max(adx, ady);
    if (major == 0) return;
    const long long minor = std::min(adx, ady);
    const bool xMajor = adx >= ady;
    // Step i (0 <= i < major) moves one pixel along the major axis and round(i * minor / major)
    // along the minor one, halves rounded away from the start; the end pixel is left out.
    const long long majorStart = xMajor ? x0 : y0;
    const long long minorStart = xMajor ? y0 : x0;
    const int majorSign = (xMajor ? x < x0 : y < y0) ? -1 : 1;
    const int minorSign = (xMajor ? y < y0 : x < x0) ? -1 : 1;
    const long long majorSize = xMajor ? bitmap_.Width() : bitmap_.Height();
    const long long minorSize = xMajor ? bitmap_.Height() : bitmap_.Width();

    // The steps whose pen square reaches into the bitmap along the major axis: the square covers
    // the step's pixel and the pen width - 1 pixels after it.
    const long long reach = penWidth_ - 1;
    long long iFirst = 0;
    long long iLast = major - 1;
    if (majorSign > 0) {
        iFirst = std::max(iFirst, -majorStart - reach);
        iLast = std::min(iLast, majorSize - 1 - majorStart);
    } else {
        iFirst = std::max(iFirst, majorStart - (majorSize - 1));
        iLast = std::min(iLast, majorStart + reach);
    }
    if (iFirst > iLast) return;

    const Pixel pen = PixelOf(penColor_);
    const Wide twiceMajor = static_cast<Wide>(2) * major;
    const Wide numerator = static_cast<Wide>(2) * iFirst * minor + major;
    long long m = static_cast<long long>(numerator / twiceMajor);
    long long error = static_cast<long long>(numerator - twiceMajor * m);  // in [0, 2 major)
    Pixel* pixels = bitmap_.data();
    const int width = bitmap_.Width();
    for (long long i = iFirst; i <= iLast; ++i) {
        const long long a = majorStart + majorSign * i;
        const long long b = minorStart + minorSign * m;
        const long long px = xMajor ? a : b;
        const long long py = xMajor ? b : a;
        if (reach == 0) {
            if (b >= 0 && b < minorSize) pixels[py * width + px] = pen;
        } else {
            Stamp(px, py, pen);
        }
        error += 2 * minor;
        if (error >= 2 * major) {
            error -= 2 * major;
            ++m;
        }
    }
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, bitmap_.Width());
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, bitmap_.Height());
    if (x0 >= x1 || y0 >= y1) return;
    const Pixel brush = PixelOf(brushColor_);
    for (int y = y0; y < y1; ++y) {
        Pixel* row = bitmap_.data() + static_cast<size_t>(y) * bitmap_.Width();
        std::fill(row + x0, row + x1, brush);
    }
}

void Canvas::Stamp(long long x, long long y, Pixel pen) {
    const long long x0 = std::max(x, 0LL);
    const long long x1 = std::min(x + penWidth_, static_cast<long long>(bitmap_.Width()));
    const long long y0 = std::max(y, 0LL);
    const long long y1 = std::min(y + penWidth_, static_cast<long long>(bitmap_.Height()));
    for (long long row = y0; row < y1; ++row) {
        Pixel* line = bitmap_.data() + row * bitmap_.Width();
        std::fill(line + x0, line + std::max(x0, x1), pen);
    }
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    Normalize(left, right);
    Normalize(top, bottom);
    const EllipseRows rows(left, top, right - left, bottom - top);
    if (rows.Empty()) return;
    const Pixel pen = PixelOf(penColor_);
    const Pixel brush = PixelOf(brushColor_);
    const int width = bitmap_.Width();
    if (penWidth_ > 1) {
        ForEachRingRow(rows, penWidth_, bitmap_.Height(), [&](const EllipseRow& r) {
            Pixel* line = bitmap_.data() + static_cast<size_t>(r.Y) * width;
            for (int x = std::max(r.First, 0); x <= std::min(r.Last, width - 1); ++x) {
                line[x] = (x >= r.InnerFirst && x <= r.InnerLast) ? brush : pen;
            }
        });
        return;
    }
    ForEachVisibleRow(rows, bitmap_.Height(), [&](const EllipseRow& r) {
        Pixel* line = bitmap_.data() + static_cast<size_t>(r.Y) * width;
        const int c0 = std::max(r.First, 0);
        const int c1 = std::min(r.Last, width - 1);
        for (int x = c0; x <= c1; ++x) {
            line[x] = (x >= r.InnerFirst && x <= r.InnerLast) ? brush : pen;
        }
    });
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                 int endY) {
    Normalize(left, right);
    Normalize(top, bottom);
    const EllipseRows rows(left, top, right - left, bottom - top);
    if (rows.Empty()) return;
    const Pixel pen = PixelOf(penColor_);
    const long long sumX = static_cast<long long>(left) + right;
    const long long sumY = static_cast<long long>(top) + bottom;
    // Doubled offsets of a pixel's centre from the box centre, y turned upward.
    auto directionOf = [&](long long x, long long y) {
        Direction d{2 * x + 1 - sumX, sumY - (2 * y + 1)};
        if (d.X == 0 && d.Y == 0) d.X = 1;  // a ray point at the centre: take the right
        return d;
    };
    const Direction start = directionOf(startX, startY);
    const Direction end = directionOf(endX, endY);
    // With every coordinate below 2^29 the cross products fit in 64 bits.
    constexpr long long Small = 1LL << 29;
    bool narrow = true;
    for (long long v : {static_cast<long long>(left), static_cast<long long>(right),
                        static_cast<long long>(top), static_cast<long long>(bottom),
                        static_cast<long long>(startX), static_cast<long long>(startY),
                        static_cast<long long>(endX), static_cast<long long>(endY)}) {
        narrow = narrow && std::llabs(v) < Small;
    }
    const int width = bitmap_.Width();
    auto drawRow = [&](const EllipseRow& r) {
        Pixel* line = bitmap_.data() + static_cast<size_t>(r.Y) * width;
        auto plot = [&](int x) {
            const Direction p = directionOf(x, r.Y);
            if (narrow ? WithinSweep<long long>(p, start, end) : WithinSweep<Wide>(p, start, end)) {
                line[x] = pen;
            }
        };
        // The outline: the pixels left of the inner run, then those right of it.
        const bool hollow = r.InnerLast < r.InnerFirst;
        const int leftEnd = hollow ? r.Last : r.InnerFirst - 1;
        const int rightBegin = hollow ? r.Last + 1 : r.InnerLast + 1;
        for (int x = std::max(r.First, 0); x <= std::min(leftEnd, width - 1); ++x)
            plot(x);
        for (int x = std::max(rightBegin, 0); x <= std::min(r.Last, width - 1); ++x)
            plot(x);
    };
    if (penWidth_ > 1) {
        ForEachRingRow(rows, penWidth_, bitmap_.Height(), drawRow);
    } else {
        ForEachVisibleRow(rows, bitmap_.Height(), drawRow);
    }
}

}  // namespace quintrix
