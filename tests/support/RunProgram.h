// Starting another program of the system with an argument list, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace quintrix {

// Starts arguments[0], looked up on PATH, with the whole list as its arguments, and waits for it
// to end. Its exit status, or -1 when it is not installed or could not be started.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace quintrix
