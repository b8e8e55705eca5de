// Engine packages: the names an archive may hold, the kinds of programs told by their first
// bytes, the choice of the engine, and packages unpacked into a temporary data folder, hostile
// ones refused with nothing written anywhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "storage/engines/EnginePackage.h"
#include "support/TempFolder.h"
#include "support/ZipFixture.h"

namespace quintrix {
namespace {

namespace fs = std::filesystem;

// In these headers 0x8664 is the PE machine number of x86-64 and 0x014C that of 32-bit x86. For
// ELF the first number is the class, 2 for 64-bit, and 62 is the machine x86-64. The cases below
// share these programs as package contents.
const std::string Pe64 = PeProgram(0x8664);
const std::string Pe32 = PeProgram(0x014C);
const std::string Elf64 = ElfProgram(2, 62);

// ---- Names ----

struct NameCase {
    const char* Label;
    std::string Raw;
    std::string Path;       // "" when refused
    std::string Complaint;  // a part of the refusal's words
};

// A failing case is named by its label, not dumped byte by byte.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.Label;
}

// One test runs for each row given to the Values list below, with the row's label at the end of
// its name.
class EntryNames : public testing::TestWithParam<NameCase> {};

// An empty path is the mark of a refusal, so it decides which half of the result is checked: the
// complaint of a refused name, or the absence of any for an accepted one.
TEST_P(EntryNames, AreMadePlainOrRefused) {
    const NameCase& c = GetParam();
    const EntryName name = CheckEntryName(c.Raw);
    EXPECT_EQ(name.Path, c.Path);
    if (c.Path.empty()) {
        EXPECT_NE(name.Problem.find(c.Complaint), std::string::npos) << name.Problem;
    } else {
        EXPECT_EQ(name.Problem, "");
    }
}

// Accepted names come out with forward slashes and without "." or empty parts: "./a//b" becomes
// "a/b". Some literals are split, as in "a\x01" "b", because a hex escape takes every hex digit
// that follows and would swallow the b. The name with a NUL inside gives its length, 3, since a
// string made from the bare literal would end at the NUL and test just "a".
INSTANTIATE_TEST_SUITE_P(
    Package, EntryNames,
    testing::Values(NameCase{"Plain", "pbrain-x.exe", "pbrain-x.exe", ""},
                    NameCase{"InAFolder", "x64/pbrain-x.exe", "x64/pbrain-x.exe", ""},
                    NameCase{"WindowsSeparators", "engine\\x64\\pbrain-x.exe",
                             "engine/x64/pbrain-x.exe", ""},
                    NameCase{"FolderWithSlash", "data/", "data", ""},
                    NameCase{"DotAndDoubleSlash", "./a//b", "a/b", ""},
                    NameCase{"Utf8", "d\xC3\xA1ta.txt", "d\xC3\xA1ta.txt", ""},
                    NameCase{"Empty", "", "", "without a name"},
                    NameCase{"DotOnly", "./", "", "names no file"},
                    NameCase{"ParentFirst", "../evil", "", "outside its folder"},
                    NameCase{"ParentInside", "a/../../evil", "", "outside its folder"},
                    NameCase{"ParentWithBackslash", "a\\..\\..\\evil", "", "outside its folder"},
                    NameCase{"Absolute", "/etc/passwd", "", "outside its folder"},
                    NameCase{"AbsoluteWindows", "\\Windows\\evil", "", "outside its folder"},
                    NameCase{"DriveLetter", "C:\\evil.exe", "", "drive"},
                    NameCase{"Stream", "a.txt:hidden", "", "drive"},
                    NameCase{"ControlByte",
                             "a\x01"
                             "b",
                             "", "control"},
                    NameCase{"Newline", "a\nb", "", "control"},
                    NameCase{"Delete", std::string("a\x7F"), "", "control"},
                    NameCase{"Latin1", "d\xE1ta.txt", "", "UTF-8"},
                    NameCase{"Overlong",
                             "\xC0\xAF"
                             "etc",
                             "", "UTF-8"},
                    NameCase{"Surrogate", "\xED\xA0\x80", "", "UTF-8"},
                    NameCase{"NulInside", std::string("a\0b", 3), "", "control"},
                    NameCase{"PartTooLong", std::string(256, 'a'), "", "too long"},
                    NameCase{"TooDeep",
                             [] {
                                 // Forty folders and the file make 41 parts in a string of 81
                                 // bytes. Each part is one byte long, so the limit on a part's
                                 // length cannot be what refuses it.
                                 std::string s;
                                 for (int i = 0; i < 40; ++i)
                                     s += "d/";
                                 return s + "f";
                             }(),
                             "", "too deep"},
                    NameCase{"TheGamesStamp", ".quintrix-package", "", "keeps for itself"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.Label); });

// ---- Kinds of programs ----

struct KindCase {
    const char* Label;
    // The bytes at the start of the program's file, which are all that the kind is told from.
    std::string Head;
    ProgramKind Kind;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failure would dump the raw bytes of Head.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.Label;
}

class ProgramKinds : public testing::TestWithParam<KindCase> {};

TEST_P(ProgramKinds, AreToldByTheFirstBytes) {
    // Linux and OtherMachine are relative to the computer the tests run on: elsewhere the expected
    // kinds of the x86-64 and ARM rows would not hold.
    if (!OnX86_64) GTEST_SKIP() << "the cases name an x86-64 machine";
    EXPECT_EQ(ProgramKindOf(GetParam().Head), GetParam().Kind);
}

// Class and machine are judged together: machine 62 in a 32-bit ELF counts as another machine,
// though 62 in a 64-bit one runs here. In the DOS row the four bytes at 0x3C, where a PE header's
// place is written, are zero. They point back at "MZ", where no PE signature stands. The two short
// rows end before the fields that would have to be read, and must be turned down without reading
// past the end.
INSTANTIATE_TEST_SUITE_P(
    Package, ProgramKinds,
    testing::Values(KindCase{"Elf64", Elf64, ProgramKind::Linux},
                    KindCase{"Elf32", ElfProgram(1, 3), ProgramKind::Linux32},
                    KindCase{"ElfArm64", ElfProgram(2, 183), ProgramKind::OtherMachine},
                    KindCase{"ElfX86_64InClass32", ElfProgram(1, 62), ProgramKind::OtherMachine},
                    KindCase{"Pe64", Pe64, ProgramKind::Windows},
                    KindCase{"Pe32", Pe32, ProgramKind::Windows32},
                    KindCase{"PeArm64", PeProgram(0xAA64), ProgramKind::OtherMachine},
                    KindCase{"DosProgram", "MZ" + std::string(200, '\0'), ProgramKind::NotAProgram},
                    KindCase{"PeHeaderPastTheHead",
                             [] {
                                 std::string s = PeProgram(0x8664, 256);
                                 // The four bytes at 0x3C hold the PE header's place, lowest byte
                                 // first. F0 FF in the lower two puts it at 0xFFF0, 65520, or
                                 // further, whatever the upper two hold. The place must be checked
                                 // against the bytes at hand before it is followed.
                                 s[0x3C] = '\xF0';
                                 s[0x3D] = '\xFF';
                                 return s;
                             }(),
                             ProgramKind::NotAProgram},
                    KindCase{"ShortMz", "MZ", ProgramKind::NotAProgram},
                    KindCase{"ShortElf",
                             "\x7F"
                             "ELF",
                             ProgramKind::NotAProgram},
                    KindCase{"Script", "#!/bin/sh\necho hi\n", ProgramKind::NotAProgram},
                    KindCase{"Empty", "", ProgramKind::NotAProgram}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.Label); });

// ---- Choosing ----

TEST(PackageChoice, SixtyFourBitWindowsBuildBeforeThirtyTwo) {
    // The answer is an index into the list given, so 1 means the second program. The 64-bit build
    // wins although it stands second, so the order of the list does not decide.
    EXPECT_EQ(ChooseEngine({{"pbrain-x.exe", ProgramKind::Windows32},
                            {"pbrain-x64.exe", ProgramKind::Windows}}),
              1u);
}

TEST(PackageChoice, LinuxProgramBeforeAnyWindowsOne) {
    // A 32-bit Linux program outranks even a 64-bit Windows one. The ranking goes by system first
    // and by width after that.
    EXPECT_EQ(ChooseEngine({{"pbrain-x.exe", ProgramKind::Windows},
                            {"pbrain-x", ProgramKind::Linux32},
                            {"pbrain-x.dat", ProgramKind::NotAProgram}}),
              1u);
}

TEST(PackageChoice, TwoEquallyGoodEnginesAreNoChoice) {
    // The two 64-bit programs tie for the best rank, and a tie gives no answer instead of the
    // first of them. The 32-bit one ranks lower and does not settle it.
    EXPECT_EQ(ChooseEngine({{"pbrain-a.exe", ProgramKind::Windows},
                            {"pbrain-b.exe", ProgramKind::Windows},
                            {"pbrain-c.exe", ProgramKind::Windows32}}),
              std::nullopt);
}

TEST(PackageChoice, ProgramsThatCannotRunHereAreNeverChosen) {
    // Both names begin as an engine's should, so it is the kind alone that rules them out.
    EXPECT_EQ(ChooseEngine({{"pbrain-arm", ProgramKind::OtherMachine},
                            {"pbrain-readme.txt", ProgramKind::NotAProgram}}),
              std::nullopt);
}

// The last part of the path is what counts: a folder called "pbrain-x" does not turn the readme
// inside it into an engine. Something must follow the hyphen as well, so "pbrain-" alone is no
// engine's name.
TEST(PackageChoice, EngineNamesBeginWithPbrainInAnyCase) {
    EXPECT_TRUE(IsEngineName("x64/PBrain-X.exe"));
    EXPECT_TRUE(IsEngineName("pbrain-a"));
    EXPECT_FALSE(IsEngineName("pbrain-"));
    EXPECT_FALSE(IsEngineName("pbrain-x/readme.txt"));
    EXPECT_FALSE(IsEngineName("engine.exe"));
}

// The ending is compared without regard to case and needs its dot, so a file called just "zip" is
// no package.
TEST(PackageChoice, PackagesAreToldByTheirEnding) {
    EXPECT_TRUE(IsEnginePackagePath("/home/u/Embryo.ZIP"));
    EXPECT_FALSE(IsEnginePackagePath("/home/u/pbrain-x.exe"));
    EXPECT_FALSE(IsEnginePackagePath("zip"));
}

// ---- Unpacking ----

std::set<std::string> Listing(const fs::path& root) {
    // Paths are relative to root, with forward slashes, and folders are listed like files. Two
    // equal listings show that nothing was added or removed, but say nothing of contents or modes,
    // so tests that care about those look at the files themselves. The root must exist, or the
    // iterator throws.
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        paths.insert(fs::relative(entry.path(), root).generic_string());
    return paths;
}

// Googletest makes a new fixture for each test, so each one starts with its own temporary folder
// and no engines unpacked.
class PackageFolder : public testing::Test {
public:
    TempFolder Temp;
    // Writing a second package under the same name puts new bytes at the same path. The tests of
    // changed packages use this and ignore the returned path.
    fs::path Package(const std::string& name, const std::string& bytes) {
        return WriteDownload(Temp.Path(), name, bytes);
    }
    // Where packages are unpacked, worked out from the same user folders that the tests hand to
    // OpenEnginePackage.
    fs::path Engines() const { return EnginesFolder(Temp.Folders()); }
};

TEST_F(PackageFolder, TournamentPackageIsUnpackedAndItsSixtyFourBitBuildChosen) {
    if (!OnX86_64) GTEST_SKIP() << "the package holds x86 builds";
    const auto zip = Package("embryo.zip", ZipBytes({{"pbrain-embryo.exe", Pe32},
                                                     {"pbrain-embryo64.exe", Pe64},
                                                     {"readme.txt", "read me"},
                                                     {"data/book.dat", std::string(5000, 'b')}}));
    // The folder is named after the package without its ending, "embryo.zip" giving "embryo", and
    // both x86 builds lie directly in it. The choice between them comes from their first bytes.
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Problem, "");
    EXPECT_EQ(opened.Folder, Engines() / "embryo");
    EXPECT_EQ(opened.Program, Engines() / "embryo" / "pbrain-embryo64.exe");
    std::ifstream book(opened.Folder / "data" / "book.dat", std::ios::binary);
    // The empty braces make the end iterator, so the whole file is read. The data is compared in
    // full because a right path could still hold a file cut short.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(book), {}), std::string(5000, 'b'));
}

TEST_F(PackageFolder, LinuxEngineOneFolderDownIsChosenAndMadeRunnable) {
    if (!OnX86_64) GTEST_SKIP() << "the package holds x86 builds";
    // Made on Windows: backslashes, and no mode that would let the Linux build run.
    const auto zip = Package("x.zip", ZipBytes({{"x\\pbrain-x.exe", Pe64},
                                                {"x\\pbrain-x", Elf64, AE_IFREG, 0644},
                                                {"x\\deeper\\still\\pbrain-y", Elf64}}));
    // pbrain-y is a 64-bit Linux program too and would tie with pbrain-x if it were weighed. It
    // lies three folders down, beyond where the search looks, so pbrain-x wins over the Windows
    // build alone.
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    // The first "x" is the package's own folder and the second is the folder inside the archive,
    // which the backslashes must have been turned into.
    ASSERT_EQ(opened.Program, Engines() / "x" / "x" / "pbrain-x") << opened.Problem;
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(::stat(opened.Program->c_str(), &info), 0);
    // The entry's mode was 0644, without any execute bit, so this bit must have been added for the
    // chosen program.
    EXPECT_NE(info.st_mode & S_IXUSR, 0u);
    EXPECT_EQ(info.st_mode & (S_ISUID | S_ISGID | S_IWOTH), 0u);
}

// A folder zipped whole, with its builds in folders of their own.
TEST_F(PackageFolder, WrappingFolderIsSearchedAsTheTop) {
    if (!OnX86_64) GTEST_SKIP() << "the package holds x86 builds";
    const auto zip = Package("embryo.zip", ZipBytes({{"Embryo/x86/pbrain-embryo.exe", Pe32},
                                                     {"Embryo/x64/pbrain-embryo.exe", Pe64},
                                                     {"Embryo/readme.txt", "read me"}}));
    // Both builds have the same file name, so just their contents can tell them apart. Each lies
    // two folders down, and they are found because "Embryo" is the single thing at the top and the
    // search starts inside it. The path returned still contains that folder.
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, Engines() / "embryo" / "Embryo" / "x64" / "pbrain-embryo.exe")
        << opened.Problem;
}

TEST_F(PackageFolder, NonAsciiNamesAreUnpackedAsWritten) {
    const auto zip =
        Package("x.zip", ZipBytes({{"pbrain-x", Elf64}, {"d\xC3\xA1ta/\xE6\xA3\x8B.txt", "go"}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    ASSERT_TRUE(opened.Program) << opened.Problem;
    // The names are compared as the UTF-8 bytes written in the archive, a two-byte letter in the
    // folder and a three-byte one in the file.
    EXPECT_TRUE(fs::exists(opened.Folder / "d\xC3\xA1ta" / "\xE6\xA3\x8B.txt"));
}

TEST_F(PackageFolder, SeveralEnginesAreListedToPickFrom) {
    if (!OnX86_64) GTEST_SKIP() << "the package holds x86 builds";
    const auto zip = Package(
        "two.zip",
        ZipBytes({{"pbrain-a.exe", Pe64}, {"pbrain-b.exe", Pe64}, {"pbrain-old.exe", Pe32}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, std::nullopt);
    const fs::path folder = Engines() / "two";
    // The 32-bit build lost on rank, yet it is offered too: once no single program wins, the
    // player may pick from all that can run.
    EXPECT_EQ(opened.Choices,
              (std::vector<fs::path>{folder / "pbrain-a.exe", folder / "pbrain-b.exe",
                                     folder / "pbrain-old.exe"}));
    EXPECT_NE(opened.Problem.find("\"two.zip\""), std::string::npos) << opened.Problem;
    EXPECT_NE(opened.Problem.find("pbrain-a.exe, pbrain-b.exe"), std::string::npos)
        << opened.Problem;
}

TEST_F(PackageFolder, PackageWithoutAnEngineSaysWhatItHolds) {
    // The second entry is a folder with no bytes, recorded by its type.
    const auto zip =
        Package("notes.zip", ZipBytes({{"readme.txt", "hi"}, {"docs/", "", AE_IFDIR}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, std::nullopt);
    EXPECT_TRUE(opened.Choices.empty());
    // The contents are listed by name and not in the archive's order, where readme.txt came first.
    // The slash after "docs" marks a folder.
    EXPECT_EQ(opened.Problem,
              "The engine package \"notes.zip\" holds no engine (a program named "
              "pbrain-...); it holds docs/, readme.txt.");
}

TEST_F(PackageFolder, EngineForAnotherProcessorIsNamedAsSuch) {
    if (!OnX86_64) GTEST_SKIP() << "the package holds an ARM build";
    // Machine 183 is 64-bit ARM. The name and the ELF header are in order, so the message must
    // give the processor as the reason and not claim that there is no engine.
    const auto zip = Package("arm.zip", ZipBytes({{"pbrain-arm", ElfProgram(2, 183)}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, std::nullopt);
    EXPECT_NE(opened.Problem.find("no engine that runs here: pbrain-arm (a program for another "
                                  "processor)"),
              std::string::npos)
        << opened.Problem;
}

TEST_F(PackageFolder, SamePackageAgainReusesItsFolder) {
    const auto zip = Package("x.zip", ZipBytes({{"pbrain-x", Elf64}}));
    const OpenedPackage first = OpenEnginePackage(Temp.Folders(), zip);
    ASSERT_TRUE(first.Program) << first.Problem;
    // What the engine keeps beside itself stays while the package is the same.
    WriteBytes(first.Folder / "learned.dat", "kept");
    // learned.dat is not in the archive, so a folder replaced from the archive would lose it. Its
    // presence below, with Unpacked false, shows that the second call used the folder as it stood.
    const OpenedPackage again = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(again.Program, first.Program);
    EXPECT_TRUE(first.Unpacked);
    EXPECT_FALSE(again.Unpacked);
    EXPECT_TRUE(fs::exists(first.Folder / "learned.dat"));
}

TEST_F(PackageFolder, ChangedPackageReplacesTheFolderWhole) {
    const auto zip = Package("x.zip", ZipBytes({{"pbrain-x", Elf64}, {"old.dat", "old"}}));
    ASSERT_TRUE(OpenEnginePackage(Temp.Folders(), zip).Program);
    // The same path now holds other bytes. "v2" goes after the ELF header, so the program is still
    // told as a Linux one but is two bytes longer, which the size check below uses to see that the
    // new build is in place.
    Package("x.zip", ZipBytes({{"pbrain-x", Elf64 + "v2"}, {"new.dat", "new"}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    ASSERT_TRUE(opened.Program) << opened.Problem;
    EXPECT_TRUE(opened.Unpacked);
    EXPECT_FALSE(fs::exists(opened.Folder / "old.dat"));
    EXPECT_TRUE(fs::exists(opened.Folder / "new.dat"));
    EXPECT_EQ(fs::file_size(*opened.Program), Elf64.size() + 2);
    // Nothing but the folder is left in the engines' folder.
    EXPECT_EQ(Listing(Engines()),
              (std::set<std::string>{"x", "x/pbrain-x", "x/new.dat", "x/.quintrix-package"}));
}

TEST_F(PackageFolder, RefusedNewVersionLeavesTheOldFolderAsItWas) {
    const auto zip = Package("x.zip", ZipBytes({{"pbrain-x", Elf64}, {"old.dat", "old"}}));
    ASSERT_TRUE(OpenEnginePackage(Temp.Folders(), zip).Program);
    // Taken over the whole temporary folder, downloads included, so a stray file outside the
    // engines' folder would show too. Rewriting x.zip under its own name does not change the
    // listing.
    const auto before = Listing(Temp.Path());
    // new.dat comes before the bad entry, so it would be left behind if entries went straight into
    // the final folder as they were read.
    Package("x.zip", ZipBytes({{"new.dat", "new"}, {"../escape", "x"}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, std::nullopt);
    EXPECT_NE(opened.Problem.find("outside its folder"), std::string::npos) << opened.Problem;
    EXPECT_EQ(Listing(Temp.Path()), before);
}

TEST_F(PackageFolder, WhatAKilledUnpackingLeftIsRemoved) {
    fs::create_directories(Engines() / ".x.unpacking-AbCdEf" / "half");
    fs::create_directories(Engines() / ".x.replaced-AbCdEf" / "old");
    // This one belongs to another package. Opening x.zip clears leftovers whose names begin with
    // ".x." and must let this folder be.
    fs::create_directories(Engines() / ".other.unpacking-AbCdEf");
    const auto zip = Package("x.zip", ZipBytes({{"pbrain-x", Elf64}}));
    ASSERT_TRUE(OpenEnginePackage(Temp.Folders(), zip).Program);
    EXPECT_EQ(Listing(Engines()), (std::set<std::string>{"x", "x/pbrain-x", "x/.quintrix-package",
                                                         ".other.unpacking-AbCdEf"}));
}

TEST_F(PackageFolder, ModesFromThePackageGiveNoSpecialBits) {
    std::string bytes = ZipBytes({{"pbrain-x", Elf64}, {"tool", "#!/bin/sh\n"}});
    // In octal, 0100000 marks a regular file, 06000 the set-user and set-group bits, and 0777 full
    // access. The second entry below has the set-group bit alone. The modes are changed in the
    // central directory after the archive is made.
    SetCentralMode(bytes, 0, 0106777);
    SetCentralMode(bytes, 1, 0102777);
    const auto zip = Package("x.zip", bytes);
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    ASSERT_TRUE(opened.Program) << opened.Problem;
    for (const char* name : {"pbrain-x", "tool"}) {
        struct stat info {};
        ASSERT_EQ(::stat((opened.Folder / name).c_str(), &info), 0) << name;
        // The write bits of group and others depend on the umask of whoever runs the tests, so
        // they are masked out: 0775 and 0755 both come to 0755. The special bits stay in the mask
        // and must be zero.
        EXPECT_EQ(info.st_mode & 07777 & ~0022u, 0755u) << name;
    }
}

// libarchive reads a pipe's entry as a plain file of its bytes: no pipe is ever made.
TEST_F(PackageFolder, PipeEntryIsUnpackedAsAPlainFile) {
    std::string bytes = ZipBytes({{"pbrain-x", Elf64}, {"pipe", "x"}});
    // 0010000 is the file type of a named pipe, and 0644 its permissions.
    SetCentralMode(bytes, 1, 0010644);
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), Package("x.zip", bytes));
    ASSERT_TRUE(opened.Program) << opened.Problem;
    // symlink_status does not follow links, so a link to a plain file would not pass here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(opened.Folder / "pipe")));
}

TEST_F(PackageFolder, PackageNamedLikeAHiddenFolderIsRefused) {
    // Without its ending the name is "..", which as a folder name would mean the parent of the
    // engines' folder.
    const auto zip = Package("...zip", ZipBytes({{"pbrain-x", Elf64}}));
    const OpenedPackage opened = OpenEnginePackage(Temp.Folders(), zip);
    EXPECT_EQ(opened.Program, std::nullopt);
    EXPECT_NE(opened.Problem.find("dot"), std::string::npos) << opened.Problem;
    // The name is refused before any folder is made, so not even the data folder exists.
    EXPECT_FALSE(fs::exists(Temp.Path() / "data"));
}

// ---- Hostile packages ----

struct HostileCase {
    const char* Label;
    // A function and not a string, so the larger archives are built when their own case runs and
    // not when the table is.
    std::function<std::string()> Bytes;
    std::string Complaint;
    // The cases about size and number pass tight limits, so that 3 MiB or twelve entries are
    // enough to go over them.
    PackageLimits Limits = {};
};

std::string Truncated() {
    const std::string whole = ZipBytes({{"pbrain-x", Elf64}, {"book.dat", std::string(4000, 'q')}});
    // A zip keeps its central directory at the end, so the first half has lost it, along with
    // whatever data lay past the cut.
    return whole.substr(0, whole.size() / 2);
}

// Compressed data with bytes changed in its middle: the inflater or the checksum refuses it.
std::string Damaged() {
    // The numbers jump about, so the text compresses poorly and leaves a long run of compressed
    // data. The largest product, 19999 * 7919, is about 158 million and fits an int.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i * 7919 % 10007) + " ";
    std::string zip = ZipBytes({{"pbrain-x", Elf64}, {"book.dat", text}});
    // The first "book.dat" in the archive is in the entry's local header, with its data soon
    // after, so 200 bytes on lies well inside the compressed data.
    const std::size_t middle = zip.find("book.dat") + 200;
    // Exclusive or with a value other than zero changes every one of the 16 bytes, whatever they
    // held.
    for (std::size_t i = middle; i < middle + 16; ++i)
        zip[i] = static_cast<char>(zip[i] ^ 0x5A);
    return zip;
}

// 3 MiB of data that the central directory says is 100 bytes: the bytes unpacked are what count.
std::string LyingSize() {
    std::string zip = ZipBytes({{"pbrain-x", std::string(3 << 20, 'a')}});
    // These four bytes open a record of the central directory, and the first one found belongs to
    // the single entry.
    const std::size_t central = zip.find(std::string("PK\x01\x02", 4));
    // The unpacked size stands 24 bytes into that record, four bytes with the lowest first, and
    // 0x64 is 100. The length is given because the literal holds NULs.
    zip.replace(central + 24, 4, std::string("\x64\0\0\0", 4));
    return zip;
}

// The mode goes on the second entry, "dev", so the package still holds a good engine and the
// refusal can come just from the file type.
std::string WithMode(std::uint32_t mode) {
    std::string zip = ZipBytes({{"pbrain-x", Elf64}, {"dev", "x"}});
    SetCentralMode(zip, 1, mode);
    return zip;
}

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.Label;
}

class HostilePackage : public testing::TestWithParam<HostileCase> {};

// One bad entry refuses the whole package, even where a good engine comes before it.
TEST_P(HostilePackage, IsRefusedWithNothingWrittenAnywhere) {
    const HostileCase& c = GetParam();
    TempFolder temp;
    const fs::path zip = temp.Path() / "downloads" / "evil.zip";
    fs::create_directories(zip.parent_path());
    WriteBytes(zip, c.Bytes());
    // The folder the engines' folder lies in is there already, as it is for a player.
    const fs::path engines = EnginesFolder(temp.Folders());
    fs::create_directories(engines);
    // Taken after the package and the engines' folder are in place, so any difference later comes
    // from OpenEnginePackage.
    const auto before = Listing(temp.Path());

    const OpenedPackage opened = OpenEnginePackage(temp.Folders(), zip, c.Limits);
    EXPECT_EQ(opened.Program, std::nullopt);
    EXPECT_TRUE(opened.Choices.empty());
    // rfind with position 0 looks at the start alone, so the message must begin with the package's
    // name.
    EXPECT_EQ(opened.Problem.rfind("The engine package \"evil.zip\" ", 0), 0u) << opened.Problem;
    EXPECT_NE(opened.Problem.find(c.Complaint), std::string::npos) << opened.Problem;
    EXPECT_EQ(Listing(temp.Path()), before);
    // Nor beside the temporary folder: a climbing name would have reached there.
    EXPECT_FALSE(fs::exists(temp.Path().parent_path() / "escape"));
}

INSTANTIATE_TEST_SUITE_P(
    Package, HostilePackage,
    testing::Values(
        HostileCase{"ParentEntry",
                    [] {
                        // The good engine comes first in this and most other cases, so a reader
                        // that wrote entries as it met them would leave it behind and change the
                        // listing.
                        return ZipBytes({{"pbrain-x", Elf64}, {"../../../../escape", "x"}});
                    },
                    "outside its folder"},
        HostileCase{"ParentEntryWithBackslashes",
                    [] {
                        return ZipBytes({{"pbrain-x", Elf64}, {"..\\..\\escape", "x"}});
                    },
                    "outside its folder"},
        HostileCase{"AbsoluteEntry",
                    [] {
                        return ZipBytes({{"pbrain-x", Elf64}, {"/tmp/escape", "x"}});
                    },
                    "outside its folder"},
        HostileCase{"DriveLetterEntry",
                    [] {
                        // There is no engine here, so the complaint about the name must come
                        // before any about a missing program.
                        return ZipBytes({{"C:\\escape", "x"}});
                    },
                    "drive"},
        HostileCase{"SymbolicLink",
                    [] {
                        // After the name and the empty contents come the file type, the mode and
                        // the link's target. A link out of the folder could lead later entries
                        // outside it.
                        return ZipBytes({{"pbrain-x", Elf64}, {"up", "", AE_IFLNK, 0777, "../.."}});
                    },
                    "a link"},
        HostileCase{"CharacterDevice", [] { return WithMode(0020644); }, "a device"},
        HostileCase{"BlockDevice", [] { return WithMode(0060644); }, "a device"},
        HostileCase{"Socket", [] { return WithMode(0140644); }, "a socket"},
        HostileCase{"ControlBytesInAName",
                    [] {
                        // 0x1B is the escape byte. Shown on a terminal as it stands, this name
                        // would clear the screen.
                        return ZipBytes({{"pbrain-x\x1b[2J", Elf64}});
                    },
                    "control"},
        HostileCase{"SameFileTwice",
                    [] {
                        // The two entries hold different bytes. Neither the first nor the last is
                        // taken to be the right one.
                        return ZipBytes({{"pbrain-x", Elf64}, {"pbrain-x", "again"}});
                    },
                    "\"pbrain-x\" twice"},
        HostileCase{"FileAndFolderOfOneName",
                    [] {
                        // "data" would have to be a plain file and a folder at once for both
                        // entries to be unpacked.
                        return ZipBytes({{"data", "x"}, {"data/book", "y"}});
                    },
                    "as a file and as a folder"},
        HostileCase{"TooMuchData",
                    [] {
                        // Zeros shrink to a few KiB, so the archive itself is far below the limit
                        // of 2u << 20 bytes, and it is the unpacked size that goes over it.
                        return ZipBytes({{"pbrain-x", std::string(3 << 20, '\0')}});
                    },
                    "more than 2 MiB", PackageLimits{2u << 20, 10000}},
        HostileCase{"TooMuchDataBehindALyingSize", LyingSize, "more than 2 MiB",
                    PackageLimits{2u << 20, 10000}},
        HostileCase{"TooManyEntries",
                    [] {
                        // Twelve tiny entries named "0" to "11" go over the limit of 10, while the
                        // limit on data, 512 MiB, is nowhere near.
                        std::vector<ZipEntry> entries;
                        for (int i = 0; i < 12; ++i)
                            entries.push_back({std::to_string(i), "x"});
                        return ZipBytes(entries);
                    },
                    "more than 10 entries", PackageLimits{512u << 20, 10}},
        HostileCase{"Truncated", Truncated, "damaged"},
        HostileCase{"DamagedData", Damaged, "damaged"},
        HostileCase{"NotAZip", [] { return std::string("#!/bin/sh\nrm -rf ~\n"); }, "not a zip"},
        HostileCase{"EmptyFile", [] { return std::string(); }, "not a zip"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace quintrix
