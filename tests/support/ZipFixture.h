// Zip archives built in a test with libarchive's writer, as other tools write them: the engine
// packages of the tests and benchmarks, hostile ones included, and the first bytes of programs
// for each kind of machine.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quintrix {

struct ZipEntry {
    ZipEntry(std::string name, std::string bytes, unsigned type = AE_IFREG, unsigned mode = 0644,
             std::string link = "")
        : Name(std::move(name)),
          Bytes(std::move(bytes)),
          Type(type),
          Mode(mode),
          Link(std::move(link)) {}
    std::string Name;
    std::string Bytes;
    unsigned Type;  // AE_IFREG, AE_IFDIR, or AE_IFLNK with Link
    unsigned Mode;
    std::string Link;
};

inline std::string ZipBytes(const std::vector<ZipEntry>& entries, bool deflate = true) {
    std::string out;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    if (deflate)
        archive_write_zip_set_compression_deflate(a);
    else
        archive_write_zip_set_compression_store(a);
    const auto write = [](archive*, void* data, const void* buffer, size_t length) -> la_ssize_t {
        static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
        return static_cast<la_ssize_t>(length);
    };
    archive_write_set_bytes_in_last_block(a, 1);
    if (archive_write_open(a, &out, nullptr, write, nullptr) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.Name.c_str());
        archive_entry_set_filetype(entry, e.Type);
        archive_entry_set_perm(entry, e.Mode);
        archive_entry_set_mtime(entry, 1700000000, 0);
        if (e.Type == AE_IFLNK) archive_entry_set_symlink(entry, e.Link.c_str());
        if (e.Type == AE_IFREG)
            archive_entry_set_size(entry, static_cast<la_int64_t>(e.Bytes.size()));
        if (archive_write_header(a, entry) < ARCHIVE_WARN)
            throw std::runtime_error(std::string("zip fixture: ") + archive_error_string(a));
        if (!e.Bytes.empty()) archive_write_data(a, e.Bytes.data(), e.Bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// Sets the Unix file type and mode of the central directory's entry `index` (from 0), which
// libarchive's writer will not give a device or a pipe.
inline void SetCentralMode(std::string& zip, int index, std::uint32_t mode) {
    std::size_t at = 0;
    for (int seen = 0;; ++seen) {
        at = zip.find(std::string("PK\x01\x02", 4), at);
        if (at == std::string::npos) throw std::runtime_error("zip fixture: no such entry");
        if (seen == index) break;
        at += 4;
    }
    zip[at + 5] = 3;  // made on Unix: the high half of the external attributes is the mode
    for (int k = 0; k < 2; ++k)
        zip[at + 40 + k] = static_cast<char>((mode >> (8 * k)) & 0xFF);
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Writes `bytes` as the file `name` in the folder downloads/ under `root`, as a player's
// downloaded package, and gives its path.
inline std::filesystem::path WriteDownload(const std::filesystem::path& root,
                                           const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = root / "downloads" / name;
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, bytes);
    return file;
}

// Whether the tests run on an x86-64 machine, the one whose builds the test packages hold.
#if defined(__x86_64__)
inline constexpr bool OnX86_64 = true;
#else
inline constexpr bool OnX86_64 = false;
#endif

// The first bytes of a Windows program (a PE header after the MZ stub) for `machine`
// (0x8664 x64, 0x14C i386, 0xAA64 ARM64), padded to `size`.
inline std::string PeProgram(std::uint16_t machine, std::size_t size = 1024) {
    std::string bytes(std::max<std::size_t>(size, 0x100), '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = static_cast<char>(0x80);
    bytes.replace(0x80, 4, std::string("PE\0\0", 4));
    bytes[0x84] = static_cast<char>(machine & 0xFF);
    bytes[0x85] = static_cast<char>(machine >> 8);
    return bytes;
}

// The first bytes of a little-endian ELF program: 64-bit (class 2) or 32-bit (class 1) for
// `machine` (62 x86-64, 3 i386, 183 AArch64).
inline std::string ElfProgram(int elfClass, std::uint16_t machine, std::size_t size = 1024) {
    std::string bytes(std::max<std::size_t>(size, 64), '\0');
    bytes.replace(0, 4,
                  "\x7F"
                  "ELF");
    bytes[4] = static_cast<char>(elfClass);
    bytes[5] = 1;
    bytes[6] = 1;
    bytes[16] = 2;  // an executable
    bytes[18] = static_cast<char>(machine & 0xFF);
    bytes[19] = static_cast<char>(machine >> 8);
    return bytes;
}

}  // namespace quintrix
