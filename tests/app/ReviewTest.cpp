// Looking back over the game on the running main window: redo, stepping through the moves, playing
// on from an earlier one, and the move list.
#include "app/FormFixture.h"
#include "game/PointName.h"

namespace quintrix {

namespace {

TEST_F(FormTest, Redo_PutsBackThePairWithoutThinkingAgain) {
    Form->StartGame();
    ClickPoint(10, 10);
    const GameRecord before = Game();
    const Bitmap picture = Form->BoardPicture();
    Form->Item("Undomove1").Click();
    const std::size_t draws = Random.Calls.size();
    Form->Item("Redomove1").Click();
    EXPECT_EQ(Random.Calls.size(), draws) << "the computer player is not asked again";
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().MoveList, before.MoveList);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Form->BoardPicture(), picture);
    EXPECT_EQ(Platform.Beeps, 0);
    const MoveCode reply = Game().MoveList[2];
    EXPECT_EQ(Platform.Announcements.back(),
              "Put back: your J10 and the computer's " +
                  PointName(MoveX(reply), MoveY(reply), Game().GridSize));
}

TEST_F(FormTest, Redo_WithNothingTakenBackBeeps) {
    Form->StartGame();
    ClickPoint(10, 10);
    Form->Item("Redomove1").Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Platform.Announcements.back(), "Nothing to put back.");
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(FormTest, Redo_IsForgottenOnceANewStoneIsPlaced) {
    Form->StartGame();
    Game().MaxUndos = 2;
    ClickPoint(10, 10);
    ClickPoint(3, 17);
    Form->Undomove1Click();
    Form->Undomove1Click();
    // Two pairs were taken back; the new pair leaves the old second pair in the move list.
    ClickPoint(3, 3);
    const GameRecord before = Game();
    Form->Redomove1Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
}

TEST_F(FormTest, Redo_AfterANewGameHasNothingToPutBack) {
    Form->StartGame();
    ClickPoint(10, 10);
    Form->Undomove1Click();
    Form->StartGame();
    Form->Redomove1Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Game().MoveNumber, 1);
    EXPECT_EQ(Stones(), 0);
}

}  // namespace

}  // namespace quintrix
