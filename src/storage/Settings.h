// The options that survive from one run to the next, and the file that keeps them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/OptionDefaults.h"
#include "storage/OpponentSettings.h"
#include "storage/ThinkingSettings.h"

namespace quintrix {

// A new option of the [Quintrix] section is its field here and its row in SettingsTable.h, which
// gives its default: Settings{} holds every row's default.
struct Settings {
    Settings();
    std::uint32_t WhiteColor{};
    std::uint32_t BlackColor{};
    std::uint32_t GridColor{};
    std::uint32_t BoardColor{};
    std::uint32_t WinMarksColor{};
    std::uint8_t WhoStarts{};  // 0 the human moves first, 1 the computer, 2 kept
    bool MarkLastStone{};
    bool HumanizeStones{};
    bool ComputerDelay{};
    std::uint8_t EscAction{};  // 0 Esc exits, 1 minimizes, 2 does nothing
    std::uint16_t GridSize{};
    bool ShowMoveList{};  // the list of moves beside the board
    // The board's lettering: each stone's move number, and the columns' letters and the rows'
    // numbers around the board.
    bool ShowMoveNumbers{};
    bool ShowCoordinates{};
    // [Opponent]: the program that plays the computer's side, empty for the built-in player,
    // and its time per move in milliseconds.
    std::string OpponentProgram;
    std::uint32_t TurnTime = DefaultTurnTime;
    // The program's path last chosen, kept while the built-in player plays.
    std::string LastOpponentProgram;
    // [Thinking]: where the window of the opponent's thinking stood.
    ThinkingWindowSettings ThinkingWindow;
    bool operator==(const Settings&) const = default;
};

// The section of the settings file that holds the options.
constexpr std::string_view SettingsSection = "Quintrix";

// The settings in the text of a settings file: a missing, empty or unreadable value gives the
// option's default, an out-of-range one its row's fallback (see SettingsTable.h).
Settings ParseSettings(std::string_view text);

// `text`, the current settings file or empty, with the options written into it; every other
// line stays as it was.
std::string WriteSettings(std::string_view text, const Settings& settings);

// Reads the settings file at start-up. A missing or unreadable file gives every default;
// nothing is reported.
Settings LoadSettings(const std::filesystem::path& file);

// A settings file that could not be written.
struct SettingsWriteError {
    std::filesystem::path File;
};

// Writes the settings into `file` when the main window closes, creating its folder, the file
// and the section as needed and keeping everything else the file holds. The file is replaced
// whole or not at all: on an error the old file is as it was. A file that would grow past what
// LoadSettings reads is an error too.
[[nodiscard]] std::optional<SettingsWriteError> SaveSettings(const std::filesystem::path& file,
                                                             const Settings& settings);

}  // namespace quintrix
