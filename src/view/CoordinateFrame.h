// The coordinates around the board: a margin on every side of the board picture with the
// columns' letters above and below the board and the rows' numbers, counted from the bottom, left
// and right of it, each centred on its grid line, as the screen reader names the crossings.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/Bitmap.h"
#include "draw/BoardSurface.h"
#include "draw/Canvas.h"
#include "view/Colors.h"
#include "view/Geometry.h"

namespace quintrix {

// The margin's width on each side, in pixels of the designed picture: room for a two-digit row
// number at every ratio the labels are drawn at.
constexpr int CoordinateMargin = 18;

// The frame of coordinates for the board picture `board`, which it surrounds: its picture is the
// board's picture with the margin around it, as Copy puts it on the clipboard; on a scaled screen
// it is drawn at the screen's resolution, the board's own widget covering the middle.
class CoordinateFrame : public BoardSurface {
public:
    explicit CoordinateFrame(const BoardSurface& board) : board_(board) {}

    // The board's size and colours the labels follow; the frame is drawn anew when they changed.
    void Set(const BoardGeometry& g, const BoardColors& colors);

    // The framed picture at the designed size: the margin and, in the middle, the board picture
    // as it is now.
    const Bitmap& Picture() const override;
    // The margin alone at `ratio` (the middle in the board colour).
    const Bitmap& PictureAt(double ratio) override;
    SurfacePoint ToPicture(SurfacePoint device, double ratio) override {
        return {device.X / ratio, device.Y / ratio};
    }
    SurfacePoint ToDevice(SurfacePoint picture, double ratio) override {
        return {picture.X * ratio, picture.Y * ratio};
    }
    std::optional<std::uint64_t> Drawings() const override { return changes_; }

private:
    const BoardSurface& board_;
    BoardGeometry geometry_;
    BoardColors colors_;
    std::uint64_t changes_ = 0;
    mutable Bitmap framed_;
    Bitmap device_;
    double deviceRatio_ = 0;
    std::uint64_t deviceChanges_ = 0;
};

// The margin of coordinates drawn on `canvas`, whose bitmap covers the board picture of `g` with
// the margin around it at `ratio` device pixels per picture pixel: the whole bitmap in the board
// colour, the labels in the grid colour.
void PaintCoordinates(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors,
                      Real ratio);

}  // namespace quintrix
