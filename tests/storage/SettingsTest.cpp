// The settings as text: the defaults, the odd values a hand-edited file may hold, and the text
// the writer makes of them.
#include <gtest/gtest.h>

#include "storage/IniFile.h"
#include "storage/Settings.h"
#include "storage/SettingsTable.h"
#include "support/DefaultSettingsText.h"

namespace quintrix {
namespace {

TEST(Settings, NoFileGivesEveryDefault) {
    const Settings s = ParseSettings("");
    EXPECT_EQ(s.WhiteColor, 0x00FFFFFFu);
    EXPECT_EQ(s.BlackColor, 0u);
    EXPECT_EQ(s.GridColor, 0u);
    EXPECT_EQ(s.BoardColor, 0x00008080u);
    EXPECT_EQ(s.WinMarksColor, 0x000000FFu);
    EXPECT_EQ(s.WhoStarts, 0);
    EXPECT_TRUE(s.MarkLastStone);
    EXPECT_FALSE(s.HumanizeStones);
    EXPECT_FALSE(s.ComputerDelay);
    EXPECT_EQ(s.EscAction, 1);
    EXPECT_EQ(s.GridSize, 19);
    EXPECT_EQ(s, Settings{});
}

TEST(Settings, DefaultsAreWrittenInTheirOrderIntoANewFile) {
    EXPECT_EQ(WriteSettings("", Settings{}), DefaultSettingsText);
}

TEST(Settings, TheDefaultTextReadsBackAsTheDefaults) {
    EXPECT_EQ(ParseSettings(DefaultSettingsText), Settings{});
}

// One key with an odd value: what it gives, and the line written back at close.
struct OddValue {
    const char* Name;
    const char* Key;
    const char* Text;
    std::int64_t Read;  // the option's value, colours as unsigned numbers
    const char* Written;
};

class SettingsOddValue : public testing::TestWithParam<OddValue> {};

std::int64_t FieldValue(const Settings& s, const SettingRow& row) {
    const std::int32_t value = SettingValue(s, row);
    return row.Mapping == SettingMapping::Colour ? std::int64_t{static_cast<std::uint32_t>(value)}
                                                 : std::int64_t{value};
}

TEST_P(SettingsOddValue, IsReadAndWrittenBack) {
    const OddValue& c = GetParam();
    const std::string text = std::string("[Quintrix]\n") + c.Key + "=" + c.Text + "\n";
    const Settings s = ParseSettings(text);
    const SettingRow& row = SettingRowOf(c.Key);
    EXPECT_EQ(FieldValue(s, row), c.Read);
    // Nothing else is touched by an odd value of this key.
    Settings others = s;
    StoreSetting(others, row, row.Default);
    EXPECT_EQ(others, Settings{});

    EXPECT_EQ(IniFile::Parse(WriteSettings(text, s)).Value("Quintrix", c.Key), c.Written);
}

// clang-format off
const OddValue OddValues[] = {
    {"GridSize4GivesTheSmallest",            "GridSize",       "4",           5,          "5"},
    {"GridSize22GivesTheSmallest",           "GridSize",       "22",          5,          "5"},
    {"GridSizeLettersGiveTheDefault",        "GridSize",       "abc",         19,         "19"},
    {"GridSizeEmptyGivesTheDefault",         "GridSize",       "",            19,         "19"},
    {"GridSize65541KeepsItsLow16Bits",       "GridSize",       "65541",       5,          "5"},
    {"GridSize65549KeepsItsLow16Bits",       "GridSize",       "65549",       13,         "13"},
    {"GridSizeMinusOneIsAbove21",            "GridSize",       " -1",         5,          "5"},
    {"GridSizeInHexadecimal",                "GridSize",       "0x0F",        15,         "15"},
    {"GridSizeWithTrailingBlanks",           "GridSize",       "13   ",       13,         "13"},
    {"GridSizeWithTrailingJunk",             "GridSize",       "13 x",        19,         "19"},
    {"EscAction7Minimizes",                  "EscAction",      "7",           1,          "1"},
    {"EscAction0Exits",                      "EscAction",      "0",           0,          "0"},
    {"EscAction2DoesNothing",                "EscAction",      "2",           2,          "2"},
    {"EscAction65536Exits",                  "EscAction",      "65536",       0,          "0"},
    {"WhoStarts1ComputerStarts",             "WhoStarts",      "1",           1,          "1"},
    {"WhoStarts2IsKept",                     "WhoStarts",      "2",           2,          "2"},
    {"WhoStarts3HumanStarts",                "WhoStarts",      "3",           0,          "0"},
    {"WhoStarts65537ComputerStarts",         "WhoStarts",      "65537",       1,          "1"},
    {"WhiteColor0xHexIsGreen",               "WhiteColor",     "0x00FF00",    0x0000FF00, "65280"},
    {"WhiteColorUpperCase0XHex",             "WhiteColor",     "0X00ff00",    0x0000FF00, "65280"},
    {"WhiteColorDollarHex",                  "WhiteColor",     "$FF",         0xFF,       "255"},
    {"WhiteColorMinusOneKeepsAll32Bits",     "WhiteColor",     " -1",         0xFFFFFFFF, "-1"},
    {"WhiteColorAbove32BitsGivesTheDefault", "WhiteColor",     "2147483648",  0x00FFFFFF, "16777215"},
    {"WhiteColorLowestInt32",                "WhiteColor",     "-2147483648", 0x80000000, "-2147483648"},
    {"WhiteColorBareDollarGivesTheDefault",  "WhiteColor",     "$",           0x00FFFFFF, "16777215"},
    // Hexadecimal only when the text begins with its prefix: a sign before it makes no number.
    {"GridSizeMinus0xGivesTheDefault",       "GridSize",       "-0x7",        19,         "19"},
    {"WhiteColorMinus0xGivesTheDefault",     "WhiteColor",     "-0x10",       0x00FFFFFF, "16777215"},
    {"WhiteColorPlus0XGivesTheDefault",      "WhiteColor",     "+0X10",       0x00FFFFFF, "16777215"},
    {"WhiteColorMinusDollarGivesTheDefault", "WhiteColor",     "-$10",        0x00FFFFFF, "16777215"},
    {"BoardColorDecimal",                    "BoardColor",     "+255",        0xFF,       "255"},
    {"MarkLastStone5IsOn",                   "MarkLastStone",  "5",           1,          "1"},
    {"MarkLastStone0IsOff",                  "MarkLastStone",  "0",           0,          "0"},
    {"MarkLastStoneLettersGiveOn",           "MarkLastStone",  "abc",         1,          "1"},
    {"HumanizeStonesLettersGiveOff",         "HumanizeStones", "abc",         0,          "0"},
    {"HumanizeStonesMinus3IsOn",             "HumanizeStones", "-3",          1,          "1"},
    {"ComputerDelay1IsOn",                   "ComputerDelay",  "1",           1,          "1"},
};
// clang-format on

std::string OddValueName(const testing::TestParamInfo<OddValue>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsOddValue, testing::ValuesIn(OddValues), OddValueName);

TEST(Settings, AnotherProgramsSectionAndCommentsStayInPlace) {
    const std::string before =
        "; shared profile\n[Colours]\nWhiteColor=1\n\n[Quintrix]\n; my board\nGridSize=13\n"
        "\n[Tail]\nx=y\n";
    Settings s;
    s.GridSize = 21;
    s.WhiteColor = 0x0000FF00;
    EXPECT_EQ(WriteSettings(before, s),
              "; shared profile\n[Colours]\nWhiteColor=1\n\n[Quintrix]\n; my board\nGridSize=21\n"
              "WhiteColor=65280\nBlackColor=0\nGridColor=0\nWinMarksColor=255\nBoardColor=32896\n"
              "WhoStarts=0\nEscAction=1\nMarkLastStone=1\nHumanizeStones=0\nComputerDelay=0\n"
              "\n[Tail]\nx=y\n");
    // The other program's WhiteColor is not ours.
    EXPECT_EQ(ParseSettings(before).WhiteColor, 0x00FFFFFFu);
}

TEST(Settings, UnreadableBytesGiveDefaultsAndTheRestIsReadAndKept) {
    const char raw[] =
        "\xfe\xff\x00\x01[Other]\r\nk=\x00v\r\n[Quintrix]\r\nGridSize=\x00"
        "7\r\nEscAction=2\r\nWhoStarts=\x80\x81";
    const std::string before(raw, sizeof raw - 1);
    const Settings s = ParseSettings(before);
    EXPECT_EQ(s.GridSize, 19);
    EXPECT_EQ(s.EscAction, 2);
    EXPECT_EQ(s.WhoStarts, 0);
    const std::string after = WriteSettings(before, s);
    const std::size_t head = before.find("[Quintrix]\r\n");
    EXPECT_EQ(after.substr(0, head), before.substr(0, head));
    EXPECT_NE(after.find("GridSize=19\r\n"), std::string::npos);
    EXPECT_NE(after.find("WhoStarts=0\r\n"), std::string::npos);
    EXPECT_EQ(ParseSettings(after), s);
}

}  // namespace
}  // namespace quintrix
