// The codes of the two options kept as small numbers: who moves first and what the Esc key does.
// Their values are the numbers the settings file (and, for who starts, a saved game) stores.
#pragma once

#include <cstdint>

namespace quintrix {

// Who moves first (WhoStarts).
constexpr std::uint8_t HumanStarts = 0;
constexpr std::uint8_t ComputerStarts = 1;
// No command chooses this one, but a settings file may carry it: it is kept as read, and the
// computer does not open under it.
constexpr std::uint8_t StarterNotChosen = 2;

// What the Esc key does in the main window (EscAction).
constexpr std::uint8_t EscExits = 0;
constexpr std::uint8_t EscMinimizes = 1;
constexpr std::uint8_t EscDoesNothing = 2;

}  // namespace quintrix
