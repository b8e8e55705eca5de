// Running the Qt event loop from a test: for a while, or until something holds.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace quintrix {

// Runs the event loop for `ms` milliseconds, letting it block and report idle like the main loop.
inline void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `ms` milliseconds pass; returns `done()`.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        RunEventsFor(5);
    return done();
}

}  // namespace quintrix
