// Starting games and playing them: clicks, drags, keyboard play and the computer's reply.
#include "app/FormFixture.h"

namespace quintrix {

namespace {

TEST_F(FormTest, StartGame_HumanOpens_EmptyBoardAndRunningClock) {
    platform.tick = 5000;
    form->StartGame();
    EXPECT_TRUE(game().GameRunning);
    EXPECT_FALSE(game().AutoplayOn);
    EXPECT_EQ(game().MoveNumber, 1);
    EXPECT_EQ(game().HighestMoveNumber, 1);
    EXPECT_EQ(game().StartTick, 5000u);
    EXPECT_EQ(Stones(), 0);
    EXPECT_TRUE(platform.timerEnabled);
    EXPECT_EQ(platform.sizeText, "19x19");
    EXPECT_EQ(platform.humanColor, form->colors.BlackColor);
    EXPECT_EQ(platform.computerColor, form->colors.WhiteColor);
    EXPECT_EQ(platform.face, &form->ImageSmilieNormal());
    EXPECT_EQ(platform.faceGlyphs, 4);
}

TEST_F(FormTest, StartGame_ComputerOpens_PlaysMoveOneWithCodeOne) {
    form->Item("Computer1").Click();
    EXPECT_EQ(game().WhoStarts, 1);
    EXPECT_EQ(game().MoveNumber, 2);
    EXPECT_EQ(game().HighestMoveNumber, 2);
    ASSERT_EQ(Stones(), 1);
    const MoveCode first = game().MoveList[1];
    EXPECT_EQ(game().BoardCells.at(MoveX(first), MoveY(first)), 1);
    EXPECT_GE(MoveX(first), 5);
    EXPECT_LE(MoveX(first), 14);
    EXPECT_EQ(platform.humanColor, form->colors.WhiteColor);
    EXPECT_EQ(platform.computerColor, form->colors.BlackColor);
    EXPECT_GE(platform.repaints, 1) << "the opening stone is shown at once";
}

TEST_F(FormTest, StartGame_ClearsOnlyTheSquareInUse) {
    game().GridSize = 21;
    form->StartGame();
    Play({2121});
    game().GridSize = 5;
    form->StartGame();
    EXPECT_EQ(game().BoardCells.at(21, 21), 1) << "a cell outside the 5 x 5 square is not touched";
    EXPECT_EQ(game().MoveList[1], 0);
}

TEST_F(FormTest, Click_PlacesHumanStoneAndComputerReplies) {
    form->StartGame();
    ClickPoint(10, 10);
    EXPECT_EQ(game().MoveList[1], 1010);
    EXPECT_EQ(game().BoardCells.at(10, 10), 1);
    EXPECT_EQ(game().MoveNumber, 3);
    EXPECT_EQ(game().HighestMoveNumber, 3);
    const MoveCode reply = game().MoveList[2];
    EXPECT_EQ(game().BoardCells.at(MoveX(reply), MoveY(reply)), 2);
    EXPECT_LE(std::abs(MoveX(reply) - 10), 1) << "a lone stone is answered next to it";
    EXPECT_LE(std::abs(MoveY(reply) - 10), 1);
    EXPECT_TRUE(platform.messages.empty());
}

struct IgnoredClick {
    const char* name;
    void (*arrange)(FormTest&, GameRecord&, int& x, int& y);
    bool dragAway = false;  // the pointer wanders to the next point before the release
};

class IgnoredClickTest : public FormTest, public testing::WithParamInterface<IgnoredClick> {};

TEST_P(IgnoredClickTest, LeavesGameUnchangedSilently) {
    form->StartGame();
    Play({1010, 1011});
    auto [x, y] = PixelOf(12, 12);
    GetParam().arrange(*this, game(), x, y);
    const GameRecord before = game();
    form->BoardMouseDown(x, y);
    if (GetParam().dragAway) form->BoardMouseMove(x + 20, y);
    form->BoardClick();
    EXPECT_EQ(game().MoveNumber, before.MoveNumber);
    EXPECT_EQ(game().BoardCells, before.BoardCells);
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_TRUE(platform.messages.empty());
}

const IgnoredClick ignoredClicks[] = {
    {"NoGameRunning", [](FormTest&, GameRecord& g, int&, int&) { g.GameRunning = false; }},
    {"AutoplayOn", [](FormTest&, GameRecord& g, int&, int&) { g.AutoplayOn = true; }},
    {"PointerMoved", [](FormTest&, GameRecord&, int&, int&) {}, true},
    {"OccupiedPoint",
     [](FormTest& t, GameRecord&, int& x, int& y) { std::tie(x, y) = t.PixelOf(10, 10); }},
    // Half a step on 19 x 19 is about 9.825 pixels: 9 lies in the margin.
    {"LeftMargin", [](FormTest&, GameRecord&, int& x, int&) { x = 9; }},
    {"BottomMargin", [](FormTest&, GameRecord&, int&, int& y) { y = 392 - 9; }},
};

INSTANTIATE_TEST_SUITE_P(Form, IgnoredClickTest, testing::ValuesIn(ignoredClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, Click_TenPixelsFromLeftEdgeSelectsFirstColumn) {
    form->StartGame();
    ClickPixel(10, PixelOf(1, 7).second);
    EXPECT_EQ(game().MoveList[1], 107);
}

TEST_F(FormTest, Click_OnThirteenLinesAtHalfStepOutsideIsIgnored) {
    game().GridSize = 13;  // stepY is exactly 28: y = 378 is 13.5 and rounds to 14
    form->StartGame();
    ClickPixel(PixelOf(5, 1).first, 378);
    ClickPixel(PixelOf(5, 1).first, 14);
    EXPECT_EQ(game().MoveNumber, 1);
}

TEST_F(FormTest, Drag_ToAnotherPointAndBackPlacesNothing) {
    form->StartGame();
    auto [x, y] = PixelOf(10, 10);
    auto [x2, y2] = PixelOf(11, 10);
    form->BoardMouseDown(x, y);
    form->BoardMouseMove(x2, y2);
    form->BoardMouseMove(x, y);
    form->BoardClick();
    EXPECT_EQ(game().MoveNumber, 1);
    // A small wobble within the same point's area still places the stone where it went down.
    form->BoardMouseDown(x, y);
    form->BoardMouseMove(x + 3, y - 3);
    form->BoardClick();
    EXPECT_EQ(game().MoveList[1], 1010);
}

// Regression: the pause ran before the human's stone was shown, or the reply came before it.
TEST_F(FormTest, ComputerDelay_PausesFifteenHundredMsBetweenTheStoneAndTheReply) {
    form->Item("Computersdelay1").Click();
    form->StartGame();
    int movesDuringPause = -1;
    int repaintsBeforePause = -1;
    const int repaintsBeforeClick = platform.repaints;
    platform.duringDelay = [&](std::uint32_t) {
        movesDuringPause = game().MoveNumber;
        repaintsBeforePause = platform.repaints;
    };
    ClickPoint(10, 10);
    EXPECT_EQ(platform.delays, std::vector<std::uint32_t>{1500});
    EXPECT_EQ(movesDuringPause, 2) << "the human's stone only, no reply yet";
    EXPECT_GT(repaintsBeforePause, repaintsBeforeClick) << "the stone is on the screen first";
    EXPECT_EQ(game().MoveNumber, 3);
}

TEST_F(FormTest, ComputerDelay_OffTakesNoWait) {
    form->StartGame();
    ClickPoint(10, 10);
    EXPECT_TRUE(platform.delays.empty());
    EXPECT_EQ(game().MoveNumber, 3);
}

// ---- Keyboard play ----

TEST_F(FormTest, MoveCursor_FromOutsideRightLandsOnLastColumn) {
    form->StartGame();
    platform.cursor = platform.ScreenOf(2000, PixelOf(1, 4).second);
    form->Item("Left1").Click();
    EXPECT_EQ(platform.cursor, platform.ScreenOf(PixelOf(19, 4).first, PixelOf(19, 4).second));
}

TEST_F(FormTest, MoveCursor_AgainstEdgeSnapsOntoTheCrossing) {
    form->StartGame();
    auto [x, y] = PixelOf(1, 7);
    platform.cursor = platform.ScreenOf(x + 4, y - 3);
    form->Item("Left1").Click();
    EXPECT_EQ(platform.cursor, platform.ScreenOf(x, y));
}

TEST_F(FormTest, MoveCursor_EightDirections) {
    form->StartGame();
    const struct {
        const char* item;
        int dx, dy;
    } keys[] = {{"Left1", -1, 0},     {"Right1", 1, 0},    {"Up1", 0, -1},
                {"Down1", 0, 1},      {"LeftUp1", -1, -1}, {"RightUp1", 1, -1},
                {"LeftDown1", -1, 1}, {"RightDown1", 1, 1}};
    for (const auto& key : keys) {
        auto [x, y] = PixelOf(10, 10);
        platform.cursor = platform.ScreenOf(x, y);
        form->Item(key.item).Click();
        auto [ex, ey] = PixelOf(10 + key.dx, 10 + key.dy);
        EXPECT_EQ(platform.cursor, platform.ScreenOf(ex, ey)) << key.item;
    }
}

TEST_F(FormTest, PlaceStone_UnderThePointerPlaysThere) {
    form->StartGame();
    auto [x, y] = PixelOf(4, 15);
    platform.cursor = platform.ScreenOf(x, y);
    game().PointerMoved = true;  // a stale drag does not matter: Enter starts a new press
    form->Item("Placestone2").Click();
    EXPECT_EQ(game().MoveList[1], 415);
    EXPECT_EQ(game().MoveNumber, 3);
}

TEST_F(FormTest, PlaceStone_InTheMarginOrOutsidePlacesNothing) {
    form->StartGame();
    platform.cursor = platform.ScreenOf(5, 200);
    form->Item("Placestone1").Click();
    platform.cursor = platform.ScreenOf(-50, 200);
    form->Item("Placestone1").Click();
    EXPECT_EQ(game().MoveNumber, 1);
}

TEST_F(FormTest, WhoStartsTwo_PlaysAsHumanOpening) {
    Settings s;
    s.WhoStarts = 2;
    Create(s);
    form->StartGame();
    EXPECT_EQ(game().MoveNumber, 1) << "the computer does not open";
    ClickPoint(10, 10);
    EXPECT_EQ(game().BoardCells.at(10, 10), 1);
    const MoveCode reply = game().MoveList[2];
    EXPECT_EQ(game().BoardCells.at(MoveX(reply), MoveY(reply)), 2);
    EXPECT_EQ(game().WhoStarts, 2) << "the value is kept as read";
    EXPECT_EQ(platform.humanColor, form->colors.BlackColor);
}

}  // namespace

namespace {

// The top of the last-stone ring of the stone at point (x, y): the ring's outline is drawn in
// the other side's colour, so there it differs from the stone's own fill.
std::pair<int, int> RingTop(const FormTest& t, int x, int y) {
    const Real sx = t.form->stepX(), sy = t.form->stepY();
    return {RoundPixel(x * sx), RoundPixel(y * sy - sy / 6)};
}

TEST_F(FormTest, LastStoneMark_MovesOnToTheReply) {
    form->StartGame();
    ClickPoint(10, 10);
    const MoveCode reply = game().MoveList[2];
    const Bitmap& picture = form->BoardPicture();
    auto [hx, hy] = RingTop(*this, 10, 10);
    auto [cx, cy] = RingTop(*this, MoveX(reply), MoveY(reply));
    EXPECT_EQ(picture.colorAt(hx, hy), form->colors.BlackColor) << "the human's ring is gone";
    EXPECT_EQ(picture.colorAt(cx, cy), form->colors.BlackColor) << "a white stone's black ring";
    EXPECT_EQ(picture.colorAt(RoundPixel(MoveX(reply) * form->stepX()),
                              RoundPixel(MoveY(reply) * form->stepY())),
              form->colors.WhiteColor)
        << "inside the ring the white fill";
}

TEST_F(FormTest, LastStoneMark_OffDrawsNoRing) {
    form->Item("Interface1").Click();
    EXPECT_TRUE(form->Item("Marklaststone1").Checked);
    form->Item("Marklaststone1").Click();
    form->StartGame();
    ClickPoint(10, 10);
    const MoveCode reply = game().MoveList[2];
    auto [cx, cy] = RingTop(*this, MoveX(reply), MoveY(reply));
    EXPECT_EQ(form->BoardPicture().colorAt(cx, cy), form->colors.WhiteColor);
}

}  // namespace

}  // namespace quintrix
