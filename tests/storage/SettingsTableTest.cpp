// Each row of the settings table at the edges of what it keeps: the values just inside its range,
// the ones just outside and what they fall back to, the 16 bits a code keeps and the 32 a colour
// or a switch does, and a text that is no number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "storage/Settings.h"
#include "storage/SettingsTable.h"

namespace quintrix {
namespace {

// Checks the settings table one key at a time, each case pairing a text with the number the option
// should then hold. The parameterized test sends the text through ParseSettings and reads the
// option back with SettingValue; for a numeric text it also stores the number with StoreSetting
// and expects equal Settings. The array of cases feeds both those tests and the last one, which
// walks SettingsTable and fails for a row that no case names.
struct Edge {
    const char* Name;
    const char* Key;
    const char* Text;
    // Signed for colours too, so a colour with all 32 bits set is -1 here; a switch is 0 or 1
    // whatever number the text held.
    std::int32_t Read;  // the option's value as the file writes it
};

// GoogleTest finds this through the namespace of Edge, so it has to stay beside the type; without
// it a failing case would be shown as raw bytes.
void PrintTo(const Edge& c, std::ostream* out) {
    *out << c.Key << "=" << c.Text;
}

// The instances are registered as Cases/SettingsTableEdge, so the plain test further down can use
// the same suite name without clashing with this fixture.
class SettingsTableEdge : public testing::TestWithParam<Edge> {};

// Worked cases: GridSize=65555 keeps its low 16 bits, 65555 - 65536 = 19, which lies within 5 to
// 21 and is kept; 65536 leaves 0, which is out of range and gives 5. WhoStarts=-65535 leaves 1. A
// switch is not cut to 16 bits first, so MarkLastStone=65536 is on, not off.
TEST_P(SettingsTableEdge, GivesWhatTheRowKeeps) {
    const Edge& c = GetParam();
    // The text holds this one key, so the other options keep their defaults; the comparison with a
    // freshly built Settings below relies on that.
    const Settings s = ParseSettings(std::string("[Quintrix]\n") + c.Key + "=" + c.Text + "\n");
    EXPECT_EQ(SettingValue(s, SettingRowOf(c.Key)), c.Read);
    // The number stored straight away gives the same as the text read.
    if (c.Text[0] != 'x') {
        // Starts from the defaults, as the parsed value did, so a store that also changed another
        // compared option would make the two differ.
        Settings stored;
        // std::stoi throws on a text that is no number, which is why the "x" cases are kept out.
        // It reads decimal here: a case written as 0x10 would be stored as 0 while the parser
        // gives 16, so numeric cases have to be decimal and fit an int, as -2147483648 and
        // 2147483647 just do.
        StoreSetting(stored, SettingRowOf(c.Key), std::stoi(c.Text));
        EXPECT_EQ(stored, s);
    }
}

// clang-format off
const Edge Edges[] = {
    {"WhiteColorMinusOneIsAll32Bits",      "WhiteColor",     "-1",          -1},
    {"WhiteColorHighestInt32",             "WhiteColor",     "2147483647",  2147483647},
    {"WhiteColorNoNumberIsWhite",          "WhiteColor",     "x",           0x00FFFFFF},
    {"BlackColorWhite",                    "BlackColor",     "16777215",    0x00FFFFFF},
    {"BlackColorNoNumberIsBlack",          "BlackColor",     "x",           0},
    {"GridColorLowestInt32",               "GridColor",      "-2147483648", INT32_MIN},
    {"GridColorNoNumberIsBlack",           "GridColor",      "x",           0},
    {"WinMarksColorBlack",                 "WinMarksColor",  "0",           0},
    {"WinMarksColorNoNumberIsRed",         "WinMarksColor",  "x",           0x000000FF},
    {"BoardColorAbove24Bits",              "BoardColor",     "16777216",    0x01000000},
    {"BoardColorNoNumberIsOlive",          "BoardColor",     "x",           0x00008080},
    {"WhoStarts0HumanStarts",              "WhoStarts",      "0",           0},
    {"WhoStarts2IsKept",                   "WhoStarts",      "2",           2},
    {"WhoStarts3HumanStarts",              "WhoStarts",      "3",           0},
    {"WhoStartsMinusOneHumanStarts",       "WhoStarts",      "-1",          0},
    {"WhoStarts65536HumanStarts",          "WhoStarts",      "65536",       0},
    {"WhoStarts65538IsKept",               "WhoStarts",      "65538",       2},
    {"WhoStartsMinus65535ComputerStarts",  "WhoStarts",      "-65535",      1},
    {"WhoStartsNoNumberHumanStarts",       "WhoStarts",      "x",           0},
    {"EscAction1Minimizes",                "EscAction",      "1",           1},
    {"EscAction3Minimizes",                "EscAction",      "3",           1},
    {"EscActionMinusOneMinimizes",         "EscAction",      "-1",          1},
    {"EscAction65538DoesNothing",          "EscAction",      "65538",       2},
    {"EscActionMinus65536Exits",           "EscAction",      "-65536",      0},
    {"EscActionNoNumberMinimizes",         "EscAction",      "x",           1},
    {"GridSize5IsKept",                    "GridSize",       "5",           5},
    {"GridSize21IsKept",                   "GridSize",       "21",          21},
    {"GridSize0GivesTheSmallest",          "GridSize",       "0",           5},
    {"GridSize65536GivesTheSmallest",      "GridSize",       "65536",       5},
    {"GridSize65555KeepsLow16Bits",        "GridSize",       "65555",       19},
    {"GridSizeMinus65517KeepsLow16Bits",   "GridSize",       "-65517",      19},
    {"GridSizeNoNumberIs19",               "GridSize",       "x",           19},
    {"MarkLastStone65536IsOn",             "MarkLastStone",  "65536",       1},
    {"MarkLastStoneMinusOneIsOn",          "MarkLastStone",  "-1",          1},
    {"MarkLastStone0IsOff",                "MarkLastStone",  "0",           0},
    {"MarkLastStoneNoNumberIsOn",          "MarkLastStone",  "x",           1},
    {"HumanizeStones65536IsOn",            "HumanizeStones", "65536",       1},
    {"HumanizeStonesNoNumberIsOff",        "HumanizeStones", "x",           0},
    {"ComputerDelayLowestInt32IsOn",       "ComputerDelay",  "-2147483648", 1},
    {"ComputerDelay0IsOff",                "ComputerDelay",  "0",           0},
    {"ComputerDelayNoNumberIsOff",         "ComputerDelay",  "x",           0},
    {"MoveList1IsOn",                      "MoveList",       "1",           1},
    {"MoveList65536IsOn",                  "MoveList",       "65536",       1},
    {"MoveList0IsOff",                     "MoveList",       "0",           0},
    {"MoveListNoNumberIsOff",              "MoveList",       "x",           0},
    {"ShowMoveNumbers2IsOn",               "ShowMoveNumbers", "2",          1},
    {"ShowMoveNumbers0IsOff",              "ShowMoveNumbers", "0",          0},
    {"ShowMoveNumbersNoNumberIsOff",       "ShowMoveNumbers", "x",          0},
    {"ShowCoordinatesMinusOneIsOn",        "ShowCoordinates", "-1",         1},
    {"ShowCoordinates0IsOff",              "ShowCoordinates", "0",          0},
    {"ShowCoordinatesNoNumberIsOff",       "ShowCoordinates", "x",          0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SettingsTableEdge, testing::ValuesIn(Edges),
                         [](const testing::TestParamInfo<Edge>& info) {
                             // Test names must be unique and free of blanks and signs, hence
                             // MinusOne spelled out in the cases instead of -1.
                             return std::string(info.param.Name);
                         });

// A row added to the table gets its edges above.
TEST(SettingsTableEdge, EveryRowHasItsCases) {
    // Goes from the table to the cases, not the other way round, so that a row without a case is
    // noticed.
    for (const SettingRow& row : SettingsTable)
        EXPECT_TRUE(std::any_of(std::begin(Edges), std::end(Edges), [&](const Edge& c) {
            // One case with the row's key is enough here; which edges a row needs depends on how
            // it maps its numbers, and is for whoever adds the row to choose.
            return c.Key == row.Key;
        })) << row.Key;
}

}  // namespace
}  // namespace quintrix
