// Looking back over the game on the running main window: redo, stepping through the moves, playing
// on from an earlier one, and the move list.
#include "app/FormFixture.h"
#include "game/PointName.h"
#include "support/FileBytes.h"

namespace quintrix {

namespace {

// Plays short games through the form, then undoes, redoes, steps back and plays on, comparing
// record, picture, clock, beeps and announcements with copies taken earlier. Stepping changes only
// what is shown: ShownMoves() moves while the game record stays as it is, until playing on, undo
// or a new game changes it. Moves count from 1 in MoveList and MoveNumber is the number of the
// next one, so four moves leave it at 5. Odd moves are black and, in these games, the human's;
// even ones are white and the computer's. The order matters throughout: dialog answers are queued
// before the click that asks.
TEST_F(FormTest, Redo_PutsBackThePairWithoutThinkingAgain) {
    Form->StartGame();
    ClickPoint(10, 10);
    // A copy, not a reference, since Game() changes with the undo below.
    const GameRecord before = Game();
    const Bitmap picture = Form->BoardPicture();
    Form->Item("Undomove1").Click();
    // Counted after the undo, so that only draws made by the redo could raise it. A computer
    // player asked again would draw random numbers and might choose another reply.
    const std::size_t draws = Random.Calls.size();
    Form->Item("Redomove1").Click();
    EXPECT_EQ(Random.Calls.size(), draws) << "the computer player is not asked again";
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().MoveList, before.MoveList);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Form->BoardPicture(), picture);
    EXPECT_EQ(Platform.Beeps, 0);
    // MoveList counts from 1: entry 1 is the human's J10, entry 2 the computer's reply.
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
    // Allows two undos in a row, which takes the game from move 5 back to move 1.
    Game().MaxUndos = 2;
    ClickPoint(10, 10);
    ClickPoint(3, 17);
    Form->Undomove1Click();
    Form->Undomove1Click();
    // Two pairs were taken back; the new pair leaves the old second pair in the move list.
    ClickPoint(3, 3);
    // The new pair fills moves 1 and 2, while entries 3 and 4 still hold stones of the abandoned
    // line. A redo that went by the list alone would put those on the board.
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
    // The new game must drop the pair that the undo has just made available to redo.
    Form->StartGame();
    Form->Redomove1Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Game().MoveNumber, 1);
    EXPECT_EQ(Stones(), 0);
}

// ---- Stepping through the moves ----

class StepTest : public FormTest {
protected:
    // Four moves, the human's at J10 and C17, each answered by the built-in player.
    void FourMoves() {
        Form->StartGame();
        ClickPoint(10, 10);
        // Taken while move 2 is the last one, so it holds that position with the ring on the
        // reply. Tests that return to move 2 compare with it.
        afterPair_ = Form->BoardPicture();
        ClickPoint(3, 3);
        // An ASSERT in a helper leaves only the helper; the calling test runs on with the failure
        // recorded.
        ASSERT_EQ(Game().MoveNumber, 5);
    }
    // A human's five at (5..9, 5) on move 9, the new game declined.
    void WonGame() {
        Form->StartGame();
        // Codes are x * 100 + y, so 505 is (5, 5) and 1703 is (17, 3). Odd places build the row y
        // = 5 from x = 5 to 8; even places are scattered white stones that make no five.
        Play({505, 1501, 605, 1503, 705, 1701, 805, 1703});
        Form->BoardRepaint(false);
        // Queued before the click, as the winning move puts its question during that same click.
        Platform.Answers = {MsgButton::No};
        ClickPoint(9, 5);
        ASSERT_FALSE(Game().GameRunning);
    }
    // Clicks one menu item per letter and passes over other characters. It does not reset the beep
    // count, so beeps add up over several calls.
    void Run(const char* commands) {
        for (const char* c = commands; *c; ++c) {
            switch (*c) {
                case 'F':
                    Form->Item("Firstmove1").Click();
                    break;
                case 'P':
                    Form->Item("Previousmove1").Click();
                    break;
                case 'N':
                    Form->Item("Nextmove1").Click();
                    break;
                case 'L':
                    Form->Item("Lastmove1").Click();
                    break;
            }
        }
    }
    // Filled by FourMoves only; after WonGame it holds no position to compare with.
    Bitmap afterPair_;
};

// The cases start from four moves with all of them shown. Take FP: F goes to 0, P finds nothing
// earlier, beeps once and stays at 0. With PN the step forward reaches move 4, which is the game
// itself, so the clock returns in place of the move count.
struct StepCase {
    const char* Name;
    const char* Commands;  // F first, P previous, N next, L last
    int Shown;             // the stones shown after them
    int Beeps;
    const char* Status;  // what the clock's place shows
};

// clang-format off
const StepCase StepCases[] = {
    // name                      commands  shown beeps status
    {"PreviousShowsOneLess",     "P",      3,    0,    "Move 3 of 4"},
    {"FirstShowsTheEmptyBoard",  "F",      0,    0,    "Move 0 of 4"},
    {"NextFromFirst",            "FN",     1,    0,    "Move 1 of 4"},
    {"PreviousPastTheStartBeeps","FP",     0,    1,    "Move 0 of 4"},
    {"NextAtTheEndBeeps",        "N",      4,    1,    "00:00:00"},
    {"LastAtTheEndBeeps",        "L",      4,    1,    "00:00:00"},
    {"LastReturnsToTheGame",     "PPL",    4,    0,    "00:00:00"},
    {"NextBackToTheEndReturns",  "PN",     4,    0,    "00:00:00"},
    {"StepsBothWays",            "FNNNP",  2,    0,    "Move 2 of 4"},
};
// clang-format on

class Steps : public StepTest, public testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ShowTheMoveReached) {
    const StepCase& c = GetParam();
    FourMoves();
    const GameRecord before = Game();
    Run(c.Commands);
    EXPECT_EQ(Form->ShownMoves(), c.Shown);
    // Showing all four moves is the same as not looking back; there is no separate state for
    // standing on the last move.
    EXPECT_EQ(Form->Reviewing(), c.Shown < 4);
    EXPECT_EQ(Platform.Beeps, c.Beeps);
    EXPECT_EQ(Platform.ElapsedText, c.Status);
    // Stepping shows; the game itself does not change.
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Game().MoveList, before.MoveList);
}

INSTANTIATE_TEST_SUITE_P(Commands, Steps, testing::ValuesIn(StepCases),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(StepTest, ThePositionShownHasItsLastStoneRinged) {
    FourMoves();
    // From move 4 back to move 2.
    Run("PP");
    EXPECT_EQ(Form->BoardPicture(), afterPair_) << "the position after move 2, as it was played";
}

TEST_F(StepTest, TheRingIsShownEvenWithMarkLastStoneOff) {
    FourMoves();
    // Switched off after afterPair_ was taken, so the picture to match still has the ring.
    Form->Item("Marklaststone1").Click();
    Run("PP");
    EXPECT_EQ(Form->BoardPicture(), afterPair_);
}

TEST_F(StepTest, LastGivesBackTheGamesPictureExactly) {
    FourMoves();
    const Bitmap game = Form->BoardPicture();
    Run("FNL");
    EXPECT_EQ(Form->BoardPicture(), game);
}

TEST_F(StepTest, LastGivesBackTheCrossesOfAWonGame) {
    WonGame();
    const Bitmap end = Form->BoardPicture();
    Run("PPP");
    // Makes sure the steps really changed the picture; without it, the last check would also pass
    // if stepping drew nothing.
    EXPECT_NE(Form->BoardPicture(), end);
    Run("L");
    EXPECT_EQ(Form->BoardPicture(), end);
}

TEST_F(StepTest, AFinishedGameStepsThroughAllItsMoves) {
    WonGame();
    Run("F");
    EXPECT_EQ(Platform.ElapsedText, "Move 0 of 9");
    // Nine steps for nine moves: the ninth reaches the end and leaves the look back by itself,
    // without a beep.
    Run("NNNNNNNNN");
    EXPECT_FALSE(Form->Reviewing());
    EXPECT_EQ(Platform.Beeps, 0);
}

TEST_F(StepTest, TheClockGoesOnAfterReturning) {
    FourMoves();
    // 65000 ms before the step and 1000 ms during it make 66 seconds, or 00:01:06. The clock runs
    // on while hidden, and Last writes the time at once without waiting for the next tick.
    Platform.Advance(65000);
    Form->Timer1Timer();
    Run("P");
    Platform.Advance(1000);
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "Move 3 of 4") << "the tick does not write over the step";
    Run("L");
    EXPECT_EQ(Platform.ElapsedText, "00:01:06");
}

TEST_F(StepTest, APressOnTheBoardPlacesNoStoneWhileStepping) {
    FourMoves();
    Run("P");
    ClickPoint(15, 15);
    // Placestone1 works at the mouse pointer, which is held in screen coordinates, so the
    // crossing's pixel is converted first. The board click and this command are each refused with
    // a beep, which makes two.
    Platform.Cursor = Platform.ScreenOf(PixelOf(16, 16).first, PixelOf(16, 16).second);
    Form->Item("Placestone1").Click();
    EXPECT_EQ(Game().MoveNumber, 5);
    EXPECT_EQ(Game().BoardCells.at(15, 15), EmptyCell);
    EXPECT_EQ(Game().BoardCells.at(16, 16), EmptyCell);
    EXPECT_EQ(Platform.Beeps, 2);
    EXPECT_EQ(Platform.Announcements.back(),
              "Move 3 of 4 is shown. Last move goes back to the game, Play from here plays on "
              "from it.");
}

TEST_F(StepTest, EachStepSaysTheMove) {
    FourMoves();
    // Move 4, the computer's last reply, is read from the record because the built-in player
    // chooses it.
    const MoveCode reply = Game().MoveList[4];
    const std::string replyName = PointName(MoveX(reply), MoveY(reply), 19);
    Run("P");
    EXPECT_EQ(Platform.Announcements.back(), "Move 3 of 4: black, C17.");
    Run("F");
    EXPECT_EQ(Platform.Announcements.back(), "Move 0 of 4: the empty board.");
    Run("L");
    EXPECT_EQ(Platform.Announcements.back(),
              "Move 4 of 4: white, " + replyName + ". Back to the game.");
}

TEST_F(StepTest, TheScreenReaderNamesTheCrossingsOfThePositionShown) {
    FourMoves();
    Run("PP");
    // Letters run on without leaving out I, so column 10 is J. Rows are named from the bottom: y =
    // 3 on a 19 grid is 20 - 3 = 17.
    EXPECT_EQ(Form->AccessibleCellName(10, 10), "J10, black stone");
    EXPECT_EQ(Form->AccessibleCellName(3, 3), "C17, empty") << "move 3 is not shown yet";
    Run("L");
    EXPECT_EQ(Form->AccessibleCellName(3, 3), "C17, black stone");
}

TEST_F(StepTest, UndoWhileSteppingTakesBackFromTheGame) {
    FourMoves();
    Run("F");
    Form->Item("Undomove1").Click();
    EXPECT_FALSE(Form->Reviewing());
    // Undo works on the real game, not on the empty board shown: moves 3 and 4 go, and MoveNumber
    // falls from 5 to 3.
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Platform.ElapsedText, "00:00:00");
}

TEST_F(StepTest, AutoplayWaitsWhileAnEarlierMoveIsShown) {
    FourMoves();
    // Answers the question asked when autoplay is switched on.
    Platform.Answers = {MsgButton::Ok};
    Form->Item("Autoplay1").Click();
    Run("P");
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 5);
    Run("L");
    // One idle call plays a pair, a move for each side, taking MoveNumber from 5 to 7.
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 7);
}

TEST_F(StepTest, ANewGameEndsTheStepping) {
    FourMoves();
    Run("P");
    Form->Item("New1").Click();
    EXPECT_FALSE(Form->Reviewing());
    EXPECT_EQ(Platform.ElapsedText, "00:00:00");
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveNumber, 3);
}

// ---- Playing on from the move shown ----

TEST_F(StepTest, PlayFromHereAtTheHumansTurnDropsTheLaterMoves) {
    FourMoves();
    // After move 2 it is the human's turn, so playing on only cuts the game back and the computer
    // adds nothing.
    Run("PP");
    Form->Item("Playfromhere1").Click();
    EXPECT_FALSE(Form->Reviewing());
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(Form->BoardPicture(), afterPair_);
    EXPECT_EQ(Platform.Announcements.back(), "Playing on from move 2: your move.");
    ClickPoint(15, 15);
    EXPECT_EQ(Game().MoveNumber, 5) << "the game goes on from there";
    EXPECT_EQ(Game().BoardCells.at(3, 3), EmptyCell);
}

TEST_F(StepTest, PlayFromHereAtTheComputersTurnLetsItAnswer) {
    FourMoves();
    // After move 1 it is the computer's turn. It has to answer before the human can click again,
    // so MoveNumber goes to 3 and not to 2.
    Run("FN");
    const std::size_t draws = Random.Calls.size();
    Form->Item("Playfromhere1").Click();
    EXPECT_EQ(Game().MoveNumber, 3) << "the computer answered move 1";
    EXPECT_EQ(Stones(), 2);
    EXPECT_GT(Random.Calls.size(), draws) << "the computer player chose anew";
}

TEST_F(StepTest, PlayFromHereRevivesAFinishedGame) {
    WonGame();
    // From move 9 back to 6, before the fourth black stone. Move 7 at (8, 5) is dropped, and with
    // an even count the human is next.
    Run("PPP");
    Form->Item("Playfromhere1").Click();
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_TRUE(Platform.TimerEnabled);
    EXPECT_EQ(Game().MoveNumber, 7);
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieNormal());
    EXPECT_EQ(Platform.AccessibleNames["ButtonStartGame"], "New game");
    EXPECT_EQ(Game().BoardCells.at(8, 5), EmptyCell);
}

TEST_F(StepTest, PlayFromHereOnTheGamesOwnPositionDoesNothing) {
    FourMoves();
    const GameRecord before = Game();
    Form->Item("Playfromhere1").Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
}

TEST_F(StepTest, PlayFromHereLeavesTheDroppedMovesToRedo) {
    FourMoves();
    const GameRecord before = Game();
    Run("PP");
    // Cuts the game to two moves but keeps moves 3 and 4 for redo, just as if the pair had been
    // undone.
    Form->Item("Playfromhere1").Click();
    Form->Item("Redomove1").Click();
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
}

// A record that went on after a five (other rules): playing on from a move after the five would
// play a decided game.
TEST_F(StepTest, PlayFromHereAfterAFiveIsRefused) {
    Form->StartGame();
    // Move 9, at (9, 5), completes the five and two more moves follow. Play sets them without
    // ending the game, so GameRunning is cleared by hand below.
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703, 905, 1705, 1212});
    Game().GameRunning = false;
    Form->BoardRepaint(false);
    // From 11 to 10, one move past the five.
    Run("P");
    ASSERT_EQ(Form->ShownMoves(), 10);
    Form->Item("Playfromhere1").Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_EQ(Game().MoveNumber, 12);
    EXPECT_EQ(Platform.Announcements.back(), "The game was already decided at move 10.");
    // Two more steps lead to move 8, where black has only four in the row. No further beep is
    // expected, so the game may go on from there.
    Run("PP");
    Form->Item("Playfromhere1").Click();
    EXPECT_TRUE(Game().GameRunning) << "before the five the game can go on";
    EXPECT_EQ(Game().MoveNumber, 9);
}

// ---- The move list ----

TEST_F(StepTest, MoveListOffTellsThePlatformNothing) {
    FourMoves();
    Run("PL");
    Form->Undomove1Click();
    EXPECT_TRUE(Platform.MoveListShown.empty());
    // With the list hidden, neither moves, steps nor undo may send rows to the platform.
    EXPECT_EQ(Platform.MoveListUpdates, 0);
    EXPECT_FALSE(Form->CurrentSettings().ShowMoveList);
}

TEST_F(StepTest, MoveListItemShowsTheListAndHidesItAgain) {
    // Opening the Interface menu sets its check marks, so it is called before each reading of
    // Checked.
    Form->Interface1Click();
    EXPECT_FALSE(Form->Item("Movelist1").Checked);
    Form->Item("Movelist1").Click();
    Form->Interface1Click();
    EXPECT_TRUE(Form->Item("Movelist1").Checked);
    EXPECT_TRUE(Form->CurrentSettings().ShowMoveList);
    Form->Item("Movelist1").Click();
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Platform.MoveListShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Form->CurrentSettings().ShowMoveList);
}

TEST_F(StepTest, MoveListRowsSayNumberCrossingWhoAndTime) {
    Form->Item("Movelist1").Click();
    Form->StartGame();
    Platform.Advance(5000);
    ClickPoint(10, 10);
    Platform.Advance(61000);
    ClickPoint(3, 3);
    const MoveCode reply = Game().MoveList[2];
    const std::string replyName = PointName(MoveX(reply), MoveY(reply), 19);
    ASSERT_EQ(Platform.MoveListRows.size(), 4u);
    EXPECT_EQ(Platform.MoveListRows[0], (MoveListRow{"1", "J10", "Human", "00:00:05"}));
    EXPECT_EQ(Platform.MoveListRows[1], (MoveListRow{"2", replyName, "Computer", "00:00:00"}));
    // Each row has the time spent on its own move: 61 seconds since the last reply, not the 66
    // since the start.
    EXPECT_EQ(Platform.MoveListRows[2], (MoveListRow{"3", "C17", "Human", "00:01:01"}));
    EXPECT_EQ(Platform.MoveListCurrent, 3) << "the last move is the current one";
}

TEST_F(StepTest, MoveListFollowsUndoRedoAndTheSteps) {
    Form->Item("Movelist1").Click();
    FourMoves();
    Run("P");
    EXPECT_EQ(Platform.MoveListRows.size(), 4u) << "stepping shows every move";
    // Rows count from 0 and moves from 1, so the current row is the number of moves shown less
    // one: move 3 is row 2, and the empty board gives -1.
    EXPECT_EQ(Platform.MoveListCurrent, 2);
    Run("F");
    EXPECT_EQ(Platform.MoveListCurrent, -1) << "the empty board has no row";
    Run("L");
    Form->Undomove1Click();
    EXPECT_EQ(Platform.MoveListRows.size(), 2u);
    EXPECT_EQ(Platform.MoveListCurrent, 1);
    Form->Redomove1Click();
    EXPECT_EQ(Platform.MoveListRows.size(), 4u);
    Form->StartGame();
    EXPECT_TRUE(Platform.MoveListRows.empty());
    EXPECT_EQ(Platform.MoveListCurrent, -1);
}

TEST_F(StepTest, AChosenRowShowsThePositionAfterIt) {
    Form->Item("Movelist1").Click();
    FourMoves();
    // Row 1 is move 2, so two moves are shown.
    Form->MoveListRowChosen(1);
    EXPECT_EQ(Form->ShownMoves(), 2);
    EXPECT_EQ(Form->BoardPicture(), afterPair_);
    EXPECT_EQ(Platform.MoveListCurrent, 1);
    EXPECT_EQ(Platform.ElapsedText, "Move 2 of 4");
    Form->MoveListRowChosen(3);
    EXPECT_FALSE(Form->Reviewing()) << "the last row returns to play";
    const int beeps = Platform.Beeps;
    // Four rows end at 3, so 4 and -1 name no row. Unlike the step commands at either end, the
    // list stays silent here.
    Form->MoveListRowChosen(3);
    Form->MoveListRowChosen(4);
    Form->MoveListRowChosen(-1);
    EXPECT_EQ(Platform.Beeps, beeps) << "the row shown, or none, changes nothing";
    EXPECT_FALSE(Form->Reviewing());
}

TEST_F(StepTest, MoveListSettingShowsTheListAtStart) {
    Settings settings;
    settings.ShowMoveList = true;
    Create(settings);
    // The list is already visible once the form is created; the rows are first sent when FormShow
    // starts the game, and only once.
    EXPECT_EQ(Platform.MoveListShown, std::vector<bool>{true});
    Form->FormShow();
    EXPECT_EQ(Platform.MoveListUpdates, 1);
    Form->Interface1Click();
    EXPECT_TRUE(Form->Item("Movelist1").Checked);
    EXPECT_TRUE(Form->CurrentSettings().ShowMoveList);
}

TEST_F(StepTest, SaveAsSavesTheWholeGameWhateverIsShown) {
    FourMoves();
    const std::filesystem::path whole = Folder.Path() / "whole.qtx";
    const std::filesystem::path stepped = Folder.Path() / "stepped.qtx";
    Platform.SaveAnswers = {whole.string()};
    Form->SaveAs1Click();
    Run("FN");
    Platform.SaveAnswers = {stepped.string()};
    Form->SaveAs1Click();
    EXPECT_EQ(ReadBytes(stepped), ReadBytes(whole));
    // Two bytes for each of the four moves on top of 18 others, 26 in all. Saving only the one
    // move shown would give 20.
    EXPECT_EQ(ReadBytes(stepped).size(), 18u + 2 * 4);
    EXPECT_TRUE(Form->Reviewing()) << "saving does not end the look back";
}

// Autoplay's last five is judged when autoplay is switched off; the crosses go on the game's own
// position, not over the earlier move shown.
TEST_F(StepTest, AGameEndedWhileSteppingIsShownAtItsEnd) {
    Form->StartGame();
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703, 905});
    Form->BoardRepaint(false);
    // The first Ok is for switching autoplay on; the other two answers are left for switching it
    // off, the last one declining a new game.
    Platform.Answers = {MsgButton::Ok, MsgButton::Ok, MsgButton::No};
    Form->Item("Autoplay1").Click();
    Run("P");
    Form->Item("Autoplay1").Click();
    ASSERT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Form->Reviewing());
    const Bitmap end = Form->BoardPicture();
    // Stepping away and back draws the end anew. Had the crosses gone over the earlier position,
    // that picture would differ from this one.
    Run("PL");
    EXPECT_EQ(Form->BoardPicture(), end);
}

// Autoplay's steps begin with the human's side: at the computer's turn the computer answers
// first, so every stone keeps its side's colour.
TEST_F(StepTest, PlayFromHereAtTheComputersTurnUnderAutoplayKeepsTheSides) {
    FourMoves();
    Platform.Answers = {MsgButton::Ok};
    Form->Item("Autoplay1").Click();
    Run("FN");
    Form->Item("Playfromhere1").Click();
    // The computer's answer to move 1 is already on the board, so the idle call starts with move
    // 3, a human's one. Starting at move 2 instead would give each later stone the other side's
    // colour.
    ASSERT_EQ(Game().MoveNumber, 3);
    Form->AppIdle();
    ASSERT_EQ(Game().MoveNumber, 5);
    for (int k = 1; k < Game().MoveNumber; ++k) {
        const MoveCode code = Game().MoveList[k];
        EXPECT_EQ(Game().BoardCells.at(MoveX(code), MoveY(code)), CellOfMove(k)) << "move " << k;
    }
}

}  // namespace

}  // namespace quintrix
