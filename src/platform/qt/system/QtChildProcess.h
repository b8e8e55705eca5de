// Programs the game starts, on QProcess: no shell, a private temporary working folder, output
// read on pipes of our own in bounded pieces, and a guard process between the game and the
// program that ends every process the program made, whatever group or session it moved to,
// when the game ends the program or dies itself.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"

namespace quintrix {

// Keeps the processes that were told to end until they have, and has the guards of those that
// do not within ChildProcess::EndGraceMs end them with everything they made. Its destructor
// waits out the grace of the ones still there and ends what is left, so no process outlives the
// program's normal exit.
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

    // How much a program being ended may still write before its output is closed: enough for
    // a goodbye, not for a flood that would keep the game reading through the grace.
    static constexpr std::size_t EndingOutputLimit = 1024 * 1024;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Starts `arguments`; its events arrive through the event loop. Null only for an empty list; a
// program that cannot be started reports it through events.Ended.
std::unique_ptr<ChildProcess> StartQtChildProcess(const std::vector<std::string>& arguments,
                                                  ChildProcessEvents events, ProcessReaper& reaper);

// The private folders of programs, under `tempFolder`, that belonged to a game that is gone
// (killed, or crashed) are removed: only this user's, and only those no running game holds.
void RemoveFoldersOfEndedGames(const QString& tempFolder);

// The start of the name of every private folder a program gets ("Quintrix-program-").
QString ProgramFolderPrefix();

}  // namespace quintrix
