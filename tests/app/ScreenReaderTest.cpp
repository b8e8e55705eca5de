// What the main window tells a screen reader as the game goes: each stone, the end, undo, hint,
// a new game, the keyboard pointer's crossing and the status line's swatch names.
#include <string>
#include <vector>

#include "app/FormFixture.h"
#include "game/PointName.h"
#include "support/FileBytes.h"
#include "support/SavedGameBytes.h"

namespace quintrix {
namespace {

// The announcement of move `k`, worked out from the record, for checking the form's choice.
std::string Said(const GameRecord& g, const char* who, int k) {
    const MoveCode code = g.MoveList[k];
    return who + PointName(MoveX(code), MoveY(code), g.GridSize);
}

TEST_F(FormTest, ScreenReader_HumanMoveAndReplyAreSaidInOrder) {
    Form->StartGame();
    Platform.Announcements.clear();
    const int changes = Platform.BoardChanges;
    ClickPoint(11, 10);
    ASSERT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{"You: K10", Said(Game(), "Computer: ", 2)}));
    EXPECT_EQ(Platform.BoardChanges, changes + 2) << "one change per stone";
}

TEST_F(FormTest, ScreenReader_NewGameSaysSizeAndWhoOpens) {
    Form->Item("Smallest1").Click();
    EXPECT_EQ(Platform.Announcements.back(), "New game, 5 by 5. You move first, with black.");

    Settings s;
    s.WhoStarts = 1;
    Create(s);
    Platform.Announcements.clear();
    Form->StartGame();
    ASSERT_EQ(Platform.Announcements.size(), 2u);
    EXPECT_EQ(Platform.Announcements[0], "New game, 19 by 19. Computer moves first, with black.");
    EXPECT_EQ(Platform.Announcements[1], Said(Game(), "Computer: ", 1));
}

TEST_F(FormTest, ScreenReader_WinIsSaidWithItsFiveBeforeTheQuestion) {
    Form->StartGame();
    // The human (code 1) has four at (5..8, 5), the computer's stones lie far away.
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703});
    std::vector<std::string> saidWhenAsked;
    Platform.DuringMessage = [&](const ShownMessage&) { saidWhenAsked = Platform.Announcements; };
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_FALSE(saidWhenAsked.empty());
    EXPECT_EQ(saidWhenAsked.back(), "You win: E15 to I15");
    EXPECT_EQ(Platform.Announcements, saidWhenAsked) << "nothing more after the question";
}

TEST_F(FormTest, ScreenReader_ComputerWinIsSaidAfterItsStone) {
    Form->StartGame();
    // The computer (code 2) has four at (1, 1..4) and completes them at (1, 5).
    Play({1010, 101, 1012, 102, 1210, 103, 1212, 104});
    Platform.Answers = {MsgButton::No};
    Platform.Announcements.clear();
    ClickPoint(15, 15);
    ASSERT_FALSE(Game().GameRunning);
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{"You: O5", "Computer: A15", "Computer wins: A19 to A15"}));
}

TEST_F(FormTest, ScreenReader_UndoSaysWhatWasTakenBack) {
    Form->StartGame();
    ClickPoint(11, 10);
    const std::string reply =
        PointName(MoveX(Game().MoveList[2]), MoveY(Game().MoveList[2]), Game().GridSize);
    const int changes = Platform.BoardChanges;
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Announcements.back(), "Taken back: your K10 and the computer's " + reply);
    EXPECT_EQ(Platform.BoardChanges, changes + 1);

    const auto said = Platform.Announcements.size();
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Announcements.size(), said) << "a refused undo only beeps";
}

TEST_F(FormTest, ScreenReader_HintSaysItsCrossingAndFocusesIt) {
    Form->StartGame();
    ClickPoint(10, 10);
    Form->Item("Hint1").Click();
    std::int16_t x, y, px, py;
    ScreenToMouse(Platform.Frame, Platform.Cursor.X, Platform.Cursor.Y, x, y);
    WhereOnBoard(Form->Geometry(), x, y, px, py);
    EXPECT_EQ(Platform.Announcements.back(), "Hint: " + PointName(px, py, 19));
    ASSERT_FALSE(Platform.PointerCrossings.empty());
    EXPECT_EQ(Platform.PointerCrossings.back(), std::make_pair(int{px}, int{py}));
}

TEST_F(FormTest, ScreenReader_KeyboardPointerReportsItsCrossing) {
    Form->StartGame();
    // From far off the board's bottom right the pointer lands on the corner, then steps left.
    Platform.Cursor = Platform.ScreenOf(2000, 2000);
    Form->Item("LeftUp1").Click();
    Form->Item("Left1").Click();
    Form->Item("Up1").Click();
    EXPECT_EQ(Platform.PointerCrossings,
              (std::vector<std::pair<int, int>>{{19, 19}, {18, 19}, {18, 18}}));
}

TEST_F(FormTest, ScreenReader_AutoplaySaysWhichSidePlayed) {
    Form->StartGame();
    Form->Item("Autoplay1").Click();
    Platform.Announcements.clear();
    Form->AppIdle();
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{Said(Game(), "Autoplay for you: ", 1),
                                        Said(Game(), "Computer: ", 2)}));
}

// Autoplay goes at the pace of speech: no step while a screen reader still says the last one,
// so that every move is heard.
TEST_F(FormTest, ScreenReader_AutoplayWaitsUntilTheLastPairIsSaid) {
    Form->StartGame();
    Form->Item("Autoplay1").Click();
    Form->AppIdle();
    ASSERT_EQ(Game().MoveNumber, 3);
    Platform.StillSaying = true;
    for (int idle = 0; idle < 5; ++idle)
        Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 3) << "no step while the last pair is being said";
    Platform.StillSaying = false;
    Platform.Announcements.clear();
    Form->AppIdle();
    ASSERT_EQ(Game().MoveNumber, 5);
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{Said(Game(), "Autoplay for you: ", 3),
                                        Said(Game(), "Computer: ", 4)}));
}

TEST_F(FormTest, ScreenReader_CellNamesFollowTheBoard) {
    Form->StartGame();
    ClickPoint(11, 10);
    const MoveCode reply = Game().MoveList[2];
    EXPECT_EQ(Form->AccessibleGridSize(), 19);
    EXPECT_EQ(Form->AccessibleCellName(11, 10), "K10, black stone");
    EXPECT_EQ(Form->AccessibleCellName(MoveX(reply), MoveY(reply)),
              PointName(MoveX(reply), MoveY(reply), 19) + ", white stone");
    EXPECT_EQ(Form->AccessibleCellName(1, 19), "A1, empty");
    EXPECT_EQ(Form->AccessibleColumnName(21), "U");
    EXPECT_EQ(Form->AccessibleRowName(1), "19");
}

TEST_F(FormTest, ScreenReader_OpenedGameSaysWhatLiesThereAndWhoseMoveItIs) {
    const auto file = Folder.Path() / "two.qtx";
    WriteBytes(file, Words({SignatureQT, SignatureX, 13, 0, 3, 3, 1, 0, 0, 707, 808}));
    Form->StartGame();
    const int changes = Platform.BoardChanges;
    Platform.OpenAnswers = {file.string()};
    Form->Open1Click();
    ASSERT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Platform.Announcements.back(),
              "Game loaded, 13 by 13, 2 stones. Your move, with black.");
    EXPECT_EQ(Platform.BoardChanges, changes + 1);
    EXPECT_EQ(Form->AccessibleCellName(8, 8), "H6, white stone");
}

TEST_F(FormTest, ScreenReader_SwatchNamesFollowWhoStarts) {
    Form->StartGame();
    EXPECT_EQ(Platform.AccessibleNames["ShapeHumanColor"], "Your stones: black");
    EXPECT_EQ(Platform.AccessibleNames["ShapeComputerColor"], "Computer's stones: white");
    Form->Item("Computer1").Click();
    EXPECT_EQ(Platform.AccessibleNames["ShapeHumanColor"], "Your stones: white");
    EXPECT_EQ(Platform.AccessibleNames["ShapeComputerColor"], "Computer's stones: black");
}

}  // namespace
}  // namespace quintrix
