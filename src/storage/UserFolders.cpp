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

std::vector<std::filesystem::path> DataDirsFromEnvironment() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    const std::string list = value && *value ? value : "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        auto end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::filesystem::path folder = list.substr(start, end - start);
        if (folder.is_absolute()) folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

}  // namespace

UserFolders UserFolders::FromEnvironment() {
    return {FolderFromEnvironment("XDG_CONFIG_HOME", ".config"),
            FolderFromEnvironment("XDG_DATA_HOME", ".local/share"), DataDirsFromEnvironment()};
}

}  // namespace quintrix
