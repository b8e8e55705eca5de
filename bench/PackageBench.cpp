// Unpacking an engine package of the tournament's shape: a 32- and a 64-bit Windows build of
// about 1.5 MB each, a Linux build and a few data files, some 3 MB zipped. Fresh: the folder is
// gone before each unpacking; Reused: the same package again, found unchanged by its stamp.
#include <benchmark/benchmark.h>

#include <random>

#include "storage/EnginePackage.h"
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

}  // namespace
}  // namespace quintrix
