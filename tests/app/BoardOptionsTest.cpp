// The colour commands and the stone options of the board.
#include "app/FormFixture.h"

namespace quintrix {

namespace {

// The tests work the options through menu items or their handlers, with dialog answers and random
// numbers queued beforehand, and read the outcome from the picture's pixels, the stone records and
// the platform's counters. An offset is the random number less 2, so a Fallback of 4 gives +2.
class BoardOptionsTest : public FormTest {
protected:
    // A game of four stones with known offsets.
    void FourStones() {
        // Each click places the human's stone and draws a reply from the computer, so two clicks
        // fill Stones[1] to Stones[4].
        Form->StartGame();
        ClickPoint(10, 10);
        ClickPoint(3, 3);
    }
};

TEST_F(BoardOptionsTest, ColorChange_NewColourRepaintsAndWarnsWhenPoor) {
    FourStones();
    Platform.ColorAnswers = {TColor{0x00FFFFFF}};
    Form->Item("Winnersmarks1").Click();
    EXPECT_EQ(Form->Colors.WinMarksColor, 0x00FFFFFFu);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Warning);
    EXPECT_EQ(Platform.Messages[0].Text.substr(0, 36), "You will not always be able to see w");
}

TEST_F(BoardOptionsTest, ColorChange_BoardColourShowsAtOnce) {
    FourStones();
    Platform.ColorAnswers = {TColor{0x00FF0000}};
    Form->Item("Board1").Click();
    // The first grid lines lie a twentieth of the picture's size from its edges, so pixel (2, 2)
    // shows bare board.
    EXPECT_EQ(Form->BoardPicture().ColorAt(2, 2), 0x00FF0000u);
    EXPECT_EQ(Platform.WindowColor, 0x00FF0000u);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(BoardOptionsTest, ColorChange_SameColourOrCancelChangesNothingButTheStatusLine) {
    FourStones();
    const Bitmap before = Form->BoardPicture();
    // The first pass picks the colour already in use, the second an empty answer, which is a
    // cancelled dialog.
    for (auto answer : {std::optional<TColor>{Form->Colors.BlackColor}, std::optional<TColor>{}}) {
        Platform.ColorAnswers = {answer};
        // Cleared on each pass, so that "19x19" must be written again and cannot be left over from
        // before.
        Platform.SizeText.clear();
        Form->Item("Blackstones1").Click();
        EXPECT_EQ(Form->BoardPicture(), before);
        EXPECT_EQ(Platform.SizeText, "19x19");
    }
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(BoardOptionsTest, ColorChange_AfterAWinRepaintsWithoutTheCrosses) {
    Form->StartGame();
    // A move is 100 * x + y, so 505 is (5, 5). The odd moves put four stones at (5..8, 5), and the
    // click on (9, 5) completes the five.
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703});
    // Answering No keeps the won board; a new game would clear it before the colour changes.
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_FALSE(Game().GameRunning);
    Platform.ColorAnswers = {TColor{0x00000080}};
    Form->Gridlines1Click();
    for (int y = 0; y < 392; ++y)
        for (int x = 0; x < 393; ++x)
            ASSERT_NE(Form->BoardPicture().ColorAt(x, y), Form->Colors.WinMarksColor);
}

TEST_F(BoardOptionsTest, Default_RestoresTheColoursWithoutWarnings) {
    FourStones();
    Form->Colors = BoardColors{1, 1, 1, 1, 1};
    Form->Item("Default1").Click();
    EXPECT_EQ(Form->Colors, BoardColors{});
    EXPECT_EQ(Form->BoardPicture().ColorAt(2, 2), BoardColors{}.BoardColor);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(BoardOptionsTest, Humanize_NewStoneGetsOffsetsThatRepaintsKeep) {
    const int repaints = Platform.Repaints;
    Form->Item("Humanizestones1").Click();
    EXPECT_TRUE(Form->Item("Humanizestones1").Checked);
    EXPECT_EQ(Platform.Repaints, repaints) << "switching draws nothing";
    Form->StartGame();
    Random.Values = {4, 0};  // the human's stone is drawn before the computer thinks: (+2, -2)
    ClickPoint(10, 10);
    EXPECT_EQ(Game().Stones[1].OffsetX, 2);
    EXPECT_EQ(Game().Stones[1].OffsetY, -2);
    // A repaint that drew new offsets would now get 1 - 2 = -1, so the unchanged +2 and -2 show
    // that the stored ones are kept.
    Random.Fallback = 1;
    Form->BoardRepaint(false);
    EXPECT_EQ(Game().Stones[1].OffsetX, 2);
    EXPECT_EQ(Game().Stones[1].OffsetY, -2);
}

TEST_F(BoardOptionsTest, BangTheBoard_NewOffsetsForEveryStone) {
    FourStones();
    Random.Fallback = 4;
    Form->Item("Bangtheboard1").Click();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Game().Stones[k].OffsetX, 2) << k;
        EXPECT_EQ(Game().Stones[k].OffsetY, 2) << k;
        EXPECT_TRUE(Game().Stones[k].Placed) << k;
    }
    // Only stones already played are moved; the next free record stays untouched.
    EXPECT_FALSE(Game().Stones[5].Placed);
}

TEST_F(BoardOptionsTest, BangTheBoard_WithNoStoneOnlyRepaintsTheGrid) {
    Form->StartGame();
    const Bitmap empty = Form->BoardPicture();
    Form->BangtheBoard1Click();
    EXPECT_EQ(Form->BoardPicture(), empty);
    // With no stone down, not one random number may be asked for.
    EXPECT_TRUE(Random.Calls.empty());
}

TEST_F(BoardOptionsTest, Straighten_ZeroesOffsetsAndLaterStonesAreOffsetAgain) {
    // Switched on before the stones are played, so that they have offsets of +2 for the command to
    // clear.
    Form->Humanizestones1Click();
    Random.Fallback = 4;
    FourStones();
    Form->Item("Straightenstones1").Click();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Game().Stones[k].OffsetX, 0) << k;
    ClickPoint(15, 15);
    // Straightening leaves the option switched on, so the fifth stone is offset again by 4 - 2 =
    // 2.
    EXPECT_EQ(Game().Stones[5].OffsetX, 2);
}

TEST_F(BoardOptionsTest, MarkLastStone_SwitchingRedrawsTheLastStone) {
    FourStones();
    const int repaints = Platform.Repaints;
    Form->Marklaststone1Click();
    EXPECT_FALSE(Form->MarkLastStone);
    EXPECT_EQ(Platform.Repaints, repaints + 1);
    const Bitmap unmarked = Form->BoardPicture();
    Form->Marklaststone1Click();
    // The second switch turns the mark back on, so the picture must differ from the unmarked one.
    EXPECT_NE(Form->BoardPicture(), unmarked);
}

TEST_F(BoardOptionsTest, MarkLastStone_WithNoStoneDrawsNothing) {
    Form->StartGame();
    const Bitmap empty = Form->BoardPicture();
    Form->Marklaststone1Click();
    EXPECT_EQ(Form->BoardPicture(), empty);
}

}  // namespace

}  // namespace quintrix
