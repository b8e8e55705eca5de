// The console engine's command line: the seed over the whole 64-bit range, --help and
// --version, refusals, and the usage against the manual page.
#include <gtest/gtest.h>

#include <sstream>

#include "pbrain/BrainArguments.h"
#include "support/ManPageText.h"

namespace quintrix {
namespace {

// Checks the command line reader in two tables and its usage text in a third test. One table gives
// single texts to ParseSeed, where an empty optional means refused, so a seed of 0 stays distinct
// from no seed. The other gives whole argument lists to ParseBrainArguments and compares the
// action, the problem text and the seed. The last test takes BrainUsage apart and holds it against
// the manual page's source.
struct SeedCase {
    const char* Name;
    const char* Text;
    std::optional<std::uint64_t> Seed;
};

class BrainSeed : public testing::TestWithParam<SeedCase> {};

TEST_P(BrainSeed, IsReadOrRefused) {
    EXPECT_EQ(ParseSeed(GetParam().Text), GetParam().Seed);
}

// The largest seed is 2^64 - 1; one more would wrap to 0 if overflow went unnoticed. A limit on
// the number of digits cannot replace that check, since the row with leading zeros is longer than
// twenty digits and still means 7.
INSTANTIATE_TEST_SUITE_P(
    BrainArguments, BrainSeed,
    testing::Values(SeedCase{"Zero", "0", 0u}, SeedCase{"Small", "42", 42u},
                    SeedCase{"NineteenDigits", "9999999999999999999", 9999999999999999999u},
                    SeedCase{"TwentyDigits", "12345678901234567890", 12345678901234567890u},
                    SeedCase{"Largest", "18446744073709551615", 18446744073709551615u},
                    SeedCase{"LeadingZeros", "000000000000000000000007", 7u},
                    SeedCase{"OneTooLarge", "18446744073709551616", std::nullopt},
                    SeedCase{"TwentyOneDigits", "100000000000000000000", std::nullopt},
                    SeedCase{"Empty", "", std::nullopt}, SeedCase{"Negative", "-1", std::nullopt},
                    SeedCase{"Plus", "+1", std::nullopt},
                    SeedCase{"LeadingSpace", " 1", std::nullopt},
                    SeedCase{"TrailingLetter", "12x", std::nullopt},
                    SeedCase{"Hexadecimal", "0x10", std::nullopt}),
    [](const testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.Name); });

struct ArgumentsCase {
    const char* Name;
    std::vector<std::string_view> Arguments;
    BrainAction Action;
    std::optional<std::uint64_t> Seed;
};

class BrainCommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(BrainCommandLine, GivesTheAction) {
    const BrainArguments parsed = ParseBrainArguments(GetParam().Arguments);
    EXPECT_EQ(parsed.Action, GetParam().Action);
    // A problem text goes with a refusal and with no other action.
    EXPECT_EQ(parsed.Problem.empty(), GetParam().Action != BrainAction::Refuse) << parsed.Problem;
    // The seed matters for a run alone: HelpAfterASeed reads a 3, yet its row holds no seed.
    if (parsed.Action == BrainAction::Run) {
        EXPECT_EQ(parsed.Seed, GetParam().Seed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BrainArguments, BrainCommandLine,
    testing::Values(
        ArgumentsCase{"Nothing", {}, BrainAction::Run, std::nullopt},
        ArgumentsCase{
            "Seed", {"--seed", "18446744073709551615"}, BrainAction::Run, 18446744073709551615u},
        ArgumentsCase{"LastSeedCounts", {"--seed", "1", "--seed", "2"}, BrainAction::Run, 2u},
        ArgumentsCase{"Help", {"--help"}, BrainAction::ShowUsage, std::nullopt},
        ArgumentsCase{"ShortHelp", {"-h"}, BrainAction::ShowUsage, std::nullopt},
        ArgumentsCase{
            "HelpAfterASeed", {"--seed", "3", "--help"}, BrainAction::ShowUsage, std::nullopt},
        ArgumentsCase{"Version", {"--version"}, BrainAction::ShowVersion, std::nullopt},
        ArgumentsCase{"SeedWithoutNumber", {"--seed"}, BrainAction::Refuse, std::nullopt},
        ArgumentsCase{
            "SeedTooLarge", {"--seed", "18446744073709551616"}, BrainAction::Refuse, std::nullopt},
        ArgumentsCase{"UnknownOption", {"--bogus"}, BrainAction::Refuse, std::nullopt},
        ArgumentsCase{"StrayWord", {"start"}, BrainAction::Refuse, std::nullopt}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.Name); });

TEST(BrainArguments, UsageShowsTheManPagesSynopsisAndOptions) {
    const std::filesystem::path page =
        std::filesystem::path(QUINTRIX_MAN_DIR) / "pbrain-quintrix.6.in";
    std::istringstream in(BrainUsage());
    std::vector<std::string> synopsis, options;
    std::string line;
    // The synopsis ends at the first blank line, which this loop consumes. Cutting each line from
    // the program's name on drops whatever stands before it.
    while (std::getline(in, line) && !line.empty())
        synopsis.push_back(line.substr(line.find("pbrain-quintrix")));
    // An option line starts with two spaces and a dash, and its tag runs to the next double space:
    // "  --abc N  text" gives "--abc N".
    while (std::getline(in, line))
        if (line.rfind("  -", 0) == 0) options.push_back(line.substr(2, line.find("  ", 2) - 2));
    // Comparing vectors makes the order count as well as the wording.
    EXPECT_EQ(synopsis, ManPageSynopsis(page, "pbrain-quintrix"));
    EXPECT_EQ(options, ManPageOptionTags(page));
}

}  // namespace
}  // namespace quintrix
