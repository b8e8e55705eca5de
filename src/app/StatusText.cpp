// The texts of the status line.
#include "app/StatusText.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace quintrix {

std::string SizeText(int gridSize) {
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", gridSize, gridSize);
    return text;
}

std::string ReviewText(int shown, int moves) {
    return "Move " + std::to_string(shown) + " of " + std::to_string(moves);
}

std::string ElapsedText(std::int32_t elapsedMs) {
    // Division drops the part second: 3,723,999 ms gives 3723 s, hence 1 h, then 123 s left over
    // for 2 min and 3 s.
    const std::int32_t s = elapsedMs / 1000;
    const std::int32_t hours = s / 3600;
    const std::int32_t minutes = (s % 3600) / 60;
    const std::int32_t seconds = (s % 3600) % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%2d:%2d:%2d", static_cast<int>(hours),
                  static_cast<int>(minutes), static_cast<int>(seconds));
    std::string result(text);
    // The min keeps resize from padding a shorter text with null characters; the largest elapsedMs
    // gives 596:31:23, nine characters, so no positive time is cut.
    result.resize(std::min<std::size_t>(result.size(), 10));
    std::replace(result.begin(), result.end(), ' ', '0');
    return result;
}

}  // namespace quintrix
