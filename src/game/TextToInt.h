// Text to integer as the program reads numbers typed by the user or stored in its files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quintrix {

// Leading blanks are skipped, then an optional "+" or "-", then decimal digits, or hexadecimal
// digits (either case) after a "$"; with `allowCHex` also after "0x" or "0X". An empty text, any
// other character (trailing blanks included) or a value outside the signed 32-bit range gives
// nothing.
std::optional<std::int32_t> TextToInt(std::string_view text, bool allowCHex = false);

}  // namespace quintrix
