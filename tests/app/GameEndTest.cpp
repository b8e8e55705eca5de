// The end of a game: who is announced, the crosses on the five, the face and the new-game offer.
#include "app/FormFixture.h"
#include "view/BoardPainter.h"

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
        form->StartGame();
        ResetForNewGame(game(), 0);
        Play({1501, 505, 1503, 605, 1701, 705, 1703, 805, 1901});
    }
};

TEST_F(GameEndTest, HumanFive_AnnouncedAsHumanWinWithoutReply) {
    form->StartGame();
    HumanFour();
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    EXPECT_FALSE(game().GameRunning);
    EXPECT_FALSE(platform.timerEnabled) << "the clock stops";
    EXPECT_EQ(game().MoveNumber, 10) << "no computer reply after the winning stone";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Congratulations, you win!\nDo you wish to start a new game right away?");
    EXPECT_EQ(platform.messages[0].type, MsgType::Confirmation);
    EXPECT_EQ(platform.messages[0].buttons, MbYes | MbNo);
    EXPECT_EQ(platform.face, &form->ImageSmilieWin());
    EXPECT_EQ(platform.faceGlyphs, 3);
    EXPECT_EQ(form->lastResult.WinX, 5);
    EXPECT_EQ(form->lastResult.WinY, 5);
}

TEST_F(GameEndTest, HumanFive_WinnerCrossesDrawnInWinMarksColour) {
    form->StartGame();
    HumanFour();
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    const Real sx = form->stepX(), sy = form->stepY();
    for (int x = 5; x <= 9; ++x) {
        // The first stroke starts two pixels inside the corner of the stone's cross box.
        const int px = RoundPixel(sx * x - sx / 3) + 2;
        const int py = RoundPixel(sy * 5 - sy / 3) + 2;
        EXPECT_EQ(form->BoardPicture().colorAt(px, py), form->colors.WinMarksColor) << x;
    }
}

TEST_F(GameEndTest, Crosses_FollowTheStoneOffsets) {
    form->Item("Humanizestones1").Click();
    form->StartGame();
    HumanFour();
    for (int k = 1; k <= 8; ++k)
        game().Stones[k] = StoneRecord{true, 2, -1};
    random.values = {4, 1};  // the winning stone's offsets: 4 - 2 = +2, 1 - 2 = -1
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_EQ(game().Stones[9].OffsetX, 2);
    ASSERT_EQ(game().Stones[9].OffsetY, -1);
    const Real sx = form->stepX(), sy = form->stepY();
    for (int x = 5; x <= 9; ++x) {
        const int px = RoundPixel(sx * x - sx / 3) + 2 + 2;
        const int py = RoundPixel(sy * 5 - sy / 3) + 2 - 1;
        EXPECT_EQ(form->BoardPicture().colorAt(px, py), form->colors.WinMarksColor) << x;
    }
}

TEST_F(GameEndTest, ComputerFive_AnnouncedAsComputerWin) {
    form->StartGame();
    // The computer (code 2) has four at (1, 1..4); the human plays far away.
    Play({1010, 101, 1012, 102, 1210, 103, 1212, 104});
    platform.answers = {MsgButton::No};
    ClickPoint(16, 16);
    EXPECT_EQ(game().MoveList[10], 105) << "the computer completes its five";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Computer wins!\nDo you wish to start a new game right away?");
    EXPECT_EQ(platform.face, &form->ImageSmilieLoose());
}

TEST_F(GameEndTest, HumanSecondMover_FiveStillAnnouncedAsHumanWin) {
    ComputerOpensHumanFour();
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.substr(0, 25), "Congratulations, you win!");
}

TEST_F(GameEndTest, NoLineOpen_DrawWithoutCrossesAndFaceUnchanged) {
    game().GridSize = 5;
    form->StartGame();
    // Every row, column and diagonal of the 5 x 5 board holds both codes once (3, 5) is taken.
    Play({101, 102, 203, 204, 103, 301, 402, 403, 504, 505});
    const Bitmap before = form->BoardPicture();
    platform.face = nullptr;
    platform.answers = {MsgButton::No};
    ClickPoint(3, 5);
    EXPECT_TRUE(game().NoOneCanWin);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Game over! Noone wins.\nDo you wish to start a new game right away?");
    EXPECT_EQ(platform.face, nullptr) << "a draw leaves the face alone";
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            ASSERT_NE(form->BoardPicture().colorAt(x, y), form->colors.WinMarksColor);
}

TEST_F(GameEndTest, AnswerYes_StartsNewGameWithComputerOpening) {
    ComputerOpensHumanFour();
    platform.answers = {MsgButton::Yes};
    ClickPoint(9, 5);
    EXPECT_TRUE(game().GameRunning);
    EXPECT_EQ(game().MoveNumber, 2) << "the computer's opening stone is already down";
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(platform.face, &form->ImageSmilieNormal());
    EXPECT_TRUE(platform.timerEnabled);
}

TEST_F(GameEndTest, AfterTheEnd_ClicksAndChecksDoNothing) {
    form->StartGame();
    HumanFour();
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    const int moveNumber = game().MoveNumber;
    ClickPoint(12, 12);
    EXPECT_EQ(game().MoveNumber, moveNumber);
    EXPECT_FALSE(form->CheckForGameOver());
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(GameEndTest, ClockStopsBeforeTheQuestionIsShown) {
    form->StartGame();
    HumanFour();
    bool timerDuringQuestion = true;
    platform.duringMessage = [&](const ShownMessage&) {
        timerDuringQuestion = platform.timerEnabled;
    };
    platform.answers = {MsgButton::No};
    ClickPoint(9, 5);
    EXPECT_FALSE(timerDuringQuestion);
}

}  // namespace

}  // namespace quintrix
