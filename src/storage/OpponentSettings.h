// The opponent program's options in the settings file: a section of their own, [Opponent], with
// the program's path (empty: the built-in player), the time it gets per move, and, while the
// built-in player plays, the program's path last chosen (LastProgram).
//
// They are not rows of SettingsTable.h: the path is text, not a number; the time is read as the
// command line reads it, without the section's "0x" form, and a value out of its range gives the
// default, not a mapping; and the section is written as a whole or not at all, by a rule on both
// values and on the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/OptionDefaults.h"

namespace quintrix {

class IniFile;
struct Settings;

constexpr std::string_view OpponentSection = "Opponent";
constexpr std::uint32_t MinTurnTime = 100;
constexpr std::uint32_t MaxTurnTime = 600000;

// The time per move in `text`, or nothing when it is not a number of MinTurnTime..MaxTurnTime.
std::optional<std::uint32_t> TurnTimeOf(std::string_view text);

// Reads the section into `settings`; a missing or bad value gives the default.
void ReadOpponentSettings(const IniFile& file, Settings& settings);
// Writes the section, once the player has chosen a program or the file already has it, so that
// the file of a player who never did stays as it was.
void WriteOpponentSettings(IniFile& file, const Settings& settings);

}  // namespace quintrix
