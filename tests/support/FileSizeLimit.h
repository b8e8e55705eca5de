// A full disk for one process: while it lives, every write past a given size fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quintrix {

// Lowers the limit on file sizes to `bytes` and ignores the signal that a write past it would
// raise, so the write fails with an error instead; both come back at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        applied_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (applied_) ::setrlimit(RLIMIT_FSIZE, &old_);
        if (previous_ != SIG_ERR) std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set, and writes go through as usual.
    bool Applied() const { return applied_; }

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_ERR;
    bool applied_ = false;
};

}  // namespace quintrix
