// Lines and fills in the device pixels of a widget's window, for frames that stay crisp at any
// scale factor: Qt places a widget at its logical position times the ratio, often half a pixel
// off the device grid, and draws a one-pixel logical line on whichever neighbouring pixel its
// rounding picks, so two adjacent lines could land on one pixel and an edge vanish.
//
// Here every edge is a run of Pen() device pixels, Round(ratio) at least 1 as the board's lines
// are, laid inward from the pixels Qt itself fills for the widget's rectangle. At ratio 1 the
// pixels are the logical ones.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace quintrix {

// Round(ratio), at least 1; halves go up, as for the board's lines.
int DevicePenWidth(double ratio);

class DevicePixels {
public:
    // Draws through `painter`, whose transform (the window's ratio and the widget's offset in
    // it) says where the device pixels are.
    explicit DevicePixels(QPainter& painter);

    double Ratio() const { return ratio_; }
    int Pen() const { return pen_; }

    // The device pixels Qt fills for a logical rectangle of the painter: each edge at its
    // scaled place, rounded with halves up.
    QRect Of(const QRect& logical) const;
    // Fills exactly the device pixels of `device`.
    void Fill(const QRect& device, const QColor& colour);
    // A bevel `Pen()` pixels wide just inside `device`: `topLeft` along the top and the left,
    // `bottomRight` along the bottom and the right, which own the two far corners. Returns the
    // rectangle inside it.
    QRect Bevel(const QRect& device, const QColor& topLeft, const QColor& bottomRight);

private:
    QPainter& painter_;
    QTransform toDevice_;
    QTransform toLogical_;
    double ratio_;
    int pen_;
};

}  // namespace quintrix
