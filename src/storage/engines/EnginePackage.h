// Engine packages: the .zip files in which five-in-a-row engines are handed round, a `pbrain-*`
// program (often a 32- and a 64-bit build, for Windows or Linux) with its data files. A package
// is unpacked into a folder of its own under the user's data folder and the engine to start is
// chosen inside it. Nothing of a hostile package reaches beyond that folder: a name that climbs
// out, a link, a device, too much data or a damaged archive refuses the whole package, and the
// folder is only ever replaced whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/UserFolders.h"

namespace quintrix {

// What a package may hold at most, counted while it is unpacked (its headers are not trusted).
struct PackageLimits {
    std::uint64_t MaxTotalBytes = 512ull << 20;  // unpacked, all entries together
    std::size_t MaxEntries = 10000;
};

// The first bytes of a file, as far as choosing an engine goes.
enum class ProgramKind {
    NotAProgram,
    Linux,         // an ELF program for this machine
    Linux32,       // a 32-bit ELF program of this machine's family (runs where its libraries are)
    Windows,       // a PE program for this machine's Windows counterpart
    Windows32,     // a 32-bit PE program on a 64-bit machine (Wine runs it too)
    OtherMachine,  // a program for another processor: it cannot run here
};
ProgramKind ProgramKindOf(std::string_view head);
// How many of a file's first bytes ProgramKindOf needs at most.
constexpr std::size_t ProgramHeadSize = 4096;

// An entry's name as an archive gives it, made a relative path of plain parts joined by '/'
// (a backslash, as archives made on Windows use, separates parts too); or, in Problem, why it
// cannot be unpacked.
struct EntryName {
    std::string Path;
    std::string Problem;
};
EntryName CheckEntryName(std::string_view raw);

// Receives what a package holds, entry by entry; each call returns false with a reason in
// `problem` to stop the reading.
class PackageSink {
public:
    virtual ~PackageSink() = default;
    virtual bool Folder(const std::string& path, std::string& problem) = 0;
    virtual bool BeginFile(const std::string& path, bool executable, std::string& problem) = 0;
    virtual bool Write(std::string_view bytes, std::string& problem) = 0;
    virtual bool EndFile(std::string& problem) = 0;
};

// Reads a zip archive's entries into `sink`: "" when all of it was read, else why it was
// refused (without the package's name). Anything but plain files and folders with valid names
// is refused, and so is more than `limits` allow.
std::string ReadPackage(std::string_view archive, PackageSink& sink, const PackageLimits& limits);

// A program found in a package: its path from the package's folder and its kind.
struct PackageProgram {
    std::string Path;
    ProgramKind Kind = ProgramKind::NotAProgram;
};
// Whether `path` names an engine by the tournament's rule: its file name begins with "pbrain-".
bool IsEngineName(std::string_view path);
// The engine to start among `programs`: the index of the one best for this machine (a Linux
// program before a Windows one, this machine's width before 32 bits), nothing when none can run
// here or several are equally good.
std::optional<std::size_t> ChooseEngine(const std::vector<PackageProgram>& programs);

// A package opened for play.
struct OpenedPackage {
    std::filesystem::path Folder;                  // where it is unpacked
    std::optional<std::filesystem::path> Program;  // the engine to start
    // When no engine was chosen: the engines found that could run here, to pick from (empty
    // when there is none).
    std::vector<std::filesystem::path> Choices;
    std::string Problem;  // why no engine was chosen, naming the package; "" with Program
    // Which bytes the folder holds: another version of the package gives another text, also
    // where it keeps every name, so a program started from the old one is not taken for it.
    std::string Version;
    bool Unpacked = false;  // the folder was unpacked by this call, not reused
};

// Whether `path` is taken for an engine package: its name ends in ".zip", in any case.
bool IsEnginePackagePath(std::string_view path);
// Where packages are unpacked: $XDG_DATA_HOME/Quintrix/engines.
std::filesystem::path EnginesFolder(const UserFolders& folders);

// Unpacks `package` into EnginesFolder/NAME (NAME: its file name without ".zip") and chooses
// the engine there. The folder of an earlier unpacking of the same bytes is used as it is; a
// changed package replaces it whole, only once it has been unpacked completely beside it, so a
// refused or broken package leaves the old folder, or none, and nothing else.
OpenedPackage OpenEnginePackage(const UserFolders& folders, const std::filesystem::path& package,
                                const PackageLimits& limits = {});

}  // namespace quintrix
