// The end signals through a pipe: the handler writes the signal's number, a socket notifier
// on the read end hands it to the event loop.
#include "platform/qt/system/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace quintrix {

namespace {

constexpr std::array<int, 3> Handled = {SIGTERM, SIGHUP, SIGINT};

// One pipe for the life of the process: a handler may still run while an EndSignals object is
// being destroyed, so its write end never closes.
int pipeEnds[2] = {-1, -1};

void WriteSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds enough to end the program: the byte may be dropped.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

struct sigaction before[Handled.size()];
bool installed[Handled.size()] = {};

}  // namespace

EndSignals::EndSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    // What came after an earlier object let go belongs to no one now.
    unsigned char stale[64];
    while (::read(pipeEnds[0], stale, sizeof stale) > 0) {
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char bytes[16];
        const ssize_t n = ::read(pipeEnds[0], bytes, sizeof bytes);
        for (ssize_t i = 0; i < n; ++i)
            if (onSignal_) onSignal_(bytes[i]);
    });
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        struct sigaction current {};
        ::sigaction(Handled[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = WriteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed[i] = ::sigaction(Handled[i], &action, &before[i]) == 0;
    }
}

EndSignals::~EndSignals() {
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        if (installed[i]) ::sigaction(Handled[i], &before[i], nullptr);
        installed[i] = false;
    }
}

}  // namespace quintrix
