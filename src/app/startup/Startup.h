// The program's start-up sequence, shared by the game and by the start-up benchmark.
#pragma once

#include <functional>

namespace quintrix {

class QtPlatform;
class TFormMain;

// Runs when the main window has first been shown and its first game is set up; the benchmark
// uses it to measure and leave.
using ShownHook = std::function<void(QtPlatform&, TFormMain&)>;

// The command line first (--help and --version answered without a display), then settings, one
// instance only, the main window and the event loop. Returns the process's exit code: 0, 1 when
// there is no display to open the window on (said on the error output), or BadCommandLineStatus
// for an unknown option.
int RunQuintrix(int argc, char* argv[], const ShownHook& whenShown = {});

}  // namespace quintrix
