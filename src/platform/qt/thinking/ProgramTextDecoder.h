// What an opponent program printed, as UTF-8 text: programs written for Chinese systems print in
// the GB18030 family of code pages, which Qt reads where its text codecs have it.
#pragma once

#include <string>
#include <string_view>

namespace quintrix {

// UTF-8 as it is; otherwise GB18030 when the system reads it and the bytes are GB18030; else
// the bytes repaired as LenientUtf8 does. A line that is mostly UTF-8 with a stray byte in it
// stays UTF-8, so that one bad byte does not turn a whole line into other characters.
std::string DecodeProgramText(std::string_view bytes);

}  // namespace quintrix
