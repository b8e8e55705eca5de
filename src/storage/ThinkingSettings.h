// Where the window of the opponent's thinking stood, in the settings file: a section of its own,
// [Thinking], with its Left, Top, Width and Height, and ShowLine, its check box.
//
// They are not rows of SettingsTable.h: a place on the screen may be left of or above its
// origin, which no row's mapping keeps, and the section is written only once the window has
// been shown, so that the file of a player who never opened it stays as it was.
#pragma once

#include <string_view>

namespace quintrix {

class IniFile;
struct Settings;

constexpr std::string_view ThinkingSection = "Thinking";

struct ThinkingWindowSettings {
    bool Placed = false;  // the window has been shown, and stood where the rest says
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool ShowLine = false;  // the expected line is drawn on the board
    bool operator==(const ThinkingWindowSettings&) const = default;
};

// The sizes a place may have; one outside them is no place the window had.
constexpr int MinThinkingWindowSide = 100;
constexpr int MaxThinkingWindowSide = 20000;
constexpr int MaxThinkingWindowOffset = 100000;

// Reads the section into `settings`; a missing or bad value leaves the window unplaced.
void ReadThinkingSettings(const IniFile& file, Settings& settings);
// Writes the section once the window has a place.
void WriteThinkingSettings(IniFile& file, const Settings& settings);

}  // namespace quintrix
