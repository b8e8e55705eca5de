// Where the program keeps the user's files: the settings and the desktop association. Everything
// that reads or writes them is given these folders, so tests can point them at temporary ones.
#pragma once

#include <filesystem>
#include <vector>

namespace quintrix {

struct UserFolders {
    std::filesystem::path ConfigHome;  // the user's configuration folder ($XDG_CONFIG_HOME)
    std::filesystem::path DataHome;    // the user's data folder ($XDG_DATA_HOME)
    // The system's data folders, in the order they count ($XDG_DATA_DIRS): where installed
    // packages keep their menu entries.
    std::vector<std::filesystem::path> DataDirs;

    // The settings file, qtx.ini, in the program's own folder of the configuration folder.
    std::filesystem::path SettingsFile() const { return ConfigHome / "Quintrix" / "qtx.ini"; }

    // The folders the desktop names: $XDG_CONFIG_HOME and $XDG_DATA_HOME when they hold an
    // absolute path, else ~/.config and ~/.local/share; the absolute folders of $XDG_DATA_DIRS,
    // else /usr/local/share and /usr/share.
    static UserFolders FromEnvironment();
};

}  // namespace quintrix
