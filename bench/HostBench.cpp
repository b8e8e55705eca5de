// What hosting an opponent program adds to each of its moves, beyond the program's own answer:
// the protocol's state machine alone (a request, the answer's bytes cut into lines, the move),
// and a whole round trip through the Qt event loop and the process layer to a program that
// answers at once, beside the same round trip over a bare pipe. The difference of the last two
// is the host's overhead per move (target: under 1 ms). Last, what a program that floods its
// output costs the game.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ProcessMemory.h"
#include "app/opponent/OpponentProgram.h"
#include "host/EngineHost.h"
#include "host/LineSplitter.h"
#include "platform/qt/window/QtPlatform.h"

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
    OpponentProgram program(ServicesOf(platform), STANDIN_PATH, 5000, events);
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

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop, asleep while nothing happens, until `done` or `ms` pass.
void RunLoop(int ms, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Programs that flood their output, as a shell script in a folder of its own: the game's peak
// memory beyond what it held before (target: a few MiB, whatever the program writes), and the
// processor time the game spends on it (target: well under a second of a flood that the game
// gives up). Mode 0: one endless line for the answer to a move, which times out and is ended
// through the grace; mode 1: lines without end while nothing is asked.
void BM_FloodingProgramGivenUp(benchmark::State& state) {
    const bool idle = state.range(0) == 1;
    std::string folder =
        (std::filesystem::temp_directory_path() / "quintrix-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string script = folder + "/flood";
    std::ofstream(script) << "#!/bin/sh\nwhile read -r line; do case \"$line\" in\n"
                          << "START*) printf 'OK\\r\\n'; "
                          << (idle ? "exec yes MESSAGE ;;\n" : ";;\n")
                          << "BEGIN*) exec cat /dev/zero ;;\nesac; done\n";
    chmod(script.c_str(), 0700);
    QtPlatform platform("Quintrix");
    for (auto _ : state) {
        std::string failed;
        OpponentProgram::Events events;
        events.Failed = [&](const std::string& why) { failed = why; };
        ResetPeakMemory();
        const long before = PeakMemoryKiB();
        const double cpuBefore = CpuSeconds();
        {
            OpponentProgram program(ServicesOf(platform), script, 200, events);
            program.NewGame(15);
            if (!idle) program.RequestMove({});
            RunLoop(5000, [&] { return !failed.empty(); });
        }
        // Through the grace of the program given up.
        RunLoop(ChildProcess::EndGraceMs + 300, [] { return false; });
        state.counters["PeakGrowthMiB"] = static_cast<double>(PeakMemoryKiB() - before) / 1024;
        state.counters["GameCpuSeconds"] = CpuSeconds() - cpuBefore;
        if (failed.empty()) state.SkipWithError("the program was not given up");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FloodingProgramGivenUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace quintrix
