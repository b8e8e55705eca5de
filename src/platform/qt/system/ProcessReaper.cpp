// The reaper: the programs told to end, kept until their guards have exited, their grace waited
// out, and what is left ended when the game itself ends.
#include <signal.h>

#include <QTimer>
#include <algorithm>
#include <list>

#include "platform/qt/system/ProcessEnding.h"
#include "platform/qt/system/QtChildProcess.h"

namespace quintrix {

struct ProcessReaper::State {
    std::list<std::unique_ptr<Ending>> Endings;

    // The guard ends the program and everything under it, then itself.
    static void Stop(Ending& ending) {
        if (ending.Guard && !ending.Guard->Ended()) ::kill(ending.Guard->Pid(), SIGTERM);
    }
    // Removes `ending` once its guard has exited, which it does only when everything under it
    // has ended.
    void Finished(Ending* ending) {
        for (auto it = Endings.begin(); it != Endings.end(); ++it) {
            if (it->get() != ending) continue;
            Endings.erase(it);
            return;
        }
    }
};

ProcessReaper::ProcessReaper() : state_(std::make_shared<State>()) {}

ProcessReaper::~ProcessReaper() {
    for (auto& ending : state_->Endings) {
        ProcessExit& guard = *ending->Guard;
        guard.Listen(nullptr);
        if (guard.WaitFor(static_cast<int>(std::max<qint64>(0, ending->Grace.remainingTime()))))
            continue;
        State::Stop(*ending);
        if (guard.WaitFor(1000)) continue;
        // A guard that could not end what it holds; what is left still ends when this
        // program's lifeline closes.
        ::kill(guard.Pid(), SIGKILL);
        guard.WaitFor(1000);
    }
}

int ProcessReaper::Pending() const {
    return static_cast<int>(state_->Endings.size());
}

void ProcessReaper::Adopt(std::unique_ptr<Ending> ending) {
    Ending* raw = ending.get();
    raw->Input.Close();
    // What it still writes is read and dropped, up to a limit; then its output is closed.
    for (OutputPipe* pipe : {&raw->Output, &raw->Errors}) {
        auto left = std::make_shared<std::size_t>(EndingOutputLimit);
        pipe->Listen([pipe, left](std::string_view bytes) {
            if (bytes.size() >= *left)
                pipe->Close();
            else
                *left -= bytes.size();
        });
    }
    if (!raw->Guard || raw->Guard->Ended()) return;
    std::weak_ptr<State> weak = state_;
    state_->Endings.push_back(std::move(ending));
    raw->Guard->Listen([weak, raw] {
        if (const auto state = weak.lock()) state->Finished(raw);
    });
    QTimer::singleShot(ChildProcess::EndGraceMs, &raw->Context, [raw] { State::Stop(*raw); });
}

}  // namespace quintrix
