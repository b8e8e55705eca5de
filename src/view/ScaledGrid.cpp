// The grid's lines at a device pixel ratio and the correspondence of device and picture positions.
#include "view/ScaledGrid.h"

#include <algorithm>
#include <cmath>

namespace quintrix {

namespace {

int PenWidthFor(Real ratio) {
    // Halves go up: a 2.5 screen gets 3-pixel lines, the nearer look to its neighbour at 3.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(ratio))));
}

int DeviceExtent(int designExtent, Real ratio) {
    // A hair below the product first, so that an exact product is not taken one pixel up.
    return static_cast<int>(std::ceil(static_cast<Real>(designExtent) * ratio - 1e-9L));
}

}  // namespace

ScaledGrid::ScaledGrid(const BoardGeometry& g, Real ratio)
    : ratio_(ratio > 0 ? ratio : 1),
      penWidth_(PenWidthFor(ratio_)),
      deviceWidth_(DeviceExtent(g.W, ratio_)),
      deviceHeight_(DeviceExtent(g.H, ratio_)) {
    const Real sx = g.StepX();
    const Real sy = g.StepY();
    const Real halfPen = penWidth_ / 2.0L;
    auto lineStart = [&](Real designPosition) {
        // The designed line's pixel is centred half a pixel past its position.
        return static_cast<int>(RoundPixel(ratio_ * (designPosition + 0.5L) - halfPen));
    };
    deviceKnotsX_.push_back(0);
    pictureKnotsX_.push_back(0);
    deviceKnotsY_.push_back(0);
    pictureKnotsY_.push_back(0);
    for (int i = 1; i <= g.GridSize; ++i) {
        linesX_.push_back(lineStart(i * sx));
        linesY_.push_back(lineStart(i * sy));
        deviceKnotsX_.push_back(CentreX(i));
        pictureKnotsX_.push_back(RoundPixel(i * sx) + 0.5L);
        deviceKnotsY_.push_back(CentreY(i));
        pictureKnotsY_.push_back(RoundPixel(i * sy) + 0.5L);
    }
    deviceKnotsX_.push_back(static_cast<Real>(g.W) * ratio_);
    pictureKnotsX_.push_back(g.W);
    deviceKnotsY_.push_back(static_cast<Real>(g.H) * ratio_);
    pictureKnotsY_.push_back(g.H);
}

int ScaledGrid::Scaled(Real designPixels) const {
    return RoundPixel(designPixels * ratio_);
}

Real ScaledGrid::Map(Real v, const std::vector<Real>& from, const std::vector<Real>& to) {
    // Piecewise linear through the knots; beyond the last pair of knots it goes on along that
    // pair's line. Both sequences rise strictly.
    const auto upper = std::upper_bound(from.begin() + 1, from.end() - 1, v);
    const auto i = static_cast<std::size_t>(upper - from.begin());
    const Real f0 = from[i - 1];
    const Real f1 = from[i];
    return to[i - 1] + (v - f0) * (to[i] - to[i - 1]) / (f1 - f0);
}

}  // namespace quintrix
