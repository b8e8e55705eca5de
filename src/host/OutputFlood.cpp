// The flood meter: one window of WindowMs at a time, started by the first output that comes
// with nothing asked.
#include "host/OutputFlood.h"

namespace quintrix {

bool OutputFlood::Arrived(std::string_view bytes, bool asked, std::uint32_t now) {
    if (asked) {
        counting_ = false;
        return false;
    }
    if (!counting_ || now - windowStart_ >= WindowMs) {
        counting_ = true;
        windowStart_ = now;
        bytes_ = 0;
        lines_ = 0;
    }
    bytes_ += bytes.size();
    // Every line end the protocol knows: LF, CR LF, a lone CR.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines_;
    return bytes_ > MaxBytes || lines_ > MaxLines;
}

}  // namespace quintrix
