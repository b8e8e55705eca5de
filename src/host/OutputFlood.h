// Tells an opponent program that floods its output from one that chats: what it writes while
// nothing is asked of it, counted per second of the game's clock. A program that writes more
// than a sane amount then (a program waiting for its next command has nothing to say) would keep
// the game reading and dropping it for as long as it runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quintrix {

class OutputFlood {
public:
    static constexpr std::uint32_t WindowMs = 1000;
    // The most a program may write in one WindowMs with nothing asked of it.
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr std::size_t MaxLines = 5000;

    // `bytes` arrived at `now` (milliseconds of a clock that may wrap); `asked` tells whether
    // the program owes an answer then, which it may take as much output as it likes to give.
    // True once the program floods.
    bool Arrived(std::string_view bytes, bool asked, std::uint32_t now);

private:
    bool counting_ = false;
    std::uint32_t windowStart_ = 0;
    std::size_t bytes_ = 0;
    std::size_t lines_ = 0;
};

}  // namespace quintrix
