// The settings file around the main window: read into the options at start-up, written from them
// when the window closes, and a refused write reported without keeping the window open.
#include "app/FormFixture.h"
#include "storage/Settings.h"
#include "support/DefaultSettingsText.h"
#include "support/FileBytes.h"

namespace quintrix {
namespace {

// Each test has its own window and settings file. FormClose writes the file, so a test must call
// it before reading the file or restarting from it.
class SettingsAtClose : public FormTest {
protected:
    // Asks the test's own folders for the path, so the tests look at the same file that the window
    // writes.
    std::filesystem::path File() const { return Folder.Folders().SettingsFile(); }
    // A new window started from the file, as the next run of the program would.
    void Restart() { Create(LoadSettings(File())); }
};

TEST_F(SettingsAtClose, NoFileWritesTheDefaultTextAtClose) {
    // Nothing was changed and no file exists, so the text written is the complete set of defaults,
    // compared byte for byte.
    Form->FormClose();
    EXPECT_EQ(ReadBytes(File()), DefaultSettingsText);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(SettingsAtClose, OptionsSetByMenuCommandsComeBackInTheNextWindow) {
    Form->Largest1Click();
    Form->Computer1Click();
    Form->Exits1Click();
    Form->Computersdelay1Click();
    Form->Humanizestones1Click();
    Form->Marklaststone1Click();
    // Stands for the user's choice in the colour dialog, and is set just before the command that
    // opens it.
    Platform.ColorAnswers = {TColor{0x0000FF00}};
    Form->Whitestones1Click();
    Platform.ColorAnswers = {TColor{0x00123456}};
    Form->Board1Click();
    // Taken before closing, so that the comparison after the restart also covers options not
    // checked one by one.
    const Settings before = Form->CurrentSettings();
    Form->FormClose();

    Restart();
    EXPECT_EQ(Form->Game.GridSize, 21);
    EXPECT_EQ(Form->Game.WhoStarts, 1);
    EXPECT_EQ(Form->EscAction, 0);
    EXPECT_TRUE(Form->Item("Computersdelay1").Checked);
    EXPECT_TRUE(Form->Item("Humanizestones1").Checked);
    EXPECT_FALSE(Form->MarkLastStone);
    EXPECT_EQ(Form->Colors.WhiteColor, 0x0000FF00u);
    EXPECT_EQ(Form->Colors.BoardColor, 0x00123456u);
    EXPECT_EQ(Form->CurrentSettings(), before);
    // Colours are written in decimal: 0x0000FF00 is 255 * 256 = 65280.
    EXPECT_NE(ReadBytes(File()).find("WhiteColor=65280\n"), std::string::npos);
}

TEST_F(SettingsAtClose, OddValuesInTheFileActAsMappedAndAreWrittenBackMapped) {
    // Each value is odd in its own way: 7 acts as EscAction 1, size 4 is raised to 5, and the
    // colour is given in hexadecimal.
    WriteBytes(File(), "[Quintrix]\nEscAction=7\nGridSize=4\nWhiteColor=0x00FF00\n");
    Restart();
    Form->FormShow();
    EXPECT_EQ(Form->Game.GridSize, 5);
    // Shows how the mapped value behaves: Escape minimizes the window and does not close it.
    Form->Escape1Click();
    EXPECT_EQ(Platform.Minimized, 1);
    EXPECT_EQ(Platform.Closed, 0);
    Form->FormClose();
    const std::string text = ReadBytes(File());
    EXPECT_NE(text.find("EscAction=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("GridSize=5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("WhiteColor=65280\n"), std::string::npos) << text;
}

TEST_F(SettingsAtClose, DefaultColorsAreTheColorsOfAFileWithoutThem) {
    // A colour is changed first, so that the default command has something to set back.
    Platform.ColorAnswers = {TColor{0x00123456}};
    Form->Gridlines1Click();
    Form->Default1Click();
    const Settings none = ParseSettings("");
    const Settings now = Form->CurrentSettings();
    // The colours are compared singly because the command concerns only them, not the other
    // options in Settings.
    EXPECT_EQ(now.GridColor, none.GridColor);
    EXPECT_EQ(now.WhiteColor, none.WhiteColor);
    EXPECT_EQ(now.BlackColor, none.BlackColor);
    EXPECT_EQ(now.BoardColor, none.BoardColor);
    EXPECT_EQ(now.WinMarksColor, none.WinMarksColor);
}

TEST_F(SettingsAtClose, ARefusedWriteIsReportedThroughTheExceptionHandler) {
    // A plain file takes the place of the settings folder, so no file can be created beneath it
    // and the write has to fail.
    WriteBytes(File().parent_path(), "a file where the folder should be");
    Form->FormClose();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "Unable to write to " + File().string() + "\nYou should report this as a bug!");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    // The failed write must leave what stands in its way as it was.
    EXPECT_EQ(ReadBytes(File().parent_path()), "a file where the folder should be");
}

}  // namespace
}  // namespace quintrix
