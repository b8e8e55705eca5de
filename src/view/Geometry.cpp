// Board geometry: grid steps held as 48-bit reals, pixel rounding, and the conversions between
// board points, picture pixels and screen positions.
#include "view/Geometry.h"

#include <cmath>

namespace quintrix {

namespace {

// The 48-bit real keeps 40 significant bits: one hidden bit and 39 stored ones.
constexpr int Real48SignificandBits = 40;

Real StepFor(int extent, int gridSize) {
    return ToReal48(static_cast<Real>(extent) / static_cast<Real>(gridSize + 1));
}

}  // namespace

Real ToReal48(Real value) {
    if (value == 0 || !std::isfinite(value)) return value;
    int exponent = 0;
    const Real fraction = std::frexp(value, &exponent);  // |fraction| in [0.5, 1)
    // roundl rounds halves away from zero, which is the rule of the 48-bit format.
    const Real scaled = std::round(std::ldexp(fraction, Real48SignificandBits));
    return std::ldexp(scaled, exponent - Real48SignificandBits);
}

std::int16_t RoundPixel(Real value) {
    // Spelled out rather than left to the floating-point environment's rounding mode. The
    // fraction left after truncation is exact in extended precision.
    long long whole = static_cast<long long>(value);
    const Real fraction = value - static_cast<Real>(whole);
    const bool odd = (whole & 1) != 0;
    if (fraction > 0.5L || (fraction == 0.5L && odd)) {
        ++whole;
    } else if (fraction < -0.5L || (fraction == -0.5L && odd)) {
        --whole;
    }
    return static_cast<std::int16_t>(whole);
}

Real BoardGeometry::StepX() const {
    return StepFor(W, GridSize);
}

Real BoardGeometry::StepY() const {
    return StepFor(H, GridSize);
}

void WhereOnBoard(const BoardGeometry& g, int x, int y, std::int16_t& px, std::int16_t& py) {
    px = RoundPixel(static_cast<Real>(x) / g.StepX());
    py = RoundPixel(static_cast<Real>(y) / g.StepY());
}

namespace {

// The screen position of the board picture's top-left pixel. The window's whole frame height
// (title bar and borders) is counted above the client area.
int OriginX(const WindowFrame& frame) {
    return frame.Left + frame.BoardLeft;
}
int OriginY(const WindowFrame& frame) {
    return frame.Top + (frame.Height - frame.ClientHeight) + frame.BoardTop;
}

}  // namespace

void WhereOnScreen(const BoardGeometry& g, const WindowFrame& frame, int px, int py,
                   std::int16_t& sx, std::int16_t& sy) {
    // The origin joins the sum before rounding: a product ending in exactly one half would
    // otherwise round the other way.
    sx = RoundPixel(static_cast<Real>(px) * g.StepX() + static_cast<Real>(OriginX(frame)));
    sy = RoundPixel(static_cast<Real>(py) * g.StepY() + static_cast<Real>(OriginY(frame)));
}

void ScreenToMouse(const WindowFrame& frame, int sx, int sy, std::int16_t& x, std::int16_t& y) {
    x = static_cast<std::int16_t>(sx - OriginX(frame));
    y = static_cast<std::int16_t>(sy - OriginY(frame));
}

bool PressWithinGrid(const BoardGeometry& g, int x, int y) {
    const Real halfX = g.StepX() / 2.0L;
    const Real halfY = g.StepY() / 2.0L;
    const Real rx = x;
    const Real ry = y;
    return rx >= halfX && rx <= static_cast<Real>(g.W) - halfX && ry >= halfY &&
           ry <= static_cast<Real>(g.H) - halfY;
}

}  // namespace quintrix
