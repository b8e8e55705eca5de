// This process's memory as Linux counts it, for the benchmarks that report it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace quintrix {

// The field `name` (such as "VmRSS") of /proc/self/status, in KiB; 0 when it is not there.
inline long ProcessStatusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    const std::string field = name + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    return 0;
}

// The resident memory now.
inline long ResidentKiB() {
    return ProcessStatusKiB("VmRSS");
}

// The peak resident memory since the last ResetPeakMemory (or the start).
inline long PeakMemoryKiB() {
    return ProcessStatusKiB("VmHWM");
}
inline void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace quintrix
