// Small text helpers shared by both ends of the line protocol with an opponent program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintrix {

// `text` without the characters of `blanks` at either end; empty if it holds nothing else.
std::string_view TrimBlanks(std::string_view text, std::string_view blanks);

// `text` with its ASCII letters in upper case; other bytes are kept as they are.
std::string UpperAscii(std::string_view text);

// A plain decimal number of 1 to `maxDigits` digits, `blanks` around it allowed; no sign.
std::optional<int> PlainNumber(std::string_view text, std::string_view blanks,
                               std::size_t maxDigits);

}  // namespace quintrix
