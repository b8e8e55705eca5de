// The settings file's mappings, and reading and writing one row.
#include "storage/SettingsTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/Board.h"
#include "game/GameRecord.h"
#include "game/OptionCodes.h"
#include "game/TextToInt.h"
#include "storage/IniFile.h"

namespace quintrix {

namespace {

// Two keys the file takes for one (they differ only in case) would be one line.
constexpr bool EachKeyAndFieldOnce() {
    for (std::size_t i = 0; i < SettingsTable.size(); ++i)
        for (std::size_t j = i + 1; j < SettingsTable.size(); ++j)
            if (SameIniName(SettingsTable[i].Key, SettingsTable[j].Key) ||
                SettingsTable[i].Field == SettingsTable[j].Field)
                return false;
    return true;
}

static_assert(EachKeyAndFieldOnce(), "a key or a field is in the settings table twice");

// The result is 64 bits wide so that a colour above 0x7FFFFFFF stays positive until StoreSetting
// narrows it to the field's type.
std::int64_t Mapped(SettingMapping mapping, std::int32_t value) {
    // Codes and the grid size see only these bits, so 65555 in the file is read as a grid size of
    // 19.
    const auto low16 = static_cast<std::uint16_t>(value);
    switch (mapping) {
        case SettingMapping::Colour:
            return static_cast<std::uint32_t>(value);
        case SettingMapping::WhoStarts:
            return WhoStartsCode(low16);
        case SettingMapping::EscAction:
            return low16 == EscExits || low16 == EscDoesNothing ? low16 : EscMinimizes;
        case SettingMapping::GridSize:
            return low16 >= MinGridSize && low16 <= MaxGridSize ? low16 : MinGridSize;
        case SettingMapping::Switch:
            // Tests the whole number, not its low half: 65536 is on.
            return value != 0;
    }
    return 0;
}

}  // namespace

const SettingRow& SettingRowOf(std::string_view key) {
    // The match is exact in case, unlike the file's own key lookup, so callers must spell the key
    // as the table does.
    const auto row = std::find_if(SettingsTable.begin(), SettingsTable.end(),
                                  [key](const SettingRow& r) { return r.Key == key; });
    if (row == SettingsTable.end()) throw std::logic_error("no setting " + std::string(key));
    return *row;
}

void StoreSetting(Settings& settings, const SettingRow& row, std::int32_t value) {
    const std::int64_t mapped = Mapped(row.Mapping, value);
    // The variant holds a member pointer of one of four types; the visitor is instantiated for
    // each, and `Value` is the type of the field it points to.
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

std::int32_t SettingDefault(const SettingRow& row) {
    return SettingValue(Settings{}, row);
}

void ReadSetting(const IniFile& file, const SettingRow& row, Settings& settings) {
    std::int32_t value = SettingDefault(row);
    // A missing key and a text TextToInt refuses both leave the default in `value`. The `true`
    // admits the "0x" form, which TurnTimeOf does not ask for.
    if (const auto stored = file.Value(SettingsSection, row.Key))
        value = TextToInt(*stored, true).value_or(value);
    // The default passes through the mapping too, so the field is set on every path, whatever it
    // held before.
    StoreSetting(settings, row, value);
}

}  // namespace quintrix
