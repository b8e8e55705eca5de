// The move numbers and the coordinates as the main window switches them: the menu items and their
// check marks, the repaint, the frame the window shows, what Copy copies and the settings.
#include "app/FormFixture.h"
#include "storage/Settings.h"

namespace quintrix {

namespace {

class BoardLetteringTest : public FormTest {};

TEST_F(BoardLetteringTest, BothAreOffAtFirstAndTheBoardIsTheDesignedPicture) {
    Form->StartGame();
    Form->Item("Interface1").Click();
    EXPECT_FALSE(Form->Item("Showmovenumbers1").Checked);
    EXPECT_FALSE(Form->Item("Showcoordinates1").Checked);
    EXPECT_EQ(Platform.CoordinatesFrame, nullptr);
    Form->Item("Copy1").Click();
    ASSERT_TRUE(Platform.Clipboard);
    EXPECT_EQ(Platform.Clipboard->Width(), 393);
    EXPECT_EQ(Platform.Clipboard->Height(), 392);
}

TEST_F(BoardLetteringTest, ShowMoveNumbersRepaintsTheStonesNumberedAndBack) {
    Form->StartGame();
    ClickPoint(10, 10);
    ASSERT_EQ(Game().MoveNumber, 3);
    const Bitmap plain = Form->BoardPicture();
    const int repaints = Platform.Repaints;
    Form->Item("Showmovenumbers1").Click();
    EXPECT_TRUE(Form->ShowMoveNumbers);
    EXPECT_FALSE(Form->BoardPicture() == plain) << "the stones carry their numbers";
    // Stone 1 is 'black': its number is in the white colour, at its crossing.
    const auto [x, y] = PixelOf(10, 10);
    int white = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            white += Form->BoardPicture().ColorAt(x + dx, y + dy) == Form->Colors.WhiteColor;
    EXPECT_GT(white, 4);
    Form->Item("Interface1").Click();
    EXPECT_TRUE(Form->Item("Showmovenumbers1").Checked);
    Form->Item("Showmovenumbers1").Click();
    EXPECT_TRUE(Form->BoardPicture() == plain);
    EXPECT_GE(Platform.Repaints, repaints);
}

TEST_F(BoardLetteringTest, ShowCoordinatesFramesTheBoardAndCopyTakesTheFrame) {
    Form->StartGame();
    ClickPoint(4, 4);
    Form->Item("Showcoordinates1").Click();
    ASSERT_NE(Platform.CoordinatesFrame, nullptr);
    EXPECT_EQ(Platform.FrameMargin, CoordinateMargin);
    Form->Item("Copy1").Click();
    ASSERT_TRUE(Platform.Clipboard);
    const Bitmap& copied = *Platform.Clipboard;
    ASSERT_EQ(copied.Width(), 393 + 2 * CoordinateMargin);
    ASSERT_EQ(copied.Height(), 392 + 2 * CoordinateMargin);
    const Bitmap& board = Form->BoardPicture();
    bool middleIsTheBoard = true;
    for (int y = 0; y < 392; ++y)
        for (int x = 0; x < 393; ++x)
            middleIsTheBoard &=
                copied.PixelAt(x + CoordinateMargin, y + CoordinateMargin) == board.PixelAt(x, y);
    EXPECT_TRUE(middleIsTheBoard);
    // The board picture itself, and so every position on it, is the designed one.
    EXPECT_EQ(board.Width(), 393);
    EXPECT_EQ(Form->Geometry().W, 393);

    Form->Item("Showcoordinates1").Click();
    EXPECT_EQ(Platform.CoordinatesFrame, nullptr);
    Form->Item("Copy1").Click();
    EXPECT_EQ(Platform.Clipboard->Width(), 393);
}

// The labels follow the colours and the board's size, which the frame is told at each repaint.
TEST_F(BoardLetteringTest, TheFrameFollowsTheColoursAndTheGridSize) {
    Form->Item("Showcoordinates1").Click();
    ASSERT_NE(Platform.CoordinatesFrame, nullptr);
    const auto before = Platform.CoordinatesFrame->Drawings();
    Platform.ColorAnswers = {TColor{0x00FF0000}};
    Form->Item("Gridlines1").Click();
    EXPECT_NE(Platform.CoordinatesFrame->Drawings(), before);
    Form->Item("Copy1").Click();
    // The letter A's first row, above the first vertical line, is in the new grid colour.
    bool inkSeen = false;
    for (int y = 0; y < CoordinateMargin; ++y)
        for (int x = 0; x < CoordinateMargin + 40; ++x)
            inkSeen |= Platform.Clipboard->ColorAt(x, y) == 0x00FF0000u;
    EXPECT_TRUE(inkSeen);
    const auto recoloured = Platform.CoordinatesFrame->Drawings();
    Form->Item("Smallest1").Click();
    EXPECT_NE(Platform.CoordinatesFrame->Drawings(), recoloured);
}

TEST_F(BoardLetteringTest, TheSettingsKeepBothAndAWindowStartsWithThem) {
    Form->Item("Showmovenumbers1").Click();
    Form->Item("Showcoordinates1").Click();
    const Settings kept = Form->CurrentSettings();
    EXPECT_TRUE(kept.ShowMoveNumbers);
    EXPECT_TRUE(kept.ShowCoordinates);
    Form->FormClose();
    const Settings read = LoadSettings(Folder.Folders().SettingsFile());
    EXPECT_TRUE(read.ShowMoveNumbers);
    EXPECT_TRUE(read.ShowCoordinates);
    Platform.CoordinatesFrame = nullptr;
    Create(read);
    EXPECT_NE(Platform.CoordinatesFrame, nullptr) << "the frame is there from the start";
    EXPECT_TRUE(Form->ShowMoveNumbers);
}

}  // namespace
}  // namespace quintrix
