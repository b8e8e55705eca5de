// Undo, hint and autoplay on the running main window.
#include "app/FormFixture.h"
#include "engine/ComputerMove.h"

namespace quintrix {

namespace {

TEST_F(FormTest, Undo_TakesBackThePairAndRepaints) {
    Form->StartGame();
    ClickPoint(10, 10);
    // Platform.Repaints counts immediate repaints only. The undo's own repaint shows in the
    // refreshed size text instead.
    const int repaints = Platform.Repaints;
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Game().MoveNumber, 1);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(Platform.Beeps, 0);
    EXPECT_EQ(Platform.SizeText, "19x19") << "the repaint refreshes the status line";
    EXPECT_EQ(Platform.Repaints, repaints) << "the undo's repaint is not an immediate one";
    // No move is left after the first undo, so this one is refused.
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_TRUE(Platform.Messages.empty()) << "a refused undo only beeps";
}

// Compares whole pictures, so a leftover of either stone or of a last-move mark would be noticed.
TEST_F(FormTest, Undo_ErasesTheStonesFromThePicture) {
    Form->StartGame();
    const Bitmap empty = Form->BoardPicture();
    ClickPoint(10, 10);
    Form->Undomove1Click();
    EXPECT_EQ(Form->BoardPicture(), empty);
}

TEST_F(FormTest, Hint_MovesOnlyThePointer) {
    Form->StartGame();
    ClickPoint(10, 10);
    // A full copy of the record, since the hint has to think about a move without leaving any
    // trace of it in the game.
    const GameRecord before = Game();
    Form->Item("Hint1").Click();
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Game().MoveList, before.MoveList);
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    ASSERT_EQ(Platform.CursorMoves.size(), 1u);
    // The pointer stands on a free crossing next to the two stones.
    std::int16_t x, y, px, py;
    ScreenToMouse(Platform.Frame, Platform.Cursor.X, Platform.Cursor.Y, x, y);
    WhereOnBoard(Form->Geometry(), x, y, px, py);
    EXPECT_EQ(Game().BoardCells.at(px, py), 0);
    // The pointer must stand on the exact pixel of the crossing, not merely close enough to be
    // taken for it.
    auto [cx, cy] = PixelOf(px, py);
    EXPECT_EQ(x, cx);
    EXPECT_EQ(y, cy);
    EXPECT_TRUE(Platform.Messages.empty());
}

// The hint is the computer player's move for the human's side on the position as it stands,
// drawn with the same random numbers, so a hint and the move it stands for repeat.
TEST_F(FormTest, Hint_IsTheComputerPlayersMoveForTheHuman) {
    // Two pairs are played first, so the expected move goes into index 5 of the list.
    Form->StartGame();
    ClickPoint(10, 10);
    ClickPoint(12, 9);
    Random.Fallback = 7;  // a tie-break that is not the first candidate
    ScriptedRandom sameDraws;
    sameDraws.Fallback = Random.Fallback;
    // ComputerMove plays its move into the grid and list it is given, so it works on copies and
    // the game stays as the hint will find it.
    CellGrid cells = Game().BoardCells;
    MoveArray moves = Game().MoveList;
    ComputerMove(cells, moves, Game().MoveNumber, Form->ZnakHuman(), Game().GridSize, sameDraws);
    const MoveCode expected = moves[Game().MoveNumber];
    // The computer's replies have already drawn numbers, so only the draws after this point belong
    // to the hint.
    const std::size_t drawsBefore = Random.Calls.size();
    const std::size_t crossingsBefore = Platform.PointerCrossings.size();

    Form->Hint1Click();

    ASSERT_EQ(Platform.PointerCrossings.size(), crossingsBefore + 1);
    EXPECT_EQ(Platform.PointerCrossings.back(),
              std::make_pair(int(MoveX(expected)), int(MoveY(expected))));
    const std::vector<int> draws(Random.Calls.begin() + drawsBefore, Random.Calls.end());
    EXPECT_EQ(draws, sameDraws.Calls) << "the hint draws what the computer player draws";
    // Without this, two empty lists would count as equal and the check above would prove nothing.
    EXPECT_FALSE(draws.empty()) << "the position asks for a random tie-break";
}

// The click makes the move number 3, the hint only moves the pointer, and placing a stone there
// brings a reply too: 3 + 2 = 5. A hint on an occupied crossing would leave it at 3.
TEST_F(FormTest, Hint_TakenWithPlaceStoneIsPlayed) {
    Form->StartGame();
    ClickPoint(10, 10);
    Form->Hint1Click();
    Form->Placestone1Click();
    EXPECT_EQ(Game().MoveNumber, 5);
}

TEST_F(FormTest, Hint_WithoutGameShowsError) {
    Form->Hint1Click();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "The game is not running. Therefore Hint cannot be done.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    // The refusal must come before the pointer is touched.
    EXPECT_TRUE(Platform.CursorMoves.empty());
}

TEST_F(FormTest, Autoplay_WithoutGameShowsError) {
    // Set beforehand, so the check shows that the command switches autoplay off and does not just
    // find it off.
    Game().AutoplayOn = true;
    Form->Autoplay1Click();
    EXPECT_FALSE(Game().AutoplayOn);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "You must start a new game first.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
}

TEST_F(FormTest, Autoplay_NoMoveWhileItsMessagesAreOpen) {
    Form->StartGame();
    // Runs an idle step while each message box is open, as an event loop could. Autoplay is
    // already on during the first message, yet no stone may be played until the box is closed.
    Platform.DuringMessage = [this](const ShownMessage&) { Form->AppIdle(); };
    Form->Autoplay1Click();
    EXPECT_TRUE(Game().AutoplayOn);
    Form->Autoplay1Click();
    EXPECT_FALSE(Game().AutoplayOn);
    EXPECT_EQ(Game().MoveNumber, 1);
    ASSERT_EQ(Platform.Messages.size(), 2u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "AutoPlay started!\nTo stop it select Game/Autoplay again.");
    // 17 characters, one line break and 38 more make 56, so the break is a single character.
    EXPECT_EQ(Platform.Messages[0].Text.size(), 56u);
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Information);
    EXPECT_EQ(Platform.Messages[1].Text, "AutoPlay stopped!");
}

TEST_F(FormTest, Autoplay_EachIdleStepPlaysOnePair) {
    Form->StartGame();
    Form->Autoplay1Click();
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 3);
    // HighestMoveNumber stays at the start of the game although two stones lie there. The undo
    // limit in the next test depends on this.
    EXPECT_EQ(Game().HighestMoveNumber, 1) << "autoplay moves do not raise the furthest point";
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 5);
    const MoveCode first = Game().MoveList[1];
    // The first stone of the pair is the human's, code 1, although nobody clicked.
    EXPECT_EQ(Game().BoardCells.at(MoveX(first), MoveY(first)), 1);
}

TEST_F(FormTest, Autoplay_BlocksClicksButUndoHintStayAvailable) {
    Form->StartGame();
    Form->Autoplay1Click();
    Form->AppIdle();
    ClickPoint(1, 1);
    EXPECT_EQ(Game().MoveNumber, 3);
    Form->Undomove1Click();
    // The move number is 3 but the furthest human point is still 1, so the undo is refused with a
    // beep even though there are stones.
    EXPECT_EQ(Platform.Beeps, 1) << "autoplay went past the furthest human point";
    Form->Hint1Click();
    EXPECT_EQ(Platform.CursorMoves.size(), 1u);
}

TEST_F(FormTest, Autoplay_PlaysTheGameToItsEnd) {
    Game().GridSize = 9;
    Form->StartGame();
    Form->Autoplay1Click();
    // Ok closes the message that autoplay has started, and No declines the new game offered at the
    // end.
    Platform.Answers = {MsgButton::Ok, MsgButton::No};
    // A 9 by 9 board has 81 crossings and each step plays up to two stones, so 41 steps are
    // enough. The limit of 100 only keeps a game that never ends from hanging the test.
    for (int step = 0; step < 100 && Game().AutoplayOn; ++step)
        Form->AppIdle();
    EXPECT_FALSE(Game().AutoplayOn);
    EXPECT_FALSE(Game().GameRunning);
    ASSERT_EQ(Platform.Messages.size(), 2u);
    EXPECT_NE(Platform.Messages[1].Text.find("Do you wish to start a new game right away?"),
              std::string::npos);
    // The opening side needs five stones and the other side plays four in between, so no game can
    // end before move 9, which leaves the move number at 10.
    EXPECT_GT(Game().MoveNumber, 9);
}

TEST_F(FormTest, Autoplay_IdleDoesNothingWhenNoGameRuns) {
    // The flag is set by hand, because the menu command refuses to switch autoplay on without a
    // game.
    Game().AutoplayOn = true;
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 1);
    EXPECT_TRUE(Platform.Messages.empty());
}

}  // namespace

namespace {

// Fills the 21 x 21 board with all 441 moves and no five anywhere: the cell (x, y) holds 1 when
// (x + 2y) mod 4 is 2 or 3, so every line alternates in runs of at most two.
void FillLargestBoardWithoutFive(GameRecord& g) {
    // The cells are first sorted by side and then dealt out in turn, since the record needs
    // alternating moves while the pattern only tells whose cell each one is.
    std::vector<MoveCode> ones, twos;
    // One step along a row changes the remainder by 1, down a column by 2 and along a diagonal by
    // 3 or 1. For example (1, 1) gives 3 and goes to ones, while (1, 2) gives 5 mod 4 = 1 and goes
    // to twos.
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            ((x + 2 * y) % 4 >= 2 ? ones : twos).push_back(MakeMoveCode(x, y));
    // 221 and 220 make 441, just what alternating moves need when the first side also plays the
    // last one. Any other split would make the loop below read past the end of a list.
    ASSERT_EQ(ones.size(), 221u);
    for (int k = 1; k <= MaxMoves; ++k) {
        // Odd moves take from ones and even moves from twos: k = 1 reads ones[0], k = 2 reads
        // twos[0], and k = 441 reads ones[220], the last entry.
        const MoveCode code = k % 2 ? ones[k / 2] : twos[k / 2 - 1];
        g.MoveList[k] = code;
        g.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    // One past the last move, as after any other move; no entry of the list belongs to this
    // number.
    g.MoveNumber = MaxMoves + 1;
}

// Autoplay's last move filled the board; its next step would announce the end.
class FullBoardLeftByAutoplay : public FormTest {
protected:
    // The order matters: the base class creates the window, the size command starts a game on the
    // large board, and only then can the board be filled. Autoplay is switched on through its
    // flag, so no message has been shown when a test begins.
    void SetUp() override {
        FormTest::SetUp();
        Form->Largest1Click();
        FillLargestBoardWithoutFive(Game());
        Game().AutoplayOn = true;
    }
};

// Regression: Hint on such a board asked the computer player for a move on a full board, which
// wrote past the move list.
TEST_F(FullBoardLeftByAutoplay, HintChangesNothing) {
    // The list, the cells and the move number are compared one by one, so a failure tells which of
    // them the hint has changed.
    const GameRecord before = Game();
    Form->Hint1Click();
    EXPECT_EQ(Game().MoveList, before.MoveList);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_TRUE(Platform.CursorMoves.empty());
}

// Regression: switching autoplay off here left a full board running for ever.
TEST_F(FullBoardLeftByAutoplay, SwitchingAutoplayOffEndsTheGame) {
    // Two boxes are expected, so two answers are queued: Ok for the stop message and No for the
    // offer of a new game.
    Platform.Answers = {MsgButton::Ok, MsgButton::No};
    Form->Autoplay1Click();
    EXPECT_FALSE(Game().AutoplayOn);
    EXPECT_FALSE(Game().GameRunning);
    // The order counts: autoplay reports its stop first, and only then is the end of the game
    // announced.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "AutoPlay stopped!",
                                  "Game over! Noone wins.\nDo you wish to start a new game right "
                                  "away?"}));
}

TEST_F(FormTest, AutoplayOff_InAGameThatGoesOnShowsOnlyItsMessage) {
    Form->StartGame();
    Form->Autoplay1Click();
    Form->AppIdle();
    Form->Autoplay1Click();
    EXPECT_TRUE(Game().GameRunning);
    // One message for the start and one for the stop. A third would mean that switching off had
    // also announced the end of a game that still goes on.
    EXPECT_EQ(Platform.Messages.size(), 2u);
}

}  // namespace

}  // namespace quintrix
