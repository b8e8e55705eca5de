// A full repaint of the board by the main window: grid and every stone of a full 21 x 21 board,
// at the designed size and for a screen of device pixel ratio 2.
#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// The window on the largest board with all 441 stones, move k on the k-th point in X-major
// order; nobody looks at fives here.
void FillLargestBoard(TFormMain& form) {
    form.FormCreate();
    form.Largest1Click();
    for (int k = 1; k <= MaxMoves; ++k) {
        const MoveCode code = MakeMoveCode(1 + (k - 1) / 21, 1 + (k - 1) % 21);
        form.Game.MoveList[k] = code;
        form.Game.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    form.Game.MoveNumber = MaxMoves + 1;
}

void BM_BoardRepaintFull21(benchmark::State& state) {
    ScriptedPlatform platform;
    ClockSeededRandom random(7);
    TempFolder folder;
    TFormMain form(platform, random, folder.Folders(), Settings{});
    FillLargestBoard(form);
    for (auto _ : state) {
        form.BoardRepaint(false);
        benchmark::DoNotOptimize(form.BoardPicture().data());
    }
}
BENCHMARK(BM_BoardRepaintFull21)->Unit(benchmark::kMicrosecond);

// The same on a screen of device pixel ratio 2 (target: under 4 ms): the designed picture and
// the screen's one at twice its size, both drawn in full.
void BM_BoardRepaintFull21AtRatio2(benchmark::State& state) {
    ScriptedPlatform platform;
    ClockSeededRandom random(7);
    TempFolder folder;
    TFormMain form(platform, random, folder.Folders(), Settings{});
    form.Surface().PictureAt(2);
    FillLargestBoard(form);
    for (auto _ : state) {
        form.BoardRepaint(false);
        benchmark::DoNotOptimize(form.Surface().PictureAt(2).data());
    }
}
BENCHMARK(BM_BoardRepaintFull21AtRatio2)->Unit(benchmark::kMicrosecond);

// Moving to a screen of another ratio: the screen's picture drawn anew from the steps of a full
// 21 x 21 board, alternately at 2 and 1.5.
void BM_RatioChangeRedrawFull21(benchmark::State& state) {
    ScriptedPlatform platform;
    ClockSeededRandom random(7);
    TempFolder folder;
    TFormMain form(platform, random, folder.Folders(), Settings{});
    FillLargestBoard(form);
    form.BoardRepaint(false);
    bool two = false;
    for (auto _ : state) {
        two = !two;
        benchmark::DoNotOptimize(form.Surface().PictureAt(two ? 2 : 1.5).data());
    }
}
BENCHMARK(BM_RatioChangeRedrawFull21)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace quintrix
