// Reading and writing the settings.
#include "storage/Settings.h"

namespace quintrix {

Settings LoadSettings(const std::filesystem::path&) {
    return Settings{};
}

void SaveSettings(const std::filesystem::path&, const Settings&) {}

}  // namespace quintrix
