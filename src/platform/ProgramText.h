// Text that another program printed, made fit to show: programs print UTF-8, a legacy code page
// or plain garbage, and none of it may break a window or a saved file.
#pragma once

#include <string>
#include <string_view>

namespace quintrix {

// Whether `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool IsUtf8(std::string_view bytes);

// Whether more of the bytes above 0x7F in `bytes` make well-formed UTF-8 sequences than not:
// text that is UTF-8 with stray bytes in it rather than text of another code page, whose
// characters only now and then happen to look like UTF-8.
bool MostlyUtf8(std::string_view bytes);

// `bytes` as UTF-8: well-formed sequences as they are, every byte of a malformed one as U+FFFD.
std::string LenientUtf8(std::string_view bytes);

}  // namespace quintrix
