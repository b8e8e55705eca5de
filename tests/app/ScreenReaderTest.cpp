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
    // The record counts moves from 1, so k = 1 is the opening stone and k = 2 the answer to it. A
    // code is 100 * x + y: 1110 is (11, 10), named K10 on 19 lines, because rows are named from
    // the bottom (20 - 10).
    const MoveCode code = g.MoveList[k];
    return who + PointName(MoveX(code), MoveY(code), g.GridSize);
}

// The announcement of the new game is cleared first, so the list compared below must hold exactly
// the two stones, in the order they were played.
TEST_F(FormTest, ScreenReader_HumanMoveAndReplyAreSaidInOrder) {
    Form->StartGame();
    Platform.Announcements.clear();
    const int changes = Platform.BoardChanges;
    ClickPoint(11, 10);
    // MoveNumber is the number of the next move, so it is 3 after two stones. The test stops here
    // if the computer has not answered, since move 2 is read from the record next.
    ASSERT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{"You: K10", Said(Game(), "Computer: ", 2)}));
    EXPECT_EQ(Platform.BoardChanges, changes + 2) << "one change per stone";
}

TEST_F(FormTest, ScreenReader_NewGameSaysSizeAndWhoOpens) {
    // Choosing a size starts a new game by itself; no StartGame call is needed for the
    // announcement.
    Form->Item("Smallest1").Click();
    EXPECT_EQ(Platform.Announcements.back(), "New game, 5 by 5. You move first, with black.");

    Settings s;
    // With WhoStarts at 1 the computer opens and has black. Its first stone falls within
    // StartGame, so two announcements are due from that one call: the new game, then move 1.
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
    // The hook runs while the box is up and copies what has been said so far. Looking only after
    // the click could not tell whether the win was said before or after the question.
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
    // The answer must be queued before the click, because the end box comes up while the click is
    // still being handled.
    Platform.Answers = {MsgButton::No};
    Platform.Announcements.clear();
    // This stone does not get in the computer's way. Its four starts at the top edge, so (1, 5) is
    // the one crossing that completes the five, from A19 (20 - 1) to A15 (20 - 5).
    ClickPoint(15, 15);
    ASSERT_FALSE(Game().GameRunning);
    EXPECT_EQ(Platform.Announcements,
              (std::vector<std::string>{"You: O5", "Computer: A15", "Computer wins: A19 to A15"}));
}

TEST_F(FormTest, ScreenReader_UndoSaysWhatWasTakenBack) {
    Form->StartGame();
    ClickPoint(11, 10);
    // The reply's name is taken while the move still stands in the record; after the undo it may
    // no longer be read from there.
    const std::string reply =
        PointName(MoveX(Game().MoveList[2]), MoveY(Game().MoveList[2]), Game().GridSize);
    // Undo takes two stones off but reports a single board change, unlike a move and its reply,
    // which report one for each stone.
    const int changes = Platform.BoardChanges;
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Announcements.back(), "Taken back: your K10 and the computer's " + reply);
    EXPECT_EQ(Platform.BoardChanges, changes + 1);

    // The board is empty again, so a second undo is refused. The count is taken first to show that
    // the refusal adds exactly one announcement to its beep.
    const auto said = Platform.Announcements.size();
    const int beeps = Platform.Beeps;
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Beeps, beeps + 1);
    ASSERT_EQ(Platform.Announcements.size(), said + 1) << "a refused undo says why, once";
    EXPECT_EQ(Platform.Announcements.back(), "Nothing to take back.");
}

TEST_F(FormTest, ScreenReader_UndoAfterTheEndSaysTheGameIsOver) {
    Form->StartGame();
    Play({505, 1501, 605, 1503, 705, 1701, 805, 1703});
    Platform.Answers = {MsgButton::No};
    ClickPoint(9, 5);
    ASSERT_FALSE(Game().GameRunning);
    // Stones do lie on the board here, so the refusal must give the end of the game as its reason
    // and not an empty record.
    Form->Item("Undomove1").Click();
    EXPECT_EQ(Platform.Announcements.back(), "The game is over: nothing to take back.");
}

// After No in the end box the result stays with the face button, and Enter says why it places
// nothing, with the result again.
TEST_F(FormTest, ScreenReader_ResultStaysReachableAfterNo) {
    Form->StartGame();
    // The button's name is plain while the game runs; this is the state that the result is put in
    // front of later and that a new game must restore.
    EXPECT_EQ(Platform.AccessibleNames["ButtonStartGame"], "New game");
    // The computer (code 2) has four at (1, 1..4) and completes them at (1, 5).
    Play({1010, 101, 1012, 102, 1210, 103, 1212, 104});
    Platform.Answers = {MsgButton::No};
    ClickPoint(15, 15);
    ASSERT_FALSE(Game().GameRunning);
    EXPECT_EQ(Platform.AccessibleNames["ButtonStartGame"], "Computer won: A19 to A15. New game");
    // Membership of the five is added for a stone of the winning row only: (1, 3) lies between (1,
    // 1) and (1, 5), while (10, 10) is a stone of the player outside it.
    EXPECT_EQ(Form->AccessibleCellName(1, 3), "A17, white stone, in the five");
    EXPECT_EQ(Form->AccessibleCellName(10, 10), "J10, black stone") << "a stone off the five";

    Platform.Announcements.clear();
    // This crossing already holds a stone, yet the answer is about the finished game: its end is
    // reported ahead of a taken crossing.
    ClickPoint(10, 10);
    EXPECT_EQ(Platform.Announcements,
              std::vector<std::string>{
                  "The game is over. Computer won: A19 to A15. F2 starts a new one."});
    // Eight stones were set up, then came the click at (15, 15) and the winning reply, which makes
    // 10.
    EXPECT_EQ(Stones(), 10) << "nothing placed";

    // A new game must drop both traces of the old one, the result in the button's name and the
    // mark of the five in the cell's name.
    Form->Item("New1").Click();
    EXPECT_EQ(Platform.AccessibleNames["ButtonStartGame"], "New game");
    EXPECT_EQ(Form->AccessibleCellName(1, 3), "A17, empty");
}

TEST_F(FormTest, ScreenReader_EnterOnATakenCrossingSaysSoThere) {
    Form->StartGame();
    // The second code is the computer's stone at (11, 11), which is K9 because 20 - 11 = 9. Two
    // stones leave MoveNumber at 3, and it must still be 3 after the refused click.
    Play({1010, 1111});
    Platform.Announcements.clear();
    Platform.PointerCrossings.clear();
    ClickPoint(11, 11);
    EXPECT_EQ(Platform.Announcements, std::vector<std::string>{"K9 is taken."});
    EXPECT_EQ(Platform.PointerCrossings, (std::vector<std::pair<int, int>>{{11, 11}}))
        << "said on the crossing pressed";
    EXPECT_EQ(Game().MoveNumber, 3);
}

// After a new board size the crossing a reader is told is the one Enter then plays.
enum class Resize { Largest, Smallest, Custom7, OpenThirteen };

// One change of board size with the pointer at a known place before it. The cases run through a
// single test body, which picks the menu item or file from How.
struct NewSizeCase {
    const char* Name;
    int FromSize;  // the board's size before, 13 or 19
    int X, Y;      // the mouse pointer's crossing on that board; 0, 0: below the board
    Resize How;
    bool Moves;  // the pointer lies off the new board and goes to its nearest crossing
};

class NewSizePointerTest : public FormTest, public testing::WithParamInterface<NewSizeCase> {};

TEST_P(NewSizePointerTest, ThePointersCrossingIsTheOneEnterPlays) {
    const NewSizeCase& c = GetParam();
    // The form starts with 19 lines, so only the cases from 13 need a size change first. The
    // assertion after it guards against a case whose FromSize is neither.
    if (c.FromSize == 13) Form->Item("Medium1").Click();
    ASSERT_EQ(Game().GridSize, c.FromSize);
    if (c.X) {
        const auto [px, py] = PixelOf(c.X, c.Y);
        Platform.Cursor = Platform.ScreenOf(px, py);
    } else {
        // This point lies below the board, so it belongs to no crossing before the change, nor
        // after it.
        Platform.Cursor = Platform.ScreenOf(200, 440);
    }
    const ScreenPoint before = Platform.Cursor;
    // The change to 13 lines may itself have told a crossing; clearing here leaves only what the
    // tested change tells.
    Platform.PointerCrossings.clear();
    switch (c.How) {
        case Resize::Largest:
            Form->Item("Largest1").Click();
            break;
        case Resize::Smallest:
            Form->Item("Smallest1").Click();
            break;
        case Resize::Custom7:
            // The typed size must be waiting before the click, since the item asks for it at once.
            Platform.NumberAnswers = {std::string("7")};
            Form->Item("Custom1").Click();
            break;
        case Resize::OpenThirteen: {
            const auto file = Folder.Path() / "thirteen.qtx";
            // No move codes follow the header, so the opened board is empty and the crossing under
            // the pointer is free for the stone placed below.
            WriteBytes(file, Words({SignatureQT, SignatureX, 13, 0, 1, 1, 1, 0, 0}));
            Platform.OpenAnswers = {file.string()};
            Form->Open1Click();
            break;
        }
    }
    // Without a real change of size the remaining checks would prove nothing about the new board.
    ASSERT_NE(Game().GridSize, c.FromSize);
    ASSERT_FALSE(Platform.PointerCrossings.empty()) << "the new board's crossing is told";
    const auto [x, y] = Platform.PointerCrossings.back();
    // The pointer may be moved only when it would otherwise lie off the new board; in the other
    // cases it must stay on the very same pixel.
    EXPECT_EQ(Platform.Cursor.X != before.X || Platform.Cursor.Y != before.Y, c.Moves);
    if (!c.X) {
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0)) << "off the board: no crossing";
        return;
    }
    // A crossing of 0 stands for off the board, so both coordinates must be at least 1 before a
    // stone is placed and its cell looked up.
    ASSERT_GE(x, 1);
    ASSERT_GE(y, 1);
    Form->Placestone1Click();
    EXPECT_NE(Game().BoardCells.at(x, y), EmptyCell)
        << "Enter plays " << PointName(x, y, Game().GridSize);
}

// Each name gives the crossing as it is called on the old board: (18, 19) on 19 lines is R1. R1
// and Q2 are diagonal neighbours on either side of the smallest board's edge, so the first moves
// the pointer and the second does not.
const NewSizeCase NewSizeCases[] = {
    {"Medium_K6_ToLargest", 13, 11, 8, Resize::Largest, false},
    {"Original_R1_ToSmallest", 19, 18, 19, Resize::Smallest, true},
    {"Original_Q2_ToSmallest", 19, 17, 18, Resize::Smallest, false},
    {"Original_J10_ToSmallest", 19, 10, 10, Resize::Smallest, false},
    {"Original_A19_ToCustom7", 19, 1, 1, Resize::Custom7, true},
    {"Original_P4_OpenThirteen", 19, 16, 16, Resize::OpenThirteen, false},
    {"BelowTheBoard_ToSmallest", 19, 0, 0, Resize::Smallest, false},
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// from one another.
INSTANTIATE_TEST_SUITE_P(Form, NewSizePointerTest, testing::ValuesIn(NewSizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormTest, ScreenReader_HintSaysItsCrossingAndFocusesIt) {
    Form->StartGame();
    ClickPoint(10, 10);
    Form->Item("Hint1").Click();
    // The hint's crossing is the computer's choice, so it is worked back from where the pointer
    // was put: screen to window coordinates, then to a crossing by the board's geometry.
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
    // The first step from outside does not count as a step: up and left from off the board gives
    // the corner (19, 19) itself, not (18, 18).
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
    // One idle call plays a whole pair, the player's side and the computer's answer. The side
    // played by autoplay is named differently from a move the player makes.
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
    // Several idle calls in a row show that the wait does not run out by a count of calls; it ends
    // when the speech does.
    for (int idle = 0; idle < 5; ++idle)
        Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 3) << "no step while the last pair is being said";
    Platform.StillSaying = false;
    Platform.Announcements.clear();
    // A single idle call is enough to go on, and it plays one pair, moves 3 and 4, without making
    // up for the calls that were held back.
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
    // Column 21 has a name even though this board has 19, so the letter does not depend on the
    // size. A row's name does: row 1 is 19 here.
    EXPECT_EQ(Form->AccessibleColumnName(21), "U");
    EXPECT_EQ(Form->AccessibleRowName(1), "19");
}

TEST_F(FormTest, ScreenReader_OpenedGameSaysWhatLiesThereAndWhoseMoveItIs) {
    const auto file = Folder.Path() / "two.qtx";
    // The last two words are the moves, (7, 7) for black and (8, 8) for white. The latter is H6 on
    // 13 lines, because 14 - 8 = 6.
    WriteBytes(file, Words({SignatureQT, SignatureX, 13, 0, 3, 3, 1, 0, 0, 707, 808}));
    Form->StartGame();
    // Loading puts down two stones but must report one board change for the whole position, not
    // one for each stone.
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
    // Handing the opening to the computer swaps both names, because black goes with the side that
    // opens.
    Form->Item("Computer1").Click();
    EXPECT_EQ(Platform.AccessibleNames["ShapeHumanColor"], "Your stones: white");
    EXPECT_EQ(Platform.AccessibleNames["ShapeComputerColor"], "Computer's stones: black");
}

}  // namespace
}  // namespace quintrix
