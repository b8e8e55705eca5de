// Saved-game files typed word by word in tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace quintrix {

// The little-endian bytes of `words`.
inline std::string Words(std::initializer_list<std::uint16_t> words) {
    std::string bytes;
    for (std::uint16_t w : words) {
        bytes.push_back(static_cast<char>(w & 0xFF));
        bytes.push_back(static_cast<char>(w >> 8));
    }
    return bytes;
}

// "QTX " as its two words.
constexpr std::uint16_t SignatureQT = 'Q' | ('T' << 8);
constexpr std::uint16_t SignatureX = 'X' | (' ' << 8);

}  // namespace quintrix
