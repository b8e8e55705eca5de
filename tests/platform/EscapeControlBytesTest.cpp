// A program's text on the game's standard error: control bytes that a terminal would obey come
// out as text, everything else as it came.
#include <gtest/gtest.h>

#include <string>

#include "platform/ChildProcess.h"

namespace quintrix {
namespace {

struct EscapeCase {
    const char* Name;
    // A std::string with a given length can hold a zero byte; NulTabAndDelete passes 6, or its
    // text would end after the a.
    std::string Text;
    // An escaped byte becomes \x and two upper-case hex digits, so 0x1B turns into four
    // characters. A backslash is doubled, which keeps a typed-out \x1B apart from an escaped byte.
    std::string Escaped;
};

class EscapeControlBytesCases : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlBytesCases, GivesTextATerminalShowsAsItIs) {
    EXPECT_EQ(EscapeControlBytes(GetParam().Text), GetParam().Escaped);
}

// C2 9B is a single control character in UTF-8 and both its bytes are escaped, while C2 A9 stays,
// so the lead byte alone does not decide.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeControlBytesCases,
    testing::Values(
        EscapeCase{"PlainText", "MESSAGE depth 7, 1234 nodes", "MESSAGE depth 7, 1234 nodes"},
        EscapeCase{"ColourSequence", "\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        EscapeCase{"WindowTitle", "\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
        EscapeCase{"CarriageReturnHidesTheLine", "real\rfake", "real\\x0Dfake"},
        EscapeCase{"NulTabAndDelete", std::string("a\0b\tc\x7f", 6), "a\\x00b\\x09c\\x7F"},
        EscapeCase{"UnicodeC1Control",
                   "x\xc2\x9b"
                   "31m",
                   "x\\xC2\\x9B31m"},
        EscapeCase{"UnicodeLettersStay",
                   "\xc5\xa1"
                   "ah \xc2\xa9",
                   "\xc5\xa1"
                   "ah \xc2\xa9"},
        EscapeCase{"BackslashItself", "C:\\x1B", "C:\\\\x1B"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quintrix
