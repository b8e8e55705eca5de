// The private folders of opponent programs that a killed game left in the temporary folder:
// removed at the next start, and nothing else with them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/qt/system/QtChildProcess.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

TEST(ProgramFolders, LeftFoldersGoAndEverythingElseStays) {
    TempFolder temp;
    const std::filesystem::path root = temp.Path();
    const std::string prefix = ProgramFolderPrefix().toStdString();
    // A killed game's folder, with what its program wrote in it.
    std::filesystem::create_directories(root / (prefix + "aaaaaa") / "deep");
    std::ofstream(root / (prefix + "aaaaaa") / "deep" / "book.txt") << "moves";
    // Named alike, but no folder of a program: a file, a link to a folder, a longer name.
    std::ofstream(root / (prefix + "bbbbbb")) << "a file";
    std::filesystem::create_directory(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "keep.txt") << "keep";
    std::filesystem::create_directory_symlink(root / "elsewhere", root / (prefix + "cccccc"));
    std::filesystem::create_directory(root / (prefix + "dddddddd"));

    RemoveFoldersOfEndedGames(QString::fromStdString(root.string()));

    EXPECT_FALSE(std::filesystem::exists(root / (prefix + "aaaaaa")));
    EXPECT_TRUE(std::filesystem::is_regular_file(root / (prefix + "bbbbbb")));
    EXPECT_TRUE(std::filesystem::is_symlink(root / (prefix + "cccccc")));
    EXPECT_TRUE(std::filesystem::exists(root / "elsewhere" / "keep.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(root / (prefix + "dddddddd")));
}

TEST(ProgramFolders, FolderOfARunningProgramStays) {
    ProcessReaper reaper;
    ChildProcessEvents events;
    bool ended = false;
    events.Ended = [&](const std::string&) { ended = true; };
    // It waits on its input until it is ended.
    auto process = StartQtChildProcess({"/bin/cat"}, events, reaper);
    ASSERT_TRUE(process);
    const QString temp = QDir::tempPath();
    const QStringList before = QDir(temp).entryList({ProgramFolderPrefix() + "*"}, QDir::Dirs);
    ASSERT_EQ(before.size(), 1) << before.join(' ').toStdString();

    RemoveFoldersOfEndedGames(temp);

    EXPECT_TRUE(QDir(temp + "/" + before.front()).exists()) << "a running program's folder";
    EXPECT_FALSE(ended);
    process.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reaper.Pending() == 0; }, 3000));
    EXPECT_FALSE(QDir(temp + "/" + before.front()).exists()) << "removed at its end";
}

}  // namespace

}  // namespace quintrix
