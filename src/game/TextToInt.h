// Text to integer as the program reads numbers typed by the user or stored in its files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quintrix {

// Leading blanks are skipped, then an optional "+" or "-", then decimal digits, or hexadecimal
// digits (either case) after a "$". With `profileForm`, as values of the settings file are read,
// a text that begins (after its blanks) with "0x", "0X" or "$" is hexadecimal, and a sign is
// allowed only before decimal digits: "-0x10" and "-$10" are no numbers there. An empty text,
// any other character (trailing blanks included) or a value outside the signed 32-bit range
// gives nothing.
std::optional<std::int32_t> TextToInt(std::string_view text, bool profileForm = false);

}  // namespace quintrix
