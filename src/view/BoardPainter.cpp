// Painting the board picture: the background, the grid, one stone with its highlight and ring,
// and the cross over a stone of a winning five.
#include "view/BoardPainter.h"

namespace quintrix {

namespace {

// A pixel of the board picture from a value formed in extended precision.
int Px(Real value) {
    return RoundPixel(value);
}

}  // namespace

void ClearGrid(Canvas& canvas, TColor boardColor) {
    canvas.SetBrushColor(boardColor);
    canvas.FillRect(0, 0, canvas.Target().Width(), canvas.Target().Height());
}

void PaintGrid(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors) {
    ClearGrid(canvas, colors.BoardColor);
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
    if (k % 2 == 1) {
        canvas.SetBrushColor(colors.BlackColor);
        canvas.SetPenColor(colors.WhiteColor);
    } else {
        canvas.SetBrushColor(colors.WhiteColor);
        canvas.SetPenColor(colors.BlackColor);
    }
    if (!record.Placed) {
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

}  // namespace quintrix
