// The [Opponent] section: read with its defaults, written beside [Quintrix] without touching it,
// and not written at all for a player who never chose a program.
#include <gtest/gtest.h>

#include "storage/OpponentSettings.h"
#include "storage/Settings.h"
#include "support/DefaultSettingsText.h"

namespace quintrix {
namespace {

// Runs ParseSettings and WriteSettings on strings in memory and compares exact text or whole
// Settings values. WriteSettings takes the existing text first and the options second, so an empty
// first argument stands for a new file, and the result of one call can be the input of the next.
// DefaultSettingsText is the common yardstick: the opponent's keys come after it and leave it
// unchanged. The parameterized suite at the end covers the range of TurnTime.
TEST(OpponentSettings, NoSectionGivesTheBuiltInPlayer) {
    const Settings s = ParseSettings(DefaultSettingsText);
    EXPECT_EQ(s.OpponentProgram, "");
    EXPECT_EQ(s.TurnTime, DefaultTurnTime);
}

// The comparison is exact, so even a bare [Opponent] header written for default options would fail
// it.
TEST(OpponentSettings, NeverChosenLeavesTheFileAsItWasWritten) {
    EXPECT_EQ(WriteSettings("", Settings{}), DefaultSettingsText);
}

TEST(OpponentSettings, AChosenProgramGetsASectionAfterTheOptions) {
    Settings s;
    // The blank in the path shows that the value runs to the end of its line and needs no quotes.
    s.OpponentProgram = "/usr/games/pbrain-x y";
    s.TurnTime = 12000;
    const std::string text = WriteSettings("", s);
    EXPECT_EQ(text, std::string(DefaultSettingsText) +
                        "\n[Opponent]\nProgram=/usr/games/pbrain-x y\nTurnTime=12000\n");
    EXPECT_EQ(ParseSettings(text), s);
}

TEST(OpponentSettings, GoingBackToTheBuiltInPlayerIsWrittenToo) {
    Settings s;
    s.OpponentProgram = "/usr/games/pbrain-x";
    const std::string chosen = WriteSettings("", s);
    // The input already holds the section, so the empty program has to overwrite the old path; a
    // writer that left the section alone would bring the old program back at the next read.
    const std::string back = WriteSettings(chosen, Settings{});
    EXPECT_EQ(ParseSettings(back).OpponentProgram, "");
    EXPECT_NE(back.find("[Opponent]\nProgram=\nTurnTime=5000\n"), std::string::npos) << back;
    EXPECT_EQ(back.substr(0, std::string(DefaultSettingsText).size()), DefaultSettingsText);
}

// A path kept while the built-in player plays is a key of its own, after the two an older copy
// of the game reads: there, the empty Program still gives the built-in player.
TEST(OpponentSettings, TheLastProgramIsKeptBesideTheBuiltInPlayer) {
    Settings s;
    // OpponentProgram stays empty here: the remembered path alone is enough to have the section
    // written.
    s.LastOpponentProgram = "/usr/games/pbrain-x";
    const std::string text = WriteSettings("", s);
    EXPECT_EQ(text, std::string(DefaultSettingsText) +
                        "\n[Opponent]\nProgram=\nTurnTime=5000\nLastProgram=/usr/games/pbrain-x\n");
    EXPECT_EQ(ParseSettings(text), s);
}

TEST(OpponentSettings, AFileWithoutTheLastProgramReadsAsBefore) {
    const Settings s = ParseSettings("[Opponent]\nProgram=/usr/games/pbrain-x\nTurnTime=700\n");
    EXPECT_EQ(s.OpponentProgram, "/usr/games/pbrain-x");
    EXPECT_EQ(s.TurnTime, 700u);
    EXPECT_EQ(s.LastOpponentProgram, "");
}

struct TurnTimeCase {
    const char* Name;
    const char* Text;
    // The number itself from 100 to 600000, otherwise DefaultTurnTime: a value out of range is not
    // clamped, so 99 does not become 100.
    std::uint32_t Read;
};

class TurnTimes : public testing::TestWithParam<TurnTimeCase> {};

TEST_P(TurnTimes, ReadWithinItsRange) {
    const Settings s = ParseSettings(std::string("[Opponent]\nTurnTime=") + GetParam().Text + "\n");
    EXPECT_EQ(s.TurnTime, GetParam().Read);
}

INSTANTIATE_TEST_SUITE_P(Values, TurnTimes,
                         testing::Values(TurnTimeCase{"Lowest", "100", 100},
                                         TurnTimeCase{"Highest", "600000", 600000},
                                         TurnTimeCase{"BelowRange", "99", DefaultTurnTime},
                                         TurnTimeCase{"AboveRange", "600001", DefaultTurnTime},
                                         TurnTimeCase{"Negative", "-5000", DefaultTurnTime},
                                         TurnTimeCase{"NotANumber", "fast", DefaultTurnTime},
                                         TurnTimeCase{"Empty", "", DefaultTurnTime}),
                         [](const testing::TestParamInfo<TurnTimeCase>& info) {
                             // Becomes part of the test's name, so each Name must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace quintrix
