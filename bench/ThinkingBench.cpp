// What a program that never stops talking costs the game with the window of its thinking open:
// the real window plays the flooding stand-in (20,000 lines before every move) for
// QUINTRIX_BENCH_SECONDS (30 unless set), the player's moves made as soon as it is their turn
// and a new game after each end. Reported: the resident memory after the first seconds and at
// the end (target: flat, the log bounded), the moves played, and how often the board and the
// log were painted, the fewest in any one second included (target: both keep painting, the log
// at most about ten times a second).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "app/Main.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/thinking/ThinkingWindow.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// Counts the paints of one widget, second by second.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto second = static_cast<std::size_t>(clock_.elapsed() / 1000);
            if (perSecond.size() <= second) perSecond.resize(second + 1, 0);
            ++perSecond[second];
        }
        return QObject::eventFilter(object, event);
    }
    long Total() const {
        long total = 0;
        for (long n : perSecond)
            total += n;
        return total;
    }
    // The fewest paints in any whole second of the run after the first.
    long Fewest(std::size_t seconds) const {
        long fewest = -1;
        for (std::size_t s = 1; s < seconds; ++s) {
            const long n = s < perSecond.size() ? perSecond[s] : 0;
            fewest = fewest < 0 ? n : std::min(fewest, n);
        }
        return std::max(fewest, 0L);
    }
    std::vector<long> perSecond;

private:
    const QElapsedTimer& clock_;
};

void RunLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_FloodingProgramWithThinkingWindow(benchmark::State& state) {
    const char* secondsText = std::getenv("QUINTRIX_BENCH_SECONDS");
    const int seconds = secondsText ? std::max(3, std::atoi(secondsText)) : 30;
    for (auto _ : state) {
        TempFolder folder;
        const auto standIn = folder.Path() / "standin-flood";
        std::filesystem::create_symlink(STANDIN_PATH, standIn);
        ClockSeededRandom random{7};
        QtPlatform platform("Quintrix");
        TFormMain form(platform, random, folder.Folders(), Settings{},
                       {"--opponent", standIn.string()});
        platform.CreateMainWindow(form, form.Menu(), form.Surface());
        form.FormCreate();
        platform.ShowMainWindow();
        RunLoopFor(300);
        form.Opponentsthinking1Click();

        // The end of each game is a message box: it is answered as soon as it shows.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        answerer.start(50);

        QElapsedTimer clock;
        clock.start();
        PaintCounter boardPaints(clock);
        PaintCounter logPaints(clock);
        QWidget* board = platform.Board();
        if (board) board->installEventFilter(&boardPaints);
        if (platform.Thinking())
            platform.Thinking()->Log()->viewport()->installEventFilter(&logPaints);

        long startKiB = 0;
        int moves = 0;
        while (clock.elapsed() < seconds * 1000) {
            if (startKiB == 0 && clock.elapsed() >= 3000) startKiB = ResidentKiB();
            if (!form.Game.GameRunning) {
                form.New1Click();
            } else if (!form.OpponentThinking()) {
                // The player's move: the first free crossing from the bottom right.
                const int size = form.Game.GridSize;
                for (int k = size * size - 1; k >= 0; --k) {
                    const int x = 1 + k % size;
                    const int y = 1 + k / size;
                    if (form.Game.BoardCells.at(x, y) != EmptyCell) continue;
                    form.BoardMouseDown(static_cast<int>(x * form.StepX() + 0.5),
                                        static_cast<int>(y * form.StepY() + 0.5));
                    form.BoardClick();
                    ++moves;
                    break;
                }
            }
            RunLoopFor(20);
        }
        const long endKiB = ResidentKiB();
        if (std::getenv("QUINTRIX_BENCH_VERBOSE")) {
            for (long n : boardPaints.perSecond)
                std::fprintf(stderr, "board %ld\n", n);
            for (long n : logPaints.perSecond)
                std::fprintf(stderr, "log %ld\n", n);
        }
        state.counters["RssStartMiB"] = static_cast<double>(startKiB) / 1024;
        state.counters["RssEndMiB"] = static_cast<double>(endKiB) / 1024;
        state.counters["RssGrowthMiB"] = static_cast<double>(endKiB - startKiB) / 1024;
        state.counters["PlayerMoves"] = moves;
        state.counters["BoardPaints"] = static_cast<double>(boardPaints.Total());
        state.counters["BoardPaintsFewestPerSecond"] =
            static_cast<double>(boardPaints.Fewest(static_cast<std::size_t>(seconds)));
        state.counters["LogPaints"] = static_cast<double>(logPaints.Total());
        state.counters["LogPaintsFewestPerSecond"] =
            static_cast<double>(logPaints.Fewest(static_cast<std::size_t>(seconds)));
        state.counters["LogLines"] = static_cast<double>(form.Thinking().Lines().size());
        if (board) board->removeEventFilter(&boardPaints);
        if (platform.Thinking())
            platform.Thinking()->Log()->viewport()->removeEventFilter(&logPaints);
        form.FormClose();
    }
}
BENCHMARK(BM_FloodingProgramWithThinkingWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace quintrix
