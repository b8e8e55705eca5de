// Redo and playing on from an earlier position, over the game record: a table of what the game
// comes to after a run of undos, redos, new stones and plays from an earlier move.
#include <gtest/gtest.h>

#include <string>

#include "game/Review.h"
#include "game/Undo.h"
#include "support/PlayMoves.h"

namespace quintrix {
namespace {

// Eight moves that make no five; the human opens, so odd moves are the human's.
constexpr MoveCode Line[] = {1010, 1111, 909, 1212, 808, 1313, 1507, 1414};

struct ReviewCase {
    const char* Name;
    int Played;  // the first this many moves of Line are on the board
    std::uint16_t MaxUndos;
    bool Ended;       // the game is over (a five or a full board) when the run starts
    const char* Run;  // U undo a pair, S undo the human's stone alone, R redo, N a new
                      // stone, 0..8 play on from after that move
    int MoveNumber;   // what the game comes to
    int RedoCount;
    int Highest;
    bool Running;
};

// clang-format off
const ReviewCase Cases[] = {
    // name                          played undos ended  run      next redo highest running
    {"NothingToRedoInAFreshGame",    6,     1,    false, "",      7,   0,   7,      true},
    {"UndoLeavesThePairToRedo",      6,     1,    false, "U",     5,   2,   7,      true},
    {"RedoPutsThePairBack",          6,     1,    false, "UR",    7,   0,   7,      true},
    {"SecondRedoHasNothingLeft",     6,     1,    false, "URR",   7,   0,   7,      true},
    {"TwoUndosTwoRedos",             6,     2,    false, "UURR",  7,   0,   7,      true},
    {"TwoUndosOneRedo",              6,     2,    false, "UUR",   5,   2,   7,      true},
    {"NewStoneForgetsTheRedo",       6,     1,    false, "UN",    6,   0,   7,      true},
    {"UndoAfterANewLineRedoesIt",    6,     2,    false, "UNNU",  5,   2,   7,      true},
    {"StoneUndoLeavesOneToRedo",     7,     1,    false, "S",     7,   1,   8,      true},
    {"StoneThenPairRedoPairFirst",   7,     2,    false, "SUR",   7,   1,   8,      true},
    {"StoneThenPairRedoneWhole",     7,     2,    false, "SURR",  8,   0,   8,      true},
    {"PlayFromEarlierDropsLater",    6,     1,    false, "2",     3,   2,   3,      true},
    {"PlayFromEarlierRedoesPairs",   6,     1,    false, "2RR",   7,   0,   7,      true},
    {"PlayFromTheEmptyBoard",        6,     1,    false, "0",     1,   2,   1,      true},
    {"PlayFromAComputersTurn",       6,     1,    false, "3",     4,   2,   4,      true},
    {"PlayFromTheEndChangesNothing", 6,     1,    false, "6",     7,   0,   7,      true},
    {"PlayFromHereRevivesAnEnd",     6,     1,    true,  "4",     5,   2,   5,      true},
    {"UndoAfterPlayFromHereWorks",   6,     1,    false, "4U",    3,   2,   5,      true},
    {"RedoRefusedAfterTheEnd",       6,     1,    true,  "R",     7,   0,   7,      false},
};
// clang-format on

class Review : public testing::TestWithParam<ReviewCase> {};

TEST_P(Review, RunEndsWhereItShould) {
    const ReviewCase& c = GetParam();
    GameRecord game;
    ResetForNewGame(game, 0);
    game.MaxUndos = c.MaxUndos;
    for (int k = 0; k < c.Played; ++k)
        PlayMoves(game, {Line[k]});
    game.GameRunning = !c.Ended;
    int next = c.Played;  // the next move of Line a new stone takes
    for (const char* op = c.Run; *op; ++op) {
        switch (*op) {
            case 'U':
                ASSERT_TRUE(UndoAllowed(game)) << "undo at " << game.MoveNumber;
                TakeBackPair(game);
                break;
            case 'S':
                ASSERT_TRUE(UndoStoneAllowed(game)) << "stone undo at " << game.MoveNumber;
                TakeBackStone(game);
                break;
            case 'R':
                PutBackMoves(game, RedoCount(game));
                break;
            case 'N':
                ForgetRedo(game);
                // A point off the line, so that the new line differs from the one taken back.
                PlayMoves(game, {MakeMoveCode(2 + next, 3)});
                ++next;
                break;
            default:
                DropMovesAfter(game, *op - '0');
        }
    }
    EXPECT_EQ(game.MoveNumber, c.MoveNumber);
    EXPECT_EQ(RedoCount(game), c.RedoCount);
    EXPECT_EQ(game.HighestMoveNumber, c.Highest);
    EXPECT_EQ(game.GameRunning, c.Running);
    // The board holds exactly the stones of moves 1 .. MoveNumber - 1, by their parity.
    CellGrid expected;
    for (int k = 1; k < game.MoveNumber; ++k) {
        const MoveCode code = game.MoveList[k];
        expected.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    EXPECT_EQ(game.BoardCells, expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, Review, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ReviewCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(Review, RedoPutsBackTheSameMovesTheUndoTook) {
    GameRecord game;
    ResetForNewGame(game, 0);
    PlayMoves(game, {1010, 1111, 909, 1212});
    const MoveArray before = game.MoveList;
    const CellGrid cells = game.BoardCells;
    TakeBackPair(game);
    PutBackMoves(game, RedoCount(game));
    EXPECT_EQ(game.MoveList, before);
    EXPECT_EQ(game.BoardCells, cells);
}

TEST(Review, RedoOfAnEntryOffTheBoardIsRefused) {
    // A move list entry that no longer fits (the point got a stone some other way) is not put
    // back over it.
    GameRecord game;
    ResetForNewGame(game, 0);
    PlayMoves(game, {1010, 1111, 909, 1212});
    TakeBackPair(game);
    game.BoardCells.at(12, 12) = SecondMoverCell;
    EXPECT_EQ(RedoCount(game), 0);
    game.BoardCells.at(12, 12) = EmptyCell;
    game.MoveList[4] = MakeMoveCode(20, 20);
    game.GridSize = 19;
    EXPECT_EQ(RedoCount(game), 0);
}

TEST(Review, ANewGameLeavesNothingToRedo) {
    GameRecord game;
    ResetForNewGame(game, 0);
    PlayMoves(game, {1010, 1111, 909, 1212});
    TakeBackPair(game);
    ASSERT_EQ(RedoCount(game), 2);
    ResetForNewGame(game, 0);
    EXPECT_EQ(RedoCount(game), 0);
}

}  // namespace
}  // namespace quintrix
