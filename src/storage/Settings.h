// The options that survive from one run to the next.
#pragma once

#include <cstdint>
#include <filesystem>

namespace quintrix {

struct Settings {
    std::uint32_t WhiteColor = 0x00FFFFFF;
    std::uint32_t BlackColor = 0x00000000;
    std::uint32_t GridColor = 0x00000000;
    std::uint32_t BoardColor = 0x00008080;
    std::uint32_t WinMarksColor = 0x000000FF;
    std::uint8_t WhoStarts = 0;
    bool MarkLastStone = true;
    bool HumanizeStones = false;
    bool ComputerDelay = false;
    std::uint8_t EscAction = 1;  // 0 Esc exits, 1 minimizes, 2 does nothing
    std::uint16_t GridSize = 19;
    bool operator==(const Settings&) const = default;
};

// Reads the settings from `file` at start-up. For now every option takes its default value.
Settings LoadSettings(const std::filesystem::path& file);

// Writes the settings to `file` when the main window closes. For now nothing is kept.
void SaveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace quintrix
