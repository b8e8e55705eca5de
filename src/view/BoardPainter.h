// Painting the board picture: background, grid, one stone, the crosses of a winning five.
// Stateless: everything a drawing needs is passed in.
#pragma once

#include "draw/Canvas.h"
#include "game/Board.h"
#include "game/Random.h"
#include "view/Colors.h"
#include "view/Geometry.h"
#include "view/ScaledGrid.h"

namespace quintrix {

// Fills the whole picture with the board colour.
void FillBoard(Canvas& canvas, TColor boardColor);

// The empty board: the whole picture in the board colour, and the grid lines for g.GridSize.
void PaintEmptyBoard(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors);

// Draws the stone of move k (k >= 1) at `code`: the disc, the highlight arc and, with `mark`,
// the last-stone ring. Odd moves are 'black', even ones 'white'. When the record is not yet
// placed its offsets are chosen first: two draws of -2..2 (X then Y) when `humanize` is on,
// else zero. It does not redraw any other stone.
void DrawStone(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors, MoveCode code,
               int k, StoneRecord& record, bool humanize, bool mark, RandomSource& random);

// The stone of move k carrying its number, for a board that shows the move numbers: the disc as
// DrawStone draws it, with k centred on it in the outline's colour instead of the highlight,
// sized to fit inside the disc (StoneNumbers.h), and with `mark` the last-stone ring just inside
// the outline, clear of the number. Its offsets are chosen as DrawStone chooses them.
void DrawNumberedStone(Canvas& canvas, const BoardGeometry& g, const BoardColors& colors,
                       MoveCode code, int k, StoneRecord& record, bool humanize, bool mark,
                       RandomSource& random);

// The cross over the stone at point (px, py) drawn with offsets (ox, oy), in the current pen
// colour (the caller sets the winner's-marks colour).
void DrawWinCross(Canvas& canvas, const BoardGeometry& g, int px, int py, int ox, int oy);

// The same drawings for a screen of grid.Ratio() device pixels per picture pixel, on a bitmap of
// grid.DeviceWidth() x grid.DeviceHeight(): the lines on the grid's runs, every line and outline
// grid.PenWidth() pixels wide, and the stones, rings, offsets and crosses scaled by the ratio and
// drawn round and centred on their crossing. The stone's offsets are the record's, already chosen.
void PaintEmptyBoardScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                           const BoardColors& colors);
void DrawStoneScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                     const BoardColors& colors, MoveCode code, int k, const StoneRecord& record,
                     bool mark);
void DrawNumberedStoneScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g,
                             const BoardColors& colors, MoveCode code, int k,
                             const StoneRecord& record, bool mark);
void DrawWinCrossScaled(Canvas& canvas, const ScaledGrid& grid, const BoardGeometry& g, int px,
                        int py, int ox, int oy);

}  // namespace quintrix
