// The folder an opponent program is given for the files it keeps between games (its opening
// book, its learned positions): one of its own under the user's data folder, named after the
// program's file, apart from the folder where engine packages are unpacked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/UserFolders.h"

namespace quintrix {

// The program's file name as one safe folder name: letters, digits, '.', '-' and '_' kept, every
// other byte turned into '_', at most 100 bytes; a name that would be empty, "." or ".." (or
// would hide the folder, leading '.') gets a '_' in front.
std::string EngineFolderName(std::string_view programPath);

// $XDG_DATA_HOME/Quintrix/engine-data/NAME for the program at `programPath`.
std::filesystem::path EngineDataFolder(const UserFolders& folders, std::string_view programPath);

// The program's folder, made when missing; nothing when it cannot be made (a read-only home, a
// file in its place), and the program then goes without one.
std::optional<std::filesystem::path> MakeEngineDataFolder(const UserFolders& folders,
                                                          std::string_view programPath);

}  // namespace quintrix
