// Programs built for Windows, which the game runs through Wine: telling one by its bytes, finding
// Wine, and the Wine prefix whose first use takes a while.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quintrix {

// A program is a Windows program when its file says so, whatever its name: the MZ header, and
// at the offset it gives (e_lfanew, at 0x3C) the signature "PE\0\0". A DOS program (MZ without
// the signature), a short file, a folder or a file that cannot be read is none.
bool IsWindowsProgram(const std::string& path);
// The same test on the file's bytes from its start; `bytes` may be cut short, which makes a
// signature beyond its end count as missing.
bool IsWindowsProgramImage(std::string_view bytes);

// How many bits a Windows program's image is built for, from its header's machine field: 32 for
// x86, 64 for x86-64 and ARM64; 0 for any other machine or an image that is none.
int WindowsProgramImageBits(std::string_view bytes);
int WindowsProgramBits(const std::string& path);

// Debian's Wine is 64-bit only without its package wine32: `libWine` holds the loaders, wine64 and,
// with wine32 installed, wine. False when the folder is not laid out so, where nothing is known.
bool WineLacks32Bits(const std::string& libWine = "/usr/lib/wine");

// The program `name` as the PATH finds it (`path` is the variable's value): the first
// executable file of that name in its folders; "" when there is none.
std::string FindOnPath(const std::string& name, std::string_view path);

// Wine's program on this program's PATH, "" when Wine is not installed.
std::string FindWine();

// The Wine prefix a Windows program runs in: WINEPREFIX when set, else ~/.wine, as Wine itself
// takes it; "" when neither is known.
std::string WinePrefix(const char* winePrefix, const char* home);
// The prefix of this program's environment.
std::string CurrentWinePrefix();
// Wine builds a prefix on its first use, which takes tens of seconds: a prefix without its
// registry file is one that is yet to be built (or was never finished).
bool WinePrefixIsNew(const std::string& prefix);

// What a failure says of a Windows program when Wine is missing, after the program's name
// ("The opponent program "x.exe" " + this).
std::string NoWineReason();

// The same when the program is a 32-bit one and Wine runs only 64-bit programs.
std::string No32BitWineReason();

// How long a Windows program may take to answer START while Wine builds its prefix.
inline constexpr std::uint32_t WinePrepareTimeoutMs = 180000;

}  // namespace quintrix
