// Protocol text helpers: trimming by a given set of blanks, upper case and plain numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ProtocolText.h"

namespace quintrix {
namespace {

// Pins down three text helpers: trimming, upper case and reading a number. The caller passes the
// set of blanks, so a carriage return is stripped in one call and kept as text in another.
// PlainNumber takes such a set too and yields an empty optional for text it refuses.
TEST(ProtocolText, TrimRemovesOnlyTheGivenBlanksAtEitherEnd) {
    EXPECT_EQ(TrimBlanks(" \t a b \t ", " \t"), "a b");
    EXPECT_EQ(TrimBlanks("\r\nOK\r\n", " \t"), "\r\nOK\r\n");
    EXPECT_EQ(TrimBlanks("\r\nOK\r\n", " \r\n"), "OK");
    EXPECT_EQ(TrimBlanks(" \t ", " \t"), "");
    EXPECT_EQ(TrimBlanks("", " \t"), "");
}

TEST(ProtocolText, UpperChangesAsciiLettersOnly) {
    EXPECT_EQ(UpperAscii("ok"), "OK");
    EXPECT_EQ(UpperAscii("Turn 7,11"), "TURN 7,11");
    // Bytes above 127 have to pass unchanged; a conversion that followed a Latin-1 locale would
    // turn 0xE9 into 0xC9.
    EXPECT_EQ(UpperAscii("\xe9t\xe9"), "\xe9T\xe9");
}

// An `expected` of nullopt means the text is refused, which keeps a refusal apart from a valid 0.
struct NumberCase {
    std::string name;
    std::string text;
    std::size_t maxDigits;
    std::optional<int> expected;
};

class PlainNumberCases : public testing::TestWithParam<NumberCase> {};

TEST_P(PlainNumberCases, ReadsOnlyPlainDigitsWithinTheLimit) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(PlainNumber(c.text, " \t", c.maxDigits), c.expected) << c.text;
}

// The limit counts digits after trimming, not characters or value: " \t20 " has five characters
// and passes with a limit of 4, while "00015" has five digits and fails. Nine digits stay below
// 2147483647, so they fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    ProtocolText, PlainNumberCases,
    testing::Values(NumberCase{"Digits", "15", 4, 15}, NumberCase{"BlanksAround", " \t20 ", 4, 20},
                    NumberCase{"Zero", "0", 4, 0}, NumberCase{"AtTheLimit", "9999", 4, 9999},
                    NumberCase{"PastTheLimit", "10000", 4, std::nullopt},
                    NumberCase{"LeadingZerosCount", "00015", 4, std::nullopt},
                    NumberCase{"Empty", "", 4, std::nullopt},
                    NumberCase{"OnlyBlanks", "  ", 4, std::nullopt},
                    NumberCase{"PlusSign", "+5", 4, std::nullopt},
                    NumberCase{"MinusSign", "-5", 4, std::nullopt},
                    NumberCase{"BlankInside", "1 5", 4, std::nullopt},
                    NumberCase{"OtherBlankNotTrimmed", "15\r", 4, std::nullopt},
                    NumberCase{"NineDigits", "123456789", 9, 123456789}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quintrix
