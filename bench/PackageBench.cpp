// Unpacking an engine package of the tournament's shape: a 32- and a 64-bit Windows build of
// about 1.5 MB each, a Linux build and a few data files, some 3 MB zipped. Fresh: the folder is
// gone before each unpacking; Reused: the same package again, found unchanged by its stamp.
// RefuseZipBomb: a package of under 1 MB that would unpack to 600 MiB, refused at the default
// limit of 512 MiB, counted as it is unpacked.
#include <benchmark/benchmark.h>

#include <random>

#include "storage/engines/EnginePackage.h"
#include "support/TempFolder.h"
#include "support/ZipFixture.h"

namespace quintrix {
namespace {

// Bytes that compress about as a program does: runs of code-like noise between zeroed stretches.
std::string ProgramLike(std::string head, std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    head.reserve(size);
    while (head.size() < size) {
        const std::size_t run = 64 + random() % 512;
        for (std::size_t i = 0; i < run && head.size() < size; ++i)
            head += static_cast<char>(random() % 48);
        head.append(std::min<std::size_t>(random() % 96, size - head.size()), '\0');
    }
    return head;
}

class Package {
public:
    Package() {
        const std::string zip = ZipBytes({
            {"pbrain-embryo.exe", ProgramLike(PeProgram(0x014C), 1500000, 1)},
            {"pbrain-embryo64.exe", ProgramLike(PeProgram(0x8664), 1700000, 2)},
            {"linux/pbrain-embryo", ProgramLike(ElfProgram(2, 62), 1200000, 3)},
            {"data/book.dat", ProgramLike("", 300000, 4)},
            {"data/patterns.bin", ProgramLike("", 200000, 5)},
            {"readme.txt", std::string(4000, 'r')},
        });
        file_ = temp_.Path() / "embryo.zip";
        WriteBytes(file_, zip);
        size_ = zip.size();
    }
    OpenedPackage Open() const { return OpenEnginePackage(temp_.Folders(), file_); }
    void Remove() const { std::filesystem::remove_all(EnginesFolder(temp_.Folders())); }
    double Size() const { return static_cast<double>(size_); }

private:
    TempFolder temp_;
    std::filesystem::path file_;
    std::size_t size_ = 0;
};

void BM_UnpackFresh(benchmark::State& state) {
    const Package package;
    for (auto _ : state) {
        state.PauseTiming();
        package.Remove();
        state.ResumeTiming();
        const OpenedPackage opened = package.Open();
        if (!opened.Program) state.SkipWithError(opened.Problem.c_str());
    }
    state.counters["zip_bytes"] = package.Size();
}
BENCHMARK(BM_UnpackFresh)->Unit(benchmark::kMillisecond);

void BM_ReuseUnchanged(benchmark::State& state) {
    const Package package;
    package.Open();
    for (auto _ : state) {
        const OpenedPackage opened = package.Open();
        if (!opened.Program) state.SkipWithError(opened.Problem.c_str());
    }
    state.counters["zip_bytes"] = package.Size();
}
BENCHMARK(BM_ReuseUnchanged)->Unit(benchmark::kMillisecond);

// A zip of one engine of `mebibytes` zeros, written a mebibyte at a time.
std::string ZipBomb(std::size_t mebibytes) {
    std::string out;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_zip_set_compression_deflate(a);
    const auto write = [](archive*, void* data, const void* buffer, size_t length) -> la_ssize_t {
        static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
        return static_cast<la_ssize_t>(length);
    };
    archive_write_open(a, &out, nullptr, write, nullptr);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, "pbrain-bomb");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0755);
    archive_entry_set_size(entry, static_cast<la_int64_t>(mebibytes << 20));
    archive_write_header(a, entry);
    const std::string zeros(1u << 20, '\0');
    for (std::size_t i = 0; i < mebibytes; ++i)
        archive_write_data(a, zeros.data(), zeros.size());
    archive_entry_free(entry);
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

void BM_RefuseZipBomb(benchmark::State& state) {
    const TempFolder temp;
    const std::filesystem::path file = temp.Path() / "bomb.zip";
    const std::string zip = ZipBomb(600);
    WriteBytes(file, zip);
    for (auto _ : state) {
        const OpenedPackage opened = OpenEnginePackage(temp.Folders(), file);
        if (opened.Program || opened.Problem.find("more than 512 MiB") == std::string::npos)
            state.SkipWithError("the zip bomb was not refused for its size");
    }
    state.counters["zip_bytes"] = static_cast<double>(zip.size());
}
BENCHMARK(BM_RefuseZipBomb)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quintrix
