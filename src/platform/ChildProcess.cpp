// The words for the ways a process ends.
#include "platform/ChildProcess.h"

namespace quintrix {

std::string ExitText(bool bySignal, int code) {
    if (!bySignal) return "ended with exit status " + std::to_string(code);
    return "ended with exit status " + std::to_string(128 + code) + " (signal " +
           std::to_string(code) + ")";
}

}  // namespace quintrix
