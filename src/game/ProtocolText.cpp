// Small text helpers shared by both ends of the line protocol with an opponent program.
#include "game/ProtocolText.h"

#include <cctype>

namespace quintrix {

// Trims, upper-cases and parses short protocol texts. TrimBlanks returns a view into the caller's
// buffer, which must outlive it; PlainNumber trims first, so blanks don't count as digits.
std::string_view TrimBlanks(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // Without this exit, substr would start at npos and throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string UpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::optional<int> PlainNumber(std::string_view text, std::string_view blanks,
                               std::size_t maxDigits) {
    text = TrimBlanks(text, blanks);
    // The length limit bounds the value: nine digits fit a 32-bit int. Leading zeros count as
    // digits.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace quintrix
