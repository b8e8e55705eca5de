// Tests of the pbrain-quintrix program itself, driven over pipes as a tournament manager
// drives it: whole games, BOARD and TAKEBACK, bad input, and its exit at END and at end of
// input. Every read and wait has a deadline, so a brain that hangs fails instead of blocking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ComputerMove.h"
#include "game/Random.h"
#include "game/WinRule.h"

namespace quintrix {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: a sanitizer build of the brain still answers in milliseconds.
constexpr auto Deadline = 20s;

// The brain as a child process with its standard input and output on pipes.
class BrainProcess {
public:
    explicit BrainProcess(std::vector<std::string> arguments = {}) {
        // A brain that dies must fail the test, not kill it with SIGPIPE on the next write.
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        arguments.insert(arguments.begin(), PBRAIN_PATH);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            execv(PBRAIN_PATH, argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
        fcntl(input_, F_SETFL, O_NONBLOCK);
        if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
    }

    ~BrainProcess() {
        CloseInput();
        if (output_ >= 0) close(output_);
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    // Writes `text` as it is; false when the brain does not take it before the deadline.
    bool Write(std::string_view text) {
        const auto end = Clock::now() + Deadline;
        while (!text.empty()) {
            const ssize_t written = write(input_, text.data(), text.size());
            if (written > 0) {
                text.remove_prefix(static_cast<std::size_t>(written));
                continue;
            }
            if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
            pollfd fd{input_, POLLOUT, 0};
            if (!WaitFor(fd, end)) return false;
        }
        return true;
    }

    bool Send(const std::string& line) { return Write(line + "\n"); }

    // The next line the brain writes, without its line ending; nothing at end of output or
    // when the deadline passes first.
    std::optional<std::string> ReadLine() {
        const auto end = Clock::now() + Deadline;
        for (;;) {
            if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
                std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
            pollfd fd{output_, POLLIN, 0};
            if (!WaitFor(fd, end)) {
                ADD_FAILURE() << "the brain did not answer in time";
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = read(output_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Sends `line` and returns the one line answered.
    std::string Ask(const std::string& line) {
        EXPECT_TRUE(Send(line)) << line;
        return ReadLine().value_or("<no answer>");
    }

    void CloseInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    // The exit status, or nothing when the brain is still running at the deadline or was
    // killed by a signal.
    std::optional<int> WaitForExit() {
        const auto end = Clock::now() + Deadline;
        while (Clock::now() < end) {
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                exited_ = true;
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                return std::nullopt;
            }
            std::this_thread::sleep_for(5ms);
        }
        return std::nullopt;
    }

private:
    static bool WaitFor(pollfd& fd, Clock::time_point end) {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left <= 0ms) return false;
            const int ready = poll(&fd, 1, static_cast<int>(left.count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool exited_ = false;
    std::string buffer_;
};

// The test's own copy of the game, kept the way the engine and the rule read it.
struct Game {
    explicit Game(int size) : GridSize(size) {}

    int GridSize;
    CellGrid Cells;
    MoveArray Moves;
    int MoveNumber = 1;

    // Plays the protocol point "x,y"; fails the test when it is no legal move.
    void Play(const std::string& point) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(point, m, std::regex(R"((\d+),(\d+))"))) << point;
        const int x = std::stoi(m[1]) + 1;
        const int y = std::stoi(m[2]) + 1;
        ASSERT_TRUE(x <= GridSize && y <= GridSize) << point;
        ASSERT_EQ(Cells.at(x, y), EmptyCell) << point << " is taken";
        Cells.at(x, y) = CellOfMove(MoveNumber);
        Moves[MoveNumber] = MakeMoveCode(x, y);
        ++MoveNumber;
    }

    // A five or a full board; a board where no five is possible any more is played on.
    bool Finished() const {
        WinResult result;
        bool noOneCanWin = false;
        return GameOverOnBoard(Cells, GridSize, static_cast<std::uint16_t>(MoveNumber), result,
                               noOneCanWin) &&
               !noOneCanWin;
    }
};

std::string Point(MoveCode code) {
    return std::to_string(MoveX(code) - 1) + "," + std::to_string(MoveY(code) - 1);
}

// Plays one whole game, the test taking the opponent's side with the engine and its own
// generator, until a five or a full board. Returns the number of stones played.
int PlayWholeGame(BrainProcess& brain, int gridSize, bool brainOpens, std::uint64_t seed) {
    ClockSeededRandom random(seed);
    Game game(gridSize);
    EXPECT_EQ(brain.Ask("START " + std::to_string(gridSize)), "OK");
    std::string command = "BEGIN";
    if (!brainOpens) {
        ComputerMove(game.Cells, game.Moves, 1, FirstMoverCell, gridSize, random);
        command = "TURN " + Point(game.Moves[1]);
        ++game.MoveNumber;
    }
    for (;;) {
        const std::string reply = brain.Ask(command);
        if (game.Finished()) {
            // The opponent's move ended the game: the brain must refuse to play on.
            EXPECT_TRUE(reply.starts_with("ERROR ")) << reply;
            break;
        }
        game.Play(reply);
        if (testing::Test::HasFatalFailure() || game.Finished()) break;
        const auto side = CellOfMove(game.MoveNumber);
        ComputerMove(game.Cells, game.Moves, static_cast<std::int16_t>(game.MoveNumber), side,
                     gridSize, random);
        command = "TURN " + Point(game.Moves[game.MoveNumber]);
        ++game.MoveNumber;
    }
    EXPECT_TRUE(game.Finished());
    return game.MoveNumber - 1;
}

TEST(PbrainProcess, PlaysWholeGamesAndExitsAtEnd) {
    BrainProcess brain({"--seed", "11"});
    EXPECT_GE(PlayWholeGame(brain, 10, true, 1), 9);
    EXPECT_GE(PlayWholeGame(brain, 10, false, 2), 9);
    // On the smallest board the games run on past the point where no five is possible.
    for (std::uint64_t seed = 3; seed < 6; ++seed) {
        EXPECT_GE(PlayWholeGame(brain, 5, seed % 2 == 0, seed), 9);
    }
    EXPECT_TRUE(brain.Send("END"));
    EXPECT_EQ(brain.ReadLine(), std::nullopt) << "END answers nothing and closes the output";
    EXPECT_EQ(brain.WaitForExit(), 0);
}

TEST(PbrainProcess, BoardTakebackAndBadInput) {
    BrainProcess brain({"--seed", "5"});
    const std::regex move(R"(\d{1,2},\d{1,2})");
    EXPECT_TRUE(brain.Ask("TURN 1,1").starts_with("ERROR "));
    EXPECT_TRUE(brain.Ask("START 4").starts_with("ERROR "));
    EXPECT_TRUE(brain.Ask("RECTSTART 19,15").starts_with("ERROR "));
    EXPECT_EQ(brain.Ask("start 15\r"), "OK");
    EXPECT_TRUE(brain.Send("INFO timeout_turn 1000"));

    ASSERT_TRUE(brain.Write("BOARD\r\n7,5,2\r\n7,4,1\r\nnonsense\r\n7,6,2\r\nDONE\r\n"));
    EXPECT_TRUE(brain.ReadLine().value_or("").starts_with("ERROR "));
    // The opponent's four on x = 7 is closed at y = 4, so the one block is (7,9).
    ASSERT_TRUE(brain.Write("BOARD\n7,5,2\n7,4,1\n7,6,2\n0,0,1\n7,7,2\n14,14,1\n7,8,2\nDONE\n"));
    EXPECT_EQ(brain.ReadLine(), "7,9");

    EXPECT_TRUE(brain.Ask("TAKEBACK 7,7").starts_with("ERROR ")) << "not the last stone";
    EXPECT_EQ(brain.Ask("TAKEBACK 7,9"), "OK");
    EXPECT_TRUE(brain.Ask("TURN 10,10").starts_with("ERROR ")) << "the brain is to move";
    EXPECT_TRUE(brain.Ask("TURN 15,0").starts_with("ERROR "));
    EXPECT_TRUE(brain.Ask(std::string(100'000, '7')).starts_with("ERROR "));
    EXPECT_TRUE(brain.Ask("PONDER").starts_with("UNKNOWN "));
    EXPECT_TRUE(brain.Ask("ABOUT").starts_with(R"(name="Quintrix", version=")"));
    EXPECT_EQ(brain.Ask("TAKEBACK 7,8"), "OK");
    const std::string again = brain.Ask("  Turn 0,14  ");
    EXPECT_TRUE(std::regex_match(again, move)) << again;

    EXPECT_TRUE(brain.Send("END"));
    EXPECT_EQ(brain.WaitForExit(), 0);
}

TEST(PbrainProcess, EndOfInputExitsCleanly) {
    BrainProcess brain;
    EXPECT_EQ(brain.Ask("START 9"), "OK");
    EXPECT_EQ(brain.Ask("BEGIN"), "4,4");
    // The last line has no line ending; it is still read and answered.
    EXPECT_TRUE(brain.Write("TURN 0,0"));
    brain.CloseInput();
    EXPECT_TRUE(std::regex_match(brain.ReadLine().value_or(""), std::regex(R"(\d,\d)")));
    EXPECT_EQ(brain.ReadLine(), std::nullopt);
    EXPECT_EQ(brain.WaitForExit(), 0);
}

TEST(PbrainProcess, EndOfInputInsideBoardExitsCleanly) {
    BrainProcess brain;
    EXPECT_EQ(brain.Ask("START 9"), "OK");
    EXPECT_TRUE(brain.Write("BOARD\n1,1,2\n"));
    brain.CloseInput();
    EXPECT_EQ(brain.ReadLine(), std::nullopt);
    EXPECT_EQ(brain.WaitForExit(), 0);
}

TEST(PbrainProcess, SameSeedRepeatsTheGame) {
    std::vector<std::string> answers[2];
    for (auto& answer : answers) {
        BrainProcess brain({"--seed", "42"});
        for (const char* line : {"START 19", "BEGIN", "TURN 0,0", "TURN 18,18", "TURN 0,18"}) {
            answer.push_back(brain.Ask(line));
        }
    }
    EXPECT_EQ(answers[0], answers[1]);
}

TEST(PbrainProcess, BadCommandLineIsRefused) {
    BrainProcess brain({"--seed", "x"});
    EXPECT_EQ(brain.WaitForExit(), 2);
}

}  // namespace

}  // namespace quintrix
