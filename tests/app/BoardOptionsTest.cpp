// The colour commands and the stone options of the board.
#include "app/FormFixture.h"

namespace quintrix {

namespace {

class BoardOptionsTest : public FormTest {
protected:
    // A game of four stones with known offsets.
    void FourStones() {
        form->StartGame();
        ClickPoint(10, 10);
        ClickPoint(3, 3);
    }
};

TEST_F(BoardOptionsTest, ColorChange_NewColourRepaintsAndWarnsWhenPoor) {
    FourStones();
    platform.colorAnswers = {TColor{0x00FFFFFF}};
    form->Item("Winnersmarks1").Click();
    EXPECT_EQ(form->colors.WinMarksColor, 0x00FFFFFFu);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].type, MsgType::Warning);
    EXPECT_EQ(platform.messages[0].text.substr(0, 36), "You will not always be able to see w");
}

TEST_F(BoardOptionsTest, ColorChange_BoardColourShowsAtOnce) {
    FourStones();
    platform.colorAnswers = {TColor{0x00FF0000}};
    form->Item("Board1").Click();
    EXPECT_EQ(form->BoardPicture().colorAt(2, 2), 0x00FF0000u);
    EXPECT_EQ(platform.windowColor, 0x00FF0000u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoardOptionsTest, ColorChange_SameColourOrCancelChangesNothingButTheStatusLine) {
    FourStones();
    const Bitmap before = form->BoardPicture();
    for (auto answer : {std::optional<TColor>{form->colors.BlackColor}, std::optional<TColor>{}}) {
        platform.colorAnswers = {answer};
        platform.sizeText.clear();
        form->Item("Blackstones1").Click();
        EXPECT_EQ(form->BoardPicture(), before);
        EXPECT_EQ(platform.sizeText, "19x19");
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoardOptionsTest, ColorChange_AfterAWinRepaintsWithoutTheCrosses) {
    form->StartGame();
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703});
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_FALSE(game().GameRunning);
    platform.colorAnswers = {TColor{0x00000080}};
    form->Gridlines1Click();
    for (int y = 0; y < 392; ++y)
        for (int x = 0; x < 393; ++x)
            ASSERT_NE(form->BoardPicture().colorAt(x, y), form->colors.WinMarksColor);
}

TEST_F(BoardOptionsTest, Default_RestoresTheColoursWithoutWarnings) {
    FourStones();
    form->colors = BoardColors{1, 1, 1, 1, 1};
    form->Item("Default1").Click();
    EXPECT_EQ(form->colors, BoardColors{});
    EXPECT_EQ(form->BoardPicture().colorAt(2, 2), BoardColors{}.BoardColor);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoardOptionsTest, Humanize_NewStoneGetsOffsetsThatRepaintsKeep) {
    const int repaints = platform.repaints;
    form->Item("Humanizestones1").Click();
    EXPECT_TRUE(form->Item("Humanizestones1").Checked);
    EXPECT_EQ(platform.repaints, repaints) << "switching draws nothing";
    form->StartGame();
    random.values = {4, 0};  // the human's stone is drawn before the computer thinks: (+2, -2)
    ClickPoint(10, 10);
    EXPECT_EQ(game().Stones[1].OffsetX, 2);
    EXPECT_EQ(game().Stones[1].OffsetY, -2);
    random.fallback = 1;
    form->BoardRepaint(false);
    EXPECT_EQ(game().Stones[1].OffsetX, 2);
    EXPECT_EQ(game().Stones[1].OffsetY, -2);
}

TEST_F(BoardOptionsTest, BangTheBoard_NewOffsetsForEveryStone) {
    FourStones();
    random.fallback = 4;
    form->Item("Bangtheboard1").Click();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(game().Stones[k].OffsetX, 2) << k;
        EXPECT_EQ(game().Stones[k].OffsetY, 2) << k;
        EXPECT_TRUE(game().Stones[k].Placed) << k;
    }
    EXPECT_FALSE(game().Stones[5].Placed);
}

TEST_F(BoardOptionsTest, BangTheBoard_WithNoStoneOnlyRepaintsTheGrid) {
    form->StartGame();
    const Bitmap empty = form->BoardPicture();
    form->BangtheBoard1Click();
    EXPECT_EQ(form->BoardPicture(), empty);
    EXPECT_TRUE(random.calls.empty());
}

TEST_F(BoardOptionsTest, Straighten_ZeroesOffsetsAndLaterStonesAreOffsetAgain) {
    form->Humanizestones1Click();
    random.fallback = 4;
    FourStones();
    form->Item("Straightenstones1").Click();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(game().Stones[k].OffsetX, 0) << k;
    ClickPoint(15, 15);
    EXPECT_EQ(game().Stones[5].OffsetX, 2);
}

TEST_F(BoardOptionsTest, MarkLastStone_SwitchingRedrawsTheLastStone) {
    FourStones();
    const int repaints = platform.repaints;
    form->Marklaststone1Click();
    EXPECT_FALSE(form->MarkLastStone);
    EXPECT_EQ(platform.repaints, repaints + 1);
    const Bitmap unmarked = form->BoardPicture();
    form->Marklaststone1Click();
    EXPECT_NE(form->BoardPicture(), unmarked);
}

TEST_F(BoardOptionsTest, MarkLastStone_WithNoStoneDrawsNothing) {
    form->StartGame();
    const Bitmap empty = form->BoardPicture();
    form->Marklaststone1Click();
    EXPECT_EQ(form->BoardPicture(), empty);
}

}  // namespace

}  // namespace quintrix
