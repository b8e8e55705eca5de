// A copy of the game that leaves as soon as its window is up (or, with --play, after the computer
// has played a whole 21 x 21 game against itself) and prints its peak memory in kilobytes.
// The start-up benchmark runs it as a child process and times it.
#include <sys/resource.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Main.h"
#include "app/startup/Startup.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int RunProbe(int argc, char* argv[]) {
    const bool play = argc > 1 && std::strcmp(argv[1], "--play") == 0;
    int qtArgc = 1;
    return RunQuintrix(qtArgc, argv, [play](QtPlatform&, TFormMain& form) {
        if (!form.Game.GameRunning) {
            std::fprintf(stderr, "the first game had not started when the window was up\n");
            std::exit(1);
        }
        if (play) {
            // The end-of-game question is answered No, as a player who has seen enough would.
            auto* answerer = new QTimer(qApp);
            QObject::connect(answerer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->done(QMessageBox::No);
            });
            answerer->start(20);
            form.Largest1Click();
            // Both sides by the engine, as autoplay does, until the game ends.
            form.Game.AutoplayOn = true;
            while (form.Game.GameRunning && form.Game.MoveNumber <= MaxMoves) {
                const std::uint16_t before = form.Game.MoveNumber;
                form.AppIdle();
                QApplication::processEvents();
                if (form.Game.MoveNumber == before) break;
            }
        }
        std::printf("%ld\n", PeakKilobytes());
        std::fflush(stdout);
        QApplication::quit();
    });
}

}  // namespace quintrix

int main(int argc, char* argv[]) {
    return quintrix::RunProbe(argc, argv);
}
