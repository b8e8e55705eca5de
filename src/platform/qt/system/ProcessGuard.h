// The start of a program under its guard, on the child's side of the fork: the guard is a child
// subreaper between the game and the program, which ends every process the program made,
// whatever group or session it moved to, when the program ends, when the game asks (SIGTERM),
// or when the game is gone, which a lifeline pipe tells however it ended.
#pragma once

#include <string>
#include <vector>

namespace quintrix {

// Everything the child needs, made before the fork: after it, the child may not allocate.
struct StartPlan {
    std::string Path;
    std::vector<std::string> Arguments;
    std::vector<char*> Argv;
    // The program's environment when it is not this program's own; Envp points into it.
    std::vector<std::string> Environment;
    std::vector<char*> Envp;
    std::string Folder;
    int Input = -1;
    int Output = -1;
    int Errors = -1;
    int StartError = -1;
    int Lifeline = -1;
};

// Runs in the child just forked from this program. It becomes the guard and forks the program,
// which execs; the guard never returns. On a start that fails, the errno goes to StartError.
[[noreturn]] void RunGuardedChild(const StartPlan& plan);

}  // namespace quintrix
