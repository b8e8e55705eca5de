// The settings file around the main window: read into the options at start-up, written from them
// when the window closes, and a refused write reported without keeping the window open.
#include <fstream>
#include <sstream>

#include "app/FormFixture.h"
#include "storage/Settings.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class SettingsAtClose : public FormTest {
protected:
    std::filesystem::path File() const { return folder.Folders().SettingsFile(); }
    // A new window started from the file, as the next run of the program would.
    void Restart() { Create(quintrix::LoadSettings(File())); }
};

TEST_F(SettingsAtClose, NoFileWritesTheDefaultTextAtClose) {
    form->FormClose();
    EXPECT_EQ(ReadFile(File()),
              "[Quintrix]\nWhiteColor=16777215\nBlackColor=0\nGridColor=0\nWinMarksColor=255\n"
              "BoardColor=32896\nWhoStarts=0\nEscAction=1\nGridSize=19\nMarkLastStone=1\n"
              "HumanizeStones=0\nComputerDelay=0\n");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsAtClose, OptionsSetByMenuCommandsComeBackInTheNextWindow) {
    form->Largest1Click();
    form->Computer1Click();
    form->Exits1Click();
    form->Computersdelay1Click();
    form->Humanizestones1Click();
    form->Marklaststone1Click();
    platform.colorAnswers = {TColor{0x0000FF00}};
    form->Whitestones1Click();
    platform.colorAnswers = {TColor{0x00123456}};
    form->Board1Click();
    const quintrix::Settings before = form->CurrentSettings();
    form->FormClose();

    Restart();
    EXPECT_EQ(form->game.GridSize, 21);
    EXPECT_EQ(form->game.WhoStarts, 1);
    EXPECT_EQ(form->EscAction, 0);
    EXPECT_TRUE(form->Item("Computersdelay1").Checked);
    EXPECT_TRUE(form->Item("Humanizestones1").Checked);
    EXPECT_FALSE(form->MarkLastStone);
    EXPECT_EQ(form->colors.WhiteColor, 0x0000FF00u);
    EXPECT_EQ(form->colors.BoardColor, 0x00123456u);
    EXPECT_EQ(form->CurrentSettings(), before);
    EXPECT_NE(ReadFile(File()).find("WhiteColor=65280\n"), std::string::npos);
}

TEST_F(SettingsAtClose, OddValuesInTheFileActAsMappedAndAreWrittenBackMapped) {
    WriteFile(File(), "[Quintrix]\nEscAction=7\nGridSize=4\nWhiteColor=0x00FF00\n");
    Restart();
    form->FormShow();
    EXPECT_EQ(form->game.GridSize, 5);
    form->Escape1Click();
    EXPECT_EQ(platform.minimized, 1);
    EXPECT_EQ(platform.closed, 0);
    form->FormClose();
    const std::string text = ReadFile(File());
    EXPECT_NE(text.find("EscAction=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("GridSize=5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("WhiteColor=65280\n"), std::string::npos) << text;
}

TEST_F(SettingsAtClose, DefaultColorsAreTheColorsOfAFileWithoutThem) {
    platform.colorAnswers = {TColor{0x00123456}};
    form->Gridlines1Click();
    form->Default1Click();
    const quintrix::Settings none = quintrix::ParseSettings("");
    const quintrix::Settings now = form->CurrentSettings();
    EXPECT_EQ(now.GridColor, none.GridColor);
    EXPECT_EQ(now.WhiteColor, none.WhiteColor);
    EXPECT_EQ(now.BlackColor, none.BlackColor);
    EXPECT_EQ(now.BoardColor, none.BoardColor);
    EXPECT_EQ(now.WinMarksColor, none.WinMarksColor);
}

TEST_F(SettingsAtClose, ARefusedWriteIsReportedThroughTheExceptionHandler) {
    WriteFile(File().parent_path(), "a file where the folder should be");
    form->FormClose();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Unable to write to " + File().string() + "\nYou should report this as a bug!");
    EXPECT_EQ(platform.messages[0].type, MsgType::Error);
    EXPECT_EQ(platform.messages[0].buttons, MbOk);
    EXPECT_EQ(ReadFile(File().parent_path()), "a file where the folder should be");
}

}  // namespace
