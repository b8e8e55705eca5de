// Cuts an opponent program's output into lines: CR LF, LF or a lone CR ends a line, and a line
// that has not ended yet is kept until the rest of it arrives in a later read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quintrix {

class LineSplitter {
public:
    // Longest line kept; the rest of a longer line is dropped, so a program that floods its
    // output without line ends cannot fill the memory.
    static constexpr std::size_t MaxLineLength = 64 * 1024;

    // The lines completed by `bytes`, without their endings, oldest first.
    std::vector<std::string> Feed(std::string_view bytes);

    // What has arrived of the line not ended yet.
    const std::string& Partial() const { return partial_; }

private:
    std::string partial_;
    // The last byte seen was a CR: an LF right after it ends nothing more.
    bool afterCr_ = false;
};

}  // namespace quintrix
