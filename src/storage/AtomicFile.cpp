// Whole-file reads and writes on the POSIX file calls: temporary file, fsync, rename.
#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quintrix {

namespace {

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : name_(std::move(pattern)) {
        fd_ = ::mkstemp(name_.data());
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !kept_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Keep() { kept_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool created_ = false;
    bool kept_ = false;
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
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& link, std::string_view bytes) {
    std::error_code error;
    // A link stays a link: the file it points at is the one replaced.
    struct stat linkInfo {};
    const bool isLink = ::lstat(link.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode);
    const std::filesystem::path target =
        isLink ? std::filesystem::weakly_canonical(link, error) : link;
    if (error) return false;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::filesystem::create_directories(folder, error);
    if (error) return false;

    mode_t mode = NewFileMode();
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0) return false;
        mode = old.st_mode & 07777;
    }

    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    TemporaryFile temporary((folder / hidden).string());
    if (!temporary.Opened()) return false;
    if (::fchmod(temporary.Fd(), mode) != 0) return false;
    if (!WriteAll(temporary.Fd(), bytes)) return false;
    if (::fsync(temporary.Fd()) != 0) return false;
    if (!temporary.Close()) return false;
    if (::rename(temporary.Name().c_str(), target.c_str()) != 0) return false;
    temporary.Keep();
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadFileLimited(const std::filesystem::path& file, std::size_t limit) {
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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::string();
    std::optional<std::string> bytes = ReadFileLimited(file, limit);
    if (bytes && bytes->size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace quintrix
