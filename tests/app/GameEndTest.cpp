// The end of a game: who is announced, the crosses on the five, the face and the new-game offer.
#include "app/FormFixture.h"
#include "view/BoardCanvas.h"
#include "view/BoardPainter.h"
#include "view/BoardScene.h"
#include "view/BoardTestColors.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

class GameEndTest : public FormTest {
protected:
    // The human (code 1) has four at (5..8, 5); the computer's stones lie far away.
    void HumanFour() { Play({505, 1501, 605, 1503, 705, 1701, 805, 1703}); }

    // The computer opens; it plays odd moves (code 1) far away, and the human (code 2) has four
    // at (5..8, 5) with (9, 5) free.
    void ComputerOpensHumanFour() {
        Settings s;
        s.WhoStarts = 1;
        Create(s);
        Form->StartGame();
        ResetForNewGame(Game(), 0);
        Play({1501, 505, 1503, 605, 1701, 705, 1703, 805, 1901});
    }
};

TEST_F(GameEndTest, HumanFive_AnnouncedAsHumanWinWithoutReply) {
    Form->StartGame();
    HumanFour();
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled) << "the clock stops";
    EXPECT_EQ(Game().MoveNumber, 10) << "no computer reply after the winning stone";
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "Congratulations, you win!\nDo you wish to start a new game right away?");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Confirmation);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbYes | MbNo);
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieWin());
    EXPECT_EQ(Platform.FaceGlyphs, 3);
    EXPECT_EQ(Form->LastResult.WinX, 5);
    EXPECT_EQ(Form->LastResult.WinY, 5);
}

TEST_F(GameEndTest, HumanFive_WinnerCrossesDrawnInWinMarksColour) {
    Form->StartGame();
    HumanFour();
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    const Real sx = Form->StepX(), sy = Form->StepY();
    for (int x = 5; x <= 9; ++x) {
        // The first stroke starts two pixels inside the corner of the stone's cross box.
        const int px = RoundPixel(sx * x - sx / 3) + 2;
        const int py = RoundPixel(sy * 5 - sy / 3) + 2;
        EXPECT_EQ(Form->BoardPicture().ColorAt(px, py), Form->Colors.WinMarksColor) << x;
    }
}

TEST_F(GameEndTest, Crosses_FollowTheStoneOffsets) {
    Form->Item("Humanizestones1").Click();
    Form->StartGame();
    HumanFour();
    for (int k = 1; k <= 8; ++k)
        Game().Stones[k] = StoneRecord{true, 2, -1};
    Random.Values = {4, 1};  // the winning stone's offsets: 4 - 2 = +2, 1 - 2 = -1
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_EQ(Game().Stones[9].OffsetX, 2);
    ASSERT_EQ(Game().Stones[9].OffsetY, -1);
    const Real sx = Form->StepX(), sy = Form->StepY();
    for (int x = 5; x <= 9; ++x) {
        const int px = RoundPixel(sx * x - sx / 3) + 2 + 2;
        const int py = RoundPixel(sy * 5 - sy / 3) + 2 - 1;
        EXPECT_EQ(Form->BoardPicture().ColorAt(px, py), Form->Colors.WinMarksColor) << x;
    }
}

// The won board of HumanFour and (9, 5) drawn by hand from the painter's figures: the empty board,
// every stone once in playing order with its record, the last one ringed, then the crosses.
Bitmap HandDrawnWin(const GameRecord& game, const BoardGeometry& g, const BoardColors& colors) {
    Bitmap picture(g.W, g.H);
    Canvas canvas(picture);
    PaintEmptyBoard(canvas, g, colors);
    ScriptedRandom none;
    StoneArray stones = game.Stones;
    for (int k = 1; k < game.MoveNumber; ++k)
        DrawStone(canvas, g, colors, game.MoveList[k], k, stones[k], true, k == game.MoveNumber - 1,
                  none);
    canvas.SetPenColor(colors.WinMarksColor);
    for (int x = 5; x <= 9; ++x) {
        const StoneRecord& s = stones[2 * (x - 5) + 1];
        DrawWinCross(canvas, g, x, 5, s.OffsetX, s.OffsetY);
    }
    return picture;
}

Bitmap HandDrawnWinScaled(const GameRecord& game, const BoardGeometry& g, const BoardColors& colors,
                          double ratio) {
    const ScaledGrid grid(g, ratio);
    Bitmap picture(grid.DeviceWidth(), grid.DeviceHeight());
    Canvas canvas(picture);
    PaintEmptyBoardScaled(canvas, grid, g, colors);
    for (int k = 1; k < game.MoveNumber; ++k)
        DrawStoneScaled(canvas, grid, g, colors, game.MoveList[k], k, game.Stones[k],
                        k == game.MoveNumber - 1);
    canvas.SetPenColor(colors.WinMarksColor);
    for (int x = 5; x <= 9; ++x) {
        const StoneRecord& s = game.Stones[2 * (x - 5) + 1];
        DrawWinCrossScaled(canvas, grid, g, x, 5, s.OffsetX, s.OffsetY);
    }
    return picture;
}

TEST_F(GameEndTest, WonBoard_RepaintAndCrossesAreTheHandDrawnPictureAndTheScenesOnAPlainOne) {
    Form->Item("Humanizestones1").Click();
    Form->MarkLastStone = true;
    Form->Colors = TestColors();
    Form->StartGame();
    HumanFour();
    // The five's neighbours pushed into each other (0 is -2, 4 is +2), so their order shows.
    Random.Values = {4, 2, 2, 2, 0, 2, 2, 2, 4, 2, 2, 2, 0, 2, 2, 2};
    Form->BoardRepaint(false);
    Random.Values = {4, 2};  // the winning stone
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_FALSE(Game().GameRunning);
    ASSERT_EQ(Game().MoveNumber, 10);
    ASSERT_EQ(Game().Stones[1].OffsetX, 2);
    ASSERT_EQ(Game().Stones[3].OffsetX, -2);
    ASSERT_EQ(Game().Stones[9].OffsetX, 2);

    EXPECT_TRUE(Form->BoardPicture() == HandDrawnWin(Game(), Form->Geometry(), Form->Colors));

    // As the help pages' pictures are drawn: the scene on a plain picture.
    Bitmap plain(Form->Geometry().W, Form->Geometry().H);
    PlainBoardCanvas canvas(plain);
    StoneArray stones = Game().Stones;
    const BoardScene scene{
        Form->Geometry(), Form->Colors, Game().MoveList, stones, Game().MoveNumber, true, true};
    ScriptedRandom none;
    PaintScene(canvas, scene, none);
    CrossOutFive(canvas, scene, WinResult{5, 5, 1, 0});
    EXPECT_TRUE(Form->BoardPicture() == plain);

    // The screen's picture, drawn anew from the same steps on a screen of ratio 2.
    EXPECT_TRUE(Form->Surface().PictureAt(2) ==
                HandDrawnWinScaled(Game(), Form->Geometry(), Form->Colors, 2));
}

TEST_F(GameEndTest, ComputerFive_AnnouncedAsComputerWin) {
    Form->StartGame();
    // The computer (code 2) has four at (1, 1..4); the human plays far away.
    Play({1010, 101, 1012, 102, 1210, 103, 1212, 104});
    Platform.Answers = {MsgButton::No};
    ClickPoint(16, 16);
    EXPECT_EQ(Game().MoveList[10], 105) << "the computer completes its five";
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "Computer wins!\nDo you wish to start a new game right away?");
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieLoose());
}

TEST_F(GameEndTest, HumanSecondMover_FiveStillAnnouncedAsHumanWin) {
    ComputerOpensHumanFour();
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text.substr(0, 25), "Congratulations, you win!");
}

TEST_F(GameEndTest, NoLineOpen_DrawWithoutCrossesAndFaceUnchanged) {
    Game().GridSize = 5;
    Form->StartGame();
    // Every row, column and diagonal of the 5 x 5 board holds both codes once (3, 5) is taken.
    Play({101, 102, 203, 204, 103, 301, 402, 403, 504, 505});
    const Bitmap before = Form->BoardPicture();
    Platform.Face = nullptr;
    Platform.Answers = {MsgButton::No};
    ClickPoint(3, 5);
    EXPECT_TRUE(Game().NoOneCanWin);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "Game over! Noone wins.\nDo you wish to start a new game right away?");
    EXPECT_EQ(Platform.Face, nullptr) << "a draw leaves the face alone";
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_NE(Form->BoardPicture().ColorAt(x, y), Form->Colors.WinMarksColor);
}

TEST_F(GameEndTest, AnswerYes_StartsNewGameWithComputerOpening) {
    ComputerOpensHumanFour();
    Platform.Answers = {MsgButton::Yes};
    ClickPoint(9, 5);
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_EQ(Game().MoveNumber, 2) << "the computer's opening stone is already down";
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieNormal());
    EXPECT_TRUE(Platform.TimerEnabled);
}

TEST_F(GameEndTest, AfterTheEnd_ClicksAndChecksDoNothing) {
    Form->StartGame();
    HumanFour();
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    const int moveNumber = Game().MoveNumber;
    ClickPoint(12, 12);
    EXPECT_EQ(Game().MoveNumber, moveNumber);
    EXPECT_FALSE(Form->CheckForGameOver());
    EXPECT_EQ(Platform.Messages.size(), 1u);
}

TEST_F(GameEndTest, ClockStopsBeforeTheQuestionIsShown) {
    Form->StartGame();
    HumanFour();
    bool timerDuringQuestion = true;
    Platform.DuringMessage = [&](const ShownMessage&) {
        timerDuringQuestion = Platform.TimerEnabled;
    };
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    EXPECT_FALSE(timerDuringQuestion);
}

}  // namespace

}  // namespace quintrix
