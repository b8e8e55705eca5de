// Reading engine packages with libarchive, unpacking them beside their folder and choosing the
// engine inside.
#include "storage/EnginePackage.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace quintrix {

namespace {

namespace fs = std::filesystem;

// The file in a package's folder that tells which bytes it was unpacked from.
constexpr std::string_view StampName = ".quintrix-package";
// Lengths are in bytes, not characters, as they are compared with the sizes of UTF-8 text. The
// depth counts the parts of a path, the file's own name included.
constexpr std::size_t MaxPartLength = 255;
constexpr std::size_t MaxPathLength = 1024;
constexpr std::size_t MaxDepth = 32;
// How many names a message lists before it says how many more there are.
constexpr std::size_t MaxListed = 8;

// A name as a message shows it, in quotes: bytes that would break a message line are written
// as \xNN.
std::string Quoted(std::string_view name) {
    std::string text = "\"";
    for (const unsigned char c : name) {
        // A newline (0x0A) becomes \x0A: the high four bits pick the first digit, the low four the
        // second. Quotes, backslashes and bytes from 0x80 up pass unchanged, so the result is for
        // reading and cannot be parsed back.
        if (c < 0x20 || c == 0x7f) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            text += "\\x";
            text += Hex[c >> 4];
            text += Hex[c & 15];
        } else {
            text += static_cast<char>(c);
        }
    }
    return text + "\"";
}

// Decodes each sequence to judge it: the lead byte gives the length and the first bits, each
// following byte six more. C3 A9 has length 2 and starts with code 3, then (3 << 6) | 0x29 = 0xE9,
// which is at least 0x80 and so accepted.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's last.
        static constexpr std::array<std::uint32_t, 5> Least = {0, 0, 0x80, 0x800, 0x10000};
        // Least is indexed by the sequence's length. C0 AF decodes to 0x2F, a slash that needs
        // only one byte; it is below Least[2] = 0x80 and is refused.
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The caller must make sure that at + 1 is inside the bytes, as the index is not checked. The
// casts to unsigned char keep bytes from 0x80 up from turning negative: 64 86 gives 0x8664.
std::uint16_t Le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Le16(bytes, at)) |
           static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

// This machine's processor as ELF (e_machine) and PE (Machine) name it, and its 32-bit
// counterpart's; 0 where there is none.
#if defined(__x86_64__)
constexpr std::uint16_t ElfMachine = 62, Elf32Machine = 3;
constexpr std::uint16_t PeMachine = 0x8664, Pe32Machine = 0x014C;
#elif defined(__i386__)
constexpr std::uint16_t ElfMachine = 3, Elf32Machine = 0;
constexpr std::uint16_t PeMachine = 0x014C, Pe32Machine = 0;
#elif defined(__aarch64__)
constexpr std::uint16_t ElfMachine = 183, Elf32Machine = 40;
constexpr std::uint16_t PeMachine = 0xAA64, Pe32Machine = 0;
#else
// On any other processor all four are 0. ProgramKindOf tests for 0 before it compares, so no file
// then counts as one that runs here.
constexpr std::uint16_t ElfMachine = 0, Elf32Machine = 0;
constexpr std::uint16_t PeMachine = 0, Pe32Machine = 0;
#endif

// The order of preference for ChooseEngine, where 0 means that the program cannot run here.
// OpenEnginePackage also takes any rank from Linux32 up to mean a Linux program, so a new kind
// must be placed with that in mind.
int Rank(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Linux:
            return 4;
        case ProgramKind::Linux32:
            return 3;
        case ProgramKind::Windows:
            return 2;
        case ProgramKind::Windows32:
            return 1;
        case ProgramKind::NotAProgram:
        case ProgramKind::OtherMachine:
            break;
    }
    return 0;
}

std::string KindText(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Linux:
            return "a Linux program";
        case ProgramKind::Linux32:
            return "a 32-bit Linux program";
        case ProgramKind::Windows:
            return "a Windows program";
        case ProgramKind::Windows32:
            return "a 32-bit Windows program";
        case ProgramKind::OtherMachine:
            return "a program for another processor";
        case ProgramKind::NotAProgram:
            break;
    }
    return "not a program";
}

// Ten names give the first eight and " and 2 more"; no names give an empty text.
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < MaxListed; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > MaxListed)
        text += " and " + std::to_string(names.size() - MaxListed) + " more";
    return text;
}

// ---- The archive ----

struct ArchiveFree {
    // Held by the unique_ptr in ReadPackage, so the archive is freed on each of its many early
    // returns.
    void operator()(archive* a) const { archive_read_free(a); }
};

// The reason belongs to the archive, so it is copied into the message while the archive still
// lives. The bracket is left out when libarchive gives no reason.
std::string Damaged(archive* a) {
    const char* why = archive_error_string(a);
    return std::string("it is damaged or not a zip archive") +
           (why && *why ? " (" + std::string(why) + ")" : "");
}

// ---- Unpacking into a folder ----

// Writes a package's entries under `root`, a folder made for it alone: nothing is ever
// followed out of it, as it holds nothing but what this sink made.
class FolderSink : public PackageSink {
public:
    explicit FolderSink(fs::path root) : root_(std::move(root)) {}
    // A file is still open here when ReadPackage gave up between BeginFile and EndFile. Its
    // partial content stays on the disk until the caller removes the whole folder.
    ~FolderSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    // A folder that is there already is accepted, because an archive may list "a/b" before "a/".
    bool Folder(const std::string& path, std::string& problem) override {
        return MakeFolders(path, true, problem);
    }
    bool BeginFile(const std::string& path, bool executable, std::string& problem) override {
        // The parents are made here too, since an archive may hold a file without any entry for
        // its folders.
        if (!MakeFolders(path, false, problem)) return false;
        // O_EXCL makes a second entry of the same path fail with EEXIST instead of overwriting the
        // first. Only one descriptor is kept, so EndFile must come before the next BeginFile.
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
        // The kernel may take fewer bytes than it is offered, so the rest is offered again. An
        // interrupted call is repeated; a result of 0 counts as a failure, or the loop might never
        // end.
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
        // The member is cleared before the close, so that the destructor does not close the same
        // number again after a failure. The result matters because some file systems report a
        // failed write only now.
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
        // For "a/b/c.txt" this makes "a" and "a/b" and stops when no slash is left; for the folder
        // "a/b" it makes "a" and then the whole path. It expects a path as CheckEntryName gives
        // it, without a leading or doubled slash.
        std::size_t end = 0;
        for (;;) {
            end = path.find('/', end);
            if (end == std::string::npos && !whole) return true;
            const fs::path folder = root_ / path.substr(0, end);
            if (::mkdir(folder.c_str(), 0755) != 0) {
                struct stat info {};
                // lstat does not follow a link, so only a real folder is accepted as the part that
                // is already there.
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

// The product wraps at 64 bits, which unsigned arithmetic defines. Changing a constant or the
// order of the two steps changes the stamps, and packages already unpacked would be unpacked
// again.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// OpenEnginePackage compares this text byte for byte with the one stored in the package's folder,
// so its format is part of what is on the disk. The size is written in decimal, before std::hex
// takes effect for the hash.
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
    // Opening a folder for reading can succeed on Linux, so the stream alone does not tell that
    // this is a regular file.
    if (error || !fs::is_regular_file(file, error)) {
        problem = "it is not a file";
        return std::nullopt;
    }
    // Checked before the buffer is made, so the limit bounds the memory taken as well.
    if (size > limit) {
        problem = "it is larger than " + std::to_string(limit >> 20) + " MiB";
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // Fewer bytes than the size asked for earlier, or one more after them, mean that the file was
    // changed in between. An empty file passes, and it is then for the archive reader to refuse
    // it.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || in.peek() != EOF) {
        problem = "it changed while it was read";
        return std::nullopt;
    }
    return bytes;
}

// A file shorter than the head gives what it has, and one that cannot be opened gives nothing;
// ProgramKindOf takes either as it comes.
std::string HeadOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(ProgramHeadSize, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// The engines of an unpacked package: files named pbrain-* in its folder or one folder down. A
// package that holds nothing but one folder (a folder zipped whole) is searched from there.
std::vector<PackageProgram> EnginesIn(const fs::path& folder) {
    std::vector<PackageProgram> found;
    std::error_code error;
    fs::path top = folder;
    std::vector<fs::path> entries;
    // Looking stops at the second entry, because all that matters is whether there is exactly one.
    // The stamp is left out of the count, or a folder zipped whole would look like two entries.
    for (auto it = fs::directory_iterator(folder, error);
         !error && it != fs::directory_iterator() && entries.size() < 2; it.increment(error))
        if (it->path().filename() != StampName) entries.push_back(it->path());
    // symlink_status looks at the entry itself, so a link to a folder is not taken as the place to
    // search.
    if (entries.size() == 1 && fs::is_directory(fs::symlink_status(entries[0], error)))
        top = entries[0];
    for (auto it = fs::recursive_directory_iterator(top, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Entries of the top folder have depth 0 and those one folder down depth 1, where going
        // deeper is switched off: "bin/pbrain-x" is found, "bin/old/pbrain-x" is not.
        if (it.depth() >= 1) it.disable_recursion_pending();
        if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
        // Relative to the package's folder even when the search began one folder further down, as
        // OpenEnginePackage joins it to that folder.
        const std::string relative = fs::relative(it->path(), folder).generic_string();
        if (!IsEngineName(relative)) continue;
        found.push_back({relative, ProgramKindOf(HeadOf(it->path()))});
    }
    // Directories are read in no set order; sorting keeps the choices and messages the same from
    // one call to the next.
    std::sort(found.begin(), found.end(),
              [](const PackageProgram& a, const PackageProgram& b) { return a.Path < b.Path; });
    return found;
}

// Names for the message about a package without an engine, folders marked with a slash. The stamp
// is skipped because the game wrote it, not the package.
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
    // The paths are gathered first and removed afterwards, so the folder does not change while it
    // is being read. This must run before MadeFolder is called for the same package, or it would
    // remove the folder in use.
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

// The folder is made beside the package's own, on the same file system, so that it can be renamed
// into place. mkdtemp fills in the six X and creates the folder in one step. An empty path means
// failure, with errno telling the caller why.
fs::path MadeFolder(const fs::path& engines, const std::string& name, const char* kind) {
    std::string pattern = (engines / ("." + name + kind + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

ProgramKind ProgramKindOf(std::string_view head) {
    // Twenty bytes are needed because the machine number lies at 18 and 19. The literal is split
    // since "\x7FELF" would read the E as a further hex digit.
    if (head.size() >= 20 && head.substr(0, 4) ==
                                 "\x7F"
                                 "ELF") {
        const unsigned char width = static_cast<unsigned char>(head[4]);
        const unsigned char order = static_cast<unsigned char>(head[5]);
        std::uint16_t machine = Le16(head, 18);
        // An order of 2 marks a big-endian file, whose two bytes Le16 has read the wrong way
        // round: 00 15 comes out as 0x1500 and is swapped back to 0x0015.
        if (order == 2) machine = static_cast<std::uint16_t>(machine >> 8 | machine << 8);
        // The width is 2 for 64-bit files and 1 for 32-bit ones. Both number and width must fit,
        // so a file with this processor's number but the other width ends as OtherMachine.
        if (machine != 0 && machine == ElfMachine && width == (sizeof(void*) == 8 ? 2 : 1))
            return ProgramKind::Linux;
        if (machine != 0 && machine == Elf32Machine && width == 1) return ProgramKind::Linux32;
        return ProgramKind::OtherMachine;
    }
    // The DOS header is 0x40 bytes long, and its last four, at 0x3C, give the offset of the PE
    // header.
    if (head.size() >= 0x40 && head.substr(0, 2) == "MZ") {
        const std::uint32_t pe = Le32(head, 0x3C);
        // Six bytes are needed at that offset: four of signature and two of machine number. The
        // head has at least 0x40 bytes, so the subtraction cannot wrap, whereas adding to an
        // offset taken from the file could. The signature's length is given because its zeros
        // would otherwise end it after "PE".
        if (pe > head.size() - 6 || head.substr(pe, 4) != std::string_view("PE\0\0", 4))
            return ProgramKind::NotAProgram;
        const std::uint16_t machine = Le16(head, pe + 4);
        if (machine != 0 && machine == PeMachine) return ProgramKind::Windows;
        if (machine != 0 && machine == Pe32Machine) return ProgramKind::Windows32;
        return ProgramKind::OtherMachine;
    }
    return ProgramKind::NotAProgram;
}

// Gives either the cleaned path or a problem, never both, so the caller tests Problem before it
// uses Path.
EntryName CheckEntryName(std::string_view raw) {
    const auto refused = [raw](const std::string& why) {
        return EntryName{"", "it holds an entry whose name " + why + " (" + Quoted(raw) + ")"};
    };
    if (raw.empty()) return {"", "it holds an entry without a name"};
    for (const unsigned char c : raw)
        if (c < 0x20 || c == 0x7f) return refused("holds control characters");
    if (!ValidUtf8(raw)) return refused("is not valid UTF-8");
    if (raw.size() > MaxPathLength) return refused("is too long");
    // This has to be asked here: the loop below skips empty parts and would quietly turn "/a/b"
    // into "a/b".
    if (raw.front() == '/' || raw.front() == '\\')
        return {"", "it holds an entry outside its folder (" + Quoted(raw) + ")"};
    std::string path;
    std::size_t depth = 0;
    std::size_t start = 0;
    // Both kinds of slash separate parts, and the path is put together again with "/": "./a//b\c/"
    // becomes "a/b/c". At the last part end is the size of the name, so start moves past it and
    // the loop ends.
    while (start <= raw.size()) {
        std::size_t end = raw.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = raw.size();
        const std::string_view part = raw.substr(start, end - start);
        start = end + 1;
        // "a//b" and "./a" name what "a/b" and "a" do; a name ending in a separator is a folder's.
        if (part.empty() || part == ".") continue;
        // Refused wherever it stands, even in "a/../b", which would not leave the folder.
        if (part == "..") return {"", "it holds an entry outside its folder (" + Quoted(raw) + ")"};
        if (part.find(':') != std::string_view::npos)
            return refused("holds a drive or a stream (\":\")");
        if (part.size() > MaxPartLength) return refused("has a part that is too long");
        // Only parts that are kept count, so 32 of them pass and the next is refused.
        if (++depth > MaxDepth) return refused("is nested too deep");
        if (!path.empty()) path += '/';
        path += part;
    }
    // Names such as "." or "./" consist of skipped parts alone and leave nothing.
    if (path.empty()) return refused("names no file");
    // Only the name at the top of the package is reserved, as OpenEnginePackage writes its stamp
    // there; the same name inside a folder is accepted.
    if (path == StampName) return refused("is the one the game keeps for itself");
    return {path, ""};
}

// An empty result means success. Entries are checked and handed to the sink one at a time, so when
// a problem is found the sink may already hold earlier ones, and the caller must discard them. For
// a file the sink gets BeginFile, then Write for each block, then EndFile, which is left out after
// a failure.
std::string ReadPackage(std::string_view bytes, PackageSink& sink, const PackageLimits& limits) {
    const std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    if (!a) return "there is no memory to read it";
    // Read by its central directory alone, so that an archive cut short is refused, not read as
    // far as it goes.
    archive_read_support_format_zip_seekable(a.get());
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return Damaged(a.get());
    std::size_t entries = 0;
    std::uint64_t total = 0;
    std::string problem;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) return "";
        // A warning tells of a name that could not be converted, which the check below judges.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return Damaged(a.get());
        // Folders count as entries too, and the count is checked before anything else about the
        // entry.
        if (++entries > limits.MaxEntries)
            return "it holds more than " + std::to_string(limits.MaxEntries) + " entries";
        // The UTF-8 name is null when libarchive cannot convert it. The raw bytes are then used,
        // and CheckEntryName refuses them if they are not UTF-8.
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const char* name = utf8 ? utf8 : archive_entry_pathname(entry);
        const EntryName checked = CheckEntryName(name ? name : "");
        if (!checked.Problem.empty()) return checked.Problem;
        const auto type = archive_entry_filetype(entry);
        // A hard link can carry the type of an ordinary file, so the link targets are asked for as
        // well as the type.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || type == AE_IFLNK)
            return "it holds a link (" + Quoted(checked.Path) + ")";
        if (type == AE_IFDIR) {
            if (!sink.Folder(checked.Path, problem)) return problem;
            continue;
        }
        if (type != AE_IFREG)
            return "it holds a device, a pipe or a socket (" + Quoted(checked.Path) + ")";
        // One execute bit, whoever it is for, is enough. The other mode bits of the archive are
        // dropped, and the sink sets its own mode.
        const bool executable = (archive_entry_perm(entry) & 0111) != 0;
        if (!sink.BeginFile(checked.Path, executable, problem)) return problem;
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), buffer.data(), buffer.size());
            if (got == 0) break;
            if (got < 0) return Damaged(a.get());
            // Counts the bytes that really come out, over all files together, rather than the
            // sizes the archive states. The check comes before the write, so the sink never gets
            // more than the limit.
            total += static_cast<std::uint64_t>(got);
            if (total > limits.MaxTotalBytes)
                return "it unpacks to more than " + std::to_string(limits.MaxTotalBytes >> 20) +
                       " MiB";
            if (!sink.Write({buffer.data(), static_cast<std::size_t>(got)}, problem))
                return problem;
        }
        if (!sink.EndFile(problem)) return problem;
    }
}

bool IsEngineName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // "pbrain-" has seven characters, and at least one must follow. Case does not matter:
    // "bin/PBRAIN-x.exe" passes.
    if (name.size() <= 7) return false;
    std::string prefix(name.substr(0, 7));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return prefix == "pbrain-";
}

// Gives the index of the one program with the highest rank. With ranks 2, 2, 4 the second ties
// with the first, then the third clears the tie and wins; with 4, 4, 2 the tie stays and nothing
// is chosen.
std::optional<std::size_t> ChooseEngine(const std::vector<PackageProgram>& programs) {
    std::optional<std::size_t> best;
    bool tied = false;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const int rank = Rank(programs[i].Kind);
        // Without this a program that cannot run would equal the starting rank of 0 and count as a
        // tie.
        if (rank == 0) continue;
        const int bestRank = best ? Rank(programs[*best].Kind) : 0;
        if (rank > bestRank) {
            best = i;
            tied = false;
        } else if (rank == bestRank) {
            tied = true;
        }
    }
    if (tied) return std::nullopt;
    return best;
}

// Looks at the ending alone, in any case. The bare name ".zip" passes too, and OpenEnginePackage
// then refuses the empty name that is left.
bool IsEnginePackagePath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".zip";
}

fs::path EnginesFolder(const UserFolders& folders) {
    return folders.DataHome / "Quintrix" / "engines";
}

// Unpacks the package only when the stamp in its folder differs from that of the bytes just read,
// then chooses the engine from the folder in either case. Program is set on success and Problem on
// failure; Choices is filled when several engines could run and none ranks above the rest.
OpenedPackage OpenEnginePackage(const UserFolders& folders, const fs::path& package,
                                const PackageLimits& limits) {
    OpenedPackage opened;
    const std::string shown = Quoted(package.filename().string());
    // Returns the result as filled in so far, so Folder and Choices reach the caller along with
    // the problem.
    const auto fail = [&](const std::string& why) {
        opened.Problem = "The engine package " + shown + " " + why + ".";
        return opened;
    };
    std::string name = package.filename().string();
    // "x.zip" is unpacked into the folder "x"; a package without that ending gives its folder its
    // full name.
    if (IsEnginePackagePath(name)) name.resize(name.size() - 4);
    // Names with a leading dot are those of the working folders that MadeFolder creates beside the
    // packages.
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
    std::string present;
    // With no folder or no stamp yet the text stays empty and cannot equal a stamp, which begins
    // with "size ".
    if (std::ifstream in{opened.Folder / StampName, std::ios::binary})
        present.assign(std::istreambuf_iterator<char>(in), {});
    // With equal stamps the folder is left as it is, along with anything added to it since;
    // otherwise it is replaced as a whole.
    if (present != stamp) {
        const fs::path fresh = MadeFolder(engines, name, ".unpacking-");
        if (fresh.empty())
            return fail("cannot be unpacked: " + engines.string() + ": " + std::strerror(errno));
        {
            // The block ends the sink, and with it any file still open, before the folder is moved
            // or removed.
            FolderSink sink(fresh);
            problem = ReadPackage(*bytes, sink, limits);
        }
        // The stamp comes last, only after the whole archive was unpacked, so a folder left
        // halfway does not pass for a finished one.
        if (problem.empty() && !(std::ofstream(fresh / StampName, std::ios::binary) << stamp))
            problem = "its folder cannot be written";
        if (problem.empty()) {
            // The old folder is moved aside before the new one takes its place, and is put back
            // should that fail.
            fs::path replaced;
            // symlink_status counts a link that leads nowhere as present too, so it is moved aside
            // like a folder.
            if (fs::exists(fs::symlink_status(opened.Folder, error))) {
                replaced = MadeFolder(engines, name, ".replaced-");
                if (replaced.empty()) {
                    problem = std::strerror(errno);
                } else {
                    // The old folder goes inside the one just made, under a fixed name, because
                    // the unique name is already taken by that folder itself.
                    fs::rename(opened.Folder, replaced / "old", error);
                    if (error) problem = error.message();
                }
            }
            if (problem.empty()) {
                // For a moment neither folder is in place. If the program is stopped there, the
                // next call clears what was left, finds no stamp and unpacks the package again.
                fs::rename(fresh, opened.Folder, error);
                if (error) {
                    problem = error.message();
                    if (!replaced.empty()) fs::rename(replaced / "old", opened.Folder, error);
                }
            }
            if (!replaced.empty()) fs::remove_all(replaced, error);
            if (!problem.empty()) problem = "its folder cannot be replaced: " + problem;
        }
        if (!problem.empty()) {
            // Needed only on failure: after a success this folder has already been renamed to its
            // final place.
            fs::remove_all(fresh, error);
            return fail("was refused: " + problem + ". Nothing of it was unpacked");
        }
        opened.Unpacked = true;
    }
    opened.Version = stamp;

    const std::vector<PackageProgram> engineFiles = EnginesIn(opened.Folder);
    // Nothing is chosen both for a tie and when no program can run; the ranks looked at below tell
    // the two apart.
    if (const auto chosen = ChooseEngine(engineFiles)) {
        opened.Program = opened.Folder / engineFiles[*chosen].Path;
        // Archives made on Windows carry no modes; a Linux engine must be runnable all the same.
        if (Rank(engineFiles[*chosen].Kind) >= Rank(ProgramKind::Linux32))
            fs::permissions(*opened.Program,
                            fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, error);
        return opened;
    }
    std::vector<std::string> listed;
    for (const PackageProgram& program : engineFiles) {
        // Whatever can run is offered, not just the programs that tied: two Linux engines and a
        // Windows one give three choices.
        if (Rank(program.Kind) > 0) {
            opened.Choices.push_back(opened.Folder / program.Path);
            listed.push_back(program.Path);
        }
    }
    if (!opened.Choices.empty())
        return fail("holds several engines and none is plainly the one to play: " + Listed(listed));
    // Reached only when no engine found has a rank above 0, so the list is still empty and each
    // name is given with the reason it cannot run.
    for (const PackageProgram& program : engineFiles)
        listed.push_back(program.Path + " (" + KindText(program.Kind) + ")");
    if (!listed.empty()) return fail("holds no engine that runs here: " + Listed(listed));
    // Here no file had an engine's name at all, so the message shows what the package holds
    // instead.
    const std::vector<std::string> top = TopNames(opened.Folder);
    return fail("holds no engine (a program named pbrain-...)" +
                (top.empty() ? std::string(": it is empty") : "; it holds " + Listed(top)));
}

}  // namespace quintrix
