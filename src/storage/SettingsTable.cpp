// Reading and writing one row of the settings table, and what the compiler checks of the rows.
#include "storage/SettingsTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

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

// Whether a field of type Value holds every number from `lowest` to `highest`.
template <class Value>
constexpr bool FieldHolds(std::int64_t lowest, std::int64_t highest) {
    return lowest >= std::numeric_limits<Value>::min() &&
           highest <= std::numeric_limits<Value>::max();
}

// The numbers the row's mapping can give: its default is one of them and its field holds them
// all, and a code's fallback is one it keeps.
constexpr bool RowIsSound(const SettingRow& row) {
    std::int64_t lowest = 0, highest = 1;
    switch (row.Mapping) {
        case SettingMapping::Colour:
            highest = std::numeric_limits<std::uint32_t>::max();
            break;
        case SettingMapping::Code:
            // A code is read as 16 bits.
            if (row.Lowest < 0 || row.Highest > std::numeric_limits<std::uint16_t>::max() ||
                row.Fallback < row.Lowest || row.Fallback > row.Highest)
                return false;
            lowest = row.Lowest;
            highest = row.Highest;
            break;
        case SettingMapping::Switch:
            break;
    }
    return row.Default >= lowest && row.Default <= highest &&
           std::visit(
               [&](auto field) {
                   using Value =
                       std::remove_reference_t<decltype(std::declval<Settings&>().*field)>;
                   return FieldHolds<Value>(lowest, highest);
               },
               row.Field);
}

constexpr bool EachRowIsSound() {
    return std::all_of(SettingsTable.begin(), SettingsTable.end(), RowIsSound);
}

static_assert(EachRowIsSound(),
              "a row's default or fallback is not a value it keeps, or its field cannot hold one");

std::int64_t Mapped(const SettingRow& row, std::int32_t value) {
    switch (row.Mapping) {
        case SettingMapping::Colour:
            return static_cast<std::uint32_t>(value);
        case SettingMapping::Code: {
            const auto low16 = static_cast<std::uint16_t>(value);
            return low16 >= row.Lowest && low16 <= row.Highest ? low16 : row.Fallback;
        }
        case SettingMapping::Switch:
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
    const std::int64_t mapped = Mapped(row, value);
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
    // A colour's default above 0x7FFFFFFF becomes the negative number with its 32 bits.
    return static_cast<std::int32_t>(row.Default);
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
