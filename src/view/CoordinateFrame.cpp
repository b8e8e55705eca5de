// The coordinates' margin: where each label goes and how large it is, at the designed size and at
// a screen's ratio.
#include "view/CoordinateFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/PointName.h"
#include "view/BoardPainter.h"
#include "view/GlyphFont.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

// Where line i's centre lies across the bitmap, in continuous device coordinates, on each axis.
struct LineCentres {
    const BoardGeometry& G;
    Real Ratio;
    const ScaledGrid* Grid;  // at a ratio other than 1
    int Margin;              // in device pixels

    Real X(int i) const {
        return Margin + (Grid ? Grid->CentreX(i) : RoundPixel(i * G.StepX()) + 0.5L);
    }
    Real Y(int i) const {
        return Margin + (Grid ? Grid->CentreY(i) : RoundPixel(i * G.StepY()) + 0.5L);
    }
};

// The label's top-left corner that centres a w x h label on (cx, cy).
int Start(Real centre, int size) {
    // Halves round up. A label 5 wide centred on 78.5 starts at 76 and covers 76 to 80 exactly;
    // one 6 wide also starts at 76, half a pixel to the right of true centre.
    return static_cast<int>(std::floor(centre - size / 2.0L + 0.5L));
}

}  // namespace

void PaintCoordinates(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors,
                      Real ratio) {
    // This covers the middle too, so the board's pixels can only be copied in afterwards.
    FillBoard(canvas, colors.BoardColor);
    const int margin = RoundPixel(CoordinateMargin * ratio);
    std::optional<ScaledGrid> grid;
    if (ratio != 1) grid.emplace(g, ratio);
    // Holds a pointer into grid and a reference to g, so both must outlive it.
    const LineCentres centres{g, ratio, grid ? &*grid : nullptr, margin};
    const int boardWidth = grid ? grid->DeviceWidth() : g.W;
    const int boardHeight = grid ? grid->DeviceHeight() : g.H;
    // Font cells are whole pixels: a ratio of 1.5 gives 2, 2.5 also gives 2 because halves go to
    // the even number, and anything that rounds to 0 is raised to 1.
    const int cell = std::max(1, static_cast<int>(RoundPixel(ratio)));
    const int h = TextHeight(Lettering, cell);
    canvas.SetBrushColor(colors.GridColor);
    for (int i = 1; i <= g.GridSize; ++i) {
        const std::string column = ColumnName(i);
        const int cw = TextWidth(Lettering, column, cell);
        const int cx = Start(centres.X(i), cw);
        DrawText(canvas, Lettering, column, cx, Start(margin / 2.0L, h), cell);
        DrawText(canvas, Lettering, column, cx, Start(margin + boardHeight + margin / 2.0L, h),
                 cell);
        const std::string row = RowName(i, g.GridSize);
        const int rw = TextWidth(Lettering, row, cell);
        const int cy = Start(centres.Y(i), h);
        DrawText(canvas, Lettering, row, Start(margin / 2.0L, rw), cy, cell);
        DrawText(canvas, Lettering, row, Start(margin + boardWidth + margin / 2.0L, rw), cy, cell);
    }
}

void CoordinateFrame::Set(const BoardGeometry& g, const BoardColors& colors) {
    // The count check lets the first call through even when its values equal the defaults. Later
    // calls with equal values leave the count alone, so PictureAt keeps its bitmap.
    if (g.W == geometry_.W && g.H == geometry_.H && g.GridSize == geometry_.GridSize &&
        colors == colors_ && changes_ > 0)
        return;
    geometry_ = g;
    colors_ = colors;
    ++changes_;
}

// Rebuilt on every call, since the board's picture can change without Set being called. The
// returned reference is to a member that the next call overwrites.
const Bitmap& CoordinateFrame::Picture() const {
    const Bitmap& board = board_.Picture();
    framed_ = Bitmap(board.Width() + 2 * CoordinateMargin, board.Height() + 2 * CoordinateMargin);
    Canvas canvas(framed_);
    PaintCoordinates(canvas, geometry_, colors_, 1);
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            framed_.SetPixel(x + CoordinateMargin, y + CoordinateMargin, board.PixelAt(x, y));
    return framed_;
}

const Bitmap& CoordinateFrame::PictureAt(double ratio) {
    // Written as a negation so that NaN falls back to 1 as well as zero and negative ratios.
    if (!(ratio > 0)) ratio = 1;
    // deviceRatio_ starts at 0, which no ratio reaching this test can equal, so the first call
    // draws.
    if (ratio != deviceRatio_ || deviceChanges_ != changes_) {
        const int margin = RoundPixel(CoordinateMargin * static_cast<Real>(ratio));
        int w = geometry_.W, h = geometry_.H;
        if (ratio != 1) {
            // The size comes from the same grid and margin rounding that PaintCoordinates uses; if
            // they differed, the far labels would be off centre in their margins.
            const ScaledGrid grid(geometry_, ratio);
            w = grid.DeviceWidth();
            h = grid.DeviceHeight();
        }
        device_ = Bitmap(w + 2 * margin, h + 2 * margin);
        Canvas canvas(device_);
        PaintCoordinates(canvas, geometry_, colors_, ratio);
        deviceRatio_ = ratio;
        deviceChanges_ = changes_;
    }
    return device_;
}

}  // namespace quintrix
