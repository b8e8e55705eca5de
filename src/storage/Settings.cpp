// Reading and writing the settings file.
#include "storage/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "game/TextToInt.h"
#include "storage/IniFile.h"
#include "storage/SettingsTable.h"

namespace quintrix {

Settings ParseSettings(std::string_view text) {
    const IniFile file = IniFile::Parse(text);
    Settings settings;
    for (const SettingRow& row : SettingsTable) {
        std::int32_t value = row.Default;
        if (const auto stored = file.Value(SettingsSection, row.Key))
            value = TextToInt(*stored, true).value_or(row.Default);
        StoreSetting(settings, row, value);
    }
    return settings;
}

std::string WriteSettings(std::string_view text, const Settings& settings) {
    IniFile file = IniFile::Parse(text);
    for (std::string_view key : SettingsWriteOrder)
        file.SetValue(SettingsSection, key,
                      std::to_string(SettingValue(settings, SettingRowOf(key))));
    return file.Text();
}

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The whole of a file's bytes; ENOENT when there is no such file.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        error = LastError();
    else if (!S_ISREG(info.st_mode))
        error = std::make_error_code(std::errc::invalid_argument);
    char buffer[4096];
    while (!error) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) error = LastError();
            continue;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return error;
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// A new file beside `file`, named after it, that no other process has open.
int CreateTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temporary) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file;
        temporary += ".tmp-" + std::to_string(entropy());
        // 0666 lets the user's umask decide, as for any file the program creates.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes `bytes` into a temporary file beside `file`, flushes it to the disk and renames it over
// `file`, so that a full disk or a crash midway leaves the old file untouched.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                            const struct stat* old) {
    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(file, temporary);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (!error && old && ::fchmod(fd, old->st_mode & 07777) != 0) error = LastError();
    if (!error && ::fsync(fd) != 0) error = LastError();
    if (::close(fd) != 0 && !error) error = LastError();
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once the folder is on the disk.
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& file) {
    std::string text;
    if (ReadWholeFile(file, text)) return Settings{};
    return ParseSettings(text);
}

std::error_code SaveSettings(const std::filesystem::path& file, const Settings& settings) {
    std::error_code error;
    // A settings file kept elsewhere through a symbolic link stays a link: the target is
    // replaced, not the link.
    std::filesystem::path target = file;
    std::error_code noLink;
    if (std::filesystem::is_symlink(file, noLink)) {
        target = std::filesystem::weakly_canonical(file, error);
        if (error) return error;
    }
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) return error;

    std::string text;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // A file made read-only is left alone, as a write into it would be refused.
        if (::access(target.c_str(), W_OK) != 0) return LastError();
        // A file that exists but cannot be read is not replaced: its other sections would be
        // lost.
        error = ReadWholeFile(target, text);
        if (error) return error;
    }
    return ReplaceFile(target, WriteSettings(text, settings), exists ? &old : nullptr);
}

}  // namespace quintrix
