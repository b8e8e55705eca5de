// Starting games and playing them: clicks, drags, keyboard play and the computer's reply.
#include "app/FormFixture.h"

namespace quintrix {

namespace {

// MoveNumber is the number of the move to be played next, so an empty board has 1, not 0.
// StartTick takes the tick count at the start, and the clock later shows the distance from it.
TEST_F(FormTest, StartGame_HumanOpens_EmptyBoardAndRunningClock) {
    Platform.Tick = 5000;
    Form->StartGame();
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_FALSE(Game().AutoplayOn);
    EXPECT_EQ(Game().MoveNumber, 1);
    EXPECT_EQ(Game().HighestMoveNumber, 1);
    EXPECT_EQ(Game().StartTick, 5000u);
    EXPECT_EQ(Stones(), 0);
    EXPECT_TRUE(Platform.TimerEnabled);
    EXPECT_EQ(Platform.SizeText, "19x19");
    EXPECT_EQ(Platform.HumanColor, Form->Colors.BlackColor);
    EXPECT_EQ(Platform.ComputerColor, Form->Colors.WhiteColor);
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieNormal());
    EXPECT_EQ(Platform.FaceGlyphs, 4);
}

// Choosing the item starts the new game by itself, which is why StartGame isn't called here.
TEST_F(FormTest, StartGame_ComputerOpens_PlaysMoveOneWithCodeOne) {
    Form->Item("Computer1").Click();
    EXPECT_EQ(Game().WhoStarts, 1);
    EXPECT_EQ(Game().MoveNumber, 2);
    EXPECT_EQ(Game().HighestMoveNumber, 2);
    ASSERT_EQ(Stones(), 1);
    // The move list counts from 1, and a move code holds the column times 100 plus the row: 1010
    // is (10, 10) and 107 is (1, 7).
    const MoveCode first = Game().MoveList[1];
    // Cells hold 1 for the side that moved first and 2 for the other, whoever is human. The
    // computer opened, so its stone is a 1 and it gets the black colour.
    EXPECT_EQ(Game().BoardCells.at(MoveX(first), MoveY(first)), 1);
    // The opening point isn't fixed, so only its range is checked, here and for the row where the
    // code is read again.
    EXPECT_GE(MoveX(first), 5);
    EXPECT_LE(MoveX(first), 14);
    EXPECT_EQ(Platform.HumanColor, Form->Colors.WhiteColor);
    EXPECT_EQ(Platform.ComputerColor, Form->Colors.BlackColor);
    EXPECT_GE(Platform.Repaints, 1) << "the opening stone is shown at once";
}

// Starting a game clears the cells up to the current GridSize and no further. Code that reads
// cells beyond that square may meet stones of an earlier, larger game; the move list entry, in
// contrast, is back to 0.
TEST_F(FormTest, StartGame_ClearsOnlyTheSquareInUse) {
    Game().GridSize = 21;
    Form->StartGame();
    Play({2121});
    Game().GridSize = 5;
    Form->StartGame();
    EXPECT_EQ(Game().BoardCells.at(21, 21), 1) << "a cell outside the 5 x 5 square is not touched";
    EXPECT_EQ(Game().MoveList[1], 0);
}

TEST_F(FormTest, Click_PlacesHumanStoneAndComputerReplies) {
    Form->StartGame();
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveList[1], 1010);
    EXPECT_EQ(Game().BoardCells.at(10, 10), 1);
    // The click plays two moves, the human's stone as move 1 and the reply as move 2, which leaves
    // 3 as the next number.
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Game().HighestMoveNumber, 3);
    const MoveCode reply = Game().MoveList[2];
    EXPECT_EQ(Game().BoardCells.at(MoveX(reply), MoveY(reply)), 2);
    EXPECT_LE(std::abs(MoveX(reply) - 10), 1) << "a lone stone is answered next to it";
    EXPECT_LE(std::abs(MoveY(reply) - 10), 1);
    EXPECT_TRUE(Platform.Messages.empty());
}

struct IgnoredClick {
    const char* Name;
    // Runs after the game is set up and may change the game or the pixel that will be clicked. It
    // is a plain function pointer, so the lambdas in the table can't capture anything and get all
    // they need as arguments.
    void (*Arrange)(FormTest&, GameRecord&, int& x, int& y);
    bool DragAway = false;  // the pointer wanders to the next point before the release
};

class IgnoredClickTest : public FormTest, public testing::WithParamInterface<IgnoredClick> {};

TEST_P(IgnoredClickTest, LeavesGameUnchangedSilently) {
    Form->StartGame();
    // After two moves it is the human's turn again and (12, 12) is free, so without the change
    // made by Arrange this click would place a stone.
    Play({1010, 1011});
    auto [x, y] = PixelOf(12, 12);
    GetParam().Arrange(*this, Game(), x, y);
    // The copy is taken after Arrange, so that its own changes to the game don't count as an
    // effect of the click.
    const GameRecord before = Game();
    Form->BoardMouseDown(x, y);
    // One step is 393 / 20 = 19.65 pixels on 19 lines, so 20 pixels to the right take the pointer
    // from column 12 to column 13.
    if (GetParam().DragAway) Form->BoardMouseMove(x + 20, y);
    Form->BoardClick();
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Platform.Beeps, 0);
    EXPECT_TRUE(Platform.Messages.empty());
}

const IgnoredClick IgnoredClicks[] = {
    {"NoGameRunning", [](FormTest&, GameRecord& g, int&, int&) { g.GameRunning = false; }},
    {"AutoplayOn", [](FormTest&, GameRecord& g, int&, int&) { g.AutoplayOn = true; }},
    {"PointerMoved", [](FormTest&, GameRecord&, int&, int&) {}, true},
    {"OccupiedPoint",
     [](FormTest& t, GameRecord&, int& x, int& y) { std::tie(x, y) = t.PixelOf(10, 10); }},
    // Half a step on 19 x 19 is about 9.825 pixels: 9 lies in the margin.
    {"LeftMargin", [](FormTest&, GameRecord&, int& x, int&) { x = 9; }},
    {"BottomMargin", [](FormTest&, GameRecord&, int&, int& y) { y = 392 - 9; }},
};

INSTANTIATE_TEST_SUITE_P(Form, IgnoredClickTest, testing::ValuesIn(IgnoredClicks),
                         [](const auto& info) { return std::string(info.param.Name); });

// 10 / 19.65 = 0.51 rounds to column 1, while 9 / 19.65 = 0.46 rounds to 0 and is refused as
// margin. The two tests together pin the edge to one pixel.
TEST_F(FormTest, Click_TenPixelsFromLeftEdgeSelectsFirstColumn) {
    Form->StartGame();
    ClickPixel(10, PixelOf(1, 7).second);
    EXPECT_EQ(Game().MoveList[1], 107);
}

TEST_F(FormTest, Click_OnThirteenLinesAtHalfStepOutsideIsIgnored) {
    Game().GridSize = 13;  // StepY() is exactly 28: y = 378 is 13.5 and rounds to 14
    Form->StartGame();
    ClickPixel(PixelOf(5, 1).first, 378);
    ClickPixel(PixelOf(5, 1).first, 14);
    EXPECT_EQ(Game().MoveNumber, 1);
}

TEST_F(FormTest, Drag_ToAnotherPointAndBackPlacesNothing) {
    Form->StartGame();
    auto [x, y] = PixelOf(10, 10);
    auto [x2, y2] = PixelOf(11, 10);
    Form->BoardMouseDown(x, y);
    Form->BoardMouseMove(x2, y2);
    // Coming back to the starting point doesn't undo the drag: once the pointer has been over
    // another point, the press is spoilt until the next mouse down.
    Form->BoardMouseMove(x, y);
    Form->BoardClick();
    EXPECT_EQ(Game().MoveNumber, 1);
    // A small wobble within the same point's area still places the stone where it went down.
    Form->BoardMouseDown(x, y);
    // 3 pixels are well below half a step of about 9.8, so both coordinates still round to (10,
    // 10).
    Form->BoardMouseMove(x + 3, y - 3);
    Form->BoardClick();
    EXPECT_EQ(Game().MoveList[1], 1010);
}

// Regression: the pause ran before the human's stone was shown, or the reply came before it.
TEST_F(FormTest, ComputerDelay_PausesFifteenHundredMsBetweenTheStoneAndTheReply) {
    Form->Item("Computersdelay1").Click();
    Form->StartGame();
    // Both start at -1, a value the game can't produce, so the checks also fail if the pause never
    // happens.
    int movesDuringPause = -1;
    int repaintsBeforePause = -1;
    const int repaintsBeforeClick = Platform.Repaints;
    // The scripted platform calls this in place of waiting, which lets the test look at the game
    // in the middle of the click. MoveNumber 2 at that moment means one stone is down and the
    // reply is still to come.
    Platform.DuringDelay = [&](std::uint32_t) {
        movesDuringPause = Game().MoveNumber;
        repaintsBeforePause = Platform.Repaints;
    };
    ClickPoint(10, 10);
    EXPECT_EQ(Platform.Delays, std::vector<std::uint32_t>{1500});
    EXPECT_EQ(movesDuringPause, 2) << "the human's stone only, no reply yet";
    EXPECT_GT(repaintsBeforePause, repaintsBeforeClick) << "the stone is on the screen first";
    EXPECT_EQ(Game().MoveNumber, 3);
}

TEST_F(FormTest, ComputerDelay_OffTakesNoWait) {
    Form->StartGame();
    ClickPoint(10, 10);
    EXPECT_TRUE(Platform.Delays.empty());
    EXPECT_EQ(Game().MoveNumber, 3);
}

// ---- Keyboard play ----

TEST_F(FormTest, MoveCursor_FromOutsideRightLandsOnLastColumn) {
    Form->StartGame();
    // 2000 lies far to the right of the 393 pixel wide picture. The step is taken first and the
    // column limited afterwards, which gives 19; limiting first and then stepping left would give
    // 18.
    Platform.Cursor = Platform.ScreenOf(2000, PixelOf(1, 4).second);
    Form->Item("Left1").Click();
    EXPECT_EQ(Platform.Cursor, Platform.ScreenOf(PixelOf(19, 4).first, PixelOf(19, 4).second));
}

TEST_F(FormTest, MoveCursor_AgainstEdgeSnapsOntoTheCrossing) {
    Form->StartGame();
    auto [x, y] = PixelOf(1, 7);
    // The pointer is 4 pixels right of and 3 above the crossing, which still counts as (1, 7).
    // Column 0 doesn't exist, so the column stays 1, but the pointer is moved exactly onto the
    // crossing.
    Platform.Cursor = Platform.ScreenOf(x + 4, y - 3);
    Form->Item("Left1").Click();
    EXPECT_EQ(Platform.Cursor, Platform.ScreenOf(x, y));
}

TEST_F(FormTest, MoveCursor_EightDirections) {
    Form->StartGame();
    const struct {
        const char* Item;
        int Dx, Dy;
    } keys[] = {{"Left1", -1, 0},     {"Right1", 1, 0},    {"Up1", 0, -1},
                {"Down1", 0, 1},      {"LeftUp1", -1, -1}, {"RightUp1", 1, -1},
                {"LeftDown1", -1, 1}, {"RightDown1", 1, 1}};
    for (const auto& key : keys) {
        auto [x, y] = PixelOf(10, 10);
        // The pointer goes back to (10, 10) in each pass, so that the moves don't add up.
        Platform.Cursor = Platform.ScreenOf(x, y);
        Form->Item(key.Item).Click();
        auto [ex, ey] = PixelOf(10 + key.Dx, 10 + key.Dy);
        EXPECT_EQ(Platform.Cursor, Platform.ScreenOf(ex, ey)) << key.Item;
    }
}

TEST_F(FormTest, PlaceStone_UnderThePointerPlaysThere) {
    Form->StartGame();
    auto [x, y] = PixelOf(4, 15);
    Platform.Cursor = Platform.ScreenOf(x, y);
    Game().PointerMoved = true;  // a stale drag does not matter: Enter starts a new press
    Form->Item("Placestone2").Click();
    EXPECT_EQ(Game().MoveList[1], 415);
    EXPECT_EQ(Game().MoveNumber, 3);
}

TEST_F(FormTest, PlaceStone_InTheMarginOrOutsidePlacesNothing) {
    Form->StartGame();
    // 5 / 19.65 rounds to column 0, and -50 is outside the picture altogether. The height 200
    // belongs to row 10, so the column alone is what refuses the stone.
    Platform.Cursor = Platform.ScreenOf(5, 200);
    Form->Item("Placestone1").Click();
    Platform.Cursor = Platform.ScreenOf(-50, 200);
    Form->Item("Placestone1").Click();
    EXPECT_EQ(Game().MoveNumber, 1);
}

TEST_F(FormTest, WhoStartsTwo_PlaysAsHumanOpening) {
    Settings s;
    // 2 is neither human (0) nor computer (1). Play treats it like 0, yet the stored value stays
    // 2, whereas loading a saved game with 2 turns it into 0.
    s.WhoStarts = 2;
    Create(s);
    Form->StartGame();
    EXPECT_EQ(Game().MoveNumber, 1) << "the computer does not open";
    ClickPoint(10, 10);
    EXPECT_EQ(Game().BoardCells.at(10, 10), 1);
    const MoveCode reply = Game().MoveList[2];
    EXPECT_EQ(Game().BoardCells.at(MoveX(reply), MoveY(reply)), 2);
    EXPECT_EQ(Game().WhoStarts, 2) << "the value is kept as read";
    EXPECT_EQ(Platform.HumanColor, Form->Colors.BlackColor);
}

}  // namespace

namespace {

// The top of the last-stone ring of the stone at point (x, y): the ring's outline is drawn in
// the other side's colour, so there it differs from the stone's own fill.
std::pair<int, int> RingTop(const FormTest& t, int x, int y) {
    const Real sx = t.Form->StepX(), sy = t.Form->StepY();
    // The ring's top lies a sixth of a step above the centre. For row 10 on 19 lines that is 196 -
    // 3.27 = 192.73, inside the stone but away from its middle.
    return {RoundPixel(x * sx), RoundPixel(y * sy - sy / 6)};
}

TEST_F(FormTest, LastStoneMark_MovesOnToTheReply) {
    Form->StartGame();
    ClickPoint(10, 10);
    const MoveCode reply = Game().MoveList[2];
    const Bitmap& picture = Form->BoardPicture();
    // Both stones are looked up at the same place within the stone. Black there means plain fill
    // on the human's black stone, but a ring on the computer's white one.
    auto [hx, hy] = RingTop(*this, 10, 10);
    auto [cx, cy] = RingTop(*this, MoveX(reply), MoveY(reply));
    EXPECT_EQ(picture.ColorAt(hx, hy), Form->Colors.BlackColor) << "the human's ring is gone";
    EXPECT_EQ(picture.ColorAt(cx, cy), Form->Colors.BlackColor) << "a white stone's black ring";
    // The centre has to be white; otherwise a reply drawn as a black stone would pass the ring
    // check too.
    EXPECT_EQ(picture.ColorAt(RoundPixel(MoveX(reply) * Form->StepX()),
                              RoundPixel(MoveY(reply) * Form->StepY())),
              Form->Colors.WhiteColor)
        << "inside the ring the white fill";
}

TEST_F(FormTest, LastStoneMark_OffDrawsNoRing) {
    // Opening the parent menu brings the check marks up to date before the mark is read. The click
    // after that switches the option off.
    Form->Item("Interface1").Click();
    EXPECT_TRUE(Form->Item("Marklaststone1").Checked);
    Form->Item("Marklaststone1").Click();
    Form->StartGame();
    ClickPoint(10, 10);
    const MoveCode reply = Game().MoveList[2];
    auto [cx, cy] = RingTop(*this, MoveX(reply), MoveY(reply));
    // The same pixel that is black with the ring now shows the white fill of the reply.
    EXPECT_EQ(Form->BoardPicture().ColorAt(cx, cy), Form->Colors.WhiteColor);
}

}  // namespace

}  // namespace quintrix
