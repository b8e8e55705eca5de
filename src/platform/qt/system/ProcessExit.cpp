// Watching a started process for its end: a pidfd where the kernel has them, a timer elsewhere.
#include "platform/qt/system/ProcessExit.h"

#include <errno.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

namespace quintrix {

ProcessExit::ProcessExit(pid_t pid) : pid_(pid) {
    // A pidfd turns readable when the process ends. Where the call fails it gives -1, and the
    // timer looks every 50 ms instead.
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ >= 0) {
        notifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { Check(); });
    } else {
        timer_ = new QTimer;
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Check(); });
        timer_->start(50);
    }
}

ProcessExit::~ProcessExit() {
    Quiet();
    if (pidfd_ >= 0) ::close(pidfd_);
}

// Looks before it waits, so a process that has already ended gives true even with `ms` at 0. A
// poll cut short by a signal just leads to another look with the time that remains.
bool ProcessExit::WaitFor(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!Reap()) {
        const auto left = deadline.remainingTime();
        if (left <= 0) return false;
        if (pidfd_ >= 0) {
            pollfd wait{pidfd_, POLLIN, 0};
            ::poll(&wait, 1, static_cast<int>(left));
        } else {
            ::usleep(10000);
        }
    }
    return true;
}

bool ProcessExit::Reap() {
    // Once collected, the pid may be given to another process, so waitpid is not called again.
    if (reaped_) return true;
    int status = 0;
    const pid_t got = ::waitpid(pid_, &status, WNOHANG);
    // ECHILD means there is no such child left to collect: it counts as ended, with the status
    // left at 0.
    if (got == pid_ || (got < 0 && errno == ECHILD)) {
        reaped_ = true;
        status_ = status;
        // The pidfd stays readable after the end, so the notifier must stop. An end first found by
        // Ended or WaitFor therefore never reaches the Listen handler.
        Quiet();
    }
    return reaped_;
}

void ProcessExit::Check() {
    if (!Reap()) return;
    // The handler may end this object: it runs from a copy.
    const auto ended = ended_;
    if (ended) ended();
}

void ProcessExit::Quiet() {
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }
}

}  // namespace quintrix
