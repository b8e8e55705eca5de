// What telling a screen reader of a move costs the real window: with no reader listening (every
// player pays this), and with one that follows the board's table on the largest board.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <memory>

#include "app/Main.h"
#include "platform/qt/BoardAccessible.h"
#include "platform/qt/QtPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// The window on the largest board with every other crossing of its top half taken.
struct Window {
    Window() : platform("Quintrix"), form(platform, random, folder.Folders(), Settings{}) {
        platform.CreateMainWindow(form, form.Menu(), form.BoardPicture());
        form.FormCreate();
        form.Largest1Click();
        for (int k = 1; k <= 100; ++k) {
            RecordMove(form.Game, MakeMoveCode(1 + (2 * k) % 21, 1 + (2 * k) / 21), CellOfMove(k));
            ++form.Game.MoveNumber;
        }
    }
    ClockSeededRandom random{7};
    TempFolder folder;
    QtPlatform platform;
    TFormMain form;
};

// One stone placed and taken again, each told as the game tells it.
void PlaceAndTake(Window& w) {
    w.form.Game.BoardCells.at(21, 21) = FirstMoverCell;
    w.platform.BoardChanged();
    w.platform.Announce("You: U1");
    w.platform.RunGuarded([] {});
    w.form.Game.BoardCells.at(21, 21) = EmptyCell;
    w.platform.BoardChanged();
}

void BM_MoveToldWithNoReader(benchmark::State& state) {
    Window w;
    for (auto _ : state)
        PlaceAndTake(w);
}
BENCHMARK(BM_MoveToldWithNoReader)->Unit(benchmark::kMicrosecond);

void BM_MoveToldToAReaderOnTheLargestBoard(benchmark::State& state) {
    Window w;
    WatchBoardEvents([](QAccessibleEvent*) {});
    for (auto _ : state)
        PlaceAndTake(w);
    WatchBoardEvents({});
}
BENCHMARK(BM_MoveToldToAReaderOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintrix

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
