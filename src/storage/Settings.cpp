// Reading and writing the settings file.
#include "storage/Settings.h"

#include "storage/AtomicFile.h"
#include "storage/IniFile.h"
#include "storage/OpponentSettings.h"
#include "storage/SettingsTable.h"
#include "storage/ThinkingSettings.h"

namespace quintrix {

Settings::Settings() {
    for (const SettingRow& row : SettingsTable)
        StoreSetting(*this, row, SettingDefault(row));
}

Settings ParseSettings(std::string_view text) {
    const IniFile file = IniFile::Parse(text);
    Settings settings;
    for (const SettingRow& row : SettingsTable)
        ReadSetting(file, row, settings);
    ReadOpponentSettings(file, settings);
    ReadThinkingSettings(file, settings);
    return settings;
}

std::string WriteSettings(std::string_view text, const Settings& settings) {
    IniFile file = IniFile::Parse(text);
    for (const SettingRow& row : SettingsTable) {
        const std::int32_t value = SettingValue(settings, row);
        if (row.OnlyWhenSet && value == SettingDefault(row) &&
            !file.Value(SettingsSection, row.Key))
            continue;
        file.SetValue(SettingsSection, row.Key, std::to_string(value));
    }
    WriteOpponentSettings(file, settings);
    WriteThinkingSettings(file, settings);
    return file.Text();
}

namespace {

// No settings file of this program comes near this; a longer file is not ours to rewrite, and the
// writer makes none.
constexpr std::size_t LongestSettingsFile = 1 << 20;

}  // namespace

Settings LoadSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file, LongestSettingsFile);
    return text ? ParseSettings(*text) : Settings{};
}

std::optional<SettingsWriteError> SaveSettings(const std::filesystem::path& file,
                                               const Settings& settings) {
    // A file that is there but cannot be read whole is not replaced: what else it holds would be
    // lost.
    const std::optional<std::string> old = ReadWholeFile(file, LongestSettingsFile);
    if (!old) return SettingsWriteError{file};
    // The keys added here can take a file the reader accepted past its limit; such a file is not
    // written, since the next start would ignore every setting in it.
    const std::string text = WriteSettings(*old, settings);
    if (text.size() > LongestSettingsFile || !WriteFileAtomically(file, text))
        return SettingsWriteError{file};
    return std::nullopt;
}

}  // namespace quintrix
