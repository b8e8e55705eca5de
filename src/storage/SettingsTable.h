// The [Quintrix] section's keys as one table, in the order the writer puts them: each row is all
// the file knows of one option: its key, the field of Settings it feeds, its default, the values
// it keeps and what any other value gives. Each row is read on its own, so the reader walks the
// same rows; the main window binds the same fields to its options.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/Board.h"
#include "game/OptionCodes.h"
#include "game/OptionDefaults.h"
#include "storage/Settings.h"

namespace quintrix {

class IniFile;

// How a number read from the file becomes the field's value.
enum class SettingMapping {
    Colour,  // all its 32 bits, as an unsigned number: every number is a colour
    Code,    // its low 16 bits, unsigned, as the files already written have them: a number from
             // the row's Lowest to its Highest is kept, any other gives its Fallback
    Switch,  // non-zero is on
};

using SettingField = std::variant<std::uint32_t Settings::*, std::uint16_t Settings::*,
                                  std::uint8_t Settings::*, bool Settings::*>;

struct SettingRow {
    std::string_view Key;
    SettingField Field;
    // What a missing value or a text that is no whole number gives, and what Settings{} holds.
    std::int64_t Default;
    SettingMapping Mapping;
    // A code's values kept, and what any other number gives.
    std::int64_t Lowest = 0;
    std::int64_t Highest = 0;
    std::int64_t Fallback = 0;
    // Written only when it differs from the default or the file already holds it, so that a
    // file written with the option at its default is the file written before the option was.
    bool OnlyWhenSet = false;
};

constexpr bool WrittenOnlyWhenSet = true;

// A new option is its field in Settings and one row here, at the end, written only when set.
// WinMarksColor comes before BoardColor and the switches last, as the files already written have
// them. A default that only the file needs is written in its row; one that the game, the board or
// the window needs too is named in game/OptionDefaults.h.
// clang-format off
inline constexpr auto SettingsTable = std::to_array<SettingRow>({
    // key             field                      default                how a number is read
    //                 a code kept from, to                 any other number gives
    {"WhiteColor",     &Settings::WhiteColor,     DefaultWhiteColor,     SettingMapping::Colour},
    {"BlackColor",     &Settings::BlackColor,     DefaultBlackColor,     SettingMapping::Colour},
    {"GridColor",      &Settings::GridColor,      DefaultGridColor,      SettingMapping::Colour},
    {"WinMarksColor",  &Settings::WinMarksColor,  DefaultWinMarksColor,  SettingMapping::Colour},
    {"BoardColor",     &Settings::BoardColor,     DefaultBoardColor,     SettingMapping::Colour},
    {"WhoStarts",      &Settings::WhoStarts,      DefaultWhoStarts,      SettingMapping::Code,
                       HumanStarts, StarterNotChosen,       HumanStarts},
    {"EscAction",      &Settings::EscAction,      DefaultEscAction,      SettingMapping::Code,
                       EscExits,    EscDoesNothing,         EscMinimizes},
    {"GridSize",       &Settings::GridSize,       DefaultGridSize,       SettingMapping::Code,
                       MinGridSize, MaxGridSize,            MinGridSize},
    {"MarkLastStone",  &Settings::MarkLastStone,  DefaultMarkLastStone,  SettingMapping::Switch},
    {"HumanizeStones", &Settings::HumanizeStones, false,                 SettingMapping::Switch},
    {"ComputerDelay",  &Settings::ComputerDelay,  false,                 SettingMapping::Switch},
    {"MoveList",       &Settings::ShowMoveList,   false,                 SettingMapping::Switch,
                       0,           0,                      0,           WrittenOnlyWhenSet},
    {"ShowMoveNumbers", &Settings::ShowMoveNumbers, false,               SettingMapping::Switch,
                       0,           0,                      0,           WrittenOnlyWhenSet},
    {"ShowCoordinates", &Settings::ShowCoordinates, false,               SettingMapping::Switch,
                       0,           0,                      0,           WrittenOnlyWhenSet},
});
// clang-format on

// The row of `key`; `key` must be one of the table's.
const SettingRow& SettingRowOf(std::string_view key);

// Stores `value`, a number read from the file, into the row's field through its mapping.
void StoreSetting(Settings& settings, const SettingRow& row, std::int32_t value);

// The row's field as the file writes it: colours and codes as signed decimal numbers, switches
// as 1 and 0.
std::int32_t SettingValue(const Settings& settings, const SettingRow& row);

// What a missing value or a text that is no whole number gives: the row's default.
std::int32_t SettingDefault(const SettingRow& row);

// Reads the row's key from the file's section into its field; no other field is touched.
void ReadSetting(const IniFile& file, const SettingRow& row, Settings& settings);

}  // namespace quintrix
