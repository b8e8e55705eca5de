// Whole-file reads and writes for the program's own files: a write either replaces the file
// completely or leaves the old one as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quintrix {

// Writes `bytes` to a temporary file beside `target`, flushes it to the disk and renames it over
// `target`, so a crash or a full disk never leaves a half-written file. Missing parent folders
// are created; a symbolic link is followed, so the link stays and its file is replaced. An existing
// target keeps its permissions; one that may not be written is refused, as the owner asked. False
// on any failure, with the old file untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Reads a regular file opened read-only, at most `limit` bytes plus one, so a caller can tell a
// file that is too long without reading all of it. Nothing when it cannot be opened or read.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& file, std::size_t limit);

// The whole of a file: empty when there is no such file; nothing when it is there but cannot be
// read, or is longer than `limit` bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace quintrix
