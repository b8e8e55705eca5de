// What telling a screen reader of a move costs the real window: with no reader listening (every
// player pays this), and with one that follows the board's table on the largest board.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Main.h"
#include "platform/qt/board/BoardAccessible.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// The window on the largest board with every other crossing of its top half taken.
struct Window {
    Window() : Platform("Quintrix"), Form(Platform, Random, Folder.Folders(), Settings{}) {
        Platform.CreateMainWindow(Form, Form.Menu(), Form.Surface());
        Form.FormCreate();
        Form.Largest1Click();
        for (int k = 1; k <= 100; ++k) {
            RecordMove(Form.Game, MakeMoveCode(1 + (2 * k) % 21, 1 + (2 * k) / 21), CellOfMove(k));
            ++Form.Game.MoveNumber;
        }
    }
    ClockSeededRandom Random{7};
    TempFolder Folder;
    QtPlatform Platform;
    TFormMain Form;
};

// One stone placed and taken again, each told as the game tells it.
void PlaceAndTake(Window& w) {
    w.Form.Game.BoardCells.at(21, 21) = FirstMoverCell;
    w.Platform.BoardChanged();
    w.Platform.Announce("You: U1");
    w.Platform.RunGuarded([] {});
    w.Form.Game.BoardCells.at(21, 21) = EmptyCell;
    w.Platform.BoardChanged();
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
