// Whole-file reads and writes for the program's own files: a write either replaces the file
// completely or leaves the old one as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quintrix {

// What a write does when the folder of its file is missing.
enum class MissingFolders {
    Create,  // the program's own folders (settings, desktop files): made as needed
    Refuse,  // a folder the user named (Save As): it must exist, nothing is created
};

// Writes `bytes` to a temporary file in the folder of `target`, flushes it to the disk and
// renames it over `target`, so a crash or a full disk never leaves a half-written file. The
// temporary file has no name until it is complete where the file system allows (a killed write
// leaves nothing behind); elsewhere it is a hidden file beside the target, and such files of
// earlier writes that were killed are removed by the next write to the same target.
//
// A symbolic link is followed, so the link stays and its file is replaced; a link to a file that
// is not there yet creates that file, in a folder that must exist. An existing target keeps its
// permissions. A file or folder whose mode bits allow nobody to write is refused also when the
// process could write it anyway (as root), as its owner asked. False on any failure, with the old
// file untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         MissingFolders folders = MissingFolders::Create);

// Reads a regular file opened read-only, at most `limit` bytes plus one, so a caller can tell a
// file that is too long without reading all of it. Nothing when it cannot be opened or read.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& file, std::size_t limit);

// The whole of a file: empty when there is no such file; nothing when it is there but cannot be
// read, or is longer than `limit` bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// For tests: makes every write take the named temporary file that file systems without unnamed
// files get, or go back to the usual choice.
void UseNamedTemporaryFiles(bool named);

}  // namespace quintrix
