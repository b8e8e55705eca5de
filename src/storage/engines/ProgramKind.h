// What the parts of the engine package reader share about the kinds of programs: how good each
// is for this machine, and how a message names it.
#pragma once

#include <string>

#include "storage/engines/EnginePackage.h"

namespace quintrix::package {

// How good a program of `kind` is to start here: 0 when it cannot run, higher when better.
int Rank(ProgramKind kind);
// The kind as a message names it ("a 32-bit Windows program").
std::string KindText(ProgramKind kind);

}  // namespace quintrix::package
