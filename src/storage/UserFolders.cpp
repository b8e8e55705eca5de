// The user's folders as the freedesktop base-directory rules name them.
#include "storage/UserFolders.h"

#include <cstdlib>
#include <string>

namespace quintrix {

namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // A relative or empty value is to be ignored, as the rules say.
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/") / underHome;
}

}  // namespace

UserFolders UserFolders::FromEnvironment() {
    return {FolderFromEnvironment("XDG_CONFIG_HOME", ".config"),
            FolderFromEnvironment("XDG_DATA_HOME", ".local/share")};
}

}  // namespace quintrix
