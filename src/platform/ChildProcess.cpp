// The words for the ways a process ends, and a program's text made safe for a terminal.
#include "platform/ChildProcess.h"

namespace quintrix {

std::string ExitText(bool bySignal, int code) {
    if (!bySignal) return "ended with exit status " + std::to_string(code);
    return "ended with exit status " + std::to_string(128 + code) + " (signal " +
           std::to_string(code) + ")";
}

std::string EscapeControlBytes(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    const auto hex = [&](unsigned char byte) {
        escaped += "\\x";
        escaped += Digits[byte >> 4];
        escaped += Digits[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F take two bytes in UTF-8, 0xC2 and then 0x80 to 0x9F, so the lead alone
        // does not decide: 0xC2 0xA9 is a printable character and passes through unchanged.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // Doubled so that the result stays unambiguous: a real escape byte shows as \x1B, the same
        // four characters typed out by the program as \\x1B.
        if (byte == '\\') {
            escaped += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            hex(byte);
        } else if (c1) {
            hex(byte);
            // Steps past the second byte too, or the next round would handle it again.
            hex(static_cast<unsigned char>(text[++i]));
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

}  // namespace quintrix
