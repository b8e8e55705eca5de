// Windows opponent programs through real Wine, played in the real window on the offscreen
// platform: pbrain-quintrix cross-compiled for Windows plays a whole game with an undo and a new
// game, and a Windows stand-in crashes mid-game. Wine runs in a prefix of the test's own, which
// it builds on the first start; every test checks that no process of that prefix outlives the
// window by more than Wine's own few seconds. Skipped when Wine or the cross compiler is missing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/Main.h"
#include "platform/WindowsProgram.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/QtEvents.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "view/Geometry.h"

namespace quintrix {

namespace {

// Wine's first start in a new prefix takes seconds to tens of seconds; a move, a second.
constexpr int FirstStartMs = 180000;
constexpr int ReplyMs = 20000;
// Wine's helpers end a few seconds after its last program: the test allows them this long.
constexpr int WineLingerMs = 10000;

// The processes whose environment names `prefix` as their WINEPREFIX: Wine, its server and
// its helpers, started for this test.
std::vector<pid_t> ProcessesOfPrefix(const std::string& prefix) {
    std::vector<pid_t> found;
    const std::string wanted = "WINEPREFIX=" + prefix;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "environ", std::ios::binary);
        const std::string environment((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        std::size_t from = 0;
        for (std::size_t at; (at = environment.find('\0', from)) != std::string::npos;
             from = at + 1)
            if (environment.compare(from, at - from, wanted) == 0) {
                found.push_back(static_cast<pid_t>(std::stol(name)));
                break;
            }
    }
    return found;
}

class WineOpponent : public testing::Test {
protected:
    // One prefix for the whole suite: the first test pays for building it.
    static void SetUpTestSuite() { suiteFolder_ = new TempFolder; }
    static void TearDownTestSuite() {
        // Whatever a failed test left of Wine goes with its prefix, and only that prefix's.
        if (!ProcessesOfPrefix(Prefix()).empty()) {
            const std::string command = "WINEPREFIX='" + Prefix() + "' wineserver -k";
            (void)std::system(command.c_str());
        }
        delete suiteFolder_;
        suiteFolder_ = nullptr;
    }
    static std::string Prefix() { return (suiteFolder_->Path() / "prefix").string(); }

    void SetUp() override {
        if (FindWine().empty()) GTEST_SKIP() << "Wine is not installed (apt-get install wine)";
        if (!std::filesystem::exists(WINDOWS_PBRAIN_PATH))
            GTEST_SKIP() << "no Windows build: the cross compiler is not installed "
                            "(apt-get install g++-mingw-w64-x86-64-posix)";
        // Wine keeps everything in the test's prefix, home and temporary folder, and makes no
        // menu entries.
        const std::string home = (suiteFolder_->Path() / "home").string();
        std::filesystem::create_directories(home);
        saved_ = {{"WINEPREFIX", Env("WINEPREFIX")},
                  {"HOME", Env("HOME")},
                  {"WINEDLLOVERRIDES", Env("WINEDLLOVERRIDES")},
                  {"XDG_DATA_HOME", Env("XDG_DATA_HOME")},
                  {"XDG_CONFIG_HOME", Env("XDG_CONFIG_HOME")},
                  {"XDG_CACHE_HOME", Env("XDG_CACHE_HOME")},
                  {"TMPDIR", Env("TMPDIR")}};
        ::setenv("WINEPREFIX", Prefix().c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        // Wine's server leaves its folder of sockets in the temporary folder: the suite's own.
        const std::string temp = (suiteFolder_->Path() / "tmp").string();
        std::filesystem::create_directories(temp);
        ::setenv("TMPDIR", temp.c_str(), 1);
        ::setenv("WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree=d;mshtml=d", 1);
        answerer_.callOnTimeout([this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Messages.push_back(box->text().toStdString());
                // The end's question, a new game at once, is answered No: the test starts it.
                QAbstractButton* no = box->button(QMessageBox::No);
                (no ? no : box->button(QMessageBox::Ok))->click();
            }
        });
        answerer_.start(20);
    }
    void TearDown() override {
        answerer_.stop();
        if (platform_) CloseWindow();
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    static std::optional<std::string> Env(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    void Open(const std::string& program) {
        platform_ = std::make_unique<QtPlatform>("Quintrix");
        form_ = std::make_unique<TFormMain>(
            *platform_, random_, folder_.Folders(), Settings{},
            std::vector<std::string>{"--opponent", program, "--turn-time", "1000"});
        platform_->CreateMainWindow(*form_, form_->Menu(), form_->Surface());
        platform_->RunGuarded([this] { form_->FormCreate(); });
        platform_->ShowMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform_->MainWindow()));
        ASSERT_TRUE(RunEventsUntil([this] { return form_->Game.GameRunning; }, 3000));
    }
    std::string Label2() const {
        return platform_->MainWindow()->findChild<QLabel*>("Label2")->text().toStdString();
    }
    // Closes the window, and checks that Wine's processes of the prefix end on their own soon.
    void CloseWindow() {
        form_->Game.GameRunning = false;
        platform_->MainWindow()->close();
        platform_.reset();
        form_.reset();
        QElapsedTimer clock;
        clock.start();
        const bool gone =
            RunEventsUntil([] { return ProcessesOfPrefix(Prefix()).empty(); }, WineLingerMs);
        EXPECT_TRUE(gone) << ProcessesOfPrefix(Prefix()).size()
                          << " processes of the test's Wine prefix still run "
                          << WineLingerMs / 1000 << " s after the window closed";
        std::printf("Wine's processes gone %.1f s after the window closed\n",
                    static_cast<double>(clock.elapsed()) / 1000);
    }

    // The human plays at the first free point of a scan that keeps its stones apart, and the
    // test waits for the program's reply; false when none came.
    bool PlayAndAwaitReply(int ms = ReplyMs) {
        const int before = form_->Game.MoveNumber;
        const int size = form_->Game.GridSize;
        for (int y = 1; y <= size; y += 2)
            for (int x = 1; x <= size; x += 3)
                if (form_->Game.BoardCells.at(x, y) == EmptyCell) {
                    QTest::mouseClick(
                        platform_->Board(), Qt::LeftButton, {},
                        QPoint(RoundPixel(x * form_->StepX()), RoundPixel(y * form_->StepY())));
                    return RunEventsUntil(
                        [&] {
                            return !form_->Game.GameRunning || form_->Game.MoveNumber >= before + 2;
                        },
                        ms);
                }
        return false;
    }

    TempFolder folder_;
    ScriptedRandom random_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<TFormMain> form_;
    std::vector<std::string> Messages;

private:
    static inline TempFolder* suiteFolder_ = nullptr;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    QTimer answerer_;
};

TEST_F(WineOpponent, AWholeGameWithAnUndoAndANewGame) {
    const bool firstStart = WinePrefixIsNew(Prefix());
    QElapsedTimer clock;
    clock.start();
    Open(WINDOWS_PBRAIN_PATH);
    if (firstStart) EXPECT_EQ(Label2(), "Preparing Wine...");
    // The first reply comes once Wine is up, the prefix built on a first start.
    ASSERT_TRUE(PlayAndAwaitReply(FirstStartMs)) << "no first reply";
    EXPECT_EQ(Label2(), "pbrain-quintrix.exe");
    std::printf("Wine's %s start: the first reply after %.1f s\n", firstStart ? "first" : "later",
                static_cast<double>(clock.elapsed()) / 1000);
    ASSERT_TRUE(Messages.empty()) << Messages.front();
    ASSERT_EQ(form_->Game.MoveNumber, 3) << "the program replied, not the built-in player";
    ASSERT_FALSE(ProcessesOfPrefix(Prefix()).empty()) << "the look for Wine's processes sees them";
    // Wine's server, which outlives the program, holds none of the game's pipes.
    int servers = 0;
    for (const pid_t pid : ProcessesOfPrefix(Prefix())) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
        std::string command;
        std::getline(in, command, '\0');
        if (command.find("wineserver") == std::string::npos) continue;
        ++servers;
        for (const int fd : {0, 1, 2}) {
            std::error_code error;
            const auto target = std::filesystem::read_symlink(
                "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
            EXPECT_EQ(target.string(), "/dev/null")
                << "Wine's server holds " << target << " as " << fd;
        }
    }
    EXPECT_EQ(servers, 1) << "one Wine server for the prefix";
    ASSERT_TRUE(PlayAndAwaitReply());
    ASSERT_EQ(form_->Game.MoveNumber, 5);
    form_->Undomove1Click();
    ASSERT_EQ(form_->Game.MoveNumber, 3) << "the undo took the pair back";
    // The game goes on from there to its end, the program told of the undo.
    int moves = 0;
    while (form_->Game.GameRunning && moves++ < 60)
        ASSERT_TRUE(PlayAndAwaitReply()) << "no reply to move " << form_->Game.MoveNumber;
    EXPECT_FALSE(form_->Game.GameRunning) << "the game came to its end";
    // The end's own message is the only one: the program never failed.
    for (const std::string& message : Messages)
        EXPECT_EQ(message.find("opponent program"), std::string::npos) << message;
    Messages.clear();
    form_->New1Click();
    ASSERT_TRUE(PlayAndAwaitReply()) << "no reply in the new game";
    EXPECT_EQ(form_->Game.MoveNumber, 3);
    EXPECT_TRUE(Messages.empty()) << Messages.front();
    CloseWindow();
    platform_.reset();
    // Wine finished its prefix: the next start is a quick one.
    EXPECT_FALSE(WinePrefixIsNew(Prefix())) << "Wine's prefix was left unfinished";
    clock.restart();
    Open(WINDOWS_PBRAIN_PATH);
    ASSERT_TRUE(PlayAndAwaitReply()) << "no first reply on a later start";
    std::printf("Wine's later start: the first reply after %.1f s\n",
                static_cast<double>(clock.elapsed()) / 1000);
    EXPECT_EQ(form_->Game.MoveNumber, 3);
    EXPECT_TRUE(Messages.empty()) << Messages.front();
}

TEST_F(WineOpponent, ACrashMidGameHandsTheGameToTheBuiltInPlayer) {
    const std::string program = (folder_.Path() / "standin-crash.exe").string();
    std::filesystem::copy_file(WINDOWS_STANDIN_CRASH_PATH, program);
    Open(program);
    ASSERT_TRUE(PlayAndAwaitReply(FirstStartMs));
    ASSERT_TRUE(Messages.empty()) << Messages.front();
    // Asked for its second move, it crashes; the built-in player replies instead.
    ASSERT_TRUE(PlayAndAwaitReply());
    EXPECT_EQ(form_->Game.MoveNumber, 5);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(
        Messages[0].rfind("The opponent program \"standin-crash.exe\" ended with exit status", 0),
        0u)
        << Messages[0];
    // The game goes on without it, and nothing of its Wine stays behind meanwhile: not its
    // helpers, nor the server, which held the program's standard streams for it.
    EXPECT_TRUE(RunEventsUntil([] { return ProcessesOfPrefix(Prefix()).empty(); }, WineLingerMs))
        << "Wine's processes outlived the crashed program";
    EXPECT_TRUE(form_->Game.GameRunning);
}

}  // namespace

}  // namespace quintrix
