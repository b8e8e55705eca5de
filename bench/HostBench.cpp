// What hosting an opponent program adds to each of its moves, beyond the program's own answer:
// the protocol's state machine alone (a request, the answer's bytes cut into lines, the move),
// and a whole round trip through the Qt event loop and the process layer to a program that
// answers at once, beside the same round trip over a bare pipe. The difference of the last two
// is the host's overhead per move (target: under 1 ms).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <string>

#include "app/OpponentProgram.h"
#include "host/EngineHost.h"
#include "host/LineSplitter.h"
#include "platform/qt/QtPlatform.h"

namespace quintrix {

namespace {

// A game of `moves` stones, one request and its answer per iteration; the clock always stands
// past the gap between commands, as it does when a person plays.
void BM_HostStateMachinePerMove(benchmark::State& state) {
    const int moves = static_cast<int>(state.range(0));
    EngineHost host(5000);
    LineSplitter splitter;
    std::uint32_t now = 0;
    host.NewGame(21, now);
    host.LineReceived("OK", now);
    for (int i = 0; i < 6; ++i)
        host.Tick(now += 20);
    HostPosition position;
    for (int k = 0; k < moves; ++k)
        position.push_back(MakeMoveCode(1 + k / 21, 1 + k % 21));
    host.SetPosition(position, now += 20);
    const std::string answer = "20,20\r\n";
    for (auto _ : state) {
        // The program is told the whole position (BOARD) every time: the dearest request.
        HostActions sent = host.RequestMove(position, now += 1000);
        benchmark::DoNotOptimize(sent.data());
        for (const std::string& line : splitter.Feed(answer)) {
            HostActions moved = host.LineReceived(line, now);
            benchmark::DoNotOptimize(moved.data());
        }
        host.SetPosition(position, now += 1000);
        for (int i = 0; i < 3; ++i)
            host.LineReceived("OK", now += 20);
        state.PauseTiming();
        host = EngineHost(5000);
        host.NewGame(21, now);
        host.LineReceived("OK", now);
        for (int i = 0; i < 6; ++i)
            host.Tick(now += 20);
        host.SetPosition(position, now += 20);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HostStateMachinePerMove)->Arg(1)->Arg(100)->Arg(400);

// A move requested through OpponentProgram on the Qt platform and answered by the stand-in
// program, from the request to the move in the window's hands.
void BM_OpponentProgramRoundTrip(benchmark::State& state) {
    QtPlatform platform("Quintrix");
    HostPosition position;
    std::string failed;
    OpponentProgram::Events events;
    events.Moved = [&](int x, int y) { position.push_back(MakeMoveCode(x, y)); };
    events.Failed = [&](const std::string& why) { failed = why; };
    OpponentProgram program(platform, STANDIN_PATH, 5000, events);
    // The human's stones fill the board from the far corner; the stand-in's from the near one.
    auto humanMove = [&] {
        for (int x = 21; x >= 1; --x)
            for (int y = 21; y >= 1; --y) {
                const MoveCode m = MakeMoveCode(x, y);
                if (std::find(position.begin(), position.end(), m) == position.end()) return m;
            }
        return MoveCode{0};
    };
    auto settle = [] {
        // The handshake and its INFO lines go one gap apart.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    };
    program.NewGame(21);
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        if (position.size() > 400) {
            position.clear();
            program.NewGame(21);
            settle();
        }
        // The gap after the last answer passes, as it does while a person thinks.
        QThread::msleep(EngineHost::CommandGapMs + 2);
        QCoreApplication::processEvents();
        position.push_back(humanMove());
        const std::size_t before = position.size();
        state.ResumeTiming();
        program.RequestMove(position);
        QElapsedTimer clock;
        clock.start();
        while (position.size() == before && failed.empty() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
    }
}
BENCHMARK(BM_OpponentProgramRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same program over a bare pipe: write the request, read the answer's line.
void BM_BarePipeRoundTrip(benchmark::State& state) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        execl(STANDIN_PATH, STANDIN_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    auto send = [&](const std::string& line) {
        const std::string bytes = line + "\r\n";
        return write(toChild[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    };
    auto readLine = [&] {
        std::string line;
        char c;
        while (read(fromChild[0], &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    };
    send("START 21");
    readLine();
    int turn = 0;
    for (auto _ : state) {
        if (turn == 200) {
            state.PauseTiming();
            send("RESTART");
            readLine();
            turn = 0;
            state.ResumeTiming();
        }
        send("INFO time_left 2147483647");
        send("TURN " + std::to_string(20 - turn / 21) + "," + std::to_string(20 - turn % 21));
        benchmark::DoNotOptimize(readLine());
        ++turn;
    }
    send("END");
    close(toChild[1]);
    close(fromChild[0]);
    waitpid(pid, nullptr, 0);
}
BENCHMARK(BM_BarePipeRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

}  // namespace quintrix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
