// What the move list beside the board costs a step through a long game: the rows of a 400-move
// game told again with the next current row, with and without the repaint that follows, and
// the whole list told to an empty one (a game opened).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/Menu.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/QuietForm.h"

namespace quintrix {
namespace {

std::vector<MoveListRow> Game(int moves) {
    std::vector<MoveListRow> rows;
    for (int k = 1; k <= moves; ++k) {
        rows.push_back(
            {std::to_string(k),
             std::string(1, static_cast<char>('A' + k % 20)) + std::to_string(k % 21 + 1),
             k % 2 ? "Human" : "Computer", "00:00:0" + std::to_string(k % 10)});
    }
    return rows;
}

// The window with the list shown and a 400-move game in it.
struct Window {
    Window() : Board(393, 392, Pixel(0x00808000)), Platform("Quintrix"), Rows(Game(400)) {
        Platform.CreateMainWindow(Form, Menu, Board);
        Platform.ShowMainWindow();
        Platform.ShowMoveList(true);
        Platform.SetMoveList(Rows, 399);
        QCoreApplication::processEvents();
    }
    Bitmap Board;
    QuietForm Form;
    MainMenu Menu;
    QtPlatform Platform;
    std::vector<MoveListRow> Rows;
};

void BM_MoveListStepThrough400Moves(benchmark::State& state) {
    Window w;
    int current = 0;
    for (auto _ : state) {
        w.Platform.SetMoveList(w.Rows, current);
        current = (current + 1) % 400;
    }
}
BENCHMARK(BM_MoveListStepThrough400Moves)->Unit(benchmark::kMicrosecond);

void BM_MoveListStepThrough400MovesAndRepaint(benchmark::State& state) {
    Window w;
    int current = 0;
    for (auto _ : state) {
        w.Platform.SetMoveList(w.Rows, current);
        w.Platform.MainWindow()->repaint();
        current = (current + 1) % 400;
    }
}
BENCHMARK(BM_MoveListStepThrough400MovesAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_MoveListFilledWith400Moves(benchmark::State& state) {
    Window w;
    const std::vector<MoveListRow> none;
    for (auto _ : state) {
        w.Platform.SetMoveList(none, -1);
        w.Platform.SetMoveList(w.Rows, 399);
    }
}
BENCHMARK(BM_MoveListFilledWith400Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintrix
