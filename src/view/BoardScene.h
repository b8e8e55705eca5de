// The board's full picture, drawn here only: the empty board in its colours, the stones of the
// move list in playing order with the last one ringed, and the crosses over a winning five. The
// window draws it on its BoardDrawing, the help pages' pictures and the benchmarks on a plain
// picture, so all of them show the same pixels and choose stone offsets in the same order.
#pragma once

#include <functional>

#include "game/Board.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "view/BoardCanvas.h"
#include "view/Colors.h"
#include "view/Geometry.h"

namespace quintrix {

// What the board shows: the stones of moves 1..MoveNumber-1 of `Moves`, each drawn with its
// record in `Stones`. A record not yet placed gets its offsets at its stone's first drawing, from
// the random source when `Humanize` is on.
struct BoardScene {
    BoardGeometry Geometry;
    BoardColors Colors;
    const MoveArray& Moves;
    StoneArray& Stones;
    int MoveNumber = 1;
    bool MarkLastStone = false;
    bool Humanize = false;
    // Each stone carries its move number.
    bool ShowMoveNumbers = false;
};

// Stone k, k = 1..MaxMoves (any other k draws nothing). With `mark` it gets the last-stone ring
// and, once a stone is on the board, stone k - 1 is drawn plainly first, which covers its ring.
void DrawSceneStone(BoardCanvas& canvas, const BoardScene& scene, int k, bool mark,
                    RandomSource& random);

// The board painted from scratch: the empty board, stones 1..MoveNumber-1 plainly in playing
// order, then the last one once more, ringed when MarkLastStone is on. `stoneDrawn`, when given,
// is called after each of those stone drawings. Winner's crosses are not part of it.
void PaintScene(BoardCanvas& canvas, const BoardScene& scene, RandomSource& random,
                const std::function<void()>& stoneDrawn = {});

// The crosses over the five points from (WinX, WinY) in steps of (WinDX, WinDY), in the
// winner's-marks colour, each at the offsets of the stone on its point (none on an empty point).
void CrossOutFive(BoardCanvas& canvas, const BoardScene& scene, const WinResult& five);

}  // namespace quintrix
