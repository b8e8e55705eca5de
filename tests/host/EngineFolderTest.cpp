// Tests of INFO folder: the program's own folder is told after every START, with the other INFO
// lines, and a path that would break the protocol's lines is never sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/EngineHost.h"

namespace quintrix {

namespace {

// Every line the host sends from a new game on `size` until it has nothing more to say, the
// program taking START at once.
std::vector<std::string> LinesOfStart(EngineHost& host, int size, std::uint32_t& now) {
    std::vector<std::string> sent;
    const auto take = [&](const HostActions& actions) {
        for (const HostAction& a : actions)
            if (a.What == HostAction::Kind::Send) sent.push_back(a.Text);
    };
    take(host.NewGame(size, now));
    take(host.LineReceived("OK", ++now));
    while (const auto wake = host.NextWake()) {
        now = *wake;
        take(host.Tick(now));
    }
    return sent;
}

std::vector<std::string> InfosWith(const std::string& folderLine, int size) {
    std::vector<std::string> lines{"START " + std::to_string(size),
                                   "INFO timeout_turn 5000",
                                   "INFO timeout_match 0",
                                   "INFO max_memory 0",
                                   "INFO game_type 0",
                                   "INFO rule 0"};
    if (!folderLine.empty()) lines.push_back(folderLine);
    lines.push_back("INFO time_left 2147483647");
    return lines;
}

struct FolderCase {
    const char* Name;
    std::string Folder;
    std::string Told;  // the INFO folder line, or empty when none may be sent
};

class EngineFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(EngineFolder, ToldAfterEveryStartBeforeTimeLeft) {
    EngineHost host(5000);
    host.SetDataFolder(GetParam().Folder);
    std::uint32_t now = 100;
    EXPECT_EQ(LinesOfStart(host, 15, now), InfosWith(GetParam().Told, 15));
    // Another size is a new START, and the program hears its folder again.
    now += 1000;
    EXPECT_EQ(LinesOfStart(host, 19, now), InfosWith(GetParam().Told, 19));
}

const FolderCase FolderCases[] = {
    {"PlainPath", "/home/ann/.local/share/Quintrix/engine-data/pbrain-x",
     "INFO folder /home/ann/.local/share/Quintrix/engine-data/pbrain-x"},
    {"BlanksAndUtf8Kept", "/home/Ana M\xC3\xA1ria/data/pbrain-x",
     "INFO folder /home/Ana M\xC3\xA1ria/data/pbrain-x"},
    {"NoFolderNoLine", "", ""},
    {"LineEndInPathNotSent", "/home/x\r\nBEGIN", ""},
    {"ControlByteInPathNotSent", std::string("/home/x\x01y"), ""},
    {"DeleteInPathNotSent", "/home/x\x7fy", ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, EngineFolder, testing::ValuesIn(FolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(EngineFolderRestart, ToldAgainToAProgramStartedAnew) {
    EngineHost host(5000);
    host.SetDataFolder("/data/pbrain-x");
    std::uint32_t now = 100;
    LinesOfStart(host, 15, now);
    // A move under way that the game no longer wants: the program is ended and started anew.
    host.RequestMove({}, now += 100);
    host.NewGame(15, now += 100);
    std::vector<std::string> sent;
    for (const HostAction& a : host.ProgramRestarted(now += 100))
        if (a.What == HostAction::Kind::Send) sent.push_back(a.Text);
    ASSERT_EQ(sent, std::vector<std::string>{"START 15"});
    now += 1;
    sent.clear();
    for (const HostAction& a : host.LineReceived("OK", now))
        if (a.What == HostAction::Kind::Send) sent.push_back(a.Text);
    while (const auto wake = host.NextWake()) {
        now = *wake;
        for (const HostAction& a : host.Tick(now))
            if (a.What == HostAction::Kind::Send) sent.push_back(a.Text);
    }
    const std::vector<std::string> infos = InfosWith("INFO folder /data/pbrain-x", 15);
    EXPECT_EQ(sent, std::vector<std::string>(infos.begin() + 1, infos.end()));
}

}  // namespace

}  // namespace quintrix
