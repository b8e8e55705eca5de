// Undo, hint and autoplay on the running main window.
#include "app/FormFixture.h"

namespace quintrix {

namespace {

TEST_F(FormTest, Undo_TakesBackThePairAndRepaints) {
    form->StartGame();
    ClickPoint(10, 10);
    const int repaints = platform.repaints;
    form->Item("Undomove1").Click();
    EXPECT_EQ(game().MoveNumber, 1);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_EQ(platform.sizeText, "19x19") << "the repaint refreshes the status line";
    EXPECT_EQ(platform.repaints, repaints) << "the undo's repaint is not an immediate one";
    form->Item("Undomove1").Click();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(platform.messages.empty()) << "a refused undo only beeps";
}

TEST_F(FormTest, Undo_ErasesTheStonesFromThePicture) {
    form->StartGame();
    const Bitmap empty = form->BoardPicture();
    ClickPoint(10, 10);
    form->Undomove1Click();
    EXPECT_EQ(form->BoardPicture(), empty);
}

TEST_F(FormTest, Hint_MovesOnlyThePointer) {
    form->StartGame();
    ClickPoint(10, 10);
    const GameRecord before = game();
    form->Item("Hint1").Click();
    EXPECT_EQ(game().BoardCells, before.BoardCells);
    EXPECT_EQ(game().MoveList, before.MoveList);
    EXPECT_EQ(game().MoveNumber, before.MoveNumber);
    ASSERT_EQ(platform.cursorMoves.size(), 1u);
    // The pointer stands on a free crossing next to the two stones.
    std::int16_t x, y, px, py;
    ScreenToMouse(platform.frame, platform.cursor.x, platform.cursor.y, x, y);
    WhereOnBoard(form->Geometry(), x, y, px, py);
    EXPECT_EQ(game().BoardCells.at(px, py), 0);
    auto [cx, cy] = PixelOf(px, py);
    EXPECT_EQ(x, cx);
    EXPECT_EQ(y, cy);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FormTest, Hint_TakenWithPlaceStoneIsPlayed) {
    form->StartGame();
    ClickPoint(10, 10);
    form->Hint1Click();
    form->Placestone1Click();
    EXPECT_EQ(game().MoveNumber, 5);
}

TEST_F(FormTest, Hint_WithoutGameShowsError) {
    form->Hint1Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "The game is not running. Therefore Hint cannot be done.");
    EXPECT_EQ(platform.messages[0].type, MsgType::Error);
    EXPECT_TRUE(platform.cursorMoves.empty());
}

TEST_F(FormTest, Autoplay_WithoutGameShowsError) {
    game().AutoplayOn = true;
    form->Autoplay1Click();
    EXPECT_FALSE(game().AutoplayOn);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "You must start a new game first.");
    EXPECT_EQ(platform.messages[0].type, MsgType::Error);
}

TEST_F(FormTest, Autoplay_NoMoveWhileItsMessagesAreOpen) {
    form->StartGame();
    platform.duringMessage = [this](const ShownMessage&) { form->AppIdle(); };
    form->Autoplay1Click();
    EXPECT_TRUE(game().AutoplayOn);
    form->Autoplay1Click();
    EXPECT_FALSE(game().AutoplayOn);
    EXPECT_EQ(game().MoveNumber, 1);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text,
              "AutoPlay started!\nTo stop it select Game/Autoplay again.");
    EXPECT_EQ(platform.messages[0].text.size(), 56u);
    EXPECT_EQ(platform.messages[0].type, MsgType::Information);
    EXPECT_EQ(platform.messages[1].text, "AutoPlay stopped!");
}

TEST_F(FormTest, Autoplay_EachIdleStepPlaysOnePair) {
    form->StartGame();
    form->Autoplay1Click();
    form->AppIdle();
    EXPECT_EQ(game().MoveNumber, 3);
    EXPECT_EQ(game().HighestMoveNumber, 1) << "autoplay moves do not raise the furthest point";
    form->AppIdle();
    EXPECT_EQ(game().MoveNumber, 5);
    const MoveCode first = game().MoveList[1];
    EXPECT_EQ(game().BoardCells.at(MoveX(first), MoveY(first)), 1);
}

TEST_F(FormTest, Autoplay_BlocksClicksButUndoHintStayAvailable) {
    form->StartGame();
    form->Autoplay1Click();
    form->AppIdle();
    ClickPoint(1, 1);
    EXPECT_EQ(game().MoveNumber, 3);
    form->Undomove1Click();
    EXPECT_EQ(platform.beeps, 1) << "autoplay went past the furthest human point";
    form->Hint1Click();
    EXPECT_EQ(platform.cursorMoves.size(), 1u);
}

TEST_F(FormTest, Autoplay_PlaysTheGameToItsEnd) {
    game().GridSize = 9;
    form->StartGame();
    form->Autoplay1Click();
    platform.answers = {MsgButton::Ok, MsgButton::No};
    for (int step = 0; step < 100 && game().AutoplayOn; ++step)
        form->AppIdle();
    EXPECT_FALSE(game().AutoplayOn);
    EXPECT_FALSE(game().GameRunning);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].text.find("Do you wish to start a new game right away?"),
              std::string::npos);
    EXPECT_GT(game().MoveNumber, 9);
}

TEST_F(FormTest, Autoplay_IdleDoesNothingWhenNoGameRuns) {
    game().AutoplayOn = true;
    form->AppIdle();
    EXPECT_EQ(game().MoveNumber, 1);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace

namespace {

// Fills the 21 x 21 board with all 441 moves and no five anywhere: the cell (x, y) holds 1 when
// (x + 2y) mod 4 is 2 or 3, so every line alternates in runs of at most two.
void FillLargestBoardWithoutFive(GameRecord& g) {
    std::vector<MoveCode> ones, twos;
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            ((x + 2 * y) % 4 >= 2 ? ones : twos).push_back(MakeMoveCode(x, y));
    ASSERT_EQ(ones.size(), 221u);
    for (int k = 1; k <= MaxMoves; ++k) {
        const MoveCode code = k % 2 ? ones[k / 2] : twos[k / 2 - 1];
        g.MoveList[k] = code;
        g.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    g.MoveNumber = MaxMoves + 1;
}

// Autoplay's last move filled the board; its next step would announce the end.
class FullBoardLeftByAutoplay : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Largest1Click();
        FillLargestBoardWithoutFive(game());
        game().AutoplayOn = true;
    }
};

// Regression: Hint on such a board asked the computer player for a move on a full board, which
// wrote past the move list.
TEST_F(FullBoardLeftByAutoplay, HintChangesNothing) {
    const GameRecord before = game();
    form->Hint1Click();
    EXPECT_EQ(game().MoveList, before.MoveList);
    EXPECT_EQ(game().BoardCells, before.BoardCells);
    EXPECT_EQ(game().MoveNumber, before.MoveNumber);
    EXPECT_TRUE(platform.cursorMoves.empty());
}

// Regression: switching autoplay off here left a full board running for ever.
TEST_F(FullBoardLeftByAutoplay, SwitchingAutoplayOffEndsTheGame) {
    platform.answers = {MsgButton::Ok, MsgButton::No};
    form->Autoplay1Click();
    EXPECT_FALSE(game().AutoplayOn);
    EXPECT_FALSE(game().GameRunning);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "AutoPlay stopped!",
                                  "Game over! Noone wins.\nDo you wish to start a new game right "
                                  "away?"}));
}

TEST_F(FormTest, AutoplayOff_InAGameThatGoesOnShowsOnlyItsMessage) {
    form->StartGame();
    form->Autoplay1Click();
    form->AppIdle();
    form->Autoplay1Click();
    EXPECT_TRUE(game().GameRunning);
    EXPECT_EQ(platform.messages.size(), 2u);
}

}  // namespace

}  // namespace quintrix
