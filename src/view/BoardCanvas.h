// What the board's drawings are made on: the picture at its designed size alone, or the window's
// BoardDrawing, which makes every drawing on the screen's own resolution too.
#pragma once

#include "draw/Canvas.h"
#include "game/Board.h"
#include "game/Random.h"
#include "view/BoardPainter.h"
#include "view/Colors.h"
#include "view/Geometry.h"

namespace quintrix {

// The drawings of BoardPainter.h, on whatever pictures the board is shown in.
class BoardCanvas {
public:
    virtual ~BoardCanvas() = default;

    virtual void FillBoard(TColor boardColor) = 0;
    virtual void PaintEmptyBoard(const BoardGeometry& g, const BoardColors& colors) = 0;
    virtual void DrawStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code, int k,
                           StoneRecord& record, bool humanize, bool mark, RandomSource& random) = 0;
    // The stone with its move number on it (BoardPainter.h's DrawNumberedStone).
    virtual void DrawNumberedStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code,
                                   int k, StoneRecord& record, bool humanize, bool mark,
                                   RandomSource& random) = 0;
    // The cross over the stone at (px, py) drawn with offsets (ox, oy), in `color`.
    virtual void DrawWinCross(const BoardGeometry& g, TColor color, int px, int py, int ox,
                              int oy) = 0;
};

// One picture at its designed size, drawn on through a Canvas: a help page's picture, a
// benchmark's.
class PlainBoardCanvas : public BoardCanvas {
public:
    explicit PlainBoardCanvas(Bitmap& picture) : canvas_(picture) {}

    void FillBoard(TColor boardColor) override { quintrix::FillBoard(canvas_, boardColor); }
    void PaintEmptyBoard(const BoardGeometry& g, const BoardColors& colors) override {
        quintrix::PaintEmptyBoard(canvas_, g, colors);
    }
    void DrawStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code, int k,
                   StoneRecord& record, bool humanize, bool mark, RandomSource& random) override {
        quintrix::DrawStone(canvas_, g, colors, code, k, record, humanize, mark, random);
    }
    void DrawNumberedStone(const BoardGeometry& g, const BoardColors& colors, MoveCode code, int k,
                           StoneRecord& record, bool humanize, bool mark,
                           RandomSource& random) override {
        quintrix::DrawNumberedStone(canvas_, g, colors, code, k, record, humanize, mark, random);
    }
    void DrawWinCross(const BoardGeometry& g, TColor color, int px, int py, int ox,
                      int oy) override {
        canvas_.SetPenColor(color);
        quintrix::DrawWinCross(canvas_, g, px, py, ox, oy);
    }

private:
    Canvas canvas_;
};

}  // namespace quintrix
