// Tests of asking a program's name for the status line: ABOUT after START, an answer taken
// whenever it comes, and no way of not answering that gives the program up or holds the game up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/EngineHost.h"

namespace quintrix {

namespace {

// Runs steps after a game on 15 x 15 has been started and every INFO sent:
//   name | about | move (the program to move at once, the human having played 7,7)
//   < LINE (the program prints it) | wait MS
// and gives every action of the host from then on as text: "> LINE", "= x,y", "! WHY",
// "~ LOG", "? ABOUT".
std::vector<std::string> HostActionsOf(const std::vector<std::string>& steps) {
    EngineHost host(5000);
    std::uint32_t now = 1000;
    const auto settle = [&](std::uint32_t until) {
        while (const auto wake = host.NextWake()) {
            if (static_cast<std::int32_t>(until - *wake) < 0) break;
            now = std::max(now, *wake);
            host.Tick(now);
        }
        now = until;
    };
    host.NewGame(15, now);
    host.LineReceived("OK", now);
    settle(now + 1000);
    std::vector<std::string> seen;
    const auto take = [&](const HostActions& actions) {
        for (const HostAction& a : actions) {
            switch (a.What) {
                case HostAction::Kind::Send:
                    seen.push_back("> " + a.Text);
                    break;
                case HostAction::Kind::Move:
                    seen.push_back("= " + std::to_string(a.X - 1) + "," + std::to_string(a.Y - 1));
                    break;
                case HostAction::Kind::Failed:
                    seen.push_back("! " + a.Text);
                    break;
                case HostAction::Kind::Log:
                    seen.push_back("~ " + a.Text);
                    break;
                case HostAction::Kind::About:
                    seen.push_back("? " + a.Text);
                    break;
                case HostAction::Kind::RestartProgram:
                    seen.push_back("restart");
                    break;
            }
        }
    };
    for (const std::string& step : steps) {
        if (step == "name") {
            take(host.AskName(now));
        } else if (step == "about") {
            take(host.About(now));
        } else if (step == "move") {
            take(host.RequestMove({MakeMoveCode(8, 8)}, now));
        } else if (step.rfind("< ", 0) == 0) {
            take(host.LineReceived(step.substr(2), now));
        } else if (step.rfind("wait ", 0) == 0) {
            const std::uint32_t until =
                now + static_cast<std::uint32_t>(std::stoul(step.substr(5)));
            while (const auto wake = host.NextWake()) {
                if (static_cast<std::int32_t>(until - *wake) < 0) break;
                now = std::max(now, *wake);
                take(host.Tick(now));
            }
            now = until;
        } else {
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return seen;
}

struct NameCase {
    const char* Name;
    std::vector<std::string> Steps;
    std::vector<std::string> Seen;
};

class AskingTheName : public testing::TestWithParam<NameCase> {};

TEST_P(AskingTheName, HostActsAsScripted) {
    EXPECT_EQ(HostActionsOf(GetParam().Steps), GetParam().Seen);
}

const char* const TimeLeft = "> INFO time_left 2147483647";

// clang-format off
const NameCase NameCases[] = {
    {"Given", {"name", "< name=\"Pela\", version=\"2\""},
        {"> ABOUT", "? name=\"Pela\", version=\"2\""}},
    {"UnknownIsNoFailure", {"name", "< UNKNOWN ABOUT", "wait 20", "move"},
        {"> ABOUT", "~ UNKNOWN ABOUT", "~ (no name: answered ABOUT with \"UNKNOWN ABOUT\")",
         TimeLeft, "> TURN 7,7"}},
    {"ErrorIsNoFailure", {"name", "< ERROR no such command", "wait 20", "move"},
        {"> ABOUT", "~ (no name: answered ABOUT with \"ERROR no such command\")", TimeLeft,
         "> TURN 7,7"}},
    {"OtherFormIsNoFailure", {"name", "< Pela 2", "wait 20", "move"},
        {"> ABOUT",
         "~ (no name: answered ABOUT with \"Pela 2\", which is not a list of key=\"value\" fields)",
         TimeLeft, "> TURN 7,7"}},
    {"SilenceIsNoFailure", {"name", "wait 6000", "move"},
        {"> ABOUT", "~ (no name: did not answer ABOUT within 5 s)", TimeLeft, "> TURN 7,7"}},
    // The player moves while the program has not answered: the move goes out at once, and the
    // answer to ABOUT, when it comes, is its name and not its move.
    {"MoveDoesNotWaitForTheName", {"name", "wait 30", "move", "< name=\"Late\"", "< 8,8"},
        {"> ABOUT", TimeLeft, "> TURN 7,7", "? name=\"Late\"", "= 8,8"}},
    {"LateRefusalIsNotTheMovesAnswer", {"name", "wait 30", "move", "< ERROR what", "< 8,8"},
        {"> ABOUT", TimeLeft, "> TURN 7,7", "~ ERROR what", "= 8,8"}},
    {"AnswerAfterTheTimeIsStillTheName", {"name", "wait 6000", "move", "< name=\"Slow\"",
        "< 8,8"},
        {"> ABOUT", "~ (no name: did not answer ABOUT within 5 s)", TimeLeft, "> TURN 7,7",
         "? name=\"Slow\"", "= 8,8"}},
    // Test's ABOUT is its whole question: it still fails, and a move waits for it.
    {"TestsAboutStillFailsOnUnknown", {"about", "< UNKNOWN ABOUT"},
        {"> ABOUT", "~ UNKNOWN ABOUT", "! answered ABOUT with \"UNKNOWN ABOUT\""}},
    {"TestsAboutHoldsTheMove", {"about", "wait 30", "move"}, {"> ABOUT"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, AskingTheName, testing::ValuesIn(NameCases),
                         [](const testing::TestParamInfo<NameCase>& info) {
                             return std::string(info.param.Name);
                         });

struct ShownCase {
    const char* Name;
    std::string Answer;
    std::optional<std::string> Shown;
};

class AboutNames : public testing::TestWithParam<ShownCase> {};

TEST_P(AboutNames, NameAsTheStatusLineShowsIt) {
    EXPECT_EQ(AboutName(GetParam().Answer), GetParam().Shown);
}

const ShownCase ShownCases[] = {
    {"NameOfMany", "name=\"Rapid\", version=\"1.2\", author=\"A, B\"", "Rapid"},
    {"NameNotFirst", "author=\"A\", name=\"Rapid\"", "Rapid"},
    {"BlanksTrimmed", "name=\"  Rapid 3  \"", "Rapid 3"},
    {"NoName", "version=\"1.0\"", std::nullopt},
    {"EmptyName", "name=\"\"", std::nullopt},
    {"BlankName", "name=\"   \"", std::nullopt},
    {"ControlBytesShownAsQuestionMarks", "name=\"A\x1b[2JB\"", "A?[2JB"},
    {"LongNameCut", "name=\"" + std::string(60, 'n') + "\"", std::string(40, 'n')},
    // 39 letters and a two-byte character across the cut: the character goes whole.
    {"CutKeepsUtf8Whole", "name=\"" + std::string(39, 'n') + "\xC3\xA9xyz\"", std::string(39, 'n')},
};

INSTANTIATE_TEST_SUITE_P(Answers, AboutNames, testing::ValuesIn(ShownCases),
                         [](const testing::TestParamInfo<ShownCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace

}  // namespace quintrix
