// The end of a process this program started, as the event loop sees it.
#pragma once

#include <sys/types.h>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace quintrix {

// The end of a started process, seen through the event loop (a pidfd, or a look now and then
// on a kernel without them), and waited for in the reaper's last moments.
class ProcessExit {
public:
    explicit ProcessExit(pid_t pid);
    ~ProcessExit();
    ProcessExit(const ProcessExit&) = delete;
    ProcessExit& operator=(const ProcessExit&) = delete;

    pid_t Pid() const { return pid_; }
    bool Ended() { return Reap(); }
    // How it ended, as waitpid tells it.
    int Status() const { return status_; }
    void Listen(std::function<void()> ended) { ended_ = std::move(ended); }
    // Waits up to `ms` for the end; true once it has come.
    bool WaitFor(int ms);

private:
    bool Reap();
    void Check();
    // No more calls from the event loop; this may run inside one of them.
    void Quiet();

    pid_t pid_;
    int pidfd_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<void()> ended_;
};

}  // namespace quintrix
