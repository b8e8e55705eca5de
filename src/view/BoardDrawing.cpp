// The board picture at its designed size and at the screen's ratio, drawn step by step.
#include "view/BoardDrawing.h"

namespace quintrix {

// Keeps two pictures of one board: picture_ at the designed size and device_ at the screen's
// ratio. Each drawing goes to picture_ first, then Record stores it as a Step and, while ratio_ is
// not 1, DrawOnDevice repeats it on device_. PictureAt switches the ratio and replays the stored
// steps when it changes. GridFor supplies the scaled grid for drawing and for converting points,
// keeping the last one made.
BoardDrawing::BoardDrawing(int width, int height)
    : picture_(width, height), canvas_(picture_), deviceCanvas_(device_) {
    lastGrid_.W = width;
    lastGrid_.H = height;
}

BoardDrawing::Step BoardDrawing::StepOf(Kind what, const BoardGeometry& g,
                                        const BoardColors& colors) {
    Step step;
    step.What = what;
    step.Geometry = g;
    step.Colors = colors;
    return step;
}

// The step must not be an element of steps_, which may be emptied before it is stored. While
// ratio_ is 1 device_ is left behind, and PictureAt makes it anew when another ratio is asked for.
void BoardDrawing::Record(const Step& step) {
    // Clearing covers everything drawn before, so the screen's bitmap never needs those steps.
    if (step.What == Kind::Clear || step.What == Kind::Grid) steps_.clear();
    if (step.What == Kind::Grid) lastGrid_ = step.Geometry;
    steps_.push_back(step);
    ++drawings_;
    if (ratio_ != 1) DrawOnDevice(step);
}

void BoardDrawing::FillBoard(TColor boardColor) {
    quintrix::FillBoard(canvas_, boardColor);
    // Takes the last grid's geometry because a clear has none of its own; the colours stay empty,
    // as replaying a clear uses only Color.
    Step step = StepOf(Kind::Clear, lastGrid_, {});
    step.Color = boardColor;
    Record(step);
}

void BoardDrawing::PaintEmptyBoard(const BoardGeometry& g, const BoardColors& colors) {
    quintrix::PaintEmptyBoard(canvas_, g, colors);
    Record(StepOf(Kind::Grid, g, colors));
}

void BoardDrawing::DrawStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code,
                             int k, StoneRecord& record, bool humanize, bool mark,
                             RandomSource& random) {
    // Must come before the record is copied: the first drawing of a stone chooses its offsets
    // here. The scaled drawing takes no random source, so both pictures show the same offsets and
    // a replay uses up no random numbers.
    quintrix::DrawStone(canvas_, g, colors, code, k, record, humanize, mark, random);
    Step step = StepOf(Kind::Stone, g, colors);
    step.Code = code;
    step.K = k;
    step.Record = record;  // with the offsets just chosen
    step.Mark = mark;
    Record(step);
}

void BoardDrawing::DrawNumberedStone(const BoardGeometry& g, const BoardColors& colors,
                                     MoveCode code, int k, StoneRecord& record, bool humanize,
                                     bool mark, RandomSource& random) {
    quintrix::DrawNumberedStone(canvas_, g, colors, code, k, record, humanize, mark, random);
    Step step = StepOf(Kind::Stone, g, colors);
    step.Code = code;
    step.K = k;
    step.Record = record;
    step.Mark = mark;
    step.Numbered = true;
    Record(step);
}

void BoardDrawing::DrawWinCross(const BoardGeometry& g, TColor color, int px, int py, int ox,
                                int oy) {
    // The painter's function takes no colour and strokes with the current pen, so the pen is set
    // first, here and again in DrawOnDevice.
    canvas_.SetPenColor(color);
    quintrix::DrawWinCross(canvas_, g, px, py, ox, oy);
    Step step = StepOf(Kind::Cross, g, {});
    step.Color = color;
    step.Px = px;
    step.Py = py;
    step.Record.OffsetX = static_cast<std::int16_t>(ox);
    step.Record.OffsetY = static_cast<std::int16_t>(oy);
    Record(step);
}

// Holds one grid and makes it anew when the size, the number of lines or the ratio differs. The
// reference is good only until a call with other values replaces the grid.
const ScaledGrid& BoardDrawing::GridFor(const BoardGeometry& g, double ratio) {
    if (!grid_ || gridRatio_ != ratio || gridGeometry_.W != g.W || gridGeometry_.H != g.H ||
        gridGeometry_.GridSize != g.GridSize) {
        grid_.emplace(g, ratio);
        gridGeometry_ = g;
        gridRatio_ = ratio;
    }
    return *grid_;
}

void BoardDrawing::DrawOnDevice(const Step& step) {
    const ScaledGrid& grid = GridFor(step.Geometry, ratio_);
    switch (step.What) {
        case Kind::Clear:
            quintrix::FillBoard(deviceCanvas_, step.Color);
            break;
        case Kind::Grid:
            PaintEmptyBoardScaled(deviceCanvas_, grid, step.Geometry, step.Colors);
            break;
        case Kind::Stone:
            if (step.Numbered)
                DrawNumberedStoneScaled(deviceCanvas_, grid, step.Geometry, step.Colors, step.Code,
                                        step.K, step.Record, step.Mark);
            else
                DrawStoneScaled(deviceCanvas_, grid, step.Geometry, step.Colors, step.Code, step.K,
                                step.Record, step.Mark);
            break;
        case Kind::Cross:
            deviceCanvas_.SetPenColor(step.Color);
            DrawWinCrossScaled(deviceCanvas_, grid, step.Geometry, step.Px, step.Py,
                               step.Record.OffsetX, step.Record.OffsetY);
            break;
    }
}

const Bitmap& BoardDrawing::PictureAt(double ratio) {
    // Written as !(ratio > 0) so that NaN also gets the designed picture, along with zero and
    // negative ratios.
    if (!(ratio > 0) || ratio == 1) {
        ratio_ = 1;
        return picture_;
    }
    if (ratio != ratio_) {
        // Set before the replay, because DrawOnDevice scales by ratio_. Going 1, 1.5, 1.5 redraws
        // once; going back to 1 and then to 1.5 redraws again.
        ratio_ = ratio;
        const ScaledGrid& grid = GridFor(lastGrid_, ratio);
        // Until the first drawing the picture is what a new bitmap holds.
        device_ = Bitmap(grid.DeviceWidth(), grid.DeviceHeight());
        // Calls DrawOnDevice directly, since Record would add to steps_ during the loop and count
        // the drawings twice.
        for (const Step& step : steps_)
            DrawOnDevice(step);
    }
    return device_;
}

// Uses the grid last painted, or the constructor's size before that. Asking at another ratio may
// replace the cached grid but leaves ratio_ and device_ alone.
SurfacePoint BoardDrawing::ToPicture(SurfacePoint device, double ratio) {
    const ScaledGrid& grid = GridFor(lastGrid_, ratio > 0 ? ratio : 1);
    return {static_cast<double>(grid.PictureX(device.X)),
            static_cast<double>(grid.PictureY(device.Y))};
}

std::optional<SurfacePoint> BoardDrawing::DrawnCrossing(int x, int y, double ratio) {
    const ScaledGrid& grid = GridFor(lastGrid_, ratio > 0 ? ratio : 1);
    // Crossings count from 1 to GridSize, as in the painter's loops; 0 is the picture's edge, not
    // a line.
    if (x < 1 || y < 1 || x > lastGrid_.GridSize || y > lastGrid_.GridSize) return std::nullopt;
    return SurfacePoint{static_cast<double>(grid.CentreX(x)), static_cast<double>(grid.CentreY(y))};
}

SurfacePoint BoardDrawing::ToDevice(SurfacePoint picture, double ratio) {
    const ScaledGrid& grid = GridFor(lastGrid_, ratio > 0 ? ratio : 1);
    return {static_cast<double>(grid.DeviceX(picture.X)),
            static_cast<double>(grid.DeviceY(picture.Y))};
}

}  // namespace quintrix
