// Opening saved games from the desktop: a MIME type for them, a desktop entry that starts this
// program with the file, and that entry made the default for the type. All three go in the
// user's own folders, so no administrator is needed; for a copy installed by a package, whose
// type and entry are already the system's, only the default.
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

// One argument of a desktop entry's Exec key, so that any path comes back unchanged: quoted only
// when it holds one of the characters the desktop-entry rules reserve (with a backslash before ",
// `, $ and \ inside the quotes), then the string escapes, and % doubled.
std::string QuoteExecArgument(const std::string& argument);

// Whether the desktop can start a program by this path from a menu entry: valid UTF-8 with no
// control character, no % (the desktop's launcher looks the program up by the doubled text), no =
// (not allowed in a program's name) and no " (deleted)" at the end (the link to a running program
// whose file has been replaced meanwhile).
bool IsPathForDesktopEntry(const std::string& programPath);

// The packaged menu entry (which opens saved games and Gomocup records) with `programPath` as the
// program in Exec; every other line as packaged.
std::string DesktopEntryText(const std::string& programPath);

// Whether the menu entry the system's data folders give under our name (the first one of them
// that has it) starts `programPath`: the copy installed by a package.
bool SystemEntryStarts(const UserFolders& folders, const std::string& programPath);

// `mimeappsList` with this program's entry as the one default for saved games and for Gomocup
// records; every other line stays as it was.
std::string WithDefaultApplication(std::string_view mimeappsList);

// Makes saved games and Gomocup records open with `programPath`: writes the three files, each whole
// or not at all. For the copy that the system's menu entry already starts, only the default goes in
// mimeapps.list, and an entry of ours in the user's folder, which would hide the packaged one, is
// removed. Nothing on success, else the file that could not be written (or, for mimeapps.list, not
// read); for a path the desktop cannot start, the entry file, before anything is written.
std::optional<std::filesystem::path> WriteAssociation(const UserFolders& folders,
                                                      const std::string& programPath);

// The desktop's tools that read the new files again, as argument lists.
std::vector<std::vector<std::string>> DesktopUpdateCommands(const UserFolders& folders);

}  // namespace quintrix
