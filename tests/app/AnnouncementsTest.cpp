// The words a screen reader gets: crossings, stones, the end of a game, undo, hint, new game and
// the status line's swatches.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/Announcements.h"
#include "game/Undo.h"
#include "support/PlayMoves.h"

namespace quintrix {
namespace {

// A running game on a 19 x 19 board with `moves` played in order (odd moves the first mover's).
GameRecord GameOf(std::initializer_list<MoveCode> moves, std::uint8_t whoStarts = 0) {
    // Move codes are 100 * x + y, both counted from 1, so 1110 is column 11, row 10 from the top.
    GameRecord g;
    g.GridSize = 19;
    g.WhoStarts = whoStarts;
    g.GameRunning = true;
    PlayMoves(g, moves);
    return g;
}

TEST(Announcements, CrossingTextNamesTheFirstMoversStonesBlack) {
    // K10 is (11, 10) on 19 lines; the computer opens, so its stone is the black one.
    const GameRecord g = GameOf({1110, 1109}, 1);
    // The number counts rows from the bottom, GridSize + 1 - y: row 10 gives 20 - 10 = 10 and row
    // 9 gives 11. The letters do not skip I, so column 11 is K.
    EXPECT_EQ(CrossingText(g, 11, 10), "K10, black stone");
    EXPECT_EQ(CrossingText(g, 11, 9), "K11, white stone");
    EXPECT_EQ(CrossingText(g, 11, 8), "K12, empty");
}

TEST(Announcements, MoveSaysWhoPlayedWhere) {
    const GameRecord human = GameOf({1110, 1011});
    EXPECT_EQ(MoveAnnouncement(human, 1, false), "You: K10");
    EXPECT_EQ(MoveAnnouncement(human, 2, false), "Computer: J9");
    // The autoplay flag changes the words for the human's move 1 but not for the computer's move
    // 2.
    EXPECT_EQ(MoveAnnouncement(human, 1, true), "Autoplay for you: K10");
    EXPECT_EQ(MoveAnnouncement(human, 2, true), "Computer: J9");

    const GameRecord computer = GameOf({1110, 1011}, 1);
    EXPECT_EQ(MoveAnnouncement(computer, 1, false), "Computer: K10");
    EXPECT_EQ(MoveAnnouncement(computer, 2, false), "You: J9");
}

// One end of a game and its words. For a win, Result is the first crossing of the five, x then y,
// followed by the step in x and in y to the next one.
struct EndCase {
    const char* Label;
    std::uint8_t WhoStarts;
    WinResult Result;
    bool NoOneCanWin;
    const char* Text;
};

class GameEndAnnouncementTest : public testing::TestWithParam<EndCase> {};

TEST_P(GameEndAnnouncementTest, SaysTheResultAndTheFive) {
    const EndCase& c = GetParam();
    // The first mover owns the top row's first five crossings, the second mover the left column.
    GameRecord g = GameOf({101, 102, 201, 103, 301, 104, 401, 105, 501}, c.WhoStarts);
    g.NoOneCanWin = c.NoOneCanWin;
    EXPECT_EQ(GameEndAnnouncement(g, c.Result), c.Text);
}

// The last crossing lies four steps from the first: {1, 2, 0, 1} starts at A18 and ends in row 2 +
// 4 * 1 = 6, which reads 20 - 6 = 14, so A14. The winner is the side whose stone is on the first
// crossing, so the same five across changes hands with WhoStarts.
const EndCase EndCases[] = {
    {"HumanFiveAcross", 0, {1, 1, 1, 0}, false, "You win: A19 to E19"},
    {"ComputerFiveAcross", 1, {1, 1, 1, 0}, false, "Computer wins: A19 to E19"},
    {"FiveDownTheBoardRunsTopToBottom", 0, {1, 2, 0, 1}, false, "Computer wins: A18 to A14"},
    {"FullBoard", 0, {-1, -1, 0, 0}, false, "Draw: the board is full."},
    {"NoLineCanBecomeFive", 0, {19, 19, 0, 0}, true, "Draw: no one can make five any more."},
};

INSTANTIATE_TEST_SUITE_P(Ends, GameEndAnnouncementTest, testing::ValuesIn(EndCases),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             // The label becomes part of the test's name, so it must be unique and
                             // may not contain spaces.
                             return std::string(info.param.Label);
                         });

TEST(Announcements, UndoNamesBothStonesTakenBack) {
    GameRecord g = GameOf({1110, 1011, 1212, 1313});
    TakeBackPair(g);
    // The stones are already off when the words are asked for, and only the record is passed, so
    // it must still tell moves 3 and 4, 1212 and 1313.
    EXPECT_EQ(UndoAnnouncement(g), "Taken back: your L8 and the computer's M7");
}

TEST(Announcements, UndoOfTheAwaitedStoneNamesIt) {
    // After three moves the computer's answer is still due, so only the human's 1212 is taken
    // back.
    GameRecord g = GameOf({1110, 1011, 1212});
    TakeBackStone(g);
    EXPECT_EQ(UndoStoneAnnouncement(g), "Taken back: your L8");
}

TEST(Announcements, HintNamesTheCrossing) {
    EXPECT_EQ(HintAnnouncement(GameOf({}), 1, 19), "Hint: A1");
}

TEST(Announcements, NewGameSaysSizeAndWhoMovesFirst) {
    GameRecord g = GameOf({});
    g.GridSize = 13;
    EXPECT_EQ(NewGameAnnouncement(g), "New game, 13 by 13. You move first, with black.");
    g.WhoStarts = 1;
    EXPECT_EQ(NewGameAnnouncement(g), "New game, 13 by 13. Computer moves first, with black.");
}

TEST(Announcements, NewGameAgainstAProgramNamesIt) {
    GameRecord g = GameOf({});
    g.GridSize = 15;
    g.WhoStarts = 1;
    EXPECT_EQ(NewGameAnnouncement(g, "pbrain-x"),
              "New game, 15 by 15, against pbrain-x. Computer moves first, with black.");
}

TEST(Announcements, LoadedGameSaysSizeStonesAndWhoseMove) {
    // The side to move follows from the stone count and the opener: after two stones move 3 is the
    // opener's, after one stone move 2 is the other side's.
    EXPECT_EQ(LoadedGameAnnouncement(GameOf({1110, 1011})),
              "Game loaded, 19 by 19, 2 stones. Your move, with black.");
    EXPECT_EQ(LoadedGameAnnouncement(GameOf({1110}, 1)),
              "Game loaded, 19 by 19, 1 stone. Your move, with white.");
    EXPECT_EQ(LoadedGameAnnouncement(GameOf({1110})),
              "Game loaded, 19 by 19, 1 stone. Computer's move, with white.");
}

TEST(Announcements, SwatchNamesFollowWhoMovesFirst) {
    GameRecord g = GameOf({});
    EXPECT_EQ(HumanSwatchName(g), "Your stones: black");
    EXPECT_EQ(ComputerSwatchName(g), "Computer's stones: white");
    g.WhoStarts = 1;
    EXPECT_EQ(HumanSwatchName(g), "Your stones: white");
    EXPECT_EQ(ComputerSwatchName(g), "Computer's stones: black");
}

}  // namespace
}  // namespace quintrix
