// The start of a Windows program through Wine, planned before the fork like every start.
#pragma once

#include "platform/qt/system/ProcessGuard.h"

namespace quintrix {

// When `plan` starts a Windows program and Wine is on the PATH, Wine starts it instead: the
// program becomes Wine's argument (no shell between), and Wine's own diagnostics are silenced
// (WINEDEBUG=-all), so that the game's log carries the program's words, not Wine's, and its
// crash debugger is kept out. Any other plan stays as it is.
void PlanWindowsStart(StartPlan& plan);

// Before a plan that PlanWindowsStart made: starts the Wine server of the prefix, unless one
// runs already, as a process outside the program's guard, with none of the game's descriptors.
// The guard ends everything the program made at once; Wine's server, when the program's own
// Wine started it, would be among them, killed before it writes the prefix's registry, so that
// a new prefix would never be finished and every start would be a first one. Started here, it
// ends by itself a few seconds after its last program, as Wine has it.
void StartWineServer(const StartPlan& plan);

}  // namespace quintrix
