// Opponent programs as real processes, through the Qt platform's event loop: small stand-in
// programs that misbehave each in one way, and pbrain-quintrix as a real engine. Every test also
// checks that no process is left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/opponent/OpponentProgram.h"
#include "platform/qt/system/QtChildProcess.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

bool Alive(pid_t pid) {
    return pid > 0 && ::kill(pid, 0) == 0;
}

class OpponentProcess : public testing::Test {
public:
    QtPlatform Platform{"Quintrix"};
    TempFolder Folder;
    // Declared after Platform and Folder, so it is destroyed before the platform whose services it
    // was given and before the folder that holds its program file.
    std::unique_ptr<OpponentProgram> Program;
    // Counted from 1, while the protocol counts from 0: the answer 8,6 arrives here as {9, 7}.
    std::vector<std::pair<int, int>> Moves;
    std::optional<std::string> Failure;
    std::optional<std::string> AboutText;
    std::vector<std::string> Thought;  // what the program told of its thinking

    // The variable must be in the environment before a program is started, since a child gets its
    // copy at that moment.
    void SetUp() override {
        pidsFile_ = (Folder.Path() / "pids").string();
        ::setenv("QUINTRIX_STANDIN_PIDS", pidsFile_.c_str(), 1);
    }
    // Runs before the fixture's members are destroyed, so a Program that the test did not reset
    // still exists here. For an id that is already gone kill merely fails, and its result is not
    // looked at.
    void TearDown() override {
        ::unsetenv("QUINTRIX_STANDIN_PIDS");
        // Whatever a failed test left running goes now.
        for (const pid_t pid : left_)
            if (pid > 0) ::kill(pid, SIGKILL);
    }

    // A link standin-MODE to the stand-in program.
    std::string StandIn(const std::string& mode) {
        // Every mode links to the same executable, so the link's name is all that tells one mode
        // from another. Creating a link that exists throws, so a test can call this once per mode;
        // to start the same one again it passes on Program->Path().
        const auto link = Folder.Path() / ("standin-" + mode);
        std::filesystem::create_symlink(STANDIN_PATH, link);
        return link.string();
    }
    // A hostile stand-in: a shell script written into the test's folder.
    std::string Script(const std::string& name, const std::string& body) {
        const auto path = Folder.Path() / name;
        // The stream is a temporary and closes at the end of this statement. The script is then
        // complete and no longer open for writing, which would keep the system from executing it.
        std::ofstream(path) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
    // The process ids a script wrote to its pids file, once it has written `count`.
    std::vector<pid_t> ScriptPids(std::size_t count) {
        std::vector<pid_t> pids;
        WaitFor(
            [&] {
                // The file may be caught half written, so each round starts over with an empty
                // list and reads it from the beginning.
                pids.clear();
                std::ifstream in(pidsFile_);
                for (pid_t pid; in >> pid;)
                    pids.push_back(pid);
                return pids.size() >= count;
            },
            5000);
        // Noted even when fewer than `count` came in time, so that TearDown can kill those too.
        // The caller must check the size of the result, as running out of time is not reported
        // otherwise.
        left_.insert(left_.end(), pids.begin(), pids.end());
        return pids;
    }
    // The turn time is in milliseconds, and the program gets a second of grace on top: with 200 it
    // is given up after 1.2 s. On a second call the new object is built before the old one is
    // destroyed.
    void Start(const std::string& program, std::uint32_t turnTime = 5000) {
        OpponentProgram::Events events;
        events.Moved = [this](int x, int y) { Moves.emplace_back(x, y); };
        events.Failed = [this](const std::string& why) { Failure = why; };
        events.About = [this](const std::string& text) { AboutText = text; };
        // The line is only a view, so its text is copied into the list here and can be read after
        // the callback has returned.
        events.Thinking = [this](std::string_view line) { Thought.emplace_back(line); };
        Program =
            std::make_unique<OpponentProgram>(ServicesOf(Platform), program, turnTime, events);
    }
    // Runs the event loop until `done` or `ms` pass.
    bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
        // Events are handled between the checks of `done`, which is how the callbacks get to run.
        // It returns as soon as `done` holds, and gives false only if that has not happened when
        // the time is up.
        return QTest::qWaitFor(done, ms);
    }
    // A failure ends the wait as well, so true does not yet mean that a move came, and the tests
    // look at Failure next. The count covers all moves since the test began, not just new ones.
    bool WaitForMove(std::size_t count, int ms = 10000) {
        return WaitFor([&] { return Moves.size() >= count || Failure; }, ms);
    }
    // The stand-in's process id, its own child's, and its working folder.
    struct Pids {
        // An id that was not read stays 0, which Alive takes for a process that is gone.
        pid_t Process = 0;
        pid_t Child = 0;
        std::string Folder;
    };
    Pids ReadPids() {
        // The file has to exist before its size is asked for, since file_size throws on a missing
        // file. The second wait covers the moment between its creation and the first write.
        WaitFor([&] { return std::filesystem::exists(pidsFile_); }, 5000);
        WaitFor([&] { return std::filesystem::file_size(pidsFile_) > 0; }, 5000);
        Pids pids;
        std::ifstream in(pidsFile_);
        in >> pids.Process >> pids.Child >> pids.Folder;
        return pids;
    }
    // Waits until the stand-in has been asked for a move: it thinks from then on.
    bool WaitForMoveRequest() {
        // The word is looked for as a whole line in the same file that holds the ids, read again
        // from the start at each check.
        return WaitFor(
            [&] {
                std::ifstream in(pidsFile_);
                std::string line;
                while (std::getline(in, line))
                    if (line == "asked") return true;
                return false;
            },
            5000);
    }
    // Ends the program and checks that its processes and folder are gone within the grace.
    void EndAndExpectNothingLeft(const Pids& pids) {
        // Destroying the object is what ends the program. The ids must be known by then, and a
        // call such as EndAndExpectNothingLeft(ReadPids()) sees to that, as its argument is
        // evaluated first.
        Program.reset();
        EXPECT_TRUE(WaitFor([&] { return !Alive(pids.Process) && !Alive(pids.Child); }, 3000))
            << "process " << pids.Process << " or its child " << pids.Child << " left behind";
        EXPECT_TRUE(WaitFor([&] { return !std::filesystem::exists(pids.Folder); }, 3000))
            << pids.Folder << " left behind";
    }

    // Holds the program's own moves only; stones of the other side have to be added by the test.
    HostPosition Position() const {
        HostPosition position;
        for (const auto& [x, y] : Moves)
            position.push_back(MakeMoveCode(x, y));
        return position;
    }

    const std::string& PidsFile() const { return pidsFile_; }

private:
    std::string pidsFile_;
    std::vector<pid_t> left_;
};

// A program that leaves two processes behind in sessions of their own, both deaf to SIGTERM:
// one still its child, one whose parent is gone at once. It writes their ids and then its own,
// answers START and ignores END.
constexpr const char* EscapingScript = R"sh(trap '' TERM INT HUP
list="$QUINTRIX_STANDIN_PIDS.part"
setsid sh -c 'trap "" TERM INT HUP; echo $$ >>"$0"; exec sleep 600' "$list" &
setsid sh -c 'trap "" TERM INT HUP; sleep 600 & echo $! >>"$0"' "$list" &
until [ "$(grep -c . "$list" 2>/dev/null)" = 2 ]; do sleep 0.05; done
echo $$ >>"$list"
mv "$list" "$QUINTRIX_STANDIN_PIDS"
while read -r line; do
    case "$line" in START*) printf 'OK\r\n' ;; esac
done
while :; do sleep 1; done
)sh";

TEST_F(OpponentProcess, StandInPlaysAndRunsInAPrivateFolder) {
    Start(StandIn("good"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    EXPECT_EQ(Moves[0], (std::pair{1, 1}));
    const Pids pids = ReadPids();
    EXPECT_NE(pids.Folder, std::filesystem::current_path().string());
    const std::string folders = (QDir::tempPath() + "/" + ProgramFolderPrefix()).toStdString();
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with the prefix.
    EXPECT_EQ(pids.Folder.rfind(folders, 0), 0u) << pids.Folder;
    // A process group bears the id of its leader, so equal numbers mean that the program leads its
    // own group and is not in that of the tests.
    EXPECT_EQ(::getpgid(pids.Process), pids.Process) << "a process group of its own";
    EndAndExpectNothingLeft(pids);
}

TEST_F(OpponentProcess, ProgramKeepsItsFilesInTheFolderItIsTold) {
    const auto folder = Folder.Path() / "data" / "Quintrix" / "engine-data" / "standin-keeper";
    std::filesystem::create_directories(folder);
    Start(StandIn("keeper"));
    // The folder is set before the game begins, so that the program knows it by the time it is
    // asked for a move. The file it keeps there is then read back by name.
    Program->SetDataFolder(folder.string());
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    std::string kept;
    std::ifstream(folder / "standin-kept.txt") >> kept;
    EXPECT_EQ(kept, "kept") << "INFO folder reached the program before its first move";
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, GameAsksTheNameAndStillPlays) {
    Start(PBRAIN_PATH);
    EXPECT_EQ(Program->ShownName(), "pbrain-quintrix") << "its file name until it answers";
    Program->NewGame(15);
    // The name is asked for between the new game and the move request. The move is awaited first
    // and the name after it, so the test does not depend on which answer comes first.
    Program->AskName();
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    ASSERT_TRUE(WaitFor([&] { return AboutText.has_value(); }, 5000));
    EXPECT_EQ(Program->ShownName(), "Quintrix");
    Program.reset();
}

TEST_F(OpponentProcess, RefusedSizeIsReportedInTheProgramsWords) {
    Start(StandIn("only15"));
    Program->NewGame(19);
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    EXPECT_EQ(*Failure, "refused the board size 19x19, saying \"only 15x15 is supported\"");
    const Pids refused = ReadPids();
    // Program has not been reset yet, so the refusal alone must have ended the process.
    EXPECT_TRUE(WaitFor([&] { return !Alive(refused.Process); }, 3000)) << "ended at once";
    // Started afresh on the size it plays, it plays.
    Failure.reset();
    // With the old file left in place, ReadPids would return the ids of the refused process at
    // once. Failure is cleared for a like reason: WaitForMove would stop on it before any move
    // came.
    std::filesystem::remove(PidsFile());
    Start(Program->Path());
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, SlowAnswerArrivesWhileTheLoopRuns) {
    Start(StandIn("slow"), 2000);
    Program->NewGame(15);
    Program->RequestMove({});
    // The timer fires only while the event loop turns. Five ticks at 20 ms are about 100 ms of
    // waiting, which a blocking read of the answer would not have let through.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure);
    EXPECT_GE(ticks, 5) << "the event loop went on while the program thought";
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, SilentProgramTimesOut) {
    Start(StandIn("silent"), 200);
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    // The 200 ms of the turn and one second of grace make 1.2 s.
    EXPECT_EQ(*Failure, "did not answer within 1.2 s");
    EXPECT_TRUE(Moves.empty());
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, AnswerPastTheDeadlineIsRefused) {
    // 2000 ms per move and one second of grace: the answer at 3.1 s is late.
    Start(StandIn("late"), 2000);
    Program->NewGame(15);
    Program->RequestMove({});
    // Either outcome ends the wait, so a late move that was accepted shows up in the checks below
    // and not as a wait that ran out.
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value() || !Moves.empty(); }, 10000));
    EXPECT_EQ(Failure, "did not answer within 3 s");
    EXPECT_TRUE(Moves.empty());
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, WakeUpsAreNeverEarly) {
    // Coarse timers, Qt's default from two seconds on, wake up to 5 % before their time as
    // well as after it; a deadline's wake-up must keep to the millisecond.
    QElapsedTimer clock;
    // Started before the timers are set, so the time measured is never shorter than the delay
    // itself. Each callback holds a copy of the clock with the same starting point. At 5 % a
    // coarse timer of 2010 ms could fire some 100 ms early, which the check would catch.
    clock.start();
    // Shared with the callbacks, which may outlive a failed wait.
    const auto woke = std::make_shared<std::vector<std::pair<std::uint32_t, qint64>>>();
    for (const std::uint32_t ms : {2010u, 2130u, 2270u, 2490u, 2650u, 2830u, 3000u, 3170u})
        Platform.SingleShot(ms, [woke, clock, ms] { woke->emplace_back(ms, clock.elapsed()); });
    ASSERT_TRUE(WaitFor([&] { return woke->size() == 8; }, 10000));
    for (const auto& [ms, at] : *woke)
        EXPECT_GE(at, static_cast<qint64>(ms)) << "the wake-up for " << ms << " ms";
}

TEST_F(OpponentProcess, NewGameWhileThinkingStartsTheProgramAnew) {
    Start(StandIn("silent"));
    Program->NewGame(15);
    Program->RequestMove({});
    const Pids first = ReadPids();
    // Without this the second NewGame could come before the program was asked for a move, and the
    // case of a thinking program would not be tested.
    ASSERT_TRUE(WaitForMoveRequest());
    // Removed before the new program starts, so that the next ReadPids waits for the new ids and
    // does not find the old ones.
    std::filesystem::remove(PidsFile());
    Program->NewGame(15);
    EXPECT_TRUE(WaitFor([&] { return !Alive(first.Process); }, 3000))
        << "the thinking program is ended, not waited for";
    const Pids second = ReadPids();
    EXPECT_NE(second.Process, first.Process);
    Program->About();
    ASSERT_TRUE(WaitFor([&] { return AboutText || Failure; }, 3000));
    EXPECT_FALSE(Failure) << *Failure;
    EXPECT_EQ(AboutText, "name=\"standin-silent\", version=\"1.0\"") << "the new one answers";
    EndAndExpectNothingLeft(second);
}

TEST_F(OpponentProcess, CrashIsReportedWithItsExitStatus) {
    Start(StandIn("crash"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    // By the shell's convention a death by signal is reported as 128 plus its number: 128 + 11 =
    // 139.
    EXPECT_EQ(*Failure, "ended with exit status 139 (signal 11)");
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, FloodOfChatterStillGivesTheMove) {
    Start(StandIn("flood"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    EXPECT_EQ(Moves.size(), 1u);
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, FloodOfChatterIsAllHeardAsThinking) {
    Start(StandIn("flood"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    // There is no further wait here, so all the lines must have been passed on by the time the
    // move is. They are numbered from 0, hence 19999 in the last of 20000.
    ASSERT_EQ(Thought.size(), 20000u);
    EXPECT_EQ(Thought.back(), "MESSAGE still thinking about the next move, line 19999");
    EndAndExpectNothingLeft(ReadPids());
}

// Its reports on its output and on its standard error, as programs print them: both are heard,
// and nothing but MESSAGE and DEBUG of its output.
TEST_F(OpponentProcess, ReportsOnOutputAndStandardErrorAreHeard) {
    Start(Script("reporter", R"sh(while read -r line; do
    case "$line" in
        START*) printf 'OK\r\n' ;;
        BEGIN*) printf 'MESSAGE Speed 1306K | Depth 21-39 | Eval 211\r\n'
                printf 'DEBUG Bestline I7 G9 J7\r\n'
                printf 'eval 119, depth 11, nodes 2668870, speed 930\n' >&2
                printf '8,6\r\n' ;;
        END*) exit 0 ;;
    esac
done
)sh"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    // Standard error is a stream apart from the output, so its line may come after the move and in
    // any order with the others. The test therefore waits for all three and sorts them; capitals
    // sort before small letters, which puts the eval line last.
    ASSERT_TRUE(WaitFor([&] { return Thought.size() >= 3; }, 5000));
    EXPECT_EQ(Moves, (std::vector<std::pair<int, int>>{{9, 7}}));
    std::sort(Thought.begin(), Thought.end());
    EXPECT_EQ(Thought, (std::vector<std::string>{"DEBUG Bestline I7 G9 J7",
                                                 "MESSAGE Speed 1306K | Depth 21-39 | Eval 211",
                                                 "eval 119, depth 11, nodes 2668870, speed 930"}));
    Program.reset();
}

TEST_F(OpponentProcess, GarbageIsNotAMove) {
    Start(StandIn("garbage"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    EXPECT_EQ(*Failure, "answered \"?? zzz\", which is not a move");
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, ProgramThatIgnoresEndIsKilledWithItsChild) {
    Start(StandIn("ignore-end"));
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    const Pids pids = ReadPids();
    // The child has to be running at this point, or its absence later would prove nothing.
    ASSERT_TRUE(Alive(pids.Child));
    QElapsedTimer clock;
    clock.start();
    EndAndExpectNothingLeft(pids);
    // The lower bound, less 50 ms of tolerance, shows that the program was not killed straight
    // away. The upper bound is the 3 s limit within EndAndExpectNothingLeft.
    EXPECT_GE(clock.elapsed(), ChildProcess::EndGraceMs - 50) << "it was given its grace";
}

TEST_F(OpponentProcess, DescendantsInSessionsOfTheirOwnEndWithTheProgram) {
    Start(Script("escaping", EscapingScript));
    Program->NewGame(15);
    // The script fills a file of another name and moves it into place when complete, so all three
    // ids appear at once. The two escaped processes come first, in either order, and the script's
    // own id is last, at pids[2].
    const std::vector<pid_t> pids = ScriptPids(3);
    ASSERT_EQ(pids.size(), 3u);
    for (const pid_t pid : pids)
        ASSERT_TRUE(Alive(pid)) << pid;
    EXPECT_NE(::getsid(pids[0]), ::getsid(pids[2])) << "the first one left the session";
    Program.reset();
    // Gives the ids still running as text, not just a yes or no, so that a failure can name them.
    const auto anyAlive = [&] {
        std::ostringstream alive;
        for (const pid_t pid : pids)
            if (Alive(pid)) alive << pid << " ";
        return alive.str();
    };
    EXPECT_TRUE(WaitFor([&] { return anyAlive().empty(); }, 3000))
        << "left running: " << anyAlive();
}

// Programs that answer START and then flood their output with nothing asked of them.
struct FloodCase {
    const char* Name;
    // A shell command put at the end of the script. Each uses exec, so the flooding program takes
    // over the shell's process and keeps the id the script wrote down.
    const char* Flood;
};

class OpponentFlood : public OpponentProcess, public testing::WithParamInterface<FloodCase> {};

// The id is written before START is read, so it is known however soon the flood is cut off. No
// move is requested, so there is no deadline for an answer that could end the program instead.
TEST_P(OpponentFlood, IsGivenUpAndEnded) {
    Start(Script("flood", std::string("echo $$ >\"$QUINTRIX_STANDIN_PIDS\"\n"
                                      "read -r line\n"
                                      "printf 'OK\\r\\n'\n") +
                              GetParam().Flood + "\n"));
    Program->NewGame(15);
    const std::vector<pid_t> pids = ScriptPids(1);
    ASSERT_EQ(pids.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000)) << "not given up";
    EXPECT_EQ(*Failure, "floods its output");
    EXPECT_TRUE(WaitFor([&] { return !Alive(pids[0]); }, 3000)) << "still running";
}

// The cases differ in what could be counted: whole lines, bytes that never form a line, and lines
// on standard error. All must lead to the same failure.
INSTANTIATE_TEST_SUITE_P(
    Output, OpponentFlood,
    testing::Values(FloodCase{"Lines", "exec yes 'MESSAGE nothing was asked'"},
                    FloodCase{"EndlessLine", "exec cat /dev/zero"},
                    FloodCase{"StandardError", "exec yes 'MESSAGE on standard error' >&2"}),
    [](const testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.Name); });

TEST_F(OpponentProcess, EndlessLineForAnAnswerTimesOut) {
    Start(Script("endless-answer", R"sh(echo $$ >"$QUINTRIX_STANDIN_PIDS"
while read -r line; do
    case "$line" in
        START*) printf 'OK\r\n' ;;
        BEGIN*) exec cat /dev/zero ;;
    esac
done
)sh"),
          200);
    Program->NewGame(15);
    Program->RequestMove({});
    const std::vector<pid_t> pids = ScriptPids(1);
    ASSERT_EQ(pids.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    // The output is the same as in the EndlessLine flood, but here a move is awaited. What ends it
    // is the deadline, 200 ms plus one second of grace.
    EXPECT_EQ(*Failure, "did not answer within 1.2 s");
    EXPECT_TRUE(WaitFor([&] { return !Alive(pids[0]); }, 3000)) << "still running";
}

TEST_F(OpponentProcess, ProgramThatFloodsOnceToldToEndHasItsOutputClosed) {
    // Deaf to SIGTERM and SIGPIPE, it floods from END on, and notes when its writes fail.
    Start(Script("flood-at-end", R"sh(trap '' TERM INT PIPE
echo $$ >"$QUINTRIX_STANDIN_PIDS"
while read -r line; do
    case "$line" in
        START*) printf 'OK\r\n' ;;
        END*) break ;;
    esac
done
while printf 'MESSAGE goodbye, and goodbye again, and once more goodbye\r\n'; do :; done 2>/dev/null
echo closed >"$QUINTRIX_STANDIN_PIDS.closed"
)sh"));
    Program->NewGame(15);
    const std::vector<pid_t> pids = ScriptPids(1);
    ASSERT_EQ(pids.size(), 1u);
    Program.reset();
    EXPECT_TRUE(WaitFor([&] { return !Alive(pids[0]); }, 3000)) << "still running";
    // The script ignores SIGPIPE, so a write to the closed output fails instead of killing it; its
    // loop then stops and it leaves this mark. The name is that of the pids file with .closed
    // added. The check comes after the process has gone, when the mark must have been written.
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "pids.closed"))
        << "its output was read to the end of the grace";
}

// What a program writes that reaches the game's standard error: its own standard error, and its
// chatter on the protocol, each with a terminal's escape sequences in it.
struct StandardErrorCase {
    const char* Name;
    const char* Says;
};

class OpponentStandardError : public OpponentProcess,
                              public testing::WithParamInterface<StandardErrorCase> {};

TEST_P(OpponentStandardError, ControlBytesAreEscaped) {
    const auto log = Folder.Path() / "stderr";
    // Text still in the buffer belongs to the old standard error and has to leave before the
    // descriptor is switched.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Checked before the switch, so a log that cannot be opened leaves standard error as it was.
    // From the switch until it is undone nothing may return early, or the later tests would write
    // to this log; that is why the wait below is not asserted.
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    Start(Script("says", std::string("read -r line\nprintf 'OK\\r\\n'\n") + GetParam().Says +
                             "\nwhile read -r line; do :; done\n"));
    Program->NewGame(15);
    std::string text;
    WaitFor([&] {
        std::ifstream in(log);
        text.assign(std::istreambuf_iterator<char>(in), {});
        // These are the last characters of the message, so once they are in the log the escape
        // sequences before them are too.
        return text.find("2Jred") != std::string::npos;
    });
    Program.reset();
    // Flushed before the old descriptor returns, so that buffered text still lands in the log.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The log line opens with the file name of the script, says, and the control bytes stand in it
    // as readable text: escape as \x1B and bell as \x07.
    EXPECT_EQ(text.rfind("says: ", 0), 0u) << text;
    EXPECT_NE(text.find("\\x1B]0;owned\\x07\\x1B[2Jred"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
}

INSTANTIATE_TEST_SUITE_P(
    Streams, OpponentStandardError,
    testing::Values(
        StandardErrorCase{"StandardError", R"(printf '\033]0;owned\007\033[2Jred\n' >&2)"},
        StandardErrorCase{"Chatter", R"(printf 'MESSAGE \033]0;owned\007\033[2Jred\r\n')"}),
    [](const testing::TestParamInfo<StandardErrorCase>& info) {
        return std::string(info.param.Name);
    });

TEST_F(OpponentProcess, MissingProgramCannotBeStarted) {
    Start((Folder.Path() / "no-such-engine").string());
    Program->NewGame(15);
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000));
    // Only the beginning of the message is fixed; what follows it is not compared.
    EXPECT_EQ(Failure->rfind("could not be started", 0), 0u) << *Failure;
}

TEST_F(OpponentProcess, RelativePathIsTakenFromTheGamesFolder) {
    const auto relative = std::filesystem::relative(StandIn("good"));
    // A path without a slash would be a bare name, to be looked up on PATH. The slash makes sure
    // that this test covers a relative path, which must be resolved from the game's folder
    // although the program runs in a private one.
    ASSERT_EQ(relative.string().find('/') == std::string::npos, false) << relative;
    Start(relative.string());
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, BareNameIsLookedUpOnThePath) {
    StandIn("good");
    const std::string path = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (Folder.Path().string() + ":" + path).c_str(), 1);
    // PATH is put back right after this, before any game begins, so the name has to be resolved by
    // the time Start returns.
    Start("standin-good");
    ::setenv("PATH", path.c_str(), 1);
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Failure) << *Failure;
    EndAndExpectNothingLeft(ReadPids());
}

TEST_F(OpponentProcess, AboutNamesTheProgram) {
    Start(StandIn("good"));
    // No game has been started: the program must answer this without a board.
    Program->About();
    ASSERT_TRUE(WaitFor([&] { return AboutText || Failure; }, 5000));
    EXPECT_EQ(AboutText, "name=\"standin-good\", version=\"1.0\"");
}

// Programs that do not speak the protocol, as they are.
struct NoProtocolCase {
    const char* Name;
    std::string Program;  // a path, or the text of a shell script
    std::string Why;
};

class NoProtocol : public OpponentProcess, public testing::WithParamInterface<NoProtocolCase> {
public:
    std::string ProgramPath() {
        const std::string& program = GetParam().Program;
        // Text that begins with #! is a script and is written to a file first; anything else is
        // already a path.
        if (program.rfind("#!", 0) != 0) return program;
        const auto script = Folder.Path() / "engine.sh";
        std::ofstream(script) << program;
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }
};

TEST_P(NoProtocol, FailsAtStartAtOnceQuotingIt) {
    Start(ProgramPath());
    Program->NewGame(15);
    ASSERT_TRUE(WaitFor([&] { return Failure.has_value(); }, 5000))
        << "not the 30 s that silence is given";
    EXPECT_EQ(*Failure, GetParam().Why);
}

// cat returns what it is sent, so its answer is the START line itself with the size 15. The script
// goes on reading after its usage line, so it fails for what it said and not for having exited.
INSTANTIATE_TEST_SUITE_P(
    Programs, NoProtocol,
    testing::Values(NoProtocolCase{"Cat", "/bin/cat", "answered START with \"START 15\""},
                    NoProtocolCase{"Yes", "/usr/bin/yes", "answered START with \"y\""},
                    NoProtocolCase{"Script",
                                   "#!/bin/sh\necho 'usage: engine FILE'\nexec cat >/dev/null\n",
                                   "answered START with \"usage: engine FILE\""}),
    [](const testing::TestParamInfo<NoProtocolCase>& info) {
        return std::string(info.param.Name);
    });

TEST_F(OpponentProcess, AboutEchoedByCatFails) {
    Start("/bin/cat");
    Program->About();
    ASSERT_TRUE(WaitFor([&] { return AboutText || Failure; }, 5000));
    EXPECT_FALSE(AboutText) << *AboutText;
    // cat echoes the request, and a line without any key="value" field must count as a failure,
    // not as an about text.
    EXPECT_EQ(Failure,
              "answered ABOUT with \"ABOUT\", which is not a list of key=\"value\" fields");
}

TEST_F(OpponentProcess, RealEngineGameWithTakebackAndNewGame) {
    ::unsetenv("QUINTRIX_STANDIN_PIDS");
    Start(PBRAIN_PATH);
    Program->NewGame(15);
    Program->RequestMove({});
    ASSERT_TRUE(WaitForMove(1));
    ASSERT_FALSE(Failure) << *Failure;
    // The human answers next to it; the engine replies.
    HostPosition position = Position();
    // The x always differs from that of the engine's stone, so the point is free: a stone at (1,
    // 1) is answered at (2, 1), one at (8, 8) at (1, 1).
    const MoveCode human = MakeMoveCode(Moves[0].first == 1 ? 2 : 1, 1);
    position.push_back(human);
    Program->RequestMove(position);
    ASSERT_TRUE(WaitFor([&] { return Moves.size() == 2 || Failure; }));
    ASSERT_FALSE(Failure) << *Failure;
    position.push_back(MakeMoveCode(Moves[1].first, Moves[1].second));
    for (const MoveCode m : position)
        EXPECT_GE(m, MakeMoveCode(1, 1));
    // Undo the human's stone and the reply, then play on.
    position.resize(1);
    // Only the engine's first stone is left. The program is told of the shorter position before
    // the next request, which then adds a single stone to it.
    Program->SetPosition(position);
    position.push_back(MakeMoveCode(15, 15));
    Program->RequestMove(position);
    ASSERT_TRUE(WaitFor([&] { return Moves.size() == 3 || Failure; }));
    ASSERT_FALSE(Failure) << *Failure;
    EXPECT_EQ(Program->HasFailed(), false);
    // A new game on another board.
    Program->NewGame(9);
    Program->RequestMove({});
    ASSERT_TRUE(WaitFor([&] { return Moves.size() == 4 || Failure; }));
    ASSERT_FALSE(Failure) << *Failure;
    // Moves still holds the three moves of the first game, so the new one is at index 3.
    // Coordinates count from 1, so 9 is the last one on this board.
    EXPECT_LE(Moves[3].first, 9);
    EXPECT_LE(Moves[3].second, 9);
}

}  // namespace

}  // namespace quintrix
