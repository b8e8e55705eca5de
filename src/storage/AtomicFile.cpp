// Whole-file reads and writes on the POSIX file calls: temporary file, fsync, rename.
#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

namespace quintrix {

namespace {

namespace fs = std::filesystem;

std::atomic<bool> namedTemporariesOnly{false};

// Links followed before a chain is taken for a loop; the kernel's own limit.
constexpr int MostLinksFollowed = 40;

// The characters that make a temporary name unique, after the target's hidden prefix.
constexpr std::size_t UniqueNameLength = 6;

// The file a write goes to: `path` itself, or the end of its chain of symbolic links, which may
// not exist yet. Nothing for a loop or a link that cannot be read.
std::optional<fs::path> FollowLinks(fs::path path, bool& throughLink) {
    for (int hops = 0; hops <= MostLinksFollowed; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? std::optional<fs::path>(path) : std::nullopt;
        if (!S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
        throughLink = true;
    }
    return std::nullopt;
}

// Whether this process may change `path` as its mode bits say. The kernel's check comes first;
// root passes it whatever the mode, so for root a file or folder without any write bit counts as
// read-only too, as its owner meant it.
bool MayWrite(const fs::path& path, const struct stat& info, int how) {
    if (::access(path.c_str(), how) != 0) return false;
    return ::geteuid() != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool IsOurTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + UniqueNameLength || !name.starts_with(prefix)) return false;
    for (char c : name.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the named temporary files that writes to this target left when they were killed. A
// write holds a lock on its temporary file until it is renamed or removed, so a file whose lock
// can be taken belongs to a write that has ended.
void RemoveStaleTemporaries(const fs::path& folder, std::string_view prefix) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path path = it->path();
        if (!IsOurTemporaryName(path.filename().string(), prefix)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        struct stat now {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &now) == 0 &&
            now.st_dev == info.st_dev && now.st_ino == info.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

std::string UniqueName(std::string_view prefix) {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string name(prefix);
    for (std::size_t i = 0; i < UniqueNameLength; ++i)
        name += Letters[pick(random)];
    return name;
}

// The temporary file of one write, locked while it lives. It is removed unless it was renamed
// over the target; the name goes before the lock, so no other write takes it for a stale one.
class TemporaryFile {
public:
    TemporaryFile(fs::path folder, std::string prefix)
        : folder_(std::move(folder)), prefix_(std::move(prefix)) {}
    ~TemporaryFile() {
        if (!name_.empty() && !renamed_) ::unlink(name_.c_str());
        if (fd_ >= 0) ::close(fd_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // A file without a name; false where the file system has none.
    bool OpenUnnamed(mode_t mode) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        return fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    // A hidden file beside the target.
    bool OpenNamed() {
        std::string pattern = (folder_ / prefix_).string() + "XXXXXX";
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) return false;
        name_ = std::move(pattern);
        return ::flock(fd_, LOCK_EX) == 0;
    }
    int Fd() const { return fd_; }
    // Gives a complete unnamed file its hidden name, which the rename then takes over; a named
    // file has one already.
    bool Name() {
        if (!name_.empty()) return true;
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = (folder_ / UniqueName(prefix_)).string();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    bool RenameOver(const fs::path& target) {
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    fs::path folder_;
    std::string prefix_;
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

mode_t NewFileMode() {
    // The mode a plain open(O_CREAT, 0666) would give; the program has one thread that touches
    // the umask, so reading it this way is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself survive a crash.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

enum class Outcome { Written, Failed, NoUnnamedFiles };

Outcome WriteThroughTemporary(const fs::path& folder, const std::string& prefix,
                              const fs::path& target, mode_t mode, std::string_view bytes,
                              bool unnamed) {
    TemporaryFile temporary(folder, prefix);
    if (unnamed ? !temporary.OpenUnnamed(mode) : !temporary.OpenNamed())
        return unnamed ? Outcome::NoUnnamedFiles : Outcome::Failed;
    if (::fchmod(temporary.Fd(), mode) != 0) return Outcome::Failed;
    if (!WriteAll(temporary.Fd(), bytes)) return Outcome::Failed;
    if (::fsync(temporary.Fd()) != 0) return Outcome::Failed;
    // Without /proc an unnamed file cannot be given a name: the named one does instead.
    if (!temporary.Name()) return unnamed ? Outcome::NoUnnamedFiles : Outcome::Failed;
    return temporary.RenameOver(target) ? Outcome::Written : Outcome::Failed;
}

}  // namespace

void UseNamedTemporaryFiles(bool named) {
    namedTemporariesOnly = named;
}

bool WriteFileAtomically(const fs::path& link, std::string_view bytes, MissingFolders folders) {
    // A link stays a link: the file it points at is the one replaced, or created.
    bool throughLink = false;
    const std::optional<fs::path> found = FollowLinks(link, throughLink);
    if (!found) return false;
    const fs::path& target = *found;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) {
        // Only the program's own folders are made; never one that a link or the user named.
        if (errno != ENOENT || folders != MissingFolders::Create || throughLink) return false;
        std::error_code error;
        fs::create_directories(folder, error);
        if (error || ::stat(folder.c_str(), &folderInfo) != 0) return false;
    }
    if (!S_ISDIR(folderInfo.st_mode) || !MayWrite(folder, folderInfo, W_OK | X_OK)) return false;

    mode_t mode = NewFileMode();
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode) || !MayWrite(target, old, W_OK)) return false;
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    RemoveStaleTemporaries(folder, prefix);
    Outcome outcome = Outcome::NoUnnamedFiles;
    if (!namedTemporariesOnly)
        outcome = WriteThroughTemporary(folder, prefix, target, mode, bytes, true);
    if (outcome == Outcome::NoUnnamedFiles)
        outcome = WriteThroughTemporary(folder, prefix, target, mode, bytes, false);
    if (outcome != Outcome::Written) return false;
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadFileLimited(const fs::path& file, std::size_t limit) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t limit) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::string();
    std::optional<std::string> bytes = ReadFileLimited(file, limit);
    if (bytes && bytes->size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace quintrix
