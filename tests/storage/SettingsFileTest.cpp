// The settings file on disk: created with its folder, edited in place, and replaced whole or not
// at all when the disk refuses the write.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "storage/Settings.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

namespace fs = std::filesystem;

// Everything in `folder` but the given file: a left-over temporary file shows up here.
std::vector<std::string> OtherEntries(const fs::path& folder, const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != file) names.push_back(entry.path().filename().string());
    return names;
}

Settings SomeOptions() {
    Settings s;
    s.GridSize = 13;
    s.EscAction = 0;
    s.ComputerDelay = true;
    return s;
}

const std::string OldText = "[Other]\nkeep=me\n[Quintrix]\nGridSize=7\n";

// Whether saving to `file` is refused. Root reads and writes any file whatever its mode, so a
// root run saves in a child process that first becomes the unprivileged user nobody, to whom
// everything under `top` is given: then only the modes stop the save, as they stop a user.
testing::AssertionResult SaveIsRefused(const fs::path& top, const fs::path& file) {
    if (geteuid() != 0) {
        if (SaveSettings(file, SomeOptions())) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the save went through";
    }
    constexpr uid_t Nobody = 65534;
    if (::chown(top.c_str(), Nobody, Nobody) != 0)
        return testing::AssertionFailure() << "cannot give " << top << " to nobody";
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (::lchown(entry.path().c_str(), Nobody, Nobody) != 0)
            return testing::AssertionFailure() << "cannot give " << entry.path() << " to nobody";
    const pid_t child = ::fork();
    if (child < 0) return testing::AssertionFailure() << "fork: " << std::strerror(errno);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(2);
        ::_exit(SaveSettings(file, SomeOptions()) ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return testing::AssertionFailure() << "waitpid: " << std::strerror(errno);
    if (!WIFEXITED(status)) return testing::AssertionFailure() << "the saving child crashed";
    switch (WEXITSTATUS(status)) {
        case 0:
            return testing::AssertionSuccess();
        case 1:
            return testing::AssertionFailure() << "the save went through (as nobody)";
        default:
            return testing::AssertionFailure() << "the child could not become nobody";
    }
}

class SettingsFile : public testing::Test {
protected:
    TempFolder folder_;
    fs::path file_ = folder_.Folders().SettingsFile();
};

TEST_F(SettingsFile, MissingFileLoadsTheDefaults) {
    EXPECT_EQ(LoadSettings(file_), Settings{});
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileLoadsTheDefaults) {
    fs::create_directories(file_);
    EXPECT_EQ(LoadSettings(file_), Settings{});
}

TEST_F(SettingsFile, SaveCreatesTheFolderAndTheFileWithNothingLeftBeside) {
    ASSERT_FALSE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(LoadSettings(file_), SomeOptions());
    EXPECT_EQ(ReadBytes(file_).substr(0, 11), "[Quintrix]\n");
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

TEST_F(SettingsFile, SaveKeepsOtherSectionsAndThePermissions) {
    WriteBytes(file_, OldText);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_FALSE(SaveSettings(file_, SomeOptions()));
    const std::string text = ReadBytes(file_);
    EXPECT_EQ(text.substr(0, 38), "[Other]\nkeep=me\n[Quintrix]\nGridSize=13");
    EXPECT_EQ(LoadSettings(file_), SomeOptions());
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFile, ASymbolicLinkStaysALinkAndItsTargetIsWritten) {
    const fs::path elsewhere = folder_.Path() / "dotfiles" / "qtx.ini";
    WriteBytes(elsewhere, OldText);
    fs::create_directories(file_.parent_path());
    fs::create_symlink(elsewhere, file_);
    ASSERT_FALSE(SaveSettings(file_, SomeOptions()));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(LoadSettings(elsewhere), SomeOptions());
}

// A link to a file not yet made was replaced by a plain file: now the link stays and its file is
// made, in a folder that is there; a link into a missing folder or a loop of links is reported.
TEST_F(SettingsFile, ALinkToAFileNotYetMadeStaysALinkAndItsFileIsMade) {
    const fs::path elsewhere = folder_.Path() / "dotfiles" / "qtx.ini";
    fs::create_directories(elsewhere.parent_path());
    fs::create_directories(file_.parent_path());
    fs::create_symlink(elsewhere, file_);
    ASSERT_FALSE(SaveSettings(file_, SomeOptions()));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(LoadSettings(elsewhere), SomeOptions());
    EXPECT_EQ(LoadSettings(file_), SomeOptions());
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

TEST_F(SettingsFile, ALinkIntoAMissingFolderIsReportedAndMakesNoFolder) {
    const fs::path nowhere = folder_.Path() / "gone" / "qtx.ini";
    fs::create_directories(file_.parent_path());
    fs::create_symlink(nowhere, file_);
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

TEST_F(SettingsFile, ALoopOfLinksIsReportedAndStays) {
    fs::create_directories(file_.parent_path());
    fs::create_symlink("other.ini", file_);
    fs::create_symlink("qtx.ini", file_.parent_path() / "other.ini");
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_TRUE(fs::is_symlink(file_.parent_path() / "other.ini"));
}

// Root may write any file, so a read-only settings file or folder was replaced when the program
// ran as root: the mode bits decide. These run as whoever runs the suite, root included.
TEST_F(SettingsFile, AReadOnlyFileIsNotReplacedByWhoeverRuns) {
    WriteBytes(file_, OldText);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(ReadBytes(file_), OldText);
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

TEST_F(SettingsFile, AReadOnlyFolderIsNotWrittenByWhoeverRuns) {
    WriteBytes(file_, OldText);
    fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::optional<SettingsWriteError> error = SaveSettings(file_, SomeOptions());
    fs::permissions(file_.parent_path(), fs::perms::owner_all);
    EXPECT_TRUE(error);
    EXPECT_EQ(ReadBytes(file_), OldText);
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

// A file just under the reader's limit grew past it with the keys added at close: the next start
// ignored every setting. What the writer makes from a file the reader took must read back.
class SettingsFileNearTheLimit : public SettingsFile {
protected:
    static constexpr std::size_t ReaderLimit = 1 << 20;
    // A settings file of exactly `bytes` bytes that holds GridSize=7 and a long comment.
    static std::string FileOfSize(std::size_t bytes) {
        const std::string head = "[Quintrix]\nGridSize=7\n;";
        return head + std::string(bytes - head.size() - 1, 'x') + "\n";
    }
    Settings SevenOnly() const {
        Settings s;
        s.GridSize = 7;
        return s;
    }
};

TEST_F(SettingsFileNearTheLimit, A1048572ByteFileIsReadAndKeptAsItWasWhenItWouldGrowPast) {
    const std::string text = FileOfSize(1048572);
    WriteBytes(file_, text);
    ASSERT_EQ(LoadSettings(file_), SevenOnly());
    const std::optional<SettingsWriteError> error = SaveSettings(file_, SomeOptions());
    ASSERT_TRUE(error) << "a file the reader refuses was written";
    EXPECT_EQ(error->File, file_);
    EXPECT_EQ(ReadBytes(file_), text);
    EXPECT_EQ(LoadSettings(file_), SevenOnly());
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

TEST_F(SettingsFileNearTheLimit, WhatGrowsToTheLimitExactlyIsWrittenAndReadsBack) {
    const std::size_t growth =
        WriteSettings(FileOfSize(1000), SomeOptions()).size() - FileOfSize(1000).size();
    WriteBytes(file_, FileOfSize(ReaderLimit - growth));
    ASSERT_FALSE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(fs::file_size(file_), ReaderLimit);
    EXPECT_EQ(LoadSettings(file_), SomeOptions());

    WriteBytes(file_, FileOfSize(ReaderLimit - growth + 1));
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(fs::file_size(file_), ReaderLimit - growth + 1);
    EXPECT_EQ(LoadSettings(file_), SevenOnly());
}

// Paths the write cannot go to: each is reported and leaves what was there.
TEST_F(SettingsFile, AFileInPlaceOfTheFolderIsReported) {
    WriteBytes(file_.parent_path(), "not a folder");
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(ReadBytes(file_.parent_path()), "not a folder");
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsReported) {
    fs::create_directories(file_ / "inside");
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
}

TEST_F(SettingsFile, AFileOfMoreThanAMegabyteIsNeitherReadNorReplaced) {
    const std::string huge = "[Quintrix]\nGridSize=7\n" + std::string(1 << 20, ';') + "\n";
    WriteBytes(file_, huge);
    EXPECT_EQ(LoadSettings(file_), Settings{});
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(ReadBytes(file_), huge);
}

TEST_F(SettingsFile, AnUnreadableFileIsNotReplaced) {
    WriteBytes(file_, OldText);
    fs::permissions(file_, fs::perms::none);
    EXPECT_TRUE(SaveIsRefused(folder_.Path(), file_));
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(file_), OldText);
}

TEST_F(SettingsFile, AReadOnlyFileIsNotReplaced) {
    WriteBytes(file_, OldText);
    fs::permissions(file_, fs::perms::owner_read);
    EXPECT_TRUE(SaveIsRefused(folder_.Path(), file_));
    EXPECT_EQ(ReadBytes(file_), OldText);
}

// A write that stops midway, as on a full disk: the limit on file sizes makes every write past
// a few bytes fail, for this process only.
TEST_F(SettingsFile, AWriteThatStopsMidwayIsReportedAndTheOldFileIsIntact) {
    WriteBytes(file_, OldText);
    std::optional<SettingsWriteError> error;
    {
        const FileSizeLimit tiny(16);
        ASSERT_TRUE(tiny.Applied());
        error = SaveSettings(file_, SomeOptions());
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->File, file_);
    EXPECT_EQ(ReadBytes(file_), OldText);
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

// A small file system of its own, mounted on a fresh folder; mounting needs root (or the right
// capability), so the tests that need one skip without it.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : where_(where) {
        fs::create_directories(where_);
        if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0)
            mounted_ = true;
        else
            why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    // Fills what is left of the disk.
    void Fill() {
        std::ofstream filler(where_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }

private:
    fs::path where_;
    bool mounted_ = false;
    std::string why_;
};

TEST_F(SettingsFile, AFullDiskIsReportedAndTheOldFileIsIntact) {
    SmallDisk disk(folder_.Path() / "config");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Why();
    WriteBytes(file_, OldText);
    disk.Fill();
    EXPECT_TRUE(SaveSettings(file_, SomeOptions()));
    EXPECT_EQ(ReadBytes(file_), OldText);
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

TEST_F(SettingsFile, AReadOnlyFolderIsReportedAndTheOldFileIsIntact) {
    WriteBytes(file_, OldText);
    fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(SaveIsRefused(folder_.Path(), file_));
    fs::permissions(file_.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(file_), OldText);
    EXPECT_TRUE(OtherEntries(file_.parent_path(), file_).empty());
}

}  // namespace
}  // namespace quintrix
