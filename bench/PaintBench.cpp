// Benchmarks of the board view: one full repaint of the largest board by the board scene on a
// plain picture, grid and 441 stones with the last one marked, the work a colour change or an
// undo asks for.
#include <benchmark/benchmark.h>

#include "draw/BoardPictureSize.h"
#include "view/BoardCanvas.h"
#include "view/BoardScene.h"

namespace quintrix {

namespace {

// Offsets need draws only on the first painting; a fixed answer keeps the runs comparable.
class FixedRandom : public RandomSource {
public:
    int Random(int n) override { return n > 0 ? (next_++ % n) : 0; }

private:
    int next_ = 0;
};

void BM_FullRepaint21x21(benchmark::State& state) {
    const BoardGeometry g{BoardPictureWidth, BoardPictureHeight, MaxGridSize};
    const BoardColors colors;
    Bitmap picture(g.W, g.H);
    PlainBoardCanvas canvas(picture);
    FixedRandom random;
    MoveArray moves;
    StoneArray stones;
    int k = 1;
    for (int x = 1; x <= MaxGridSize; ++x) {
        for (int y = 1; y <= MaxGridSize; ++y)
            moves[k++] = MakeMoveCode(x, y);
    }
    const bool humanize = state.range(0) != 0;
    const BoardScene scene{g, colors, moves, stones, MaxMoves + 1, true, humanize};
    for (auto _ : state) {
        PaintScene(canvas, scene, random);
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRepaint21x21)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace quintrix
