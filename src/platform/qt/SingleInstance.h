// One running instance per user: the lock the program takes at start-up.
#pragma once

#include <string>

namespace quintrix {

// True when another instance of the program already runs; otherwise this process takes the lock
// for `applicationName` and keeps it until it ends. A lock left by a killed process counts as
// free. When no lock can be made (its folder missing, a file, or not writable) the answer is
// false, with the reason on standard error: the program runs without the guard.
bool PreviousInstanceRunning(const std::string& applicationName);

}  // namespace quintrix
