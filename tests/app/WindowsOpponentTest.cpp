// A Windows program as the opponent, scripted: without Wine on the PATH one clear message says
// what it is and what to install, wherever the program is chosen or started, and the built-in
// player plays; with Wine, the first start for a user waits while Wine builds its prefix, and the
// status line and the Test button say so.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/FormFixture.h"
#include "platform/WindowsProgram.h"

namespace quintrix {

namespace {

// The head of a Windows program: MZ, the offset at 0x3C, and the PE signature there.
std::string WindowsImage() {
    std::string bytes(0x84, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = static_cast<char>(0x80);
    bytes.replace(0x80, 4, std::string("PE\0\0", 4));
    return bytes;
}

const char* const NoWine =
    "is a program for Windows, which runs here only through Wine, and Wine is not installed.\n"
    "Install Debian's package \"wine\" (sudo apt-get install wine) and try again";

// Sets an environment variable for the test's time, and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class WindowsOpponentTest : public FormTest {
public:
    void SetUp() override {
        std::filesystem::create_directories(Folder.Path() / "bin");
        std::ofstream(Program(), std::ios::binary) << WindowsImage();
    }
    std::string Program() const { return (Folder.Path() / "pbrain-win.exe").string(); }
    std::string Bin() const { return (Folder.Path() / "bin").string(); }
    // A `wine` on the test's PATH; it is never run, the scripted platform starts nothing.
    void InstallWine() {
        const auto wine = Folder.Path() / "bin" / "wine";
        std::ofstream(wine) << "#!/bin/sh\nexit 1\n";
        ::chmod(wine.c_str(), 0755);
    }
    void CreateWith(std::vector<std::string> params) {
        Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), Settings{},
                                           std::move(params));
        Form->FormCreate();
        Form->FormShow();
    }
    std::string LastLine() {
        const auto lines = Platform.Children.back()->Lines();
        return lines.empty() ? "" : lines.back();
    }
    static std::string AtGameStart() {
        return std::string("The opponent program \"pbrain-win.exe\" ") + NoWine +
               ".\nThe built-in player takes over for the rest of this game.";
    }

    ScopedEnv Path{"PATH", (Folder.Path() / "bin").string()};
    ScopedEnv Prefix{"WINEPREFIX", (Folder.Path() / "prefix").string()};
};

TEST_F(WindowsOpponentTest, WithoutWineTheCommandLinesProgramGetsOneMessage) {
    CreateWith({"--opponent", Program()});
    Platform.Advance(0);
    EXPECT_TRUE(Platform.Children.empty()) << "nothing is started";
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, AtGameStart());
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Computer");
    // The built-in player plays, and nothing more is said in this game.
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveNumber, 3);
    Platform.Advance(60000);
    EXPECT_EQ(Platform.Messages.size(), 1u);
}

TEST_F(WindowsOpponentTest, WithoutWineEachNewGameSaysItOnce) {
    CreateWith({"--opponent", Program()});
    Platform.Advance(0);
    Form->New1Click();
    Platform.Advance(0);
    ASSERT_EQ(Platform.Messages.size(), 2u);
    EXPECT_EQ(Platform.Messages[1].Text, AtGameStart());
}

TEST_F(WindowsOpponentTest, WithoutWineTestSaysSoAndStartsNothing) {
    CreateWith({});
    std::vector<std::string> reports;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Program(), [&](const std::string& text) { reports.push_back(text); });
        Platform.Advance(0);
    };
    Form->Opponentprogram1Click();
    EXPECT_TRUE(Platform.Children.empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::string("\"pbrain-win.exe\" ") + NoWine + ".");
}

TEST_F(WindowsOpponentTest, WithoutWineOkWarnsAndKeepsTheChoice) {
    CreateWith({});
    Platform.OpponentAnswers.push_back(OpponentContent{true, Program(), "5000"});
    Form->Opponentprogram1Click();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, std::string("The opponent program \"pbrain-win.exe\" ") +
                                             NoWine + ".\nUntil then the built-in player plays.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Warning);
    EXPECT_EQ(Form->Opponent.Program, Program()) << "the choice stands, for when Wine is there";
}

TEST_F(WindowsOpponentTest, WithWineOkSaysNothing) {
    InstallWine();
    CreateWith({});
    Platform.OpponentAnswers.push_back(OpponentContent{true, Program(), "5000"});
    Form->Opponentprogram1Click();
    EXPECT_TRUE(Platform.Messages.empty());
}

// Debian's Wine without wine32 runs no 32-bit program: it ends without a word. Only where this
// machine's Wine is laid out so; elsewhere nothing is known of it.
TEST_F(WindowsOpponentTest, A32BitProgramWithA64BitOnlyWineIsSaidOnce) {
    if (!WineLacks32Bits()) GTEST_SKIP() << "this machine's Wine runs 32-bit programs";
    InstallWine();
    std::string image = WindowsImage() + std::string(2, '\0');
    image[0x84] = 0x4C;
    image[0x85] = 0x01;
    std::ofstream(Program(), std::ios::binary) << image;
    CreateWith({"--opponent", Program()});
    Platform.Advance(0);
    EXPECT_TRUE(Platform.Children.empty()) << "nothing is started";
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "The opponent program \"pbrain-win.exe\" is a 32-bit program for Windows, and the "
              "Wine installed runs only 64-bit ones.\nInstall Debian's package \"wine32\" (sudo "
              "dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install "
              "wine32:i386) and try again.\nThe built-in player takes over for the rest of this "
              "game.");
}

TEST_F(WindowsOpponentTest, ALinuxProgramWithoutWineIsStartedAsBefore) {
    const std::string linux = (Folder.Path() / "pbrain-linux").string();
    std::ofstream(linux, std::ios::binary) << "\x7F"
                                              "ELF";
    CreateWith({"--opponent", linux});
    Platform.Advance(0);
    ASSERT_EQ(Platform.Children.size(), 1u);
    EXPECT_EQ(LastLine(), "START 19");
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(WindowsOpponentTest, FirstStartWaitsForWineAndTheStatusLineSaysSo) {
    InstallWine();
    CreateWith({"--opponent", Program()});
    ASSERT_EQ(Platform.Children.size(), 1u);
    EXPECT_EQ(Platform.Children[0]->Arguments, std::vector<std::string>{Program()});
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Preparing Wine...");
    // Far beyond the usual 30 s, the program still may answer.
    Platform.Advance(120000);
    EXPECT_TRUE(Platform.Messages.empty());
    Platform.Children[0]->Say("OK\r\n");
    EXPECT_EQ(Platform.LabelTexts["Label2"], "pbrain-win.exe");
}

TEST_F(WindowsOpponentTest, FirstStartStillHasADeadline) {
    InstallWine();
    CreateWith({"--opponent", Program()});
    Platform.Advance(WinePrepareTimeoutMs);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "The opponent program \"pbrain-win.exe\" did not answer START within 180 s.\n"
              "The built-in player takes over for the rest of this game.");
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Computer");
}

TEST_F(WindowsOpponentTest, APreparedPrefixHasTheUsualDeadline) {
    InstallWine();
    std::filesystem::create_directories(Folder.Path() / "prefix");
    std::ofstream(Folder.Path() / "prefix" / "system.reg") << "WINE REGISTRY Version 2\n";
    CreateWith({"--opponent", Program()});
    EXPECT_EQ(Platform.LabelTexts["Label2"], "pbrain-win.exe");
    Platform.Advance(EngineHost::StartTimeoutMs);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_NE(Platform.Messages[0].Text.find("did not answer START within 30 s"),
              std::string::npos);
}

TEST_F(WindowsOpponentTest, TestSaysWineIsBeingPreparedThenTheAnswer) {
    InstallWine();
    CreateWith({});
    std::vector<std::string> reports;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Program(), [&](const std::string& text) { reports.push_back(text); });
        ASSERT_EQ(Platform.Children.size(), 1u);
        EXPECT_EQ(LastLine(), "ABOUT");
        // Far beyond the usual 5 s for ABOUT, the answer still counts.
        Platform.Advance(60000);
        Platform.Children[0]->Say("name=\"WinBrain\", version=\"2\"\r\n");
    };
    Form->Opponentprogram1Click();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0],
              "Wine is being prepared for its first start, which can take a minute or two...");
    EXPECT_EQ(reports[1], "WinBrain 2. Trying the board sizes...");
}

}  // namespace

}  // namespace quintrix
