// Unpacking engine packages beside their folder, putting them in its place whole, and choosing
// the engine inside.
#include "storage/engines/EnginePackage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "storage/engines/EnginePackageNames.h"
#include "storage/engines/ProgramKind.h"

namespace quintrix {

namespace {

namespace fs = std::filesystem;

using package::KindText;
using package::Quoted;
using package::Rank;
using package::StampName;

// How many names a message lists before it says how many more there are.
constexpr std::size_t MaxListed = 8;

// Ten names give the first eight and then " and 2 more".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < MaxListed; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > MaxListed)
        text += " and " + std::to_string(names.size() - MaxListed) + " more";
    return text;
}

// ---- Unpacking into a folder ----

// Writes a package's entries under `root`, a folder made for it alone: nothing is ever
// followed out of it, as it holds nothing but what this sink made.
class FolderSink : public PackageSink {
public:
    explicit FolderSink(fs::path root) : root_(std::move(root)) {}
    // A descriptor is still open here only when the reading stopped between BeginFile and EndFile.
    ~FolderSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Folder(const std::string& path, std::string& problem) override {
        return MakeFolders(path, true, problem);
    }
    bool BeginFile(const std::string& path, bool executable, std::string& problem) override {
        // The folders above the file are made first, so an archive need not list them as entries
        // of their own, or before their files.
        if (!MakeFolders(path, false, problem)) return false;
        // O_EXCL makes a second entry of the same path fail with EEXIST instead of overwriting the
        // first, and the message below relies on that to tell the two cases apart.
        fd_ = ::open((root_ / path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     executable ? 0755 : 0644);
        if (fd_ < 0) {
            problem = errno == EEXIST
                          ? "it holds " + Quoted(path) + " twice"
                          : "writing " + Quoted(path) + " failed (" + std::strerror(errno) + ")";
            return false;
        }
        current_ = path;
        return true;
    }
    bool Write(std::string_view bytes, std::string& problem) override {
        // write may take only part of the bytes, so the loop goes on with what is left; a call
        // interrupted by a signal is simply made again.
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                problem = "writing " + Quoted(current_) + " failed (" + std::strerror(errno) + ")";
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    bool EndFile(std::string& problem) override {
        // The member is cleared before closing, so that the destructor does not close the same
        // number again, even when close reports an error. That error counts as a failed write,
        // since some file systems report one only now.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            problem = "writing " + Quoted(current_) + " failed (" + std::strerror(errno) + ")";
            return false;
        }
        return true;
    }

private:
    // Makes the folders of `path` (and `path` itself when `whole`), part by part; a part that
    // is there already must be a folder.
    bool MakeFolders(const std::string& path, bool whole, std::string& problem) {
        // For "a/b/c" this makes "a" and "a/b" and stops where no further slash is found; with
        // `whole` it makes "a/b/c" too.
        std::size_t end = 0;
        for (;;) {
            end = path.find('/', end);
            if (end == std::string::npos && !whole) return true;
            const fs::path folder = root_ / path.substr(0, end);
            // Making the folder first and asking afterwards spares a separate check for the many
            // entries that share one. lstat does not follow links, so a link to a folder is not
            // taken for a folder.
            if (::mkdir(folder.c_str(), 0755) != 0) {
                struct stat info {};
                if (errno != EEXIST || ::lstat(folder.c_str(), &info) != 0 ||
                    !S_ISDIR(info.st_mode)) {
                    problem =
                        "it holds " + Quoted(path.substr(0, end)) + " as a file and as a folder";
                    return false;
                }
            }
            if (end == std::string::npos) return true;
            ++end;
        }
    }

    fs::path root_;
    int fd_ = -1;
    std::string current_;
};

// The unsigned char keeps bytes above 127 from being sign-extended before the xor, and the
// unsigned product wraps modulo 2^64.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// std::hex comes after the size, so the size is decimal and only the hash is hexadecimal. The text
// is compared whole with the one stored in the folder: changing its form makes every package
// already unpacked count as changed and be unpacked again.
std::string StampOf(std::string_view package) {
    std::ostringstream text;
    text << "size " << package.size() << "\nfnv1a64 " << std::hex << Fnv1a(package) << "\n";
    return text.str();
}

std::optional<std::string> ReadWhole(const fs::path& file, std::uint64_t limit,
                                     std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || !fs::is_regular_file(file, error)) {
        problem = "it is not a file";
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    // The shift turns bytes into MiB: 512 << 20 is shown as 512.
    if (size > limit) {
        problem = "it is larger than " + std::to_string(limit >> 20) + " MiB";
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank gives a short read, and one that grew still has a byte after `size`; both
    // are refused, so the stamp and the unpacking work from the same complete bytes.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || in.peek() != EOF) {
        problem = "it changed while it was read";
        return std::nullopt;
    }
    return bytes;
}

std::string HeadOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(ProgramHeadSize, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the head gives just its own bytes, and one that cannot be opened gives
    // an empty text.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// The engines of an unpacked package: files named pbrain-* in its folder or one folder down. A
// package that holds nothing but one folder (a folder zipped whole) is searched from there.
std::vector<PackageProgram> EnginesIn(const fs::path& folder) {
    std::vector<PackageProgram> found;
    std::error_code error;
    fs::path top = folder;
    // Two entries are enough to know that the package is not one single folder, so the listing
    // stops there. The stamp is passed over because it lies beside the package's own entries and
    // would otherwise count as a second one.
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(folder, error);
         !error && it != fs::directory_iterator() && entries.size() < 2; it.increment(error))
        if (it->path().filename() != StampName) entries.push_back(it->path());
    if (entries.size() == 1 && fs::is_directory(fs::symlink_status(entries[0], error)))
        top = entries[0];
    for (auto it = fs::recursive_directory_iterator(top, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Entries directly in `top` have depth 0. A folder met at depth 1 is not entered, so
        // x64/pbrain-a is found and x64/data/pbrain-b is not.
        if (it.depth() >= 1) it.disable_recursion_pending();
        if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
        // The path starts from `folder`, even when the search began one folder down, because the
        // caller joins it to the package's folder.
        const std::string relative = fs::relative(it->path(), folder).generic_string();
        if (!IsEngineName(relative)) continue;
        found.push_back({relative, ProgramKindOf(HeadOf(it->path()))});
    }
    // Directories are listed in no particular order; sorting keeps the choices and messages the
    // same from one run to the next.
    std::sort(found.begin(), found.end(),
              [](const PackageProgram& a, const PackageProgram& b) { return a.Path < b.Path; });
    return found;
}

std::vector<std::string> TopNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name != StampName) names.push_back(name + (it->is_directory(error) ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes what unpackings of the package called `name` left beside its folder when they were
// stopped halfway.
void RemoveLeftovers(const fs::path& engines, const std::string& name) {
    // The matches are collected first and removed afterwards, so the directory does not change
    // while it is being listed. For "abc" they begin with ".abc.unpacking-" or ".abc.replaced-"; a
    // package's own folder never matches, as names with a leading dot are refused.
    std::error_code error;
    std::vector<fs::path> left;
    for (auto it = fs::directory_iterator(engines, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        for (const char* kind : {".unpacking-", ".replaced-"})
            if (entry.rfind("." + name + kind, 0) == 0) left.push_back(it->path());
    }
    for (const fs::path& path : left)
        fs::remove_all(path, error);
}

// mkdtemp writes the chosen name over the X's in `pattern`, which is why the string is returned
// after the call. An empty path means failure, with the reason in errno for the caller to read at
// once. Lying beside the package's folder, the new one can take its place by a rename.
fs::path MadeFolder(const fs::path& engines, const std::string& name, const char* kind) {
    std::string pattern = (engines / ("." + name + kind + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

fs::path EnginesFolder(const UserFolders& folders) {
    return folders.DataHome / "Quintrix" / "engines";
}

OpenedPackage OpenEnginePackage(const UserFolders& folders, const fs::path& package,
                                const PackageLimits& limits) {
    OpenedPackage opened;
    const std::string shown = Quoted(package.filename().string());
    // `opened` goes back as far as it has been filled, so a failure late in the function still
    // carries the folder, the version and the choices.
    const auto fail = [&](const std::string& why) {
        opened.Problem = "The engine package " + shown + " " + why + ".";
        return opened;
    };
    std::string name = package.filename().string();
    // The last four characters are ".zip" in any case, so "Abc.ZIP" gives "Abc"; a file called
    // just ".zip" leaves an empty name, which is refused below.
    if (IsEnginePackagePath(name)) name.resize(name.size() - 4);
    if (name.empty() || name == "." || name == ".." || name.front() == '.')
        return fail("cannot be unpacked: its name must not begin with a dot");

    std::string problem;
    // The archive is read whole: it is at most as large as what it may unpack to.
    const auto bytes = ReadWhole(package, limits.MaxTotalBytes, problem);
    if (!bytes) return fail("cannot be read: " + problem);

    const fs::path engines = EnginesFolder(folders);
    opened.Folder = engines / name;
    std::error_code error;
    fs::create_directories(engines, error);
    if (error) return fail("cannot be unpacked: " + engines.string() + ": " + error.message());
    RemoveLeftovers(engines, name);

    const std::string stamp = StampOf(*bytes);
    // A folder that is missing or has no stamp leaves this empty, which never equals a stamp, so
    // the package is unpacked.
    std::string present;
    if (std::ifstream in{opened.Folder / StampName, std::ios::binary})
        present.assign(std::istreambuf_iterator<char>(in), {});
    if (present != stamp) {
        const fs::path fresh = MadeFolder(engines, name, ".unpacking-");
        if (fresh.empty())
            return fail("cannot be unpacked: " + engines.string() + ": " + std::strerror(errno));
        {
            // The sink lives in a block of its own so that any file it still holds open is closed
            // before the folder is renamed or removed.
            FolderSink sink(fresh);
            problem = ReadPackage(*bytes, sink, limits);
        }
        // The stamp is written last, and only when the whole archive was read without a problem,
        // because a matching stamp is what lets a later call use the folder without unpacking.
        if (problem.empty() && !(std::ofstream(fresh / StampName, std::ios::binary) << stamp))
            problem = "its folder cannot be written";
        if (problem.empty()) {
            // The old folder is moved aside before the new one takes its place, and is put back
            // should that fail.
            fs::path replaced;
            // symlink_status looks at the name itself, so even a link that leads nowhere counts as
            // present and is moved aside.
            if (fs::exists(fs::symlink_status(opened.Folder, error))) {
                replaced = MadeFolder(engines, name, ".replaced-");
                if (replaced.empty()) {
                    problem = std::strerror(errno);
                } else {
                    // The folder just made for it already exists, so the old one goes inside it
                    // under a name of its own.
                    fs::rename(opened.Folder, replaced / "old", error);
                    if (error) problem = error.message();
                }
            }
            if (problem.empty()) {
                fs::rename(fresh, opened.Folder, error);
                if (error) {
                    problem = error.message();
                    if (!replaced.empty()) fs::rename(replaced / "old", opened.Folder, error);
                }
            }
            // This has to come after the attempt to put the old folder back, since until then the
            // old one lies in here. After a successful exchange it deletes the old folder.
            if (!replaced.empty()) fs::remove_all(replaced, error);
            if (!problem.empty()) problem = "its folder cannot be replaced: " + problem;
        }
        if (!problem.empty()) {
            fs::remove_all(fresh, error);
            return fail("was refused: " + problem + ". Nothing of it was unpacked");
        }
        opened.Unpacked = true;
    }
    opened.Version = stamp;

    // The search runs for a reused folder as well, since the stamp records only the package's
    // bytes and not which engine was chosen.
    const std::vector<PackageProgram> engineFiles = EnginesIn(opened.Folder);
    if (const auto chosen = ChooseEngine(engineFiles)) {
        opened.Program = opened.Folder / engineFiles[*chosen].Path;
        // Archives made on Windows carry no modes; a Linux engine must be runnable all the same.
        if (Rank(engineFiles[*chosen].Kind) >= Rank(ProgramKind::Linux32))
            fs::permissions(*opened.Program,
                            fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, error);
        return opened;
    }
    // Three failures are told apart from here on: several engines that could run, only engines
    // that cannot, and no engine at all. Only the first fills Choices, with full paths, while the
    // message shows the shorter ones inside the package.
    std::vector<std::string> listed;
    for (const PackageProgram& program : engineFiles) {
        if (Rank(program.Kind) > 0) {
            opened.Choices.push_back(opened.Folder / program.Path);
            listed.push_back(program.Path);
        }
    }
    if (!opened.Choices.empty())
        return fail("holds several engines and none is plainly the one to play: " + Listed(listed));
    // `listed` is still empty here, because it grows only together with Choices, so it can now
    // take the engines that cannot run, each with its kind.
    for (const PackageProgram& program : engineFiles)
        listed.push_back(program.Path + " (" + KindText(program.Kind) + ")");
    if (!listed.empty()) return fail("holds no engine that runs here: " + Listed(listed));
    // No file carried an engine's name, so the message shows what lies at the top of the folder
    // instead; an empty list means that the package held nothing.
    const std::vector<std::string> top = TopNames(opened.Folder);
    return fail("holds no engine (a program named pbrain-...)" +
                (top.empty() ? std::string(": it is empty") : "; it holds " + Listed(top)));
}

}  // namespace quintrix
