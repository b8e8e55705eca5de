// The pipes to and from a started program, non-blocking on this program's side.
#include "platform/qt/system/ChildPipes.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>

namespace quintrix {

// If pipe2 fails, both ends stay -1: IsValid is false and the later calls find nothing to do. Both
// ends close on exec, so a started program keeps only a copy made with dup2, which drops that
// flag. Only the read end is non-blocking; the program's writes still block when the pipe is full.
OutputPipe::OutputPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    read_ = ends[0];
    write_ = ends[1];
    ::fcntl(read_, F_SETFL, ::fcntl(read_, F_GETFL) | O_NONBLOCK);
}

OutputPipe::~OutputPipe() {
    Close();
    CloseWriteEnd();
}

// While this copy is open, the read end never sees the end of the stream, even after the program
// has exited.
void OutputPipe::CloseWriteEnd() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
}

void OutputPipe::Listen(std::function<void(std::string_view)> pieces) {
    pieces_ = std::move(pieces);
    // A second call only swaps the handler; the notifier already there serves the new one.
    if (notifier_ || read_ < 0) return;
    notifier_ = new QSocketNotifier(read_, QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { ReadPiece(); });
}

std::string OutputPipe::Rest(std::size_t limit) {
    std::string rest;
    char buffer[PieceSize];
    while (read_ >= 0 && rest.size() < limit) {
        // With a limit of 100000, a first read that fills the buffer takes 65536 bytes and the
        // next asks for at most 34464.
        const ssize_t got = ::read(read_, buffer, std::min(sizeof buffer, limit - rest.size()));
        if (got > 0) {
            rest.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // An empty pipe (EAGAIN) also ends the loop but leaves the pipe open for later pieces.
            if (got == 0) Close();
            break;
        }
    }
    return rest;
}

void OutputPipe::Close() {
    if (notifier_) {
        // Disabled before the descriptor is closed, since its number may soon belong to another
        // file.
        notifier_->setEnabled(false);
        // This may run inside the notifier's own signal.
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (read_ >= 0) ::close(read_);
    read_ = -1;
}

void OutputPipe::ReadPiece() {
    char buffer[PieceSize];
    // One read for each activation: whatever is left keeps the descriptor readable, so the loop
    // calls again and other events get their turn.
    const ssize_t got = ::read(read_, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
        Close();
        return;
    }
    // The handler may end this pipe or give it another handler: it runs from a copy, and
    // nothing of this object is touched afterwards.
    const auto pieces = pieces_;
    // The view points into the local buffer, so a handler must copy what it wants to keep.
    if (pieces) pieces(std::string_view(buffer, static_cast<std::size_t>(got)));
}

InputPipe::InputPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    read_ = ends[0];
    write_ = ends[1];
    ::fcntl(write_, F_SETFL, ::fcntl(write_, F_GETFL) | O_NONBLOCK);
}

InputPipe::~InputPipe() {
    CloseReadEnd();
    CloseNow();
}

void InputPipe::CloseReadEnd() {
    if (read_ >= 0) ::close(read_);
    read_ = -1;
}

void InputPipe::Write(std::string_view bytes) {
    if (write_ < 0 || closing_) return;
    // New bytes queue behind those still waiting, which keeps their order.
    pending_.append(bytes);
    Flush();
}

void InputPipe::Close() {
    closing_ = true;
    Flush();
}

void InputPipe::Flush() {
    while (write_ >= 0 && !pending_.empty()) {
        const ssize_t put = ::write(write_, pending_.data(), pending_.size());
        if (put > 0) {
            pending_.erase(0, static_cast<std::size_t>(put));
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && errno == EAGAIN) {
            if (!notifier_) {
                notifier_ = new QSocketNotifier(write_, QSocketNotifier::Write);
                QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                                 [this] { Flush(); });
            }
            notifier_->setEnabled(true);
            return;
        } else {
            // The program closed its input: what it does not read is dropped.
            pending_.clear();
        }
    }
    // A pipe with room is always ready for writing, so an enabled notifier with nothing to send
    // would fire without pause.
    if (notifier_) notifier_->setEnabled(false);
    // After Close, whichever Flush empties the queue closes the pipe, be it the one in Close
    // itself or a later one from the notifier.
    if (closing_) CloseNow();
}

void InputPipe::CloseNow() {
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (write_ >= 0) ::close(write_);
    write_ = -1;
    pending_.clear();
}

}  // namespace quintrix
