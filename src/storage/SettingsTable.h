// The settings file's keys as one table: each row names the key, the field it feeds, its
// default and how a number read from the file becomes the option's value. The reader walks it
// in one order and the writer in another; the main window binds the same fields to its options.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "storage/Settings.h"

namespace quintrix {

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
    std::int32_t Default;  // what a missing value or a text that is no whole number gives
    SettingMapping Mapping;
};

// The rows in the order the file is read.
extern const std::array<SettingRow, 11> SettingsTable;

// The keys in the order they are written: WinMarksColor before BoardColor, the switches last.
extern const std::array<std::string_view, 11> SettingsWriteOrder;

// The row of `key`; `key` must be one of the table's.
const SettingRow& SettingRowOf(std::string_view key);

// Stores `value`, a number read from the file, into the row's field through its mapping.
void StoreSetting(Settings& settings, const SettingRow& row, std::int32_t value);

// The row's field as the file writes it: colours and codes as signed decimal numbers, switches
// as 1 and 0.
std::int32_t SettingValue(const Settings& settings, const SettingRow& row);

}  // namespace quintrix
