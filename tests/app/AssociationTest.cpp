// Options > Register QTX extension: the question, the files, and telling the desktop.
#include "app/FormFixture.h"
#include "app/help/HelpTopics.h"
#include "storage/Association.h"
#include "support/FileBytes.h"
#include "support/SavedGameBytes.h"

namespace quintrix {
namespace {

TEST_F(FormTest, RegisterExtension_AsksWithHelpContext10AndNoWritesNothing) {
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the handler.
    Platform.Answers = {MsgButton::No};
    Form->RegisterQTXExtension1Click();
    // An assertion that stops the test here, since the lines below index the first message.
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Do you want to register QTX file extension?");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Confirmation);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbYes | MbNo | MbHelp);
    EXPECT_EQ(Platform.Messages[0].HelpTopic, HelpTopicOf(10));
    EXPECT_NE(Platform.Messages[0].HelpTopic, "");
    // Declining must leave no trace: no file in the user's folder and no desktop tool run.
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_TRUE(Platform.ToolRuns.empty());
}

TEST_F(FormTest, RegisterExtension_YesWritesTheFilesThenTellsTheDesktop) {
    // The space in the path is deliberate: an Exec line splits its arguments at spaces, so the
    // program has to be quoted, while the %f that stands for the opened file stays outside the
    // quotes.
    Platform.ExecutablePath = "/home/me/my games/quintrix";
    Platform.Answers = {MsgButton::Yes};
    Form->RegisterQTXExtension1Click();
    const UserFolders folders = Folder.Folders();
    EXPECT_NE(ReadBytes(DesktopEntryFile(folders)).find("Exec=\"/home/me/my games/quintrix\" %f"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(MimePackageFile(folders)));
    EXPECT_NE(ReadBytes(MimeAppsListFile(folders)).find("application/x-quintrix-game="),
              std::string::npos);
    // The whole list is compared, so a missing, extra or reordered command fails the test.
    EXPECT_EQ(Platform.ToolRuns, DesktopUpdateCommands(folders));
    EXPECT_EQ(Platform.Messages.size(), 1u) << "only the question";
}

TEST_F(FormTest, RegisterExtension_RefusedWriteGoesToTheErrorHandlerAndTellsNothing) {
    const UserFolders folders = Folder.Folders();
    // A plain file at the data folder's path makes it impossible to create anything beneath it,
    // which forces the write to fail whatever rights the test runs with.
    WriteBytes(folders.DataHome, "a file where the data folder should be");
    Platform.Answers = {MsgButton::Yes};
    Form->RegisterQTXExtension1Click();
    ASSERT_EQ(Platform.Messages.size(), 2u);
    // The message names the MIME package, so that is the write that fails first. The desktop tools
    // must then not run, as there is nothing complete to tell them about.
    EXPECT_EQ(Platform.Messages[1].Text, "Unable to write to " + MimePackageFile(folders).string() +
                                             "\nYou should report this as a bug!");
    EXPECT_EQ(Platform.Messages[1].Type, MsgType::Error);
    EXPECT_TRUE(Platform.ToolRuns.empty());
}

// Symptom: after the program file was replaced while it ran (a package upgrade during a game),
// the entry named "... (deleted)", which the desktop skips without a word.
TEST_F(FormTest, RegisterExtension_PathTheDesktopCannotStartShowsTheErrorAndWritesNothing) {
    Platform.ExecutablePath = "/usr/games/quintrix (deleted)";
    Platform.Answers = {MsgButton::Yes};
    Form->RegisterQTXExtension1Click();
    ASSERT_EQ(Platform.Messages.size(), 2u);
    // The error names the desktop entry although the folder is writable, and the folder stays
    // empty, so the path has to be refused before the MIME package or any other file is written.
    EXPECT_EQ(Platform.Messages[1].Text, "Unable to write to " +
                                             DesktopEntryFile(Folder.Folders()).string() +
                                             "\nYou should report this as a bug!");
    EXPECT_EQ(Platform.Messages[1].Type, MsgType::Error);
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_TRUE(Platform.ToolRuns.empty());
}

// Symptom: registering the packaged copy wrote an entry of our own under the packaged entry's
// name, which hid the packaged one and stayed after the package was removed.
TEST_F(FormTest, RegisterExtension_FromTheInstalledCopyWritesOnlyTheDefault) {
    UserFolders folders = Folder.Folders();
    // A system data folder inside the test's own folder stands for the installed package, so the
    // outcome does not depend on what the machine has installed.
    folders.DataDirs = {Folder.Path() / "usr-share"};
    const std::filesystem::path program = Folder.Path() / "games" / "quintrix";
    WriteBytes(program, "");
    // The packaged entry's Exec names the very program that is running; this match is what makes
    // it the installed copy.
    WriteBytes(folders.DataDirs[0] / "applications" / std::string(DesktopEntryName),
               "[Desktop Entry]\nExec=" + program.string() + " %f\n");
    Platform.ExecutablePath = program.string();
    // The form receives its folders when it is constructed, so a new one is needed for the changed
    // DataDirs. Messages are cleared after FormCreate so that the count at the end covers the
    // registration alone.
    Form = std::make_unique<TFormMain>(Platform, Random, folders, Settings{});
    Form->FormCreate();
    Platform.Messages.clear();
    Platform.Answers = {MsgButton::Yes};
    Form->RegisterQTXExtension1Click();
    EXPECT_FALSE(std::filesystem::exists(DesktopEntryFile(folders)));
    EXPECT_FALSE(std::filesystem::exists(MimePackageFile(folders)));
    // Comparing the complete file also shows that both file types get the packaged entry as their
    // default and that nothing else is written.
    EXPECT_EQ(ReadBytes(MimeAppsListFile(folders)),
              "[Default Applications]\n"
              "application/x-quintrix-game=org.quintrix.Quintrix.desktop\n"
              "application/x-gomocup-record=org.quintrix.Quintrix.desktop\n");
    EXPECT_EQ(Platform.Messages.size(), 1u) << "only the question";
}

}  // namespace
}  // namespace quintrix
