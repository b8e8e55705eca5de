// The blanks the host allows around the words of a program's lines and between the fields of an
// answer to ABOUT.
#pragma once

#include <string_view>

#include "game/ProtocolText.h"

namespace quintrix {

inline constexpr std::string_view Blanks = " \t\v\f";

inline std::string_view Trim(std::string_view text) {
    return TrimBlanks(text, Blanks);
}

}  // namespace quintrix
