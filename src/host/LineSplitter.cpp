// The line splitter: every line end the protocol's programs are known to send.
#include "host/LineSplitter.h"

namespace quintrix {

std::vector<std::string> LineSplitter::Feed(std::string_view bytes) {
    std::vector<std::string> lines;
    for (const char c : bytes) {
        if (c == '\n' && afterCr_) {
            afterCr_ = false;
            continue;
        }
        afterCr_ = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(partial_));
            partial_.clear();
        } else if (partial_.size() < MaxLineLength) {
            partial_.push_back(c);
        }
    }
    return lines;
}

}  // namespace quintrix
