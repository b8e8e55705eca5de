// Reading and writing the settings.
#include "storage/Settings.h"

Settings LoadSettings() {
    return Settings{};
}

void SaveSettings(const Settings&) {}
