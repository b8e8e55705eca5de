// A full repaint of the board by the main window: grid and every stone of a full 21 x 21 board.
#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

void BM_BoardRepaintFull21(benchmark::State& state) {
    ScriptedPlatform platform;
    ClockSeededRandom random(7);
    TempFolder folder;
    TFormMain form(platform, random, folder.Folders(), Settings{});
    form.FormCreate();
    form.Largest1Click();
    // 441 stones, move k on the k-th point in X-major order; nobody looks at fives here.
    for (int k = 1; k <= MaxMoves; ++k) {
        const MoveCode code = MakeMoveCode(1 + (k - 1) / 21, 1 + (k - 1) % 21);
        form.Game.MoveList[k] = code;
        form.Game.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    form.Game.MoveNumber = MaxMoves + 1;
    for (auto _ : state) {
        form.BoardRepaint(false);
        benchmark::DoNotOptimize(form.BoardPicture().data());
    }
}
BENCHMARK(BM_BoardRepaintFull21)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace quintrix
