// A full repaint of the board by the main window: grid and every stone of a full 21 x 21 board,
// at the designed size and for a screen of device pixel ratio 2, also with the move numbers.
#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "support/PlayMoves.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// The main window on the largest board with all 441 stones, move k on the k-th point in X-major
// order; nobody looks at fives here. `ratio` is the screen's, known before anything is drawn.
struct FullBoard {
    explicit FullBoard(double ratio, bool numbers = false)
        : Form(Platform, Random, Folder.Folders(), SettingsWith(numbers)) {
        Form.Surface().PictureAt(ratio);
        Form.FormCreate();
        Form.Largest1Click();
        FillColumnByColumn(Form.Game, MaxMoves);
    }
    static Settings SettingsWith(bool numbers) {
        Settings settings;
        settings.ShowMoveNumbers = numbers;
        return settings;
    }
    ScriptedPlatform Platform;
    ClockSeededRandom Random{7};
    TempFolder Folder;
    TFormMain Form;
};

void BM_BoardRepaintFull21(benchmark::State& state) {
    FullBoard board(1);
    for (auto _ : state) {
        board.Form.BoardRepaint(false);
        benchmark::DoNotOptimize(board.Form.BoardPicture().data());
    }
}
BENCHMARK(BM_BoardRepaintFull21)->Unit(benchmark::kMicrosecond);

// The same on a screen of device pixel ratio 2 (target: under 4 ms): the designed picture and
// the screen's one at twice its size, both drawn in full.
void BM_BoardRepaintFull21AtRatio2(benchmark::State& state) {
    FullBoard board(2);
    for (auto _ : state) {
        board.Form.BoardRepaint(false);
        benchmark::DoNotOptimize(board.Form.Surface().PictureAt(2).data());
    }
}
BENCHMARK(BM_BoardRepaintFull21AtRatio2)->Unit(benchmark::kMicrosecond);

// The same with every stone carrying its move number, 1 to 441 (target: under 4 ms too).
void BM_BoardRepaintFull21AtRatio2WithNumbers(benchmark::State& state) {
    FullBoard board(2, true);
    for (auto _ : state) {
        board.Form.BoardRepaint(false);
        benchmark::DoNotOptimize(board.Form.Surface().PictureAt(2).data());
    }
}
BENCHMARK(BM_BoardRepaintFull21AtRatio2WithNumbers)->Unit(benchmark::kMicrosecond);

// Moving to a screen of another ratio: the screen's picture drawn anew from the steps of a full
// 21 x 21 board, alternately at 2 and 1.5.
void BM_RatioChangeRedrawFull21(benchmark::State& state) {
    FullBoard board(1);
    board.Form.BoardRepaint(false);
    bool two = false;
    for (auto _ : state) {
        two = !two;
        benchmark::DoNotOptimize(board.Form.Surface().PictureAt(two ? 2 : 1.5).data());
    }
}
BENCHMARK(BM_RatioChangeRedrawFull21)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace quintrix
