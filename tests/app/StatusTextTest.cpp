// The status line's texts and the reading of typed numbers.
#include <gtest/gtest.h>

#include "app/StatusText.h"
#include "game/TextToInt.h"

namespace quintrix {

namespace {

TEST(StatusText, SizeTextGivesTheSizeTwice) {
    EXPECT_EQ(SizeText(5), "5x5");
    EXPECT_EQ(SizeText(21), "21x21");
}

TEST(StatusText, ElapsedTextPadsWithZerosAndKeepsLongHours) {
    // Milliseconds are cut to whole seconds, not rounded: 3599900 is 3599.9 s and still shows
    // 00:59:59. Hours take a third digit when needed, as 360000000 ms is 100 hours.
    const struct {
        std::int32_t Ms;
        const char* Text;
    } cases[] = {
        {0, "00:00:00"},        {999, "00:00:00"},     {3599900, "00:59:59"},
        {3600000, "01:00:00"},  {3723000, "01:02:03"}, {360000000, "100:00:00"},
        {36000000, "10:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedText(c.Ms), c.Text) << c.Ms;
}

TEST(TextToInt, AcceptsTheTypedForms) {
    // The last value guards against cutting to 16 bits, where 65541 would turn into 5, a valid
    // board size. The lowest value is written as a subtraction because 2147483648 does not fit an
    // int.
    const struct {
        const char* Text;
        std::int32_t Value;
    } cases[] = {{"7", 7},
                 {" 7", 7},
                 {"+7", 7},
                 {"-7", -7},
                 {"$F", 15},
                 {"$f", 15},
                 {"-$10", -16},
                 {"0019", 19},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"65541", 65541}};
    for (const auto& c : cases) {
        // The result must be checked before it is read, since reading an empty optional is
        // undefined.
        auto v = TextToInt(c.Text);
        ASSERT_TRUE(v.has_value()) << c.Text;
        EXPECT_EQ(*v, c.Value) << c.Text;
    }
}

TEST(TextToInt, RefusesWhatIsNotAWholeNumber) {
    // A space is allowed before the number but not after it. Both limits are tried one step
    // beyond, and $100000000 needs 33 bits.
    for (const char* text : {"", " ", "abc", "7 ", "7a", "$", "$G", "+", "1.5", "2147483648",
                             "-2147483649", "0x1F", "$100000000"})
        EXPECT_FALSE(TextToInt(text).has_value()) << '"' << text << '"';
}

TEST(TextToInt, CHexOnlyWhenAsked) {
    EXPECT_EQ(TextToInt("0x00FF00", true), 0xFF00);
    EXPECT_EQ(TextToInt("0X1f", true), 0x1F);
    EXPECT_FALSE(TextToInt("0x", true).has_value());
}

// Settings values such as GridSize=-0x7 were read as -7: a sign before "0x" or "$" makes no
// number there, as the typed form's sign before "0x" does.
TEST(TextToInt, ProfileFormIsHexadecimalOnlyByItsFirstCharacters) {
    // "-$10" is -16 in the typed form but refused here; a sign goes with decimal digits only.
    for (const char* text : {"-0x7", "+0x7", "-0X10", "-$10", "+$F", " -0x10", "- 0x10"})
        EXPECT_FALSE(TextToInt(text, true).has_value()) << '"' << text << '"';
    EXPECT_EQ(TextToInt(" 0x10", true), 16);
    EXPECT_EQ(TextToInt("$10", true), 16);
    EXPECT_EQ(TextToInt("-10", true), -10);
    EXPECT_EQ(TextToInt("+10", true), 10);
    EXPECT_FALSE(TextToInt("-0x7").has_value()) << "the typed form has no 0x at all";
}

}  // namespace

}  // namespace quintrix
