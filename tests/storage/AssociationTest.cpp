// The desktop association: the files written, the Exec quoting, the mimeapps.list edit, and the
// desktop's own tools reading the result.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "storage/Association.h"
#include "storage/SavedGame.h"
#include "support/FileBytes.h"
#include "support/RunCapture.h"
#include "support/SavedGameBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// Writes the desktop association into temporary user folders and reads the files back: the MIME
// package, the desktop entry and the list of defaults. Tables of cases check the text rules apart
// from the disk: which paths an entry can hold, how Exec quotes them and how mimeapps.list is
// edited. The InstalledCopy tests add system data folders, where an entry that already starts this
// program leaves only the default to write. The last tests write the association, update the
// databases and then let the desktop's tools open a file, with a shell script in the game's place
// recording its arguments.
const std::string OurDefault =
    "application/x-quintrix-game=org.quintrix.Quintrix.desktop\n"
    "application/x-gomocup-record=org.quintrix.Quintrix.desktop\n";

TEST(Association, WritesTypeEntryAndDefault) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    ASSERT_EQ(WriteAssociation(folders, "/usr/games/quintrix"), std::nullopt);

    const std::string mime =
        ReadBytes(folders.DataHome / "mime/packages/org.quintrix.Quintrix.xml");
    // The globs recognize a file by its name and the match elements by its first bytes, so both
    // kinds are checked for both types. The parts are sought one by one, which leaves their order
    // and the XML around them free.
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
    // A search by rfind from position 0 can match only at the very start, so the group header must
    // be the first line.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // The newlines on both sides make this a whole line: a plain path stands without quotes, and
    // nothing follows %f, the field code for the file to open.
    EXPECT_NE(entry.find("\nExec=/usr/games/quintrix %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-quintrix-game;application/x-gomocup-record;\n"),
              std::string::npos);

    EXPECT_EQ(ReadBytes(folders.ConfigHome / "mimeapps.list"),
              "[Default Applications]\n" + OurDefault);
}

TEST(Association, TwiceLeavesOneEntryForTheLastCopy) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    ASSERT_EQ(WriteAssociation(folders, "/old/quintrix"), std::nullopt);
    // This path has a space, so its Exec is quoted where the first one's was not. The list of
    // defaults must read as after a single write, which shows that our lines are replaced and not
    // added again.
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
    // A regular file in place of the data folder makes it impossible to create anything below it,
    // even for the superuser, so the test does not depend on permission bits.
    WriteBytes(folders.DataHome, "not a folder");
    // The result is the file that could not be written, or nullopt on success. After such a
    // failure the default must stay unwritten, or it would name an entry that is not there.
    EXPECT_EQ(WriteAssociation(folders, "/usr/games/quintrix"), MimePackageFile(folders));
    EXPECT_FALSE(std::filesystem::exists(folders.ConfigHome / "mimeapps.list"));
}

// The entry written is the packaged one, keys and all (a menu search for "gomoku" finds the game
// through its Keywords), with this copy's path in Exec.
TEST(Association, EntryIsThePackagedOneWithThisCopysPath) {
    const std::string packaged = ReadBytes(QUINTRIX_PACKAGED_ENTRY);
    // Guards the replace below: without this text find would give npos, and replace would throw
    // std::out_of_range.
    ASSERT_NE(packaged.find("\nExec=quintrix %f\n"), std::string::npos) << packaged;
    std::string expected = packaged;
    // 14 is the length of "Exec=quintrix " with its space. The new text ends in a space as well,
    // so the %f behind it stays in place.
    expected.replace(expected.find("Exec=quintrix "), 14, "Exec=\"/home/me/my games/quintrix\" ");
    EXPECT_EQ(DesktopEntryText("/home/me/my games/quintrix"), expected);
    // These keys come from the packaged file, since `expected` differs from it only in Exec; the
    // equality above carries them over to the text the program writes.
    EXPECT_NE(expected.find("\nKeywords="), std::string::npos);
    EXPECT_NE(expected.find("\nGenericName="), std::string::npos);
}

struct LoadableCase {
    std::string Name;
    std::string Path;
    bool Loadable;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the case's name and not a dump of its bytes.
void PrintTo(const LoadableCase& c, std::ostream* os) {
    *os << c.Name;
}

class PathForDesktopEntry : public testing::TestWithParam<LoadableCase> {};

TEST_P(PathForDesktopEntry, OnlyWhatTheDesktopCanStart) {
    EXPECT_EQ(IsPathForDesktopEntry(GetParam().Path), GetParam().Loadable);
}

// The refused paths hold a %, an =, a control character or bytes that are not valid UTF-8, end in
// " (deleted)", or are not absolute. Linux adds that ending to the /proc link of a running program
// whose file is gone; in the middle of a path it is an ordinary folder name and passes. Shell
// characters pass too, as quoting takes care of them.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathForDesktopEntry,
    testing::Values(
        LoadableCase{"Plain", "/usr/games/quintrix", true},
        LoadableCase{"ShellCharacters", "/a b/\"q\" $HOME `x` \\ ~#;&|<>*?()'/q", true},
        LoadableCase{"NonAscii", "/home/zoë/игры/クイン/q", true},
        LoadableCase{"FourByteCharacter", "/g/\xf0\x9f\x8e\xb2/q", true},
        LoadableCase{"DeletedInTheMiddle", "/a (deleted)/q", true},
        LoadableCase{"Percent", "/100%/q", false}, LoadableCase{"EqualsSign", "/a=b/q", false},
        LoadableCase{"Newline", "/a\nb/q", false}, LoadableCase{"Tab", "/a\tb/q", false},
        LoadableCase{"Escape", "/a\x1b[1mb/q", false}, LoadableCase{"Delete", "/a\x7f/q", false},
        LoadableCase{"Latin1Byte", "/jeu d'\xe9t\xe9/q", false},
        LoadableCase{"OverlongSlash", "/a\xc0\xaf/q", false},
        LoadableCase{"CutSequence", "/a/q\xc3", false},
        LoadableCase{"Surrogate", "/a\xed\xa0\x80/q", false},
        LoadableCase{"PastUnicode", "/a\xf4\x90\x80\x80/q", false},
        LoadableCase{"ReplacedWhileRunning", "/usr/games/quintrix (deleted)", false},
        LoadableCase{"Relative", "build/bin/quintrix", false}, LoadableCase{"Empty", "", false}),
    [](const auto& info) { return info.param.Name; });

// A path the desktop cannot start is refused before anything is written, so no entry that the
// desktop would skip in silence is left behind.
TEST(Association, RefusedPathWritesNothingAndNamesTheEntry) {
    TempFolder folder;
    const UserFolders folders = folder.Folders();
    // Both paths are refused for their text alone, so the result names the desktop entry, where a
    // failed write of the first file names the MIME package.
    EXPECT_EQ(WriteAssociation(folders, "/usr/games/quintrix (deleted)"),
              DesktopEntryFile(folders));
    EXPECT_EQ(WriteAssociation(folders, "/usr/games/100%/quintrix"), DesktopEntryFile(folders));
    // Looks at the whole temporary folder, so a subfolder created before the refusal would fail
    // the test as well.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// The installed copy: a system folder's entry under our name starts this very program.
class InstalledCopy : public testing::Test {
protected:
    // The data folders are in search order, "local" before "system", and hold no entry until a
    // test writes one. The execute bit lets the script count as a program where a lookup on PATH
    // asks for one.
    InstalledCopy() {
        folders_.DataDirs = {folder_.Path() / "local", folder_.Path() / "system"};
        WriteBytes(program_, "#!/bin/sh\n");
        std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
    }
    // `exec` goes into the file as it is, so the caller supplies any quotes and the %f.
    void SystemEntry(const std::string& dataDir, const std::string& exec) {
        WriteBytes(folder_.Path() / dataDir / "applications" / std::string(DesktopEntryName),
                   "[Desktop Entry]\nType=Application\nName=Quintrix\nExec=" + exec +
                       "\nMimeType=application/x-quintrix-game;\n");
    }
    // Must stay the first member: folders_ and program_ are initialized from it, and members are
    // initialized in the order of their declaration.
    TempFolder folder_;
    UserFolders folders_ = folder_.Folders();
    std::filesystem::path program_ = folder_.Path() / "games" / "quintrix";
};

// Symptom: the user's entry under the packaged entry's own name hid the packaged one (with fewer
// keys) and stayed after the package was removed.
TEST_F(InstalledCopy, OnlyTheDefaultIsWrittenAndOurOldUserEntryGoes) {
    SystemEntry("system", program_.string() + " %f");
    WriteBytes(DesktopEntryFile(folders_), "[Desktop Entry]\nExec=/old/quintrix %f\n");
    // True although the user's own entry names /old/quintrix: the answer comes from the system
    // folders in DataDirs, not from DataHome.
    ASSERT_TRUE(SystemEntryStarts(folders_, program_.string()));
    ASSERT_EQ(WriteAssociation(folders_, program_.string()), std::nullopt);
    // The old entry is removed and not updated, since an entry in the user's data folder takes
    // precedence over a system one of the same name.
    EXPECT_FALSE(std::filesystem::exists(DesktopEntryFile(folders_)));
    EXPECT_FALSE(std::filesystem::exists(MimePackageFile(folders_)));
    EXPECT_EQ(ReadBytes(MimeAppsListFile(folders_)), "[Default Applications]\n" + OurDefault);
}

TEST_F(InstalledCopy, ThroughALinkOrAQuotedPathItIsTheSameCopy) {
    const std::filesystem::path link = folder_.Path() / "link to games";
    std::filesystem::create_directory_symlink(program_.parent_path(), link);
    // The entry reaches the program through a link with spaces in its name. A match therefore
    // needs the quotes undone and the link resolved; comparing the texts would not find it.
    SystemEntry("system", QuoteExecArgument((link / "quintrix").string()) + " %f");
    EXPECT_TRUE(SystemEntryStarts(folders_, program_.string()));
}

TEST_F(InstalledCopy, AnotherCopyGetsAnEntryOfItsOwn) {
    // This names a file other than program_, so the system entry does not count and the user gets
    // the full set: entry, MIME package and default.
    SystemEntry("system", "/usr/games/quintrix %f");
    EXPECT_FALSE(SystemEntryStarts(folders_, program_.string()));
    ASSERT_EQ(WriteAssociation(folders_, program_.string()), std::nullopt);
    EXPECT_NE(ReadBytes(DesktopEntryFile(folders_)).find("\nExec=" + program_.string() + " %f\n"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(MimePackageFile(folders_)));
}

// As the packaged entry names it before the package puts in the full path: "Exec=quintrix %f".
TEST_F(InstalledCopy, AProgramNamedWithoutAFolderIsLookedUpOnPath) {
    const char* before = std::getenv("PATH");
    // Copied before PATH changes, because setenv may invalidate the pointer that getenv gave. The
    // first folder of the new PATH does not exist, so the lookup has to go on to the second.
    const std::string saved = before ? before : "";
    ::setenv("PATH", ("/nonexistent:" + program_.parent_path().string()).c_str(), 1);
    SystemEntry("system", "quintrix %f");
    // Runs while PATH is changed, but the result is checked only after PATH has been put back, so
    // that later tests do not see the change.
    const bool starts = SystemEntryStarts(folders_, program_.string());
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(starts);
}

// The desktop reads the first data folder that has the entry; a later one does not count.
TEST_F(InstalledCopy, TheFirstSystemFolderWithTheEntryCounts) {
    SystemEntry("local", "/usr/local/games/quintrix %f");
    // This entry alone would give true, so the false below shows that the search ended at "local",
    // although the entry there starts another program.
    SystemEntry("system", program_.string() + " %f");
    EXPECT_FALSE(SystemEntryStarts(folders_, program_.string()));
}

TEST_F(InstalledCopy, AnEntryWithoutExecOrAnUnclosedQuoteStartsNothing) {
    // The path behind the quote is the right one, so only the missing closing quote can make the
    // answer false.
    std::string unclosed = "\"";
    unclosed += program_.string() + " %f";
    SystemEntry("system", unclosed);
    EXPECT_FALSE(SystemEntryStarts(folders_, program_.string()));
    WriteBytes(folder_.Path() / "system/applications" / std::string(DesktopEntryName),
               "[Desktop Entry]\nName=Quintrix\n");
    EXPECT_FALSE(SystemEntryStarts(folders_, program_.string()));
}

TEST(Association, UpdateCommandsAreArgumentLists) {
    // The data folder has a space and comes back inside one argument without quotes, since each
    // command is a list and not shell text. The other folder, /c, appears in neither command.
    const UserFolders folders{"/c", "/d d", {}};
    EXPECT_EQ(
        DesktopUpdateCommands(folders),
        (std::vector<std::vector<std::string>>{{"update-mime-database", "/d d/mime"},
                                               {"update-desktop-database", "/d d/applications"}}));
}

// Exec is the text exactly as it stands in the file, escapes included; the raw string literals
// below keep C++ from adding a layer of its own.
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
    // Quoting does not ask whether the desktop could start the path: the table includes a % and a
    // newline, both of which IsPathForDesktopEntry refuses.
    EXPECT_EQ(QuoteExecArgument(GetParam().Path), GetParam().Exec);
}

// Two layers are at work. Inside the quotes a double quote, backslash, dollar or backtick gets a
// backslash; then the file's string rules double every backslash. So $ becomes \\$, and one
// backslash becomes two and then four. A tab or newline meets only the second layer and turns into
// \t or \n. A % is doubled for the field codes and needs no quotes by itself: /100%f/q gives
// /100%%f/q.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecQuoting,
    testing::Values(QuoteCase{"Plain", "/usr/bin/quintrix", "/usr/bin/quintrix"},
                    QuoteCase{"PlainNonAscii", "/jeu/été/q", "/jeu/été/q"},
                    QuoteCase{"Tilde", "/a~b/q", R"("/a~b/q")"},
                    QuoteCase{"Hash", "/a#b/q", R"("/a#b/q")"},
                    QuoteCase{"Parentheses", "/opt/q (2)/q", R"("/opt/q (2)/q")"},
                    QuoteCase{"Star", "/a*/q", R"("/a*/q")"},
                    QuoteCase{"Tab", "/a\tb", R"("/a\tb")"},
                    QuoteCase{"Space", "/opt/my games/q", R"("/opt/my games/q")"},
                    QuoteCase{"DoubleQuote", R"(/a"b)", R"("/a\\"b")"},
                    QuoteCase{"Backslash", R"(/a\b)", R"("/a\\\\b")"},
                    QuoteCase{"Dollar", "/a$HOME", R"("/a\\$HOME")"},
                    QuoteCase{"Backtick", "/a`id`", R"("/a\\`id\\`")"},
                    QuoteCase{"Percent", "/100%f/q", "/100%%f/q"},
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

// In the last case the lines for our two types leave [Default Applications], whatever program they
// name and with or without spaces around the key. The new pair goes right below the header, ahead
// of text/html. The same key under [Added Associations] stays, as only the one section is edited.
// Without that section, a blank line and a new section go at the end, after a final newline is
// supplied if it was missing; an empty file gets no blank line.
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

// The environment the desktop's tools run in: every folder of the user's inside `folder`, the
// home and the cache too (the desktop library keeps a cache in the home), and the system's
// folders as a plain installation has them. `record` is where a stand-in program says how it
// was started.
std::vector<std::pair<std::string, std::string>> DesktopToolEnvironment(
    const TempFolder& folder, const std::filesystem::path& record) {
    const UserFolders folders = folder.Folders();
    const std::filesystem::path home = folder.Path() / "home";
    std::filesystem::create_directories(home);
    return {{"HOME", home.string()},
            {"XDG_DATA_HOME", folders.DataHome.string()},
            {"XDG_CONFIG_HOME", folders.ConfigHome.string()},
            {"XDG_CACHE_HOME", (folder.Path() / "cache").string()},
            {"XDG_DATA_DIRS", "/usr/share"},
            {"XDG_CONFIG_DIRS", "/etc/xdg"},
            {"QUINTRIX_TEST_RECORD", record.string()}};
}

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
            ASSERT_EQ(RunCapture(command, env_).Status, 0) << command[0];
    }

    // Gives back the tool's whole output and not the bare type, so callers search it for the
    // attribute's line.
    std::string ContentType(const std::filesystem::path& file) const {
        return RunCapture({"gio", "info", "-a", "standard::content-type", file.string()}, env_)
            .Output;
    }

    // Opens `file` as the file manager does and gives back what the program was started with.
    std::string StartedWith(const std::filesystem::path& file) const {
        // A record from an earlier open would satisfy the loop below at once. Removing a file that
        // is not there is no error.
        std::filesystem::remove(record_);
        if (RunCapture({"gio", "open", file.string()}, env_).Status != 0) return "gio open failed";
        // The program starts on its own; give it a few seconds to write what it was given.
        std::string started;
        // Waits for the second newline, so a half-written record is not taken. With no newline
        // yet, find gives npos, and npos + 1 wraps to 0, so the outer search also fails and the
        // loop goes on. The 100 rounds of 50 ms come to about 5 seconds; after that the caller
        // gets whatever is there, and its comparison fails.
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
    const std::vector<std::pair<std::string, std::string>> env_ =
        DesktopToolEnvironment(folder_, record_);
};

TEST_F(AssociationOnTheDesktop, ToolsSeeTheTypeAndOpenTheGameWithTheProgram) {
    const std::filesystem::path game = folder_.Path() / "saved game é.qtx";
    // The same bytes without an extension, so only the first bytes can give the type.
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
    // The first line proves that the program's path came through the Exec quoting intact, the
    // second that it was handed a plain file path with its space and accent.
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
    // A record named *.txt stays a text file: the desktop goes by a name it knows before the
    // content, so the help promises records by .psq and by their header only without an
    // extension.
    const std::filesystem::path recordAsText = folder_.Path() / "tournament game.txt";
    WriteBytes(recordAsText, text);
    EXPECT_NE(ContentType(recordAsText).find("standard::content-type: text/plain"),
              std::string::npos)
        << ContentType(recordAsText);
    // A text file, for tools that know nothing of the type: the compiled database says so.
    EXPECT_NE(ReadBytes(folders_.DataHome / "mime/subclasses")
                  .find("application/x-gomocup-record text/plain\n"),
              std::string::npos);
    EXPECT_EQ(
        RunCapture({"xdg-mime", "query", "default", "application/x-gomocup-record"}, env_).Output,
        "org.quintrix.Quintrix.desktop\n");
    EXPECT_EQ(StartedWith(named), program_.string() + "\n" + named.string() + "\n");
}

// A program standing in for the game in `folder`, registered as the game would register itself,
// with the desktop's tools run over what was written.
struct RegisteredStandIn {
    std::filesystem::path Program;
    std::filesystem::path Record;
    // Given to the tools that open files. A test can add to it, as the xdg-open test does for the
    // desktop variables.
    std::vector<std::pair<std::string, std::string>> Env;
};

RegisteredStandIn RegisterStandIn(const TempFolder& folder, const std::filesystem::path& dir) {
    const UserFolders folders = folder.Folders();
    RegisteredStandIn standIn{dir / "quintrix", folder.Path() / "started-with", {}};
    std::filesystem::create_directories(dir);
    WriteBytes(standIn.Program,
               "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$1\" > \"$QUINTRIX_TEST_RECORD\"\n");
    std::filesystem::permissions(standIn.Program, std::filesystem::perms::owner_all);
    EXPECT_EQ(WriteAssociation(folders, standIn.Program.string()), std::nullopt);
    standIn.Env = DesktopToolEnvironment(folder, standIn.Record);
    for (const auto& command : DesktopUpdateCommands(folders))
        EXPECT_EQ(RunCapture(command, standIn.Env).Status, 0) << command[0];
    return standIn;
}

// What the stand-in was started with, once it has written both lines (a few seconds at most).
std::string StartedWith(const RegisteredStandIn& standIn) {
    std::string started;
    // Ends at the second newline, as in the fixture above, but removes no old record: the caller
    // has already opened the file, once, in a fresh folder.
    for (int i = 0; i < 100 && started.find('\n', started.find('\n') + 1) == std::string::npos;
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        started = ReadBytes(standIn.Record);
    }
    return started;
}

// The rest of the characters the desktop-entry rules reserve, and letters beyond ASCII.
TEST(DesktopOpensTheRegisteredProgram, GioWithAProgramInAFolderOfOtherReservedCharacters) {
    for (const char* tool : {"update-mime-database", "update-desktop-database", "gio"})
        if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
    TempFolder folder;
    // This folder name needs quotes in Exec but has none of the four characters that take a
    // backslash; those are in the fixture's odd_.
    const RegisteredStandIn standIn =
        RegisterStandIn(folder, folder.Path() / "~#(1) it's; a & b | c * ? <d> jeu d'été");
    const std::filesystem::path game = folder.Path() / "game.qtx";
    WriteBytes(game, EncodeSavedGame(SavedGame{}));
    ASSERT_EQ(RunCapture({"gio", "open", game.string()}, standIn.Env).Status, 0);
    EXPECT_EQ(StartedWith(standIn), standIn.Program.string() + "\n" + game.string() + "\n");
}

// Symptom: outside a named desktop, xdg-open ran the Exec text with the quotes as part of the
// program's name ("811: : Permission denied"); a path that needs no quotes gets none.
TEST(DesktopOpensTheRegisteredProgram, XdgOpenOutsideANamedDesktop) {
    for (const char* tool : {"update-mime-database", "update-desktop-database", "xdg-open"})
        if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
    // xdg-open's own way there tells the type with File::MimeInfo's tool.
    if (!Installed("mimetype")) GTEST_SKIP() << "mimetype is not installed (libfile-mimeinfo-perl)";
    TempFolder folder;
    // "games" adds nothing that needs quoting, so Exec names the program without quotes. The space
    // is in the game's file name, which travels as an argument and is not part of Exec.
    RegisteredStandIn standIn = RegisterStandIn(folder, folder.Path() / "games");
    // Empty names take the place of the session's own, so xdg-open finds no desktop to hand the
    // file to and uses its generic way.
    standIn.Env.emplace_back("XDG_CURRENT_DESKTOP", "");
    standIn.Env.emplace_back("DESKTOP_SESSION", "");
    // It opens files with desktop programs only in a graphical session; the stand-in needs none.
    standIn.Env.emplace_back("DISPLAY", ":0");
    const std::filesystem::path game = folder.Path() / "saved game.qtx";
    WriteBytes(game, EncodeSavedGame(SavedGame{}));
    const CapturedRun opened = RunCapture({"xdg-open", game.string()}, standIn.Env);
    ASSERT_EQ(opened.Status, 0) << opened.Output;
    EXPECT_EQ(StartedWith(standIn), standIn.Program.string() + "\n" + game.string() + "\n");
}

}  // namespace
}  // namespace quintrix
