// Start-up time and peak memory of the game, measured on a child process: from exec to the first
// shown window (and leaving again), and over a whole game on the largest board.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

extern char** environ;

namespace quintrix {

namespace {

// Runs the probe and returns what it printed (its peak memory in kB), or -1 on failure.
long RunProbe(bool play) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = STARTUP_PROBE_PATH;
    char* argv[] = {path.data(), const_cast<char*>(play ? "--play" : nullptr), nullptr};
    pid_t pid;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    char buffer[64] = {};
    const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atol(buffer);
}

void PrepareEnvironment() {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static char dir[] = "/tmp/quintrix-bench-XXXXXX";
        if (mkdtemp(dir)) setenv("XDG_RUNTIME_DIR", dir, 1);
    }
    // The probe is the real program, which writes its settings when it closes: never into the
    // user's own configuration.
    static const TempFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.Folders().ConfigHome.c_str(), 1);
    setenv("XDG_DATA_HOME", home.Folders().DataHome.c_str(), 1);
}

// Without --play the probe leaves as soon as its window is up; with it, after a whole game.
void BM_Probe(benchmark::State& state, bool play) {
    PrepareEnvironment();
    long peak = 0;
    for (auto _ : state) {
        peak = RunProbe(play);
        if (peak < 0) state.SkipWithError("the probe failed");
    }
    state.counters["peak_MB"] = peak / 1024.0;
}
BENCHMARK_CAPTURE(BM_Probe, StartupToFirstWindow, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_Probe, PeakMemoryOverAWholeGame, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

}  // namespace quintrix
