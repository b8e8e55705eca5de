// A program the game starts and talks to over its standard input and output, such as an
// opponent program: the interface the game sees, whatever starts and watches the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quintrix {

// What the process tells, through the event loop, one call at a time.
struct ChildProcessEvents {
    // Bytes it wrote on its standard output, as they came (lines may be cut anywhere).
    std::function<void(std::string_view bytes)> Output;
    // Bytes it wrote on its standard error, once they have gone on to this program's.
    std::function<void(std::string_view bytes)> ErrorOutput;
    // It has ended, or could not be started; `how` says so ("ended with exit status 1").
    std::function<void(const std::string& how)> Ended;
};

class ChildProcess {
public:
    // Ends the process as End does, if that has not been done.
    virtual ~ChildProcess() = default;
    // Writes `bytes` to its standard input.
    virtual void Write(std::string_view bytes) = 0;
    // Closes its standard input and gives it up to EndGraceMs to exit, then kills it and every
    // process it made, whatever group or session they moved to. Returns at once; no event
    // arrives after it.
    virtual void End() = 0;

    static constexpr int EndGraceMs = 700;
};

// How a process ended, as the messages tell it: "ended with exit status 3", and for a process
// killed by signal 11 "ended with exit status 139 (signal 11)", as a shell reports it.
std::string ExitText(bool bySignal, int code);

// A program's text as it may go to a terminal: every control byte (C0, DEL, and the C1 controls
// as UTF-8 writes them) becomes \xHH, and a backslash \\, so a program cannot move the cursor,
// retitle the window or hide what it wrote; everything else stays as it came.
std::string EscapeControlBytes(std::string_view text);

}  // namespace quintrix
