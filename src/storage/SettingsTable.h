// The [Quintrix] section's keys as one table, in the order the writer puts them: each row names
// the key, the field of Settings it feeds and how a number read from the file becomes the field's
// value. A key's default is its field's value in Settings{}. Each row is read on its own, so the
// reader walks the same rows; the main window binds the same fields to its options.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "storage/Settings.h"

namespace quintrix {

class IniFile;

// How a number read from the file becomes the field's value.
enum class SettingMapping {
    Colour,     // the 32-bit number as read
    WhoStarts,  // its low 16 bits: 1 gives 1, 2 gives 2, anything else 0
    EscAction,  // its low 16 bits: 0 gives 0, 2 gives 2, anything else 1
    GridSize,   // its low 16 bits, unsigned: 5 to 21 kept, anything else 5
    Switch,     // non-zero is on
};

using SettingField = std::variant<std::uint32_t Settings::*, std::uint16_t Settings::*,
                                  std::uint8_t Settings::*, bool Settings::*>;

struct SettingRow {
    std::string_view Key;
    SettingField Field;
    SettingMapping Mapping;
};

// A new option is one row here and its field in Settings. WinMarksColor comes before BoardColor
// and the switches last, as the files already written have them.
// clang-format off
inline constexpr auto SettingsTable = std::to_array<SettingRow>({
    {"WhiteColor",     &Settings::WhiteColor,     SettingMapping::Colour},
    {"BlackColor",     &Settings::BlackColor,     SettingMapping::Colour},
    {"GridColor",      &Settings::GridColor,      SettingMapping::Colour},
    {"WinMarksColor",  &Settings::WinMarksColor,  SettingMapping::Colour},
    {"BoardColor",     &Settings::BoardColor,     SettingMapping::Colour},
    {"WhoStarts",      &Settings::WhoStarts,      SettingMapping::WhoStarts},
    {"EscAction",      &Settings::EscAction,      SettingMapping::EscAction},
    {"GridSize",       &Settings::GridSize,       SettingMapping::GridSize},
    {"MarkLastStone",  &Settings::MarkLastStone,  SettingMapping::Switch},
    {"HumanizeStones", &Settings::HumanizeStones, SettingMapping::Switch},
    {"ComputerDelay",  &Settings::ComputerDelay,  SettingMapping::Switch},
});
// clang-format on

// The row of `key`; `key` must be one of the table's.
const SettingRow& SettingRowOf(std::string_view key);

// Stores `value`, a number read from the file, into the row's field through its mapping.
void StoreSetting(Settings& settings, const SettingRow& row, std::int32_t value);

// The row's field as the file writes it: colours and codes as signed decimal numbers, switches
// as 1 and 0.
std::int32_t SettingValue(const Settings& settings, const SettingRow& row);

// What a missing value or a text that is no whole number gives: the field's value in Settings{}.
std::int32_t SettingDefault(const SettingRow& row);

// Reads the row's key from the file's section into its field; no other field is touched.
void ReadSetting(const IniFile& file, const SettingRow& row, Settings& settings);

}  // namespace quintrix
