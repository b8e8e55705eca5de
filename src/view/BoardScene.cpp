// The board's full picture: the repaint in playing order and the crosses over a five.
#include "view/BoardScene.h"

#include "game/GameEnd.h"

namespace quintrix {

// One routine draws a stone, numbered or plain, and PaintScene calls it for each move in ascending
// order, so unplaced records take their random offsets in that order. CrossOutFive draws over
// stones already on the canvas, so it must come after them.
void DrawSceneStone(BoardCanvas& canvas, const BoardScene& scene, int k, bool mark,
                    RandomSource& random) {
    if (k < 1 || k > MaxMoves) return;
    // The inner call passes mark as false, so it goes one level deep; for k = 1 it asks for stone
    // 0, which the range check drops.
    if (mark && scene.MoveNumber > 1) DrawSceneStone(canvas, scene, k - 1, false, random);
    if (scene.ShowMoveNumbers)
        canvas.DrawNumberedStone(scene.Geometry, scene.Colors, scene.Moves[k], k, scene.Stones[k],
                                 scene.Humanize, mark, random);
    else
        canvas.DrawStone(scene.Geometry, scene.Colors, scene.Moves[k], k, scene.Stones[k],
                         scene.Humanize, mark, random);
}

void PaintScene(BoardCanvas& canvas, const BoardScene& scene, RandomSource& random,
                const std::function<void()>& stoneDrawn) {
    canvas.PaintEmptyBoard(scene.Geometry, scene.Colors);
    const auto drawn = [&] {
        if (stoneDrawn) stoneDrawn();
    };
    for (int k = 1; k < scene.MoveNumber; ++k) {
        DrawSceneStone(canvas, scene, k, false, random);
        drawn();
    }
    // With MoveNumber 4, stoneDrawn runs four times: for stones 1, 2, 3 and 3 again. The redrawing
    // of stone 2 under a ring is not reported.
    if (scene.MoveNumber > 1) {
        DrawSceneStone(canvas, scene, scene.MoveNumber - 1, scene.MarkLastStone, random);
        drawn();
    }
}

void CrossOutFive(BoardCanvas& canvas, const BoardScene& scene, const WinResult& five) {
    for (int p = 0; p <= 4; ++p) {
        const int px = five.WinX + p * five.WinDX;
        const int py = five.WinY + p * five.WinDY;
        const int k = StoneAt(scene.Moves, scene.MoveNumber, px, py);
        // StoneAt's 0 means no stone here, and zero offsets then centre the cross.
        const StoneRecord stone = k ? scene.Stones[k] : StoneRecord{};
        canvas.DrawWinCross(scene.Geometry, scene.Colors.WinMarksColor, px, py, stone.OffsetX,
                            stone.OffsetY);
    }
}

}  // namespace quintrix
