// The settings file's keys, defaults and mappings.
#include "storage/SettingsTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/Board.h"
#include "game/GameRecord.h"

namespace quintrix {

// clang-format off
const std::array<SettingRow, 11> SettingsTable = {{
    {"WhiteColor",     &Settings::WhiteColor,     static_cast<std::int32_t>(DefaultWhiteColor),    SettingMapping::Colour},
    {"BlackColor",     &Settings::BlackColor,     static_cast<std::int32_t>(DefaultBlackColor),    SettingMapping::Colour},
    {"GridColor",      &Settings::GridColor,      static_cast<std::int32_t>(DefaultGridColor),     SettingMapping::Colour},
    {"BoardColor",     &Settings::BoardColor,     static_cast<std::int32_t>(DefaultBoardColor),    SettingMapping::Colour},
    {"WinMarksColor",  &Settings::WinMarksColor,  static_cast<std::int32_t>(DefaultWinMarksColor), SettingMapping::Colour},
    {"WhoStarts",      &Settings::WhoStarts,      DefaultWhoStarts,                                SettingMapping::WhoStarts},
    {"MarkLastStone",  &Settings::MarkLastStone,  DefaultMarkLastStone,                            SettingMapping::Switch},
    {"HumanizeStones", &Settings::HumanizeStones, DefaultHumanizeStones,                           SettingMapping::Switch},
    {"ComputerDelay",  &Settings::ComputerDelay,  DefaultComputerDelay,                            SettingMapping::Switch},
    {"EscAction",      &Settings::EscAction,      DefaultEscAction,                                SettingMapping::EscAction},
    {"GridSize",       &Settings::GridSize,       DefaultGridSize,                                 SettingMapping::GridSize},
}};
// clang-format on

const std::array<std::string_view, 11> SettingsWriteOrder = {
    "WhiteColor", "BlackColor", "GridColor",     "WinMarksColor",  "BoardColor",   "WhoStarts",
    "EscAction",  "GridSize",   "MarkLastStone", "HumanizeStones", "ComputerDelay"};

const SettingRow& SettingRowOf(std::string_view key) {
    const auto row = std::find_if(SettingsTable.begin(), SettingsTable.end(),
                                  [key](const SettingRow& r) { return r.Key == key; });
    if (row == SettingsTable.end()) throw std::logic_error("no setting " + std::string(key));
    return *row;
}

namespace {

std::int64_t Mapped(SettingMapping mapping, std::int32_t value) {
    const auto low16 = static_cast<std::uint16_t>(value);
    switch (mapping) {
        case SettingMapping::Colour:
            return static_cast<std::uint32_t>(value);
        case SettingMapping::WhoStarts:
            return WhoStartsCode(low16);
        case SettingMapping::EscAction:
            return low16 == 0 || low16 == 2 ? low16 : 1;
        case SettingMapping::GridSize:
            return low16 >= MinGridSize && low16 <= MaxGridSize ? low16 : MinGridSize;
        case SettingMapping::Switch:
            return value != 0;
    }
    return 0;
}

}  // namespace

void StoreSetting(Settings& settings, const SettingRow& row, std::int32_t value) {
    const std::int64_t mapped = Mapped(row.Mapping, value);
    std::visit(
        [&](auto field) {
            using Value = std::remove_reference_t<decltype(settings.*field)>;
            settings.*field = static_cast<Value>(mapped);
        },
        row.Field);
}

std::int32_t SettingValue(const Settings& settings, const SettingRow& row) {
    // A colour above 0x7FFFFFFF is written as the negative number with the same 32 bits.
    return std::visit([&](auto field) { return static_cast<std::int32_t>(settings.*field); },
                      row.Field);
}

}  // namespace quintrix
