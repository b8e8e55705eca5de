// What the game keeps of a started program, from its start until its guard has exited: shared
// by the program's own object and the reaper that takes it over once the program is told to end.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt/system/ChildPipes.h"
#include "platform/qt/system/ProcessExit.h"
#include "platform/qt/system/ProgramFolder.h"
#include "platform/qt/system/QtChildProcess.h"

namespace quintrix {

// A started program: its guard's end, its pipes, and the folder it runs in.
struct ProcessReaper::Ending {
    // Destroyed in reverse order: the folder is removed before its lock is let go.
    std::unique_ptr<FolderLock> Lock;
    std::unique_ptr<QTemporaryDir> Folder;
    InputPipe Input;
    OutputPipe Output;
    OutputPipe Errors;
    // Where the program, when it cannot be exec'd, writes the errno.
    OutputPipe StartError;
    // The guard: the process this program forked, between it and the program itself.
    std::unique_ptr<ProcessExit> Guard;
    QDeadlineTimer Grace;
    // The context of the timers that concern this process.
    QObject Context;
};

}  // namespace quintrix
