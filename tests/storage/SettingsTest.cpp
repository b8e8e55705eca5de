// The settings as text: the defaults, the odd values a hand-edited file may hold, and the text
// the writer makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "storage/IniFile.h"
#include "storage/Settings.h"
#include "storage/SettingsTable.h"
#include "support/DefaultSettingsText.h"

namespace quintrix {
namespace {

// Empty text has no section and no keys, so each value checked here comes from the fallback used
// for a missing key.
TEST(Settings, NoFileGivesEveryDefault) {
    const Settings s = ParseSettings("");
    EXPECT_EQ(s.WhiteColor, 0x00FFFFFFu);
    EXPECT_EQ(s.BlackColor, 0u);
    EXPECT_EQ(s.GridColor, 0u);
    // 0x8080 is 32896 in decimal, the form in which the default text holds it.
    EXPECT_EQ(s.BoardColor, 0x00008080u);
    EXPECT_EQ(s.WinMarksColor, 0x000000FFu);
    EXPECT_EQ(s.WhoStarts, 0);
    EXPECT_TRUE(s.MarkLastStone);
    EXPECT_FALSE(s.HumanizeStones);
    EXPECT_FALSE(s.ComputerDelay);
    EXPECT_EQ(s.EscAction, 1);
    EXPECT_EQ(s.GridSize, 19);
    // The whole-struct comparison ties the reader's fallbacks to the initial values of a plain
    // Settings, so changing a default in one place and not the other fails here.
    EXPECT_EQ(s, Settings{});
}

// With empty input there is nothing to keep, so the result is the section header followed by one
// line for each key, and the comparison fixes their order as well as their values.
TEST(Settings, DefaultsAreWrittenInTheirOrderIntoANewFile) {
    EXPECT_EQ(WriteSettings("", Settings{}), DefaultSettingsText);
}

// The expected text is a constant typed by hand, not the writer's output, so a mistake shared by
// writer and reader cannot cancel out here.
TEST(Settings, TheDefaultTextReadsBackAsTheDefaults) {
    EXPECT_EQ(ParseSettings(DefaultSettingsText), Settings{});
}

// Every option away from its default, each to a value no other option holds where the type
// allows: the exact text pins each key to its field and the order of the lines.
Settings EveryOptionChanged() {
    Settings s;
    s.WhiteColor = 0x00112233;
    s.BlackColor = 0x00445566;
    s.GridColor = 0x00778899;
    s.BoardColor = 0x00AABBCC;
    s.WinMarksColor = 0xFF000001;
    s.WhoStarts = 2;
    s.MarkLastStone = false;
    s.HumanizeStones = true;
    s.ComputerDelay = true;
    s.EscAction = 0;
    s.GridSize = 7;
    s.ShowMoveList = true;
    return s;
}

TEST(SettingsText, EveryOptionChangedIsWrittenInItsPlaceByteForByte) {
    const std::string text = WriteSettings("", EveryOptionChanged());
    EXPECT_EQ(text,
              "[Quintrix]\nWhiteColor=1122867\nBlackColor=4478310\nGridColor=7833753\n"
              "WinMarksColor=-16777215\nBoardColor=11189196\nWhoStarts=2\nEscAction=0\n"
              "GridSize=7\nMarkLastStone=0\nHumanizeStones=1\nComputerDelay=1\nMoveList=1\n");
    EXPECT_EQ(ParseSettings(text), EveryOptionChanged());
}

// The options added after the section's first keys are written only once set, so a file written
// with them off has the section byte for byte as before; once in the file, turning one off writes
// it off in its place.
struct LaterKey {
    const char* Name;
    void (*Set)(Settings&, bool);
    const char* Key;
};

// clang-format off
const LaterKey LaterKeys[] = {
    {"MoveList", [](Settings& s, bool on) { s.ShowMoveList = on; }, "MoveList"},
};
// clang-format on

class SettingsLaterKey : public testing::TestWithParam<LaterKey> {};

TEST_P(SettingsLaterKey, OffWritesTheSectionAsBefore) {
    Settings s;
    GetParam().Set(s, false);
    EXPECT_EQ(WriteSettings("", s), DefaultSettingsText);
    // Nor is a file without the key given one at close.
    EXPECT_EQ(WriteSettings(DefaultSettingsText, s), DefaultSettingsText);
}

TEST_P(SettingsLaterKey, OnIsWrittenAfterTheFirstKeysAndReadBack) {
    Settings s;
    GetParam().Set(s, true);
    const std::string text = WriteSettings("", s);
    EXPECT_EQ(text, std::string(DefaultSettingsText) + GetParam().Key + "=1\n");
    EXPECT_EQ(ParseSettings(text), s);
}

TEST_P(SettingsLaterKey, OffAfterOnIsWrittenOff) {
    Settings on, off;
    GetParam().Set(on, true);
    GetParam().Set(off, false);
    const std::string text = WriteSettings(WriteSettings("", on), off);
    EXPECT_EQ(text, std::string(DefaultSettingsText) + GetParam().Key + "=0\n");
    EXPECT_EQ(ParseSettings(text), off);
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsLaterKey, testing::ValuesIn(LaterKeys),
                         [](const testing::TestParamInfo<LaterKey>& info) {
                             return std::string(info.param.Name);
                         });

// The lettering's options are written only when on or already in the file: a file that today's
// writer made, at the defaults or with every other option changed, is written back unchanged.
TEST(SettingsLettering, AFileWrittenWithTheLetteringOffIsWrittenBackByteForByte) {
    const std::string everyOtherChanged =
        "[Quintrix]\nWhiteColor=1122867\nBlackColor=4478310\nGridColor=7833753\n"
        "WinMarksColor=-16777215\nBoardColor=11189196\nWhoStarts=2\nEscAction=0\n"
        "GridSize=7\nMarkLastStone=0\nHumanizeStones=1\nComputerDelay=1\n";
    for (const std::string& file : {std::string(DefaultSettingsText), everyOtherChanged}) {
        const Settings read = ParseSettings(file);
        EXPECT_FALSE(read.ShowMoveNumbers || read.ShowCoordinates);
        EXPECT_EQ(WriteSettings(file, read), file);
    }
    EXPECT_EQ(WriteSettings("", Settings{}), DefaultSettingsText);
}

TEST(SettingsLettering, SwitchedOnTheyFollowTheOtherKeysAndReadBack) {
    Settings on;
    on.ShowMoveNumbers = true;
    on.ShowCoordinates = true;
    const std::string text = WriteSettings("", on);
    EXPECT_EQ(text, std::string(DefaultSettingsText) + "ShowMoveNumbers=1\nShowCoordinates=1\n");
    EXPECT_EQ(ParseSettings(text), on);
    Settings numbersOnly;
    numbersOnly.ShowMoveNumbers = true;
    EXPECT_EQ(ParseSettings(WriteSettings("", numbersOnly)), numbersOnly);
}

// A key already in the file is written as it stands, so that an option switched off stays off.
TEST(SettingsLettering, SwitchedOffAfterOnStaysOff) {
    const std::string wasOn = std::string(DefaultSettingsText) + "ShowCoordinates=1\n";
    ASSERT_TRUE(ParseSettings(wasOn).ShowCoordinates);
    const std::string text = WriteSettings(wasOn, Settings{});
    EXPECT_EQ(text, std::string(DefaultSettingsText) + "ShowCoordinates=0\n");
    EXPECT_FALSE(ParseSettings(text).ShowCoordinates);
}

// One option changed alone: the default text with only that key's line different, so that two
// options of one type and one default (the switches, black and the grid) cannot trade fields.
struct OneOption {
    const char* Name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*Change)(Settings&);
    const char* Line;  // the key's line as written, without its line end
};

class SettingsOneOption : public testing::TestWithParam<OneOption> {};

// Builds the expected text by replacing one line of the default text, then checks the writer
// against it and the reader on it. A key tied to the wrong field changes another line, or leaves
// its own unchanged.
TEST_P(SettingsOneOption, ChangesOnlyItsOwnLine) {
    Settings s;
    GetParam().Change(s);
    const std::string line = GetParam().Line;
    const std::string key = line.substr(0, line.find('='));
    std::string expected = DefaultSettingsText;
    // The leading line feed and the trailing equals sign make the match a whole key at the start
    // of a line. The + 1 steps over the line feed: for WhiteColor the match is at 10, just after
    // the ten characters of the header, so the line starts at 11. A missing key gives npos, and
    // npos + 1 wraps to 0.
    const std::size_t at = expected.find("\n" + key + "=") + 1;
    ASSERT_NE(at, 0u) << key << " is not in the default text";
    // Replaces up to but not including the line feed, so the old and new lines may differ in
    // length: WhiteColor=16777215 becomes WhiteColor=1 and the next line still starts on its own.
    expected.replace(at, expected.find('\n', at) - at, line);
    EXPECT_EQ(WriteSettings("", s), expected);
    EXPECT_EQ(ParseSettings(expected), s);
}

// clang-format off
const OneOption OneOptions[] = {
    {"WhiteColor",     [](Settings& s) { s.WhiteColor = 1; },       "WhiteColor=1"},
    {"BlackColor",     [](Settings& s) { s.BlackColor = 2; },       "BlackColor=2"},
    {"GridColor",      [](Settings& s) { s.GridColor = 3; },        "GridColor=3"},
    {"WinMarksColor",  [](Settings& s) { s.WinMarksColor = 4; },    "WinMarksColor=4"},
    {"BoardColor",     [](Settings& s) { s.BoardColor = 5; },       "BoardColor=5"},
    {"WhoStarts",      [](Settings& s) { s.WhoStarts = 1; },        "WhoStarts=1"},
    {"EscAction",      [](Settings& s) { s.EscAction = 2; },        "EscAction=2"},
    {"GridSize",       [](Settings& s) { s.GridSize = 21; },        "GridSize=21"},
    {"MarkLastStone",  [](Settings& s) { s.MarkLastStone = false; }, "MarkLastStone=0"},
    {"HumanizeStones", [](Settings& s) { s.HumanizeStones = true; }, "HumanizeStones=1"},
    {"ComputerDelay",  [](Settings& s) { s.ComputerDelay = true; },  "ComputerDelay=1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, SettingsOneOption, testing::ValuesIn(OneOptions),
                         [](const testing::TestParamInfo<OneOption>& info) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters, digits or underscores; the keys meet both conditions.
                             return std::string(info.param.Name);
                         });

// Each row is read on its own: walking the rows in any order gives what the reader gives. The
// orders are those of the table, of its reverse, with each pair of neighbours swapped, the order
// the reader walked before it took the table's (BoardColor before WinMarksColor, the switches
// before EscAction and GridSize), and the table turned by a few places.
struct ReadOrder {
    const char* Name;
    // Pointers into SettingsTable rather than copies, so a row can be recognised by its address
    // when the orders are built.
    std::vector<const SettingRow*> Rows;
};

// Takes the rows from index `by` onwards and wraps round at the end, so each row appears exactly
// once. With `by` 3 the walk starts at row 3 and ends with rows 0, 1 and 2; with 0 it is the
// table's own order.
ReadOrder Rotated(const char* name, std::size_t by) {
    ReadOrder order{name, {}};
    for (std::size_t i = 0; i < SettingsTable.size(); ++i)
        order.Rows.push_back(&SettingsTable[(i + by) % SettingsTable.size()]);
    return order;
}

std::vector<ReadOrder> ReadOrders() {
    std::vector<ReadOrder> orders = {Rotated("TableOrder", 0), Rotated("TurnedBy3", 3),
                                     Rotated("TurnedBy8", 8)};
    ReadOrder reversed = Rotated("Reversed", 0);
    std::reverse(reversed.Rows.begin(), reversed.Rows.end());
    orders.push_back(reversed);
    ReadOrder swapped = Rotated("NeighboursSwapped", 0);
    // Steps by two so that the pairs do not overlap: a b c d e becomes b a d c e, and an odd last
    // row stays put. A step of one would instead carry the first row all the way to the end.
    for (std::size_t i = 0; i + 1 < swapped.Rows.size(); i += 2)
        std::swap(swapped.Rows[i], swapped.Rows[i + 1]);
    orders.push_back(swapped);
    ReadOrder load{"EarlierReadingOrder", {}};
    for (const char* key :
         {"WhiteColor", "BlackColor", "GridColor", "BoardColor", "WinMarksColor", "WhoStarts",
          "MarkLastStone", "HumanizeStones", "ComputerDelay", "EscAction", "GridSize"})
        load.Rows.push_back(&SettingRowOf(key));
    // Options added since, after those.
    for (const SettingRow& row : SettingsTable)
        if (std::find(load.Rows.begin(), load.Rows.end(), &row) == load.Rows.end())
            load.Rows.push_back(&row);
    orders.push_back(load);
    return orders;
}

class SettingsReadOrder : public testing::TestWithParam<ReadOrder> {};

TEST_P(SettingsReadOrder, GivesWhatTheReaderGives) {
    // A list that lacks a row would leave that option at its default, which could pass unnoticed
    // on the empty file, so the length is checked first.
    ASSERT_EQ(GetParam().Rows.size(), SettingsTable.size());
    const std::string files[] = {
        "",
        WriteSettings("", EveryOptionChanged()),
        // Odd values of every key, each mapped on its own.
        "[Quintrix]\nGridSize=65549\nEscAction=65536\nWhoStarts=65538\nComputerDelay=-3\n"
        "HumanizeStones=5\nMarkLastStone=0\nBoardColor=$FF\nWinMarksColor=-1\n"
        "GridColor=0x10\nBlackColor=abc\nWhiteColor=-2147483648\n",
    };
    for (const std::string& text : files) {
        const IniFile file = IniFile::Parse(text);
        // A fresh Settings for each text, so that no value read from the previous one can hide a
        // row that fails to store its own.
        Settings walked;
        for (const SettingRow* row : GetParam().Rows)
            ReadSetting(file, *row, walked);
        // The text is printed on failure because one test instance goes through several files.
        EXPECT_EQ(walked, ParseSettings(text)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SettingsReadOrder, testing::ValuesIn(ReadOrders()),
                         [](const testing::TestParamInfo<ReadOrder>& info) {
                             return std::string(info.param.Name);
                         });

// The walk above only compares two ways of reading, which could both be wrong alike; this test
// states the actual values for the same odd text.
TEST(SettingsReadOrder, OddValuesOfEveryKeyAreMappedEachOnItsOwn) {
    const Settings s = ParseSettings(
        "[Quintrix]\nGridSize=65549\nEscAction=65536\nWhoStarts=65538\nComputerDelay=-3\n"
        "HumanizeStones=5\nMarkLastStone=0\nBoardColor=$FF\nWinMarksColor=-1\n"
        "GridColor=0x10\nBlackColor=abc\nWhiteColor=-2147483648\n");
    Settings expected;
    // Only the low 16 bits count: 65549 - 65536 = 13, which is within the accepted sizes. In the
    // same way 65536 gives 0 for EscAction and 65538 gives 2 for WhoStarts.
    expected.GridSize = 13;
    expected.EscAction = 0;
    expected.WhoStarts = 2;
    // A switch is on for any number other than zero, negative ones included, so -3 and 5 both turn
    // theirs on.
    expected.ComputerDelay = true;
    expected.HumanizeStones = true;
    expected.MarkLastStone = false;
    expected.BoardColor = 0xFF;
    expected.WinMarksColor = 0xFFFFFFFF;
    expected.GridColor = 0x10;
    // Letters are not a number, so this is the default of BlackColor and not a converted value.
    expected.BlackColor = 0;
    // The lowest signed 32-bit number has just its top bit set, which as a colour is 0x80000000.
    expected.WhiteColor = 0x80000000;
    EXPECT_EQ(s, expected);
}

// One key with an odd value: what it gives, and the line written back at close.
struct OddValue {
    const char* Name;
    const char* Key;
    const char* Text;
    // 64 bits wide so that one column can hold both 0xFFFFFFFF as a positive number and the small
    // signed values.
    std::int64_t Read;  // the option's value, colours as unsigned numbers
    const char* Written;
};

class SettingsOddValue : public testing::TestWithParam<OddValue> {};

// Brings a field to the form of the Read column. SettingValue returns signed 32 bits, so a colour
// of all ones arrives as -1; going through the unsigned type makes it 4294967295, whereas widening
// it directly would keep -1 and miss the expected 0xFFFFFFFF.
std::int64_t FieldValue(const Settings& s, const SettingRow& row) {
    const std::int32_t value = SettingValue(s, row);
    return row.Mapping == SettingMapping::Colour ? std::int64_t{static_cast<std::uint32_t>(value)}
                                                 : std::int64_t{value};
}

// Reads a section holding a single key, then writes the result over the same text. GridSize=22,
// for example, is read as 5 and its line comes back as 5, so the odd text does not survive a
// write.
TEST_P(SettingsOddValue, IsReadAndWrittenBack) {
    const OddValue& c = GetParam();
    const std::string text = std::string("[Quintrix]\n") + c.Key + "=" + c.Text + "\n";
    const Settings s = ParseSettings(text);
    const SettingRow& row = SettingRowOf(c.Key);
    EXPECT_EQ(FieldValue(s, row), c.Read);
    // Nothing else is touched by an odd value of this key.
    Settings others = s;
    // Puts the key under test back to its default; whatever still differs from a plain Settings
    // must then have been changed by mistake.
    StoreSetting(others, row, SettingDefault(row));
    EXPECT_EQ(others, Settings{});

    // The written text is parsed again so that just this key's value is compared, without the
    // lines the writer adds for the other keys.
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

// The name function makes a failing row show up by its description instead of its index in the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsOddValue, testing::ValuesIn(OddValues), OddValueName);

// A key already in the section is replaced where it stands, after its comment. The missing ones
// follow the section's last line in the writer's usual order, before the blank line that separates
// the next section.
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
    // An array rather than a pointer, so its size covers the embedded zero bytes. The literal is
    // split before the 7 because a hexadecimal escape takes every hex digit that follows: joined
    // up, \x007 would be the single byte 7.
    const char raw[] =
        "\xfe\xff\x00\x01[Other]\r\nk=\x00v\r\n[Quintrix]\r\nGridSize=\x00"
        "7\r\nEscAction=2\r\nWhoStarts=\x80\x81";
    // The length is passed because building from a pointer alone would stop at the first zero
    // byte, after two characters. The - 1 drops the terminator the compiler adds to the literal.
    const std::string before(raw, sizeof raw - 1);
    const Settings s = ParseSettings(before);
    // The zero byte before the 7 keeps the value from being a number, so the default applies,
    // while EscAction on the next line is still read.
    EXPECT_EQ(s.GridSize, 19);
    EXPECT_EQ(s.EscAction, 2);
    EXPECT_EQ(s.WhoStarts, 0);
    const std::string after = WriteSettings(before, s);
    const std::size_t head = before.find("[Quintrix]\r\n");
    // Everything ahead of the section must come back byte for byte, zero bytes and the other
    // section included.
    EXPECT_EQ(after.substr(0, head), before.substr(0, head));
    EXPECT_NE(after.find("GridSize=19\r\n"), std::string::npos);
    // The input ends right after the WhoStarts value with no line end, yet the written line has
    // one, in the CR LF style of the rest of the file.
    EXPECT_NE(after.find("WhoStarts=0\r\n"), std::string::npos);
    EXPECT_EQ(ParseSettings(after), s);
}

}  // namespace
}  // namespace quintrix
