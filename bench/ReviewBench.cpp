// One step through a long game (target: under 2 ms): the main window shows the position one move
// earlier or later on a 21 x 21 board of 400 stones, with the move list and the move numbers on,
// at the designed size and for a screen of device pixel ratio 2.
#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "support/PlayMoves.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

constexpr int Moves = 400;

// The main window on the largest board with 400 stones, move k on the k-th point in X-major
// order, the list beside the board and each stone numbered, stepped back to the middle of the
// game.
struct LongGame {
    explicit LongGame(double ratio) : Form(Platform, Random, Folder.Folders(), WithList()) {
        Form.Surface().PictureAt(ratio);
        Form.FormCreate();
        Form.Largest1Click();
        FillColumnByColumn(Form.Game, Moves);
        Form.BoardRepaint(false);
        for (int k = 0; k < Moves / 2; ++k)
            Form.Previousmove1Click();
    }
    static Settings WithList() {
        Settings settings;
        settings.ShowMoveList = true;
        settings.ShowMoveNumbers = true;
        return settings;
    }
    ScriptedPlatform Platform;
    ClockSeededRandom Random{7};
    TempFolder Folder;
    TFormMain Form;
};

void Step(benchmark::State& state, double ratio) {
    LongGame game(ratio);
    bool back = false;
    for (auto _ : state) {
        back = !back;
        if (back)
            game.Form.Previousmove1Click();
        else
            game.Form.Nextmove1Click();
        benchmark::DoNotOptimize(game.Form.Surface().PictureAt(ratio).data());
    }
    if (game.Platform.MoveListRows.size() != Moves) state.SkipWithError("the list is not filled");
}

void BM_StepWithNumbersAndTheListOn400(benchmark::State& state) {
    Step(state, 1);
}
BENCHMARK(BM_StepWithNumbersAndTheListOn400)->Unit(benchmark::kMicrosecond);

void BM_StepWithNumbersAndTheListOn400AtRatio2(benchmark::State& state) {
    Step(state, 2);
}
BENCHMARK(BM_StepWithNumbersAndTheListOn400AtRatio2)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace quintrix
