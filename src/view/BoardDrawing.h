// The board picture with everything drawn on it since it was last cleared, at its designed size
// and at the screen's device pixel ratio: each drawing goes into both, and a new ratio draws the
// screen's bitmap anew from the same steps.
#pragma once

#include <optional>
#include <vector>

#include "draw/BoardSurface.h"
#include "draw/Canvas.h"
#include "view/BoardCanvas.h"
#include "view/BoardPainter.h"

namespace quintrix {

class BoardDrawing : public BoardSurface, public BoardCanvas {
public:
    BoardDrawing(int width, int height);
    BoardDrawing(const BoardDrawing&) = delete;
    BoardDrawing& operator=(const BoardDrawing&) = delete;

    // The drawings of BoardPainter.h, on both pictures.
    void FillBoard(TColor boardColor) override;
    void PaintEmptyBoard(const BoardGeometry& g, const BoardColors& colors) override;
    void DrawStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code, int k,
                   StoneRecord& record, bool humanize, bool mark, RandomSource& random) override;
    void DrawNumberedStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code, int k,
                           StoneRecord& record, bool humanize, bool mark,
                           RandomSource& random) override;
    void DrawWinCross(const BoardGeometry& g, TColor color, int px, int py, int ox,
                      int oy) override;

    const Bitmap& Picture() const override { return picture_; }
    const Bitmap& PictureAt(double ratio) override;
    SurfacePoint ToPicture(SurfacePoint device, double ratio) override;
    SurfacePoint ToDevice(SurfacePoint picture, double ratio) override;
    std::optional<SurfacePoint> DrawnCrossing(int x, int y, double ratio) override;
    std::optional<std::uint64_t> Drawings() const override { return drawings_; }

    // How many drawing steps the screen's bitmap would be drawn anew from.
    std::size_t Steps() const { return steps_.size(); }

private:
    enum class Kind { Clear, Grid, Stone, Cross };
    struct Step {
        Kind What = Kind::Clear;
        BoardGeometry Geometry;
        BoardColors Colors;
        TColor Color = 0;  // Clear: the board colour; Cross: the marks' colour
        MoveCode Code = 0;
        int K = 0;
        StoneRecord Record;
        bool Mark = false;
        bool Numbered = false;
        int Px = 0;
        int Py = 0;
    };

    static Step StepOf(Kind what, const BoardGeometry& g, const BoardColors& colors);
    void Record(const Step& step);
    void DrawOnDevice(const Step& step);
    const ScaledGrid& GridFor(const BoardGeometry& g, double ratio);

    Bitmap picture_;
    Canvas canvas_;
    double ratio_ = 1;
    Bitmap device_;
    Canvas deviceCanvas_;
    std::vector<Step> steps_;
    std::uint64_t drawings_ = 0;  // every step ever drawn, unlike steps_, which a clear empties
    BoardGeometry lastGrid_;
    std::optional<ScaledGrid> grid_;
    BoardGeometry gridGeometry_;
    double gridRatio_ = 0;
};

}  // namespace quintrix
