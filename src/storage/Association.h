// Opening saved games from the desktop: a MIME type for them, a desktop entry that starts this
// program with the file, and that entry made the default for the type. All three go in the
// user's own folders, so no administrator is needed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/UserFolders.h"

namespace quintrix {

constexpr std::string_view SavedGameMimeType = "application/x-quintrix-game";
constexpr std::string_view GomocupRecordMimeType = "application/x-gomocup-record";
constexpr std::string_view DesktopEntryName = "org.quintrix.Quintrix.desktop";

// Where the association lives under `folders`.
std::filesystem::path MimePackageFile(const UserFolders& folders);
std::filesystem::path DesktopEntryFile(const UserFolders& folders);
std::filesystem::path MimeAppsListFile(const UserFolders& folders);

// The shared-mime-info package: saved games by the globs *.qtx and *.QTX and the magic "QTX " at
// offset 0, and Gomocup records (text) by *.psq and the magic "Piskvorky" at offset 0.
std::string MimePackageText();

// One argument of a desktop entry's Exec key, quoted so that any path comes back unchanged: the
// quoting rules' backslash before ", `, $ and \, then the string escapes, and % doubled.
std::string QuoteExecArgument(const std::string& argument);

// The desktop entry that opens saved games and Gomocup records with `programPath`.
std::string DesktopEntryText(const std::string& programPath);

// `mimeappsList` with this program's entry as the one default for saved games and for Gomocup
// records; every other line stays as it was.
std::string WithDefaultApplication(std::string_view mimeappsList);

// Writes the three files, each whole or not at all. Nothing on success, else the file that could
// not be written (or, for mimeapps.list, not read).
std::optional<std::filesystem::path> WriteAssociation(const UserFolders& folders,
                                                      const std::string& programPath);

// The desktop's tools that read the new files again, as argument lists.
std::vector<std::vector<std::string>> DesktopUpdateCommands(const UserFolders& folders);

}  // namespace quintrix
