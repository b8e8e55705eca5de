// Reading and writing the [Thinking] section.
#include "storage/ThinkingSettings.h"

#include <optional>
#include <string>

#include "game/TextToInt.h"
#include "storage/IniFile.h"
#include "storage/Settings.h"

namespace quintrix {

namespace {

// One test covers every way a value can be unusable: the key is missing, its text gives no number,
// or the number lies outside the range, both ends of which count as inside. A Width of 99 gives
// nothing, one of 100 is kept.
std::optional<int> ValueIn(const IniFile& file, std::string_view key, int lowest, int highest) {
    const auto text = file.Value(ThinkingSection, key);
    if (!text) return std::nullopt;
    const auto value = TextToInt(*text);
    if (!value || *value < lowest || *value > highest) return std::nullopt;
    return *value;
}

}  // namespace

void ReadThinkingSettings(const IniFile& file, Settings& settings) {
    const auto left = ValueIn(file, "Left", -MaxThinkingWindowOffset, MaxThinkingWindowOffset);
    const auto top = ValueIn(file, "Top", -MaxThinkingWindowOffset, MaxThinkingWindowOffset);
    const auto width = ValueIn(file, "Width", MinThinkingWindowSide, MaxThinkingWindowSide);
    const auto height = ValueIn(file, "Height", MinThinkingWindowSide, MaxThinkingWindowSide);
    const auto showLine = ValueIn(file, "ShowLine", 0, 1);
    // The four numbers stand or fall together, so one bad value resets the whole place, whatever
    // `settings` held before. ShowLine is no part of the test: missing or out of range it is an
    // empty optional, which never equals 1, and only the check box is off.
    if (left && top && width && height)
        settings.ThinkingWindow = {true, *left, *top, *width, *height, showLine == 1};
    else
        settings.ThinkingWindow = {};
}

void WriteThinkingSettings(IniFile& file, const Settings& settings) {
    const ThinkingWindowSettings& place = settings.ThinkingWindow;
    // Leaving before the first SetValue keeps the section as the file has it.
    if (!place.Placed) return;
    file.SetValue(ThinkingSection, "Left", std::to_string(place.Left));
    file.SetValue(ThinkingSection, "Top", std::to_string(place.Top));
    file.SetValue(ThinkingSection, "Width", std::to_string(place.Width));
    file.SetValue(ThinkingSection, "Height", std::to_string(place.Height));
    file.SetValue(ThinkingSection, "ShowLine", place.ShowLine ? "1" : "0");
}

}  // namespace quintrix
