// Reading an engine package's zip archive with libarchive, entry by entry, within its limits.
#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "storage/engines/EnginePackage.h"
#include "storage/engines/EnginePackageNames.h"

namespace quintrix {

namespace {

using package::Quoted;

// Reads a zip held in memory into a PackageSink and returns an empty string on success, or else
// the reason for refusal. Each header is counted, then its name and type are checked, and only
// then does the sink hear of it: Folder for a folder, or BeginFile, Write for each block and
// EndFile for a file. The first problem ends the reading. What earlier entries gave the sink is
// not taken back here, so a caller must take any returned text as the failure of the whole
// package.
struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

std::string Damaged(archive* a) {
    // libarchive owns this text and frees it with the archive, so it is copied into the message
    // while the reader still exists.
    const char* why = archive_error_string(a);
    return std::string("it is damaged or not a zip archive") +
           (why && *why ? " (" + std::string(why) + ")" : "");
}

}  // namespace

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
        // Folders count as well as files: with a limit of 3, the fourth header is refused before
        // its name is looked at.
        if (++entries > limits.MaxEntries)
            return "it holds more than " + std::to_string(limits.MaxEntries) + " entries";
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const char* name = utf8 ? utf8 : archive_entry_pathname(entry);
        const EntryName checked = CheckEntryName(name ? name : "");
        if (!checked.Problem.empty()) return checked.Problem;
        const auto type = archive_entry_filetype(entry);
        // A hard link can carry a regular file's type, so the link targets are asked for too.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || type == AE_IFLNK)
            return "it holds a link (" + Quoted(checked.Path) + ")";
        if (type == AE_IFDIR) {
            if (!sink.Folder(checked.Path, problem)) return problem;
            continue;
        }
        if (type != AE_IFREG)
            return "it holds a device, a pipe or a socket (" + Quoted(checked.Path) + ")";
        const bool executable = (archive_entry_perm(entry) & 0111) != 0;
        if (!sink.BeginFile(checked.Path, executable, problem)) return problem;
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), buffer.data(), buffer.size());
            if (got == 0) break;
            if (got < 0) return Damaged(a.get());
            // Counts the bytes really unpacked, over all entries together, not the sizes that
            // headers declare. The check precedes Write, so the sink never gets a byte past the
            // limit.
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

}  // namespace quintrix
