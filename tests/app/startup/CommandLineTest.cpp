// The command line: a game file, the opponent program for one run, and its time per move.
#include <gtest/gtest.h>

#include <sstream>

#include "app/startup/CommandLine.h"
#include "support/ManPageText.h"

namespace quintrix {
namespace {

// Feeds parameter lists to ParseCommandLine and checks the CommandLine that comes back: optional
// fields that stay empty until a parameter sets them, an Action, and the Problems found on the
// way. Single cases come first, then a table in which a row gives the parameters with the expected
// Action and game file. The closing tests compare the text of Usage() with the man page, after
// PartsOf has cut it into synopsis forms and option tags, and check the form of VersionText(). The
// tests share no state and can run in any order.
TEST(CommandLine, NothingGivenIsNothingChosen) {
    const CommandLine line = ParseCommandLine({});
    EXPECT_FALSE(line.GameFile);
    EXPECT_FALSE(line.Opponent);
    EXPECT_FALSE(line.TurnTime);
    EXPECT_TRUE(line.Problems.empty());
}

TEST(CommandLine, TheFirstParameterIsTheGameAsBefore) {
    // The second file name is dropped without replacing the first.
    const CommandLine line = ParseCommandLine({"a.qtx", "b.qtx"});
    EXPECT_EQ(line.GameFile, "a.qtx");
}

TEST(CommandLine, OpponentTurnTimeAndGame) {
    const CommandLine line =
        ParseCommandLine({"--opponent", "/usr/games/pbrain-x", "--turn-time", "2500", "g.qtx"});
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
    // 50 lies below the lower limit of 100, so TurnTime stays empty instead of being raised to the
    // limit.
    const CommandLine line = ParseCommandLine({"--turn-time", "50"});
    EXPECT_FALSE(line.TurnTime);
    // ASSERT ends the test here when the count is wrong, as reading Problems[0] of an empty vector
    // is undefined.
    ASSERT_EQ(line.Problems.size(), 1u);
    EXPECT_EQ(line.Problems[0],
              "\"50\" is an invalid time per move (100 to 600000 ms) and is ignored");
}

TEST(CommandLine, MissingValueIsReported) {
    const CommandLine line = ParseCommandLine({"--opponent"});
    EXPECT_FALSE(line.Opponent);
    EXPECT_FALSE(line.GameFile) << "the option is not taken for a game file";
    ASSERT_EQ(line.Problems.size(), 1u);
    EXPECT_EQ(line.Problems[0], "--opponent needs a value");
}

// One row of the table below. Name becomes the end of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores. A GameFile of {} expects that no game was
// chosen.
struct ActionCase {
    const char* Name;
    std::vector<std::string> Params;
    CommandLineAction Action;
    std::optional<std::string> GameFile;
};

class CommandLineActions : public testing::TestWithParam<ActionCase> {};

TEST_P(CommandLineActions, IsReadFromTheParameters) {
    const CommandLine line = ParseCommandLine(GetParam().Params);
    EXPECT_EQ(line.Action, GetParam().Action);
    EXPECT_EQ(line.GameFile, GetParam().GameFile);
    // Only the rows that expect a refusal say anything about Problems. rfind with position 0 can
    // match only at the start, so this is a prefix test.
    if (line.Action == CommandLineAction::Refuse) {
        ASSERT_EQ(line.Problems.size(), 1u);
        EXPECT_EQ(line.Problems[0].rfind("unknown option ", 0), 0u) << line.Problems[0];
    }
}

using Action = CommandLineAction;
// An option that takes a value uses up the next parameter whatever it looks like: after
// --turn-time 900 the --help is still read, but in --opponent --help it is the opponent's name and
// the action stays Play. Of Qt's options, -platform takes the following parameter, -style=fusion
// carries its own value and -reverse has none, so g.qtx is the game in all three. Names must match
// whole: -platforms is refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineActions,
    testing::Values(
        ActionCase{"Help", {"--help"}, Action::ShowUsage, {}},
        ActionCase{"ShortHelp", {"-h"}, Action::ShowUsage, {}},
        ActionCase{"Version", {"--version"}, Action::ShowVersion, {}},
        ActionCase{"HelpAfterAnOption", {"--turn-time", "900", "--help"}, Action::ShowUsage, {}},
        ActionCase{
            "HelpAfterTheGameIsAFurtherParameter", {"g.qtx", "--help"}, Action::Play, "g.qtx"},
        ActionCase{"UnknownLongOption", {"--bogus", "g.qtx"}, Action::Refuse, {}},
        ActionCase{"UnknownShortOption", {"-x"}, Action::Refuse, {}},
        ActionCase{"OptionNameAsAValueIsTheValue", {"--opponent", "--help"}, Action::Play, {}},
        ActionCase{
            "QtPlatformWithItsValue", {"-platform", "offscreen", "g.qtx"}, Action::Play, "g.qtx"},
        ActionCase{"QtOptionWithTwoDashes", {"--platform", "xcb"}, Action::Play, {}},
        ActionCase{"QtStyleWithEquals", {"-style=fusion", "g.qtx"}, Action::Play, "g.qtx"},
        ActionCase{"QtFlag", {"-reverse", "g.qtx"}, Action::Play, "g.qtx"},
        ActionCase{"LookalikeOfAQtOption", {"-platforms"}, Action::Refuse, {}},
        ActionCase{"LoneDashIsAFileName", {"-"}, Action::Play, "-"}),
    [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.Name); });

// The usage's lines: the synopsis forms (after "usage: " or its indent) and the option tags
// (the words before the description, which stands two spaces or more away).
struct UsageParts {
    std::vector<std::string> Synopsis;
    std::vector<std::string> Options;
};

// Both loops read the same stream: the first uses up the blank line that ends the synopsis, and
// the second goes on from there.
UsageParts PartsOf(const std::string& usage) {
    UsageParts parts;
    std::istringstream in(usage);
    std::string line;
    // "usage: PROGRAM ...", then each further form indented under it, up to a blank line.
    while (std::getline(in, line) && !line.empty()) {
        // 7 is the length of "usage: ", so the first form starts behind it and an indented form at
        // its first character that is no space.
        const std::size_t at = line.find_first_not_of(' ', line.rfind("usage: ", 0) == 0 ? 7 : 0);
        // A line of spaces only gives an empty entry, since substr(npos) would throw.
        parts.Synopsis.push_back(at == std::string::npos ? "" : line.substr(at));
    }
    // The search for two spaces starts at 2, behind the indent, which would otherwise match
    // itself. For "  -h, --help  Text" it finds 12, and the 10 characters from 2 give "-h,
    // --help". Without a description the count is huge and substr takes the rest of the line.
    // Lines indented deeper do not match and are skipped.
    while (std::getline(in, line))
        if (line.rfind("  -", 0) == 0)
            parts.Options.push_back(line.substr(2, line.find("  ", 2) - 2));
    return parts;
}

TEST(CommandLine, UsageShowsTheManPagesSynopsisAndOptions) {
    const std::filesystem::path page = std::filesystem::path(QUINTRIX_MAN_DIR) / "quintrix.6.in";
    const UsageParts usage = PartsOf(Usage());
    const std::vector<std::string> synopsis = ManPageSynopsis(page, "quintrix");
    // Checked before the comparison, because two empty lists would also be equal.
    ASSERT_EQ(synopsis.size(), 2u) << "one form to play, one for --help and --version";
    // The vectors are compared element by element, so the order of the forms and their exact
    // wording count too.
    EXPECT_EQ(usage.Synopsis, synopsis);
    EXPECT_EQ(usage.Options, ManPageOptionTags(page));
}

// Leaves the number itself open, so a new version needs no change here.
TEST(CommandLine, VersionNamesTheProgramAndItsVersion) {
    EXPECT_EQ(VersionText().rfind("quintrix ", 0), 0u);
    EXPECT_NE(VersionText(), "quintrix 0.0.0\n") << "the build's version is missing";
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
}  // namespace quintrix
