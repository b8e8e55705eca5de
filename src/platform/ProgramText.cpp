// The UTF-8 check and its lenient repair, byte by byte after the standard's table of
// well-formed sequences.
#include "platform/ProgramText.h"

namespace quintrix {

namespace {

// The length of the well-formed sequence at `at`, or 0.
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
    // Needs `at` below bytes.size(), since byte(0) is read before any check of the length; the
    // callers' loop conditions see to that.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // These bounds hold for the second byte only, the one place where some leads allow a narrower
    // range; later bytes are checked against the full 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and the reads below stay
    // inside `bytes`.
    if (left < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Plain ASCII counts for neither side, so pure ASCII and empty text give false, as does a tie.
// Good sequences weigh by their bytes: C3 A9 and a stray E9 make 2 against 1, hence true.
bool MostlyUtf8(std::string_view bytes) {
    std::size_t good = 0;
    std::size_t bad = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, at);
        if (length == 0) {
            ++bad;
            ++at;
        } else {
            if (length >= 2) good += length;
            at += length;
        }
    }
    return good > bad;
}

std::string LenientUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, at);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            // Only one byte is skipped, so that good text right after a broken lead survives: E2
            // 82 41 becomes two U+FFFD and then "A".
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

}  // namespace quintrix
