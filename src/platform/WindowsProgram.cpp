// Windows programs: the PE test, the look-up of Wine on the PATH, and the Wine prefix.
#include "platform/WindowsProgram.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quintrix {

namespace {

constexpr std::size_t LfanewAt = 0x3C;
// A signature further in than this is no header a loader would take: the test reads no more.
constexpr std::uint32_t MaxLfanew = 64 * 1024;

// The caller makes sure that at + 4 bytes exist. The cast to unsigned char keeps bytes from 0x80
// up from being sign-extended over the higher ones.
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return value;
}

}  // namespace

bool IsWindowsProgramImage(std::string_view bytes) {
    if (bytes.size() < LfanewAt + 4 || bytes.substr(0, 2) != "MZ") return false;
    const std::uint32_t lfanew = LittleEndian32(bytes, LfanewAt);
    // The limit is tested first, which also keeps lfanew + 4 from wrapping at 32 bits: 0xFFFFFFFE
    // + 4 would be 2 and pass the size test.
    if (lfanew > MaxLfanew || lfanew + 4 > bytes.size()) return false;
    // The length is given because a plain literal would end at its first zero byte and compare as
    // just "PE".
    return bytes.substr(lfanew, 4) == std::string_view("PE\0\0", 4);
}

namespace {

// The start of the file at `path`, as far as the header can reach; "" for what is no file.
std::string HeadOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    // Room for a signature at the furthest offset allowed, 65536, and the two machine bytes behind
    // it, which end at 65542.
    std::string head(MaxLfanew + 8, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts off the zeros a short file left unfilled; a file that cannot be opened gives an empty
    // head, which the image test turns down.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

}  // namespace

bool IsWindowsProgram(const std::string& path) {
    return IsWindowsProgramImage(HeadOf(path));
}

// 0 means either no Windows program or one for a machine not listed here.
int WindowsProgramImageBits(std::string_view bytes) {
    if (!IsWindowsProgramImage(bytes)) return 0;
    const std::size_t at = LittleEndian32(bytes, LfanewAt) + 4;
    if (at + 2 > bytes.size()) return 0;
    const unsigned machine = static_cast<unsigned char>(bytes[at]) |
                             static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    switch (machine) {
        case 0x014C:  // x86
            return 32;
        case 0x8664:  // x86-64
        case 0xAA64:  // ARM64
            return 64;
        default:
            return 0;
    }
}

int WindowsProgramBits(const std::string& path) {
    return WindowsProgramImageBits(HeadOf(path));
}

// When neither loader is in the folder the answer is false: only wine64 standing without wine
// counts as lacking.
bool WineLacks32Bits(const std::string& libWine) {
    std::error_code error;
    return std::filesystem::exists(libWine + "/wine64", error) &&
           !std::filesystem::exists(libWine + "/wine", error);
}

std::string FindOnPath(const std::string& name, std::string_view path) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    // `<=` lets a trailing colon or an empty path yield its empty entry: for "a:" the second round
    // starts at 2, the size, and looks in the working folder.
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t colon = std::min(path.find(':', from), path.size());
        // An empty entry is the working folder, as the shell takes it.
        std::string folder(path.substr(from, colon - from));
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + name;
        std::error_code error;
        // Folders usually carry the execute permission as well, so access alone would accept a
        // folder of that name.
        if (std::filesystem::is_regular_file(candidate, error) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = colon + 1;
    }
    return {};
}

std::string FindWine() {
    const char* path = std::getenv("PATH");
    // The fallback is for an unset PATH only; one set to "" is searched as it is.
    return FindOnPath("wine", path ? path : "/usr/local/bin:/usr/bin:/bin");
}

// A variable set to "" counts as unset. With neither usable the result is "", which
// WinePrefixIsNew takes as new.
std::string WinePrefix(const char* winePrefix, const char* home) {
    if (winePrefix && winePrefix[0]) return winePrefix;
    if (home && home[0]) return std::string(home) + "/.wine";
    return {};
}

std::string CurrentWinePrefix() {
    return WinePrefix(std::getenv("WINEPREFIX"), std::getenv("HOME"));
}

bool WinePrefixIsNew(const std::string& prefix) {
    std::error_code error;
    return prefix.empty() || !std::filesystem::is_regular_file(prefix + "/system.reg", error);
}

// The text starts at its verb, so whoever shows it puts the program's name in front;
// No32BitWineReason is built the same way.
std::string NoWineReason() {
    return "is a program for Windows, which runs here only through Wine, and Wine is not "
           "installed.\nInstall Debian's package \"wine\" (sudo apt-get install wine) and try "
           "again";
}

std::string No32BitWineReason() {
    return "is a 32-bit program for Windows, and the Wine installed runs only 64-bit ones.\n"
           "Install Debian's package \"wine32\" (sudo dpkg --add-architecture i386 && sudo "
           "apt-get update && sudo apt-get install wine32:i386) and try again";
}

}  // namespace quintrix
