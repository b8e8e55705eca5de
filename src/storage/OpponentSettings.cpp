// Reading and writing the [Opponent] section.
#include "storage/OpponentSettings.h"

#include "game/TextToInt.h"
#include "storage/IniFile.h"
#include "storage/Settings.h"

namespace quintrix {

// Moves the opponent program's path and its time per move between an IniFile and Settings. A time
// that is missing, malformed or out of range becomes DefaultTurnTime: 99 gives the default, 100 is
// kept.
std::optional<std::uint32_t> TurnTimeOf(std::string_view text) {
    const auto value = TextToInt(text);
    if (!value || *value < static_cast<std::int32_t>(MinTurnTime) ||
        *value > static_cast<std::int32_t>(MaxTurnTime))
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

void ReadOpponentSettings(const IniFile& file, Settings& settings) {
    settings.OpponentProgram = file.Value(OpponentSection, "Program").value_or("");
    settings.LastOpponentProgram = file.Value(OpponentSection, "LastProgram").value_or("");
    const auto turnTime = file.Value(OpponentSection, "TurnTime");
    settings.TurnTime =
        turnTime ? TurnTimeOf(*turnTime).value_or(DefaultTurnTime) : DefaultTurnTime;
}

void WriteOpponentSettings(IniFile& file, const Settings& settings) {
    const bool chosen = !settings.OpponentProgram.empty() || settings.TurnTime != DefaultTurnTime ||
                        !settings.LastOpponentProgram.empty();
    if (!chosen && !file.Value(OpponentSection, "Program") &&
        !file.Value(OpponentSection, "TurnTime"))
        return;
    file.SetValue(OpponentSection, "Program", settings.OpponentProgram);
    file.SetValue(OpponentSection, "TurnTime", std::to_string(settings.TurnTime));
    // A key of its own, after the two that were there before it: an older copy of the game
    // reads the built-in player from the empty Program and passes over the rest.
    if (!settings.LastOpponentProgram.empty() || file.Value(OpponentSection, "LastProgram"))
        file.SetValue(OpponentSection, "LastProgram", settings.LastOpponentProgram);
}

}  // namespace quintrix
