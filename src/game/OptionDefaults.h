// The options' values that more than the settings file needs: each written once here and used by
// its name by the settings table (storage/SettingsTable.h), the board's colours, the game record
// and the main window alike. A default only the settings file needs is written in its row.
#pragma once

#include <cstdint>

#include "game/Board.h"
#include "game/OptionCodes.h"

namespace quintrix {

// Colours as 0x00BBGGRR, red in the lowest byte.
constexpr std::uint32_t DefaultWhiteColor = 0x00FFFFFF;     // white
constexpr std::uint32_t DefaultBlackColor = 0x00000000;     // black
constexpr std::uint32_t DefaultGridColor = 0x00000000;      // black
constexpr std::uint32_t DefaultBoardColor = 0x00008080;     // olive: red 128, green 128, blue 0
constexpr std::uint32_t DefaultWinMarksColor = 0x000000FF;  // red

// The grid sizes the Grid size menu offers by name; any other from MinGridSize to MaxGridSize is
// its "Custom" one.
constexpr std::uint16_t SmallestGridSize = MinGridSize;
constexpr std::uint16_t MediumGridSize = 13;
constexpr std::uint16_t OriginalGridSize = 19;
constexpr std::uint16_t LargestGridSize = MaxGridSize;

constexpr std::uint8_t DefaultWhoStarts = HumanStarts;
constexpr bool DefaultMarkLastStone = true;
constexpr std::uint8_t DefaultEscAction = EscMinimizes;
constexpr std::uint16_t DefaultGridSize = OriginalGridSize;

// The opponent program's time per move, in milliseconds.
constexpr std::uint32_t DefaultTurnTime = 5000;

}  // namespace quintrix
