// Tests of the opponent program's own folder: its name from the program's file, safe whatever
// the file is called, and made only under the user's data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "storage/engines/EngineDataFolder.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// Name becomes the end of the test's name, so it must be unique and hold just letters, digits and
// underscores, which is what googletest accepts.
struct NameCase {
    const char* Name;
    std::string Program;
    std::string Folder;
};

class EngineFolderNames : public testing::TestWithParam<NameCase> {};

TEST_P(EngineFolderNames, FileNameMadeSafe) {
    EXPECT_EQ(EngineFolderName(GetParam().Program), GetParam().Folder);
}

// Replacement is byte by byte: the blank and the bracket after "engine" give "__", and so do the
// two bytes of one UTF-8 letter. A name that begins with a dot gets "_" in front, so ".." becomes
// "_..", an ordinary name that no longer means the parent. The length is cut in bytes too, 300
// down to 100.
const NameCase NameCases[] = {
    {"PlainName", "/opt/engines/pbrain-embryo21", "pbrain-embryo21"},
    {"ExtensionKept", "/home/a/engines/pbrain-rapfi.exe", "pbrain-rapfi.exe"},
    {"NoFolder", "pbrain-x", "pbrain-x"},
    {"BlanksAndSignsReplaced", "/e/my engine (v2)", "my_engine__v2_"},
    {"Utf8BytesReplaced", "/e/pi\xC5\xA1kvorky", "pi__kvorky"},
    {"DotDotCannotClimb", "/e/..", "_.."},
    {"DotAloneCannotBeTheFolder", ".", "_."},
    {"HiddenNameShown", "/e/.engine", "_.engine"},
    {"TrailingSlashNamesTheLastFolder", "/e/brain/", "brain"},
    {"EmptyGetsAName", "", "_"},
    {"LongNameCut", "/e/" + std::string(300, 'a'), std::string(100, 'a')},
};

INSTANTIATE_TEST_SUITE_P(Programs, EngineFolderNames, testing::ValuesIn(NameCases),
                         [](const testing::TestParamInfo<NameCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(EngineDataFolder, MadeUnderTheDataFolderApartFromPackages) {
    TempFolder temp;
    const UserFolders folders = temp.Folders();
    const auto made = MakeEngineDataFolder(folders, "/opt/engines/pbrain-x");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, folders.DataHome / "Quintrix" / "engine-data" / "pbrain-x");
    EXPECT_TRUE(std::filesystem::is_directory(*made));
    // Made again, it is the same folder, and what the program kept there stays.
    std::ofstream(*made / "book.dat") << "kept";
    // The folder depends on the program's file name and not on where it lies, so a program of the
    // same name elsewhere shares this folder.
    EXPECT_EQ(MakeEngineDataFolder(folders, "/other/place/pbrain-x"), made);
    EXPECT_TRUE(std::filesystem::exists(*made / "book.dat"));
}

TEST(EngineDataFolder, NoneWhenAFileStandsInItsPlace) {
    TempFolder temp;
    const UserFolders folders = temp.Folders();
    const auto place = EngineDataFolder(folders, "pbrain-x");
    // Just the parent is made, which leaves the last name of the path free for the plain file
    // written next.
    std::filesystem::create_directories(place.parent_path());
    std::ofstream(place) << "not a folder";
    EXPECT_FALSE(MakeEngineDataFolder(folders, "pbrain-x"));
    EXPECT_TRUE(std::filesystem::is_regular_file(place)) << "the file is left as it was";
}

}  // namespace

}  // namespace quintrix
