// Tests of the UTF-8 check and its lenient repair, on the standard's edge cases: every malformed
// form is caught, and the repair keeps the well-formed characters around it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ProgramText.h"

namespace quintrix {
namespace {

struct Utf8Case {
    const char* Label;
    std::string Bytes;
    bool Valid;
    std::string Repaired;
};

const std::string Bad = "\xEF\xBF\xBD";

const Utf8Case Utf8Cases[] = {
    {"Empty", "", true, ""},
    {"Ascii", "depth 7", true, "depth 7"},
    {"TwoBytes", "\xC3\xA9", true, "\xC3\xA9"},
    {"ThreeBytes", "\xE4\xBD\xA0", true, "\xE4\xBD\xA0"},
    {"FourBytes", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
    {"OverlongSlash", "\xC0\xAF", false, Bad + Bad},
    {"OverlongThree", "\xE0\x80\xAF", false, Bad + Bad + Bad},
    {"Surrogate", "\xED\xA0\x80", false, Bad + Bad + Bad},
    {"PastLastCodePoint", "\xF4\x90\x80\x80", false, Bad + Bad + Bad + Bad},
    {"LoneContinuation",
     "a\x80"
     "b",
     false, "a" + Bad + "b"},
    {"CutShortAtEnd", "a\xE4\xBD", false, "a" + Bad + Bad},
    {"LeadThenAscii",
     "\xC3"
     "a",
     false, Bad + "a"},
    {"FeByte", "\xFE", false, Bad},
};

class ProgramTextUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(ProgramTextUtf8, IsCheckedAndRepaired) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(IsUtf8(c.Bytes), c.Valid);
    EXPECT_EQ(LenientUtf8(c.Bytes), c.Repaired);
    EXPECT_TRUE(IsUtf8(LenientUtf8(c.Bytes)));
}

INSTANTIATE_TEST_SUITE_P(Bytes, ProgramTextUtf8, testing::ValuesIn(Utf8Cases),
                         [](const testing::TestParamInfo<Utf8Case>& info) {
                             return std::string(info.param.Label);
                         });

TEST(ProgramText, MostlyUtf8TellsAStrayByteFromAnotherCodePage) {
    EXPECT_TRUE(MostlyUtf8("\xE4\xBD\xA0\xE5\xA5\xBD \xFF"));
    // GB18030's "你好" and "深度": no well-formed UTF-8 in it.
    EXPECT_FALSE(MostlyUtf8("\xC4\xE3\xBA\xC3 \xC9\xEE\xB6\xC8"));
    EXPECT_FALSE(MostlyUtf8("ascii only"));
}

}  // namespace
}  // namespace quintrix
