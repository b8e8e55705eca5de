// The desktop association: the files written, the Exec quoting, the mimeapps.list edit, and the
// desktop's own tools reading the result.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/RunProgram.h"
#include "storage/Association.h"
#include "storage/SavedGame.h"
#include "support/FileBytes.h"
#include "support/RunCapture.h"
#include "support/SavedGameBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

const std::string OurDefault =
    "application/x-quintrix-game=org.quintrix.Quintrix.desktop\n"
    "application/x-gomocup-record=org.quintrix.Quintrix.desktop\n";

TEST(Association, WritesTypeEntryAndDefault) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    ASSERT_EQ(WriteAssociation(folders, "/usr/games/quintrix"), std::nullopt);

    const std::string mime =
        ReadBytes(folders.DataHome / "mime/packages/org.quintrix.Quintrix.xml");
    for (const char* part :
         {"<mime-type type=\"application/x-quintrix-game\">",
          "<comment>Quintrix saved game</comment>", "<icon name=\"application-x-quintrix-game\"/>",
          "<glob pattern=\"*.qtx\"/>", "<glob pattern=\"*.QTX\"/>",
          "<match type=\"string\" offset=\"0\" value=\"QTX \"/>",
          "<mime-type type=\"application/x-gomocup-record\">",
          "<sub-class-of type=\"text/plain\"/>", "<glob pattern=\"*.psq\"/>",
          "<match type=\"string\" offset=\"0\" value=\"Piskvorky\"/>"})
        EXPECT_NE(mime.find(part), std::string::npos) << part;

    const std::string entry =
        ReadBytes(folders.DataHome / "applications/org.quintrix.Quintrix.desktop");
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nExec=\"/usr/games/quintrix\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-quintrix-game;application/x-gomocup-record;\n"),
              std::string::npos);

    EXPECT_EQ(ReadBytes(folders.ConfigHome / "mimeapps.list"),
              "[Default Applications]\n" + OurDefault);
}

TEST(Association, TwiceLeavesOneEntryForTheLastCopy) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    ASSERT_EQ(WriteAssociation(folders, "/old/quintrix"), std::nullopt);
    ASSERT_EQ(WriteAssociation(folders, "/new place/quintrix"), std::nullopt);
    EXPECT_EQ(ReadBytes(folders.ConfigHome / "mimeapps.list"),
              "[Default Applications]\n" + OurDefault);
    const std::string entry =
        ReadBytes(folders.DataHome / "applications/org.quintrix.Quintrix.desktop");
    EXPECT_NE(entry.find("Exec=\"/new place/quintrix\" %f\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("/old/"), std::string::npos);
}

TEST(Association, RefusedWriteNamesTheFileAndWritesNoDefault) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    WriteBytes(folders.DataHome, "not a folder");
    EXPECT_EQ(WriteAssociation(folders, "/usr/games/quintrix"), MimePackageFile(folders));
    EXPECT_FALSE(std::filesystem::exists(folders.ConfigHome / "mimeapps.list"));
}

TEST(Association, UpdateCommandsAreArgumentLists) {
    const UserFolders folders{"/c", "/d d"};
    EXPECT_EQ(
        DesktopUpdateCommands(folders),
        (std::vector<std::vector<std::string>>{{"update-mime-database", "/d d/mime"},
                                               {"update-desktop-database", "/d d/applications"}}));
}

struct QuoteCase {
    std::string Name;
    std::string Path;
    std::string Exec;
};

void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.Name;
}

class ExecQuoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(ExecQuoting, PathComesBackUnchanged) {
    EXPECT_EQ(QuoteExecArgument(GetParam().Path), GetParam().Exec);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExecQuoting,
    testing::Values(QuoteCase{"Plain", "/usr/bin/quintrix", R"("/usr/bin/quintrix")"},
                    QuoteCase{"Space", "/opt/my games/q", R"("/opt/my games/q")"},
                    QuoteCase{"DoubleQuote", R"(/a"b)", R"("/a\\"b")"},
                    QuoteCase{"Backslash", R"(/a\b)", R"("/a\\\\b")"},
                    QuoteCase{"Dollar", "/a$HOME", R"("/a\\$HOME")"},
                    QuoteCase{"Backtick", "/a`id`", R"("/a\\`id\\`")"},
                    QuoteCase{"Percent", "/100%f/q", R"("/100%%f/q")"},
                    QuoteCase{"SingleQuoteAndNonAscii", "/jeu d'été/q", R"("/jeu d'été/q")"},
                    QuoteCase{"Newline", "/a\nb", R"("/a\nb")"}),
    [](const auto& info) { return info.param.Name; });

struct MimeAppsCase {
    std::string Name;
    std::string Before;
    std::string After;
};

void PrintTo(const MimeAppsCase& c, std::ostream* os) {
    *os << c.Name;
}

class MimeAppsEdit : public testing::TestWithParam<MimeAppsCase> {};

TEST_P(MimeAppsEdit, OurDefaultOnceAndEveryOtherLineKept) {
    EXPECT_EQ(WithDefaultApplication(GetParam().Before), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MimeAppsEdit,
    testing::Values(
        MimeAppsCase{"Empty", "", "[Default Applications]\n" + OurDefault},
        MimeAppsCase{
            "OtherSectionOnly", "[Added Associations]\ntext/plain=ed.desktop\n",
            "[Added Associations]\ntext/plain=ed.desktop\n\n[Default Applications]\n" + OurDefault},
        MimeAppsCase{
            "NoNewlineAtTheEnd", "# mine\n[Added Associations]\na/b=c.desktop",
            "# mine\n[Added Associations]\na/b=c.desktop\n\n[Default Applications]\n" + OurDefault},
        MimeAppsCase{"OldEntriesReplaced",
                     "[Added Associations]\napplication/x-quintrix-game=keep.desktop\n"
                     "[Default Applications]\ntext/html=web.desktop\n"
                     "application/x-quintrix-game=old.desktop\n# note\n"
                     " application/x-quintrix-game = older.desktop\n"
                     "application/x-gomocup-record=analyser.desktop\n\n[Removed Associations]\n",
                     "[Added Associations]\napplication/x-quintrix-game=keep.desktop\n"
                     "[Default Applications]\n" +
                         OurDefault + "text/html=web.desktop\n# note\n\n[Removed Associations]\n"}),
    [](const auto& info) { return info.param.Name; });

// The desktop's own tools, when installed, read what was written: the type of a saved game and
// of a Gomocup record by its name and by its first bytes, our entry as the default for both, and
// opening either starts the program named in the entry with the file's path, even from a folder
// with shell characters. (No % in the folder: the desktop library looks for the program by the
// Exec text with %% still doubled, so it would not find it; the quoting itself is checked above.)
class AssociationOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool :
             {"update-mime-database", "update-desktop-database", "gio", "xdg-mime"})
            if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
        std::filesystem::create_directories(odd_);
        WriteBytes(program_,
                   "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$1\" > \"$QUINTRIX_TEST_RECORD\"\n");
        std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
        ASSERT_EQ(WriteAssociation(folders_, program_.string()), std::nullopt);
        for (const auto& command : DesktopUpdateCommands(folders_))
            ASSERT_EQ(RunProgram(command), 0) << command[0];
    }

    std::string ContentType(const std::filesystem::path& file) const {
        return RunCapture({"gio", "info", "-a", "standard::content-type", file.string()}, env_)
            .Output;
    }

    // Opens `file` as the file manager does and gives back what the program was started with.
    std::string StartedWith(const std::filesystem::path& file) const {
        std::filesystem::remove(record_);
        if (RunCapture({"gio", "open", file.string()}, env_).Status != 0) return "gio open failed";
        // The program starts on its own; give it a few seconds to write what it was given.
        std::string started;
        for (int i = 0; i < 100 && started.find('\n', started.find('\n') + 1) == std::string::npos;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            started = ReadBytes(record_);
        }
        return started;
    }

    TempFolder folder_;
    const UserFolders folders_ = folder_.Folders();
    const std::filesystem::path odd_ = folder_.Path() / "my \"odd\" $HOME `x` \\ dir";
    const std::filesystem::path program_ = odd_ / "quintrix";
    const std::filesystem::path record_ = folder_.Path() / "started-with";
    const std::vector<std::pair<std::string, std::string>> env_ = {
        {"XDG_DATA_HOME", folders_.DataHome.string()},
        {"XDG_CONFIG_HOME", folders_.ConfigHome.string()},
        {"XDG_DATA_DIRS", "/usr/share"},
        {"XDG_CONFIG_DIRS", "/etc/xdg"},
        {"QUINTRIX_TEST_RECORD", record_.string()}};
};

TEST_F(AssociationOnTheDesktop, ToolsSeeTheTypeAndOpenTheGameWithTheProgram) {
    const std::filesystem::path game = folder_.Path() / "saved game é.qtx";
    const std::filesystem::path unnamed = folder_.Path() / "no-extension";
    WriteBytes(game, EncodeSavedGame(SavedGame{}));
    WriteBytes(unnamed, EncodeSavedGame(SavedGame{}));
    for (const auto& file : {game, unnamed})
        EXPECT_NE(ContentType(file).find("standard::content-type: application/x-quintrix-game"),
                  std::string::npos)
            << file << ": " << ContentType(file);
    EXPECT_EQ(
        RunCapture({"xdg-mime", "query", "default", "application/x-quintrix-game"}, env_).Output,
        "org.quintrix.Quintrix.desktop\n");
    EXPECT_EQ(StartedWith(game), program_.string() + "\n" + game.string() + "\n");
}

TEST_F(AssociationOnTheDesktop, ToolsSeeARecordByNameAndByHeaderAndOpenItWithTheProgram) {
    const std::string text = "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,8,1500\r\n-1\r\n";
    const std::filesystem::path named = folder_.Path() / "tournament game.psq";
    const std::filesystem::path unnamed = folder_.Path() / "record-without-extension";
    const std::filesystem::path plain = folder_.Path() / "notes.txt";
    WriteBytes(named, text);
    WriteBytes(unnamed, text);
    WriteBytes(plain, "Pisk is a word, not a record\n");
    for (const auto& file : {named, unnamed}) {
        EXPECT_NE(ContentType(file).find("standard::content-type: application/x-gomocup-record"),
                  std::string::npos)
            << file << ": " << ContentType(file);
        EXPECT_EQ(RunCapture({"xdg-mime", "query", "filetype", file.string()}, env_).Output,
                  "application/x-gomocup-record\n")
            << file;
    }
    EXPECT_NE(ContentType(plain).find("standard::content-type: text/plain"), std::string::npos)
        << ContentType(plain);
    // A text file, for tools that know nothing of the type: the compiled database says so.
    EXPECT_NE(ReadBytes(folders_.DataHome / "mime/subclasses")
                  .find("application/x-gomocup-record text/plain\n"),
              std::string::npos);
    EXPECT_EQ(
        RunCapture({"xdg-mime", "query", "default", "application/x-gomocup-record"}, env_).Output,
        "org.quintrix.Quintrix.desktop\n");
    EXPECT_EQ(StartedWith(named), program_.string() + "\n" + named.string() + "\n");
}

}  // namespace
}  // namespace quintrix
