// Programs the game starts, on QProcess: no shell, a private temporary working folder, a process
// group of their own that dies with this program, output read through the event loop, and an
// end that waits a moment and then kills the whole group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"

namespace quintrix {

// Keeps the processes that were told to end until they have, and kills the groups of those that
// do not within ChildProcess::EndGraceMs. Its destructor waits out the grace of the ones still
// there and kills what is left, so no process outlives the program's normal exit.
class ProcessReaper {
public:
    ProcessReaper();
    ~ProcessReaper();
    ProcessReaper(const ProcessReaper&) = delete;
    ProcessReaper& operator=(const ProcessReaper&) = delete;

    struct Ending;
    void Adopt(std::unique_ptr<Ending> ending);
    // How many processes are still being waited for.
    int Pending() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Starts `arguments`; its events arrive through the event loop. Null only for an empty list; a
// program that cannot be started reports it through events.Ended.
std::unique_ptr<ChildProcess> StartQtChildProcess(const std::vector<std::string>& arguments,
                                                  ChildProcessEvents events, ProcessReaper& reaper);

}  // namespace quintrix
