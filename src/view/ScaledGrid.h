// The board's grid on a screen with more (or fewer) pixels than the design: where every line is
// drawn at a device pixel ratio, and how device positions and picture pixels correspond.
//
// A line's design position i * step (a pixel of the designed picture, whose centre lies half a
// pixel further on) is scaled by the ratio and rounded once, to the start of a run of PenWidth()
// device pixels centred on it. Every drawing at that ratio and every conversion of a position
// uses these same runs, so stones sit on the lines and a press on a drawn crossing is a press on
// its crossing. At ratio 1 the runs are the designed lines.
#pragma once

#include <vector>

#include "view/Geometry.h"

namespace quintrix {

class ScaledGrid {
public:
    ScaledGrid(const BoardGeometry& g, Real ratio);

    Real Ratio() const { return ratio_; }
    // Round(ratio), at least 1: the width of every line and outline.
    int PenWidth() const { return penWidth_; }
    // The device bitmap that covers the whole board picture.
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }

    // The first device column of vertical line i and the first device row of horizontal line i,
    // i = 1..GridSize.
    int LineX(int i) const { return linesX_.at(i - 1); }
    int LineY(int i) const { return linesY_.at(i - 1); }
    // The centre of that run, in continuous device coordinates (pixel n spans n to n + 1).
    Real CentreX(int i) const { return LineX(i) + penWidth_ / 2.0L; }
    Real CentreY(int i) const { return LineY(i) + penWidth_ / 2.0L; }

    // A device pixel count that stands for `designPixels` pixels of the design, rounded.
    int Scaled(Real designPixels) const;

    // A continuous device coordinate as a continuous picture coordinate, and back. The centre of
    // every drawn line maps to the centre of its designed line's pixel, the picture's edges to
    // its edges, and positions in between proportionally.
    Real PictureX(Real deviceX) const { return Map(deviceX, deviceKnotsX_, pictureKnotsX_); }
    Real PictureY(Real deviceY) const { return Map(deviceY, deviceKnotsY_, pictureKnotsY_); }
    Real DeviceX(Real pictureX) const { return Map(pictureX, pictureKnotsX_, deviceKnotsX_); }
    Real DeviceY(Real pictureY) const { return Map(pictureY, pictureKnotsY_, deviceKnotsY_); }

private:
    static Real Map(Real v, const std::vector<Real>& from, const std::vector<Real>& to);

    Real ratio_;
    int penWidth_;
    int deviceWidth_;
    int deviceHeight_;
    std::vector<int> linesX_;
    std::vector<int> linesY_;
    std::vector<Real> deviceKnotsX_, pictureKnotsX_;
    std::vector<Real> deviceKnotsY_, pictureKnotsY_;
};

}  // namespace quintrix
