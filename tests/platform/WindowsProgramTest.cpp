// Telling a Windows program by its bytes, finding Wine on the PATH, and the Wine prefix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/WindowsProgram.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// The start of a program image: MZ, the PE signature's offset at 0x3C, and the signature there.
std::string Image(std::uint32_t lfanew, std::string_view signature = std::string_view("PE\0\0", 4),
                  std::string_view magic = "MZ") {
    // An offset beyond any real header gets the header alone.
    const std::size_t end = lfanew < 0x100000 ? lfanew + signature.size() : 0;
    // At least 0x40 bytes, so that the offset field at 0x3C to 0x3F always fits. Image(0x80) gives
    // 0x84 bytes, ending right after the signature.
    std::string bytes(std::max<std::size_t>(end, 0x40), '\0');
    bytes.replace(0, magic.size(), magic);
    // The offset is stored lowest byte first: 0x8000 becomes 00 80 00 00.
    for (int k = 0; k < 4; ++k)
        bytes[0x3C + k] = static_cast<char>((lfanew >> (8 * k)) & 0xFF);
    // An offset such as 0x7FFFFFF0 leaves only the header, and replace would throw for a position
    // past the end. With offset 0x3A the two letters PE land just before the field, so the bytes
    // after them are 3A 00 and not two zeros.
    if (lfanew + signature.size() <= bytes.size())
        bytes.replace(lfanew, signature.size(), signature);
    return bytes;
}

// Name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct ImageCase {
    const char* Name;
    std::string Bytes;
    bool Windows;
};

class WindowsProgramFile : public testing::TestWithParam<ImageCase> {};

// The same bytes are judged twice, from a file and from memory, so the two functions have to agree
// on every case.
TEST_P(WindowsProgramFile, IsToldByItsBytes) {
    TempFolder folder;
    const auto path = folder.Path() / "program";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path, std::ios::binary) << GetParam().Bytes;
    EXPECT_EQ(IsWindowsProgram(path.string()), GetParam().Windows);
    EXPECT_EQ(IsWindowsProgramImage(GetParam().Bytes), GetParam().Windows);
}

// Signatures with zeros are given with their length, since a plain literal would be cut at its
// first zero. OffsetPastTheEnd keeps 0x82 of 0x84 bytes, so PE is there without its zeros.
// LinuxProgram is 128 bytes long, enough for a full header, so its first bytes decide and not its
// size.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowsProgramFile,
    testing::Values(
        ImageCase{"PeAtTheUsualPlace", Image(0x80), true},
        ImageCase{"PeRightAfterTheHeader", Image(0x40), true},
        ImageCase{"PeFarIn", Image(0x8000), true},
        ImageCase{"DosProgramWithoutPe", Image(0x80, std::string_view("\0\0\0\0", 4)), false},
        ImageCase{"NewExecutableNotPe", Image(0x80, std::string_view("NE\0\0", 4)), false},
        ImageCase{"PeWithoutItsZeros", Image(0x80, "PEPE"), false},
        ImageCase{"OffsetPastTheEnd", Image(0x80).substr(0, 0x82), false},
        ImageCase{"OffsetBeyondAnyHeader", Image(0x7FFFFFF0), false},
        ImageCase{"OffsetIntoItsOwnField", Image(0x3A, "PE"), false},
        ImageCase{"CutBeforeTheOffset", std::string("MZ\x90\0", 4), false},
        ImageCase{"JustMz", "MZ", false}, ImageCase{"Empty", "", false},
        ImageCase{"LowerCaseMagic", Image(0x80, std::string_view("PE\0\0", 4), "mz"), false},
        ImageCase{"LinuxProgram",
                  std::string("\x7F"
                              "ELF\2\1\1\0",
                              8) +
                      std::string(120, '\0'),
                  false},
        ImageCase{"Script", "#!/bin/sh\necho MZ PE\n", false}),
    [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.Name); });

struct BitsCase {
    const char* Name;
    unsigned Machine;
    // 0 stands for a machine that is not recognised as 32 or 64 bits, and Itanium counts among
    // these.
    int Bits;
};

class WindowsProgramMachine : public testing::TestWithParam<BitsCase> {};

TEST_P(WindowsProgramMachine, BitsFromTheHeadersMachine) {
    // Image(0x80) ends at 0x84, just where the machine field starts, so two more bytes are needed
    // before they can be set.
    std::string image = Image(0x80) + std::string(2, '\0');
    // The field follows the four signature bytes, low byte first: 0x8664 puts 0x64 at 0x84 and
    // 0x86 at 0x85.
    image[0x84] = static_cast<char>(GetParam().Machine & 0xFF);
    image[0x85] = static_cast<char>(GetParam().Machine >> 8);
    EXPECT_EQ(WindowsProgramImageBits(image), GetParam().Bits);
    TempFolder folder;
    const auto path = folder.Path() / "engine.exe";
    std::ofstream(path, std::ios::binary) << image;
    EXPECT_EQ(WindowsProgramBits(path.string()), GetParam().Bits);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, WindowsProgramMachine,
    testing::Values(BitsCase{"X86", 0x014C, 32}, BitsCase{"X86_64", 0x8664, 64},
                    BitsCase{"Arm64", 0xAA64, 64}, BitsCase{"Itanium", 0x0200, 0},
                    BitsCase{"Unknown", 0x0000, 0}),
    [](const testing::TestParamInfo<BitsCase>& info) { return std::string(info.param.Name); });

// No signature, no room for the machine field and no file at all give the same 0 as an unknown
// machine, so a caller cannot tell them apart by the result.
TEST(WindowsProgram, BitsOfWhatIsNoWindowsProgramOrCutShort) {
    EXPECT_EQ(WindowsProgramImageBits(Image(0x80, std::string_view("\0\0\0\0", 4))), 0);
    EXPECT_EQ(WindowsProgramImageBits(Image(0x80)), 0) << "the machine field cut off";
    EXPECT_EQ(WindowsProgramBits(std::string("/nonexistent/engine.exe")), 0);
}

// The steps share one folder and build on each other, so their order matters: empty, then wine64
// alone, then both files.
TEST(WineLacks32Bits, OnlyDebiansSixtyFourBitLoaderSaysSo) {
    TempFolder folder;
    const std::string lib = folder.Path().string();
    EXPECT_FALSE(WineLacks32Bits(lib)) << "an empty folder tells nothing";
    // Opening the stream is what creates the file. It stays empty, so the answer rests on which
    // names are present and not on their contents.
    std::ofstream(folder.Path() / "wine64") << "";
    EXPECT_TRUE(WineLacks32Bits(lib)) << "wine64 alone";
    std::ofstream(folder.Path() / "wine") << "";
    EXPECT_FALSE(WineLacks32Bits(lib)) << "wine32 installed beside it";
    EXPECT_FALSE(WineLacks32Bits(lib + "/missing"));
}

TEST(WindowsProgram, AFolderOrAMissingFileIsNone) {
    TempFolder folder;
    EXPECT_FALSE(IsWindowsProgram(folder.Path().string()));
    EXPECT_FALSE(IsWindowsProgram((folder.Path() / "missing.exe").string()));
    EXPECT_FALSE(IsWindowsProgram(""));
}

// Each file has the name that would suit the other: the image lacks the .exe ending and the script
// has it.
TEST(WindowsProgram, TheNameDoesNotCount) {
    TempFolder folder;
    const auto plain = folder.Path() / "pbrain-engine";
    const auto named = folder.Path() / "pbrain-engine.exe";
    std::ofstream(plain, std::ios::binary) << Image(0x80);
    std::ofstream(named, std::ios::binary) << "#!/bin/sh\n";
    EXPECT_TRUE(IsWindowsProgram(plain.string()));
    EXPECT_FALSE(IsWindowsProgram(named.string()));
}

TEST(WindowsProgram, ALinkIsFollowedToItsProgram) {
    TempFolder folder;
    const auto target = folder.Path() / "engine.exe";
    std::ofstream(target, std::ios::binary) << Image(0x80);
    std::filesystem::create_symlink(target, folder.Path() / "engine");
    EXPECT_TRUE(IsWindowsProgram((folder.Path() / "engine").string()));
}

// The folders are searched in the order given, and an entry of the right name that is a folder or
// lacks the execute permission is passed over instead of ending the search.
TEST(FindOnPath, TakesTheFirstExecutableFileOfTheName) {
    TempFolder folder;
    for (const char* sub : {"a", "b", "c"})
        std::filesystem::create_directory(folder.Path() / sub);
    // In a: a folder of the name; in b: a file that cannot run; in c: the program.
    std::filesystem::create_directory(folder.Path() / "a" / "wine");
    // A file made by a stream has no execute permission; only the one in c gets it, from chmod.
    std::ofstream(folder.Path() / "b" / "wine") << "#!/bin/sh\n";
    std::ofstream(folder.Path() / "c" / "wine") << "#!/bin/sh\n";
    ::chmod((folder.Path() / "c" / "wine").c_str(), 0755);
    const std::string a = (folder.Path() / "a").string();
    const std::string b = (folder.Path() / "b").string();
    const std::string c = (folder.Path() / "c").string();
    EXPECT_EQ(FindOnPath("wine", a + ":" + b + ":" + c), c + "/wine");
    EXPECT_EQ(FindOnPath("wine", a + ":" + b), "");
    EXPECT_EQ(FindOnPath("wine", ""), "");
    // This file exists and can run, so the empty result comes from the slash in the name.
    EXPECT_EQ(FindOnPath("c/wine", folder.Path().string()), "") << "a name, not a path";
}

// An empty variable counts as an unset one, and with no home either the result is empty.
TEST(WinePrefix, TheVariableElseTheHomesWine) {
    EXPECT_EQ(WinePrefix("/games/prefix", "/home/ann"), "/games/prefix");
    EXPECT_EQ(WinePrefix("", "/home/ann"), "/home/ann/.wine");
    EXPECT_EQ(WinePrefix(nullptr, "/home/ann"), "/home/ann/.wine");
    EXPECT_EQ(WinePrefix(nullptr, nullptr), "");
}

// The folder alone, even with drive_c in it, still counts as new; system.reg ends that. The empty
// prefix, which WinePrefix gives when it has nothing to go by, counts as new too.
TEST(WinePrefix, NewUntilItHasItsRegistry) {
    TempFolder folder;
    const std::string prefix = (folder.Path() / "prefix").string();
    EXPECT_TRUE(WinePrefixIsNew(prefix)) << "not made yet";
    std::filesystem::create_directories(prefix + "/drive_c");
    EXPECT_TRUE(WinePrefixIsNew(prefix)) << "made, but not finished";
    std::ofstream(prefix + "/system.reg") << "WINE REGISTRY Version 2\n";
    EXPECT_FALSE(WinePrefixIsNew(prefix));
    EXPECT_TRUE(WinePrefixIsNew(""));
}

}  // namespace

}  // namespace quintrix
