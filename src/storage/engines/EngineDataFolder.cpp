// Naming and making an opponent program's own folder.
#include "storage/engines/EngineDataFolder.h"

#include <system_error>

namespace quintrix {

namespace {

constexpr std::size_t MaxFolderName = 100;

bool Kept(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

}  // namespace

std::string EngineFolderName(std::string_view programPath) {
    // The file name alone: a program given as a folder path ending in '/' names its last folder.
    while (!programPath.empty() && programPath.back() == '/')
        programPath.remove_suffix(1);
    // With the slashes at the end gone, "/opt/pbrain-x/" gives "pbrain-x"; a path of nothing but
    // slashes is empty by now and stays so.
    const auto slash = programPath.rfind('/');
    const std::string_view file =
        slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    std::string name;
    // This goes by bytes, not characters, so a two-byte UTF-8 letter becomes two underscores.
    for (char c : file.substr(0, MaxFolderName))
        name += Kept(c) ? c : '_';
    // Without the underscore, an empty name would make engine-data itself the program's folder,
    // and ".." would name the folder above it; they become "_" and "_..".
    if (name.empty() || name.front() == '.') name = "_" + name;
    return name;
}

std::filesystem::path EngineDataFolder(const UserFolders& folders, std::string_view programPath) {
    return folders.DataHome / "Quintrix" / "engine-data" / EngineFolderName(programPath);
}

std::optional<std::filesystem::path> MakeEngineDataFolder(const UserFolders& folders,
                                                          std::string_view programPath) {
    const std::filesystem::path folder = EngineDataFolder(folders, programPath);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that is there already is no error for create_directories, so later calls for the
    // same program get the same folder back.
    if (error || !std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

}  // namespace quintrix
