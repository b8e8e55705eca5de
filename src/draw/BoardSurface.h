// The board picture as the window shows it: drawn at its designed size and, for a screen with
// another device pixel ratio, at that screen's own resolution, with the correspondence between
// the two for pointer positions.
//
// The board picture's family, from the top down:
//   BoardScene (view/)     what is on the board, drawn from the game: grid, stones, crosses;
//   BoardPainter (view/)   the single drawings (grid, one stone, one cross), stateless;
//   BoardCanvas (view/)    what those drawings go on: one plain picture, or a BoardDrawing;
//   BoardDrawing (view/)   the window's canvas and surface at once, redrawn at a new ratio;
//   BoardSurface (here)    the bitmaps the window shows; platform/qt/board/BoardWidget shows them;
//   CoordinateFrame (view/) the coordinates' margin around them; platform/qt/board/BoardFrame
//                          shows it.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/Bitmap.h"

namespace quintrix {

// A position in continuous coordinates: pixel n spans n to n + 1.
struct SurfacePoint {
    double X = 0;
    double Y = 0;
};

class BoardSurface {
public:
    virtual ~BoardSurface() = default;

    // The picture at its designed size: what Copy puts on the clipboard and what a screen at
    // ratio 1 shows.
    virtual const Bitmap& Picture() const = 0;
    // The picture for a screen of `ratio` device pixels per picture pixel: Picture() itself at 1,
    // else a bitmap of the picture's size times the ratio (rounded up), drawn at that resolution.
    virtual const Bitmap& PictureAt(double ratio) = 0;

    // A position in device pixels from the picture's top-left corner on a screen of `ratio`, as a
    // position on the picture, and back. The centre of a drawn crossing is the centre of its
    // designed crossing's pixel.
    virtual SurfacePoint ToPicture(SurfacePoint device, double ratio) = 0;
    virtual SurfacePoint ToDevice(SurfacePoint picture, double ratio) = 0;
    // The centre of crossing (x, y) as drawn on a screen of `ratio`, in device pixels; nothing
    // when the surface does not know its grid.
    virtual std::optional<SurfacePoint> DrawnCrossing(int /*x*/, int /*y*/, double /*ratio*/) {
        return std::nullopt;
    }
    // How many drawings have gone into the picture so far, so that a window shows it again only
    // when the count moved; nothing when the surface cannot tell, and it is shown every time.
    virtual std::optional<std::uint64_t> Drawings() const { return std::nullopt; }
};

// A fixed bitmap shown as it is, enlarged by the window system on a scaled screen.
class PlainBoardSurface : public BoardSurface {
public:
    explicit PlainBoardSurface(const Bitmap& picture) : picture_(picture) {}
    const Bitmap& Picture() const override { return picture_; }
    const Bitmap& PictureAt(double) override { return picture_; }
    SurfacePoint ToPicture(SurfacePoint device, double ratio) override {
        return {device.X / ratio, device.Y / ratio};
    }
    SurfacePoint ToDevice(SurfacePoint picture, double ratio) override {
        return {picture.X * ratio, picture.Y * ratio};
    }

private:
    const Bitmap& picture_;
};

}  // namespace quintrix
