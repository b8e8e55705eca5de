// Painting the board picture: the background, the grid, one stone with its highlight and ring,
// and the cross over a stone of a winning five.
#include "view/BoardPainter.h"

#include <algorithm>

#include "view/StoneNumbers.h"

namespace quintrix {

namespace {

// A pixel of the board picture from a value formed in extended precision.
int Px(Real value) {
    return RoundPixel(value);
}

// Odd moves are 'black' stones outlined in the white colour, even ones the other way round.
void SetStoneColors(Canvas& canvas, const BoardColors& colors, int k) {
    if (k % 2 == 1) {
        canvas.SetBrushColor(colors.BlackColor);
        canvas.SetPenColor(colors.WhiteColor);
    } else {
        canvas.SetBrushColor(colors.WhiteColor);
        canvas.SetPenColor(colors.BlackColor);
    }
}

// A stone's offsets, chosen at its first drawing: two draws of -2..2 when humanized, else none.
void PlaceStone(StoneRecord& record, bool humanize, RandomSource& random) {
    if (record.Placed) return;
    if (humanize) {
        // Two draws in this order: X first, then Y.
        record.OffsetX = static_cast<std::int16_t>(random.Random(5) - 2);
        record.OffsetY = static_cast<std::int16_t>(random.Random(5) - 2);
    } else {
        record.OffsetX = 0;
        record.OffsetY = 0;
    }
    record.Placed = true;
}

// A numbered stone in its box: the disc, the last stone's ring just inside the outline (where
// it leaves the number alone) and the number in the outline's colour.
void DrawNumberedDisc(Canvas& canvas, const BoardColors& colors, int k, bool mark, int left,
                      int top, int right, int bottom, int penWidth) {
    SetStoneColors(canvas, colors, k);
    canvas.SetPenWidth(penWidth);
    canvas.Ellipse(left, top, right, bottom);
    const NumberLook look = NumberLookFor(std::min(right - left, bottom - top), penWidth, k);
    const int inset = look.RingInset;
    if (mark) canvas.Ellipse(left + inset, top + inset, right - inset, bottom - inset);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(canvas.PenColor());
    DrawNumberInBox(canvas, look, k, left, top, right, bottom);
}

}  // namespace

void FillBoard(Canvas& canvas, TColor boardColor) {
    canvas.SetBrushColor(boardColor);
    canvas.FillRect(0, 0, canvas.Target().Width(), canvas.Target().Height());
}

void PaintEmptyBoard(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors) {
    FillBoard(canvas, colors.BoardColor);
    const Real sx = g.StepX();
    const Real sy = g.StepY();
    canvas.SetPenColor(colors.GridColor);
    // The vertical lines run one pixel further down than the last horizontal line so that the
    // lower corners close; the horizontal lines stop short of the last vertical line.
    const int top = Px(sy);
    const int bottom = Px(static_cast<Real>(g.H) - sy) + 1;
    const int left = Px(sx);
    const int right = Px(static_cast<Real>(g.W) - sx);
    for (int i = 1; i <= g.GridSize; ++i) {
        const int x = Px(i * sx);
        canvas.MoveTo(x, top);
        canvas.LineTo(x, bottom);
        const int y = Px(i * sy);
        canvas.MoveTo(left, y);
        canvas.LineTo(right, y);
    }
}

void DrawStone(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors, MoveCode code,
               int k, StoneRecord& record, bool humanize, bool mark, RandomSource& random) {
    const Real sx = g.StepX();
    const Real sy = g.StepY();
    const int px = MoveX(code);
    const int py = MoveY(code);
    SetStoneColors(canvas, colors, k);
    PlaceStone(record, humanize, random);
    const int ox = record.OffsetX;
    const int oy = record.OffsetY;
    const Real cx = px * sx;
    const Real cy = py * sy;

    // The disc stays one pixel inside its cell.
    canvas.Ellipse(Px(cx - sx / 2) + 1 + ox, Px(cy - sy / 2) + 1 + oy, Px(cx + sx / 2) - 1 + ox,
                   Px(cy + sy / 2) - 1 + oy);
    // The highlight: the lower right quarter of a ring two thirds of the disc's size.
    canvas.Arc(Px(cx - sx / 3) + ox, Px(cy - sy / 3) + oy, Px(cx + sx / 3) + ox,
               Px(cy + sy / 3) + oy, Px(cx) + ox, Px(cy + sy * 2 / 3) + oy,
               Px(cx + sx * 2 / 3) + ox, Px(cy) + oy);
    if (mark) {
        canvas.Ellipse(Px(cx - sx / 6) + ox, Px(cy - sy / 6) + oy, Px(cx + sx / 6) + ox,
                       Px(cy + sy / 6) + oy);
    }
}

void DrawNumberedStone(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors,
                       MoveCode code, int k, StoneRecord& record, bool humanize, bool mark,
                       RandomSource& random) {
    const Real sx = g.StepX();
    const Real sy = g.StepY();
    PlaceStone(record, humanize, random);
    const Real cx = MoveX(code) * sx;
    const Real cy = MoveY(code) * sy;
    // The disc's box is the plain stone's.
    DrawNumberedDisc(canvas, colors, k, mark, Px(cx - sx / 2) + 1 + record.OffsetX,
                     Px(cy - sy / 2) + 1 + record.OffsetY, Px(cx + sx / 2) - 1 + record.OffsetX,
                     Px(cy + sy / 2) - 1 + record.OffsetY, 1);
}

void DrawWinCross(Canvas& canvas, const BoardGeometry& g, int px, int py, int ox, int oy) {
    const Real cx = g.StepX() * px;
    const Real cy = g.StepY() * py;
    const Real a = g.StepX() / 3;
    const Real b = g.StepY() / 3;
    const int left = Px(cx - a) + 2 + ox;
    const int right = Px(cx + a) - 2 + ox;
    const int top = Px(cy - b) + 2 + oy;
    const int bottom = Px(cy + b) - 2 + oy;
    canvas.MoveTo(left, top);
    canvas.LineTo(right, bottom);
    canvas.MoveTo(left, bottom);
    canvas.LineTo(right, top);
}

// ---- At a device pixel ratio ----

namespace {

// The nearest whole size to `size` that has the pen width's parity, so that a figure of that size
// is centred exactly on a line run of the pen's width; at least the pen width itself.
int SizeOnRun(Real size, int penWidth) {
    const int parity = penWidth % 2;
    const int n = 2 * RoundPixel((size - parity) / 2) + parity;
    return std::max(n, penWidth);
}

// The step both axes share for round figures: the mean of the two, which differ by a fraction
// of a pixel on the designed picture.
Real RoundStep(const BoardGeometry& g) {
    return (g.StepX() + g.StepY()) / 2;
}

// Where a stone of point (px, py) with design offsets (ox, oy) starts its pen run on each axis.
struct RunStart {
    int X;
    int Y;
};

RunStart StoneRun(const ScaledGrid& grid, int px, int py, int ox, int oy) {
    return {grid.LineX(px) + grid.Scaled(ox), grid.LineY(py) + grid.Scaled(oy)};
}

// The box of a round figure of `size` device pixels centred on the pen run at `run`.
void RoundBox(const RunStart& run, int size, int penWidth, int& left, int& top, int& right,
              int& bottom) {
    const int before = (size - penWidth) / 2;
    left = run.X - before;
    top = run.Y - before;
    right = left + size;
    bottom = top + size;
}

}  // namespace

void PaintEmptyBoardScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                           const BoardColors& colors) {
    FillBoard(canvas, colors.BoardColor);
    const int n = g.GridSize;
    const int w = grid.PenWidth();
    // Every line is a run of the pen's width from the first crossing to the last one, so the
    // corners close as on the designed picture.
    canvas.SetBrushColor(colors.GridColor);
    const int top = grid.LineY(1);
    const int bottom = grid.LineY(n) + w;
    const int left = grid.LineX(1);
    const int right = grid.LineX(n) + w;
    for (int i = 1; i <= n; ++i) {
        canvas.FillRect(grid.LineX(i), top, grid.LineX(i) + w, bottom);
        canvas.FillRect(left, grid.LineY(i), right, grid.LineY(i) + w);
    }
    canvas.SetPenColor(colors.GridColor);
}

void DrawStoneScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                     const BoardColors& colors, MoveCode code, int k, const StoneRecord& record,
                     bool mark) {
    SetStoneColors(canvas, colors, k);
    const int w = grid.PenWidth();
    const Real step = RoundStep(g) * grid.Ratio();
    const RunStart run = StoneRun(grid, MoveX(code), MoveY(code), record.OffsetX, record.OffsetY);
    canvas.SetPenWidth(w);
    int left = 0, top = 0, right = 0, bottom = 0;
    // The disc fills its cell less one design pixel on each side, scaled.
    RoundBox(run, SizeOnRun(step - 2 * grid.Ratio(), w), w, left, top, right, bottom);
    canvas.Ellipse(left, top, right, bottom);
    // The highlight: the lower right quarter of a ring two thirds of the disc's size, from
    // straight below the centre to straight right of it. Both rays pass through pixel centres
    // (odd pen) or just past the centre line into the quarter (even pen), so the quarter's pixels
    // are exactly those right of and below the centre.
    RoundBox(run, SizeOnRun(step * 2 / 3, w), w, left, top, right, bottom);
    const int centreColumn = run.X + w / 2;
    const int centreRow = run.Y + w / 2;
    const int far = 4 * (right - left) + 4;
    canvas.Arc(left, top, right, bottom, centreColumn, bottom + far, right + far, centreRow);
    if (mark) {
        RoundBox(run, SizeOnRun(step / 3, w), w, left, top, right, bottom);
        canvas.Ellipse(left, top, right, bottom);
    }
    canvas.SetPenWidth(1);
}

void DrawNumberedStoneScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                             const BoardColors& colors, MoveCode code, int k,
                             const StoneRecord& record, bool mark) {
    const int w = grid.PenWidth();
    const Real step = RoundStep(g) * grid.Ratio();
    const RunStart run = StoneRun(grid, MoveX(code), MoveY(code), record.OffsetX, record.OffsetY);
    int left = 0, top = 0, right = 0, bottom = 0;
    RoundBox(run, SizeOnRun(step - 2 * grid.Ratio(), w), w, left, top, right, bottom);
    DrawNumberedDisc(canvas, colors, k, mark, left, top, right, bottom, w);
}

void DrawWinCrossScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g, int px,
                        int py, int ox, int oy) {
    // As designed, each stroke covers two thirds of a step less four design pixels, corner to
    // corner, centred on the stone; the pen squares' corners run `reach` pixels either side of the
    // stone's run, both ends included, so the cross is symmetric.
    const int w = grid.PenWidth();
    const Real extent = (RoundStep(g) * 2 / 3 - 4) * grid.Ratio();
    const int reach = std::max(0, static_cast<int>(RoundPixel((extent - w) / 2)));
    const RunStart run = StoneRun(grid, px, py, ox, oy);
    canvas.SetPenWidth(w);
    canvas.MoveTo(run.X - reach, run.Y - reach);
    canvas.LineTo(run.X + reach + 1, run.Y + reach + 1);
    canvas.MoveTo(run.X - reach, run.Y + reach);
    canvas.LineTo(run.X + reach + 1, run.Y - reach - 1);
    canvas.SetPenWidth(1);
}

}  // namespace quintrix
