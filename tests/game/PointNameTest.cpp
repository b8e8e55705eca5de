// Crossing names: every crossing of every board size and back, the corners, and the texts that
// name no crossing.
#include <gtest/gtest.h>

#include <string>

#include "game/PointName.h"

namespace quintrix {
namespace {

// Checks the conversion between board coordinates and crossing names in both directions.
// Coordinates count Y from the top while names count rows from the bottom, so the same point is
// named differently on different boards and both functions need the size. The tests on this
// fixture run once for each board size; the later ones use fixed sizes for letters, case and
// malformed text.
class PointNameOnEverySize : public testing::TestWithParam<int> {};

TEST_P(PointNameOnEverySize, EveryCrossingRoundTripsThroughItsName) {
    const int size = GetParam();
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const std::string name = PointName(x, y, size);
            const auto back = ParsePointName(name, size);
            // ASSERT ends the test here, since the next line dereferences the optional.
            ASSERT_TRUE(back.has_value()) << name;
            EXPECT_EQ(*back, (BoardPoint{x, y})) << name;
        }
    }
}

// The round trip would also pass with rows counted from the top, as long as both functions agreed;
// the corners fix the direction. On a 19 board (1, 19) is "A1" and (1, 1) is "A19".
TEST_P(PointNameOnEverySize, CornersAreNamedFromTheBottomLeft) {
    const int size = GetParam();
    const std::string top = std::to_string(size);
    const std::string last(1, static_cast<char>('A' + size - 1));
    EXPECT_EQ(PointName(1, size, size), "A1");
    EXPECT_EQ(PointName(size, size, size), last + "1");
    EXPECT_EQ(PointName(1, 1, size), "A" + top);
    EXPECT_EQ(PointName(size, 1, size), last + top);
}

TEST_P(PointNameOnEverySize, NamesJustOffTheBoardAreRefused) {
    const int size = GetParam();
    // For size 19 the two names are "T1" and "A20", one column and one row too far.
    const std::string nextColumn{static_cast<char>('A' + size), '1'};
    std::string rowAbove = "A";
    rowAbove += std::to_string(size + 1);
    EXPECT_FALSE(ParsePointName(nextColumn, size)) << nextColumn;
    EXPECT_FALSE(ParsePointName(rowAbove, size)) << rowAbove;
    EXPECT_FALSE(ParsePointName("A0", size));
}

// The end of Range is excluded, so the sizes run from 5 to 21.
INSTANTIATE_TEST_SUITE_P(Sizes, PointNameOnEverySize, testing::Range(5, 22),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Grid" + std::to_string(info.param);
                         });

// No letter is skipped, not even I: K is column 11 and U column 21. Y = 10 on a 19 board is row 20
// - 10 = 10.
TEST(PointName, LargestBoardRunsFromAToU) {
    EXPECT_EQ(ColumnName(21), "U");
    EXPECT_EQ(PointName(11, 10, 19), "K10");
}

TEST(PointName, LowerCaseIsAccepted) {
    EXPECT_EQ(ParsePointName("k10", 19), (BoardPoint{11, 10}));
}

struct BadName {
    const char* Label;
    const char* Text;
};

class PointNameRefuses : public testing::TestWithParam<BadName> {};

TEST_P(PointNameRefuses, TextThatNamesNoCrossing) {
    EXPECT_FALSE(ParsePointName(GetParam().Text, 19)) << GetParam().Text;
}

// "K05" is refused although its value, 5, is a row of the board, and '@' is the character just
// before 'A', where a column computed without a check would come out as 0.
const BadName BadNames[] = {
    {"Empty", ""},          {"LetterOnly", "K"},      {"NumberOnly", "10"},
    {"LeadingZero", "K05"}, {"TrailingText", "K10x"}, {"TwoLetters", "KK1"},
    {"Blank", "K 1"},       {"Sign", "K-1"},          {"NotALetter", "@1"},
};

INSTANTIATE_TEST_SUITE_P(Texts, PointNameRefuses, testing::ValuesIn(BadNames),
                         [](const testing::TestParamInfo<BadName>& info) {
                             return std::string(info.param.Label);
                         });

}  // namespace
}  // namespace quintrix
