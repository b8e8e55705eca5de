// Edges and fills placed on whole device pixels of the window.
#include "platform/qt/look/DevicePixels.h"

#include <algorithm>
#include <cmath>

namespace quintrix {

namespace {

// Where Qt's aliased fill starts or ends for an edge at device coordinate `v`: a pixel is filled
// when its centre lies inside, so the edge goes to the nearest whole pixel, halves up.
int EdgePixel(double v) {
    return static_cast<int>(std::floor(v + 0.5 + 1e-9));
}

}  // namespace

int DevicePenWidth(double ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter),
      toDevice_(painter.deviceTransform()),
      toLogical_(toDevice_.inverted()),
      ratio_(toDevice_.m11() > 0 ? toDevice_.m11() : 1),
      pen_(DevicePenWidth(ratio_)) {}

QRect DevicePixels::Of(const QRect& logical) const {
    const QPointF topLeft = toDevice_.map(QPointF(logical.topLeft()));
    const QPointF bottomRight =
        toDevice_.map(QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    const int left = EdgePixel(topLeft.x());
    const int top = EdgePixel(topLeft.y());
    return {left, top, EdgePixel(bottomRight.x()) - left, EdgePixel(bottomRight.y()) - top};
}

void DevicePixels::Fill(const QRect& device, const QColor& colour) {
    if (device.isEmpty()) return;
    // The logical rectangle whose edges map back onto the pixel edges: Qt's rounding of them
    // picks exactly these pixels.
    const QRectF logical = toLogical_.mapRect(QRectF(device));
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(logical, colour);
    painter_.restore();
}

QRect DevicePixels::Bevel(const QRect& device, const QColor& topLeft, const QColor& bottomRight) {
    const int w = std::min({pen_, device.width(), device.height()});
    const int left = device.x();
    const int top = device.y();
    const int right = device.x() + device.width();
    const int bottom = device.y() + device.height();
    Fill(QRect(left, top, right - left - w, w), topLeft);
    Fill(QRect(left, top, w, bottom - top - w), topLeft);
    Fill(QRect(left, bottom - w, right - left, w), bottomRight);
    Fill(QRect(right - w, top, w, bottom - top), bottomRight);
    return device.adjusted(w, w, -w, -w);
}

}  // namespace quintrix
