// The command line: a game file, the opponent program for one run, and its time per move.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace quintrix {
namespace {

// Feeds ParseCommandLine argument lists without the program's name and checks its optional fields
// and its list of problems. A field stays empty unless a usable value was given, and a rejected
// option adds a text to Problems. Options count only ahead of the game file.
TEST(CommandLine, NothingGivenIsNothingChosen) {
    const CommandLine line = ParseCommandLine({});
    EXPECT_FALSE(line.GameFile);
    EXPECT_FALSE(line.Opponent);
    EXPECT_FALSE(line.TurnTime);
    EXPECT_TRUE(line.Problems.empty());
}

TEST(CommandLine, TheFirstParameterIsTheGameAsBefore) {
    const CommandLine line = ParseCommandLine({"a.qtx", "b.qtx"});
    EXPECT_EQ(line.GameFile, "a.qtx");
}

TEST(CommandLine, OpponentTurnTimeAndGame) {
    const CommandLine line =
        ParseCommandLine({"--opponent", "/usr/games/pbrain-x", "--turn-time", "2500", "g.qtx"});
    // Each option takes the parameter after it as its value, so the game is the first one left
    // over.
    EXPECT_EQ(line.Opponent, "/usr/games/pbrain-x");
    EXPECT_EQ(line.TurnTime, 2500u);
    EXPECT_EQ(line.GameFile, "g.qtx");
    EXPECT_TRUE(line.Problems.empty());
}

TEST(CommandLine, OptionsAfterTheGameAreIgnoredAsAnyFurtherParameter) {
    const CommandLine line = ParseCommandLine({"g.qtx", "--opponent", "x"});
    EXPECT_EQ(line.GameFile, "g.qtx");
    EXPECT_FALSE(line.Opponent);
}

TEST(CommandLine, BadTurnTimeIsReportedAndNotUsed) {
    // 50 is below the minimum of 100; the field stays empty instead of being raised to the limit.
    const CommandLine line = ParseCommandLine({"--turn-time", "50"});
    EXPECT_FALSE(line.TurnTime);
    ASSERT_EQ(line.Problems.size(), 1u);
    EXPECT_EQ(line.Problems[0],
              "\"50\" is an invalid time per move (100 to 600000 ms) and is ignored");
}

TEST(CommandLine, MissingValueIsReported) {
    // The option comes last, so there is nothing to take as its value.
    const CommandLine line = ParseCommandLine({"--opponent"});
    EXPECT_FALSE(line.Opponent);
    EXPECT_FALSE(line.GameFile) << "the option is not taken for a game file";
    ASSERT_EQ(line.Problems.size(), 1u);
    EXPECT_EQ(line.Problems[0], "--opponent needs a value");
}

}  // namespace
}  // namespace quintrix
