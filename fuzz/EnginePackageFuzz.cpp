// Fuzz target for the engine package reader: any bytes, read as a zip archive into memory, give
// only plain relative names that read the same when checked again, never more than the limits
// allow, and a reason whenever they are refused; the engine chosen among what was read is one of
// the best for this machine. An input whose first byte is '#' is an entry name on its own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "storage/engines/EnginePackage.h"

namespace quintrix {
namespace {

constexpr PackageLimits Limits{4u << 20, 200};

bool Plain(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view part = std::string_view(path).substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (const unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return false;
    return CheckEntryName(path).Path == path;
}

class MemorySink : public PackageSink {
public:
    std::map<std::string, std::string> Files;
    std::uint64_t Total = 0;

    bool Folder(const std::string& path, std::string&) override {
        if (!Plain(path)) __builtin_trap();
        return true;
    }
    bool BeginFile(const std::string& path, bool, std::string& problem) override {
        if (!Plain(path)) __builtin_trap();
        if (open_) __builtin_trap();
        if (Files.count(path)) {
            problem = "twice";
            return false;
        }
        current_ = &Files[path];
        open_ = true;
        return true;
    }
    bool Write(std::string_view bytes, std::string&) override {
        if (!open_) __builtin_trap();
        Total += bytes.size();
        if (current_->size() < ProgramHeadSize)
            current_->append(bytes.substr(0, ProgramHeadSize - current_->size()));
        return true;
    }
    bool EndFile(std::string&) override {
        if (!open_) __builtin_trap();
        open_ = false;
        return true;
    }

private:
    std::string* current_ = nullptr;
    bool open_ = false;
};

void CheckOneInput(std::string_view bytes) {
    if (!bytes.empty() && bytes.front() == '#') {
        const EntryName name = CheckEntryName(bytes.substr(1));
        if (name.Path.empty() == name.Problem.empty()) __builtin_trap();
        if (!name.Path.empty() && !Plain(name.Path)) __builtin_trap();
        return;
    }
    MemorySink sink;
    const std::string problem = ReadPackage(bytes, sink, Limits);
    if (sink.Total > Limits.MaxTotalBytes) __builtin_trap();
    if (sink.Files.size() > Limits.MaxEntries) __builtin_trap();
    if (!problem.empty()) return;
    std::vector<PackageProgram> programs;
    for (const auto& [path, head] : sink.Files)
        if (IsEngineName(path)) programs.push_back({path, ProgramKindOf(head)});
    const auto chosen = ChooseEngine(programs);
    if (!chosen) return;
    if (*chosen >= programs.size()) __builtin_trap();
    const ProgramKind kind = programs[*chosen].Kind;
    if (kind == ProgramKind::NotAProgram || kind == ProgramKind::OtherMachine) __builtin_trap();
}

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::CheckOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
