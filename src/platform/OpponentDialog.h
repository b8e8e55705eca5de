// What the opponent dialog shows and gives back, and how its Test button asks the program.
#pragma once

#include <functional>
#include <string>

namespace quintrix {

struct OpponentDialogState {
    bool UseProgram = false;  // "Program:" chosen rather than "Built-in player"
    std::string Program;
    std::string TurnTime;  // as typed; the caller checks it
};

// Starts `program`, asks its name and version, and calls `report` later, from the event loop,
// with what it found or why it failed.
using OpponentTester = std::function<void(const std::string& program,
                                          std::function<void(const std::string& text)> report)>;

}  // namespace quintrix
