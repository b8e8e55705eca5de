// The signals that ask the program to end (SIGTERM at logout or from kill, SIGHUP when the
// terminal goes, SIGINT for Ctrl+C), turned into one call from the event loop.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace quintrix {

class EndSignals {
public:
    // From now on each of the signals makes the event loop call `onSignal` with its number. The
    // signal handler itself only writes the number into a pipe, since almost nothing else is
    // safe there; the loop reads it. A signal the program was started with ignored (nohup, a
    // background job's SIGINT) stays ignored.
    explicit EndSignals(std::function<void(int signal)> onSignal);
    // The signals' handling from before.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quintrix
