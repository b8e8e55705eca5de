// Tests of the computer player's cascade: the opening rule, own five, blocking, and the
// evaluation of several winning points or of the neighbourhood of the stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ComputerMove.h"
#include "game/PositionText.h"
#include "game/Random.h"
#include "support/ScriptedRandom.h"

namespace quintrix {

namespace {

// Plays the side to move in `p` and returns its move; checks that nothing else changed.
MoveCode MoveFor(Position& p, RandomSource& random, CellCode side) {
    const CellGrid cellsBefore = p.Cells;
    const MoveArray movesBefore = p.Moves;
    ComputerMove(p.Cells, p.Moves, static_cast<std::int16_t>(p.MoveNumber), side, p.GridSize,
                 random);
    const MoveCode move = p.Moves[p.MoveNumber];
    EXPECT_EQ(cellsBefore.at(MoveX(move), MoveY(move)), EmptyCell);
    CellGrid expectedCells = cellsBefore;
    expectedCells.at(MoveX(move), MoveY(move)) = side;
    EXPECT_TRUE(p.Cells == expectedCells);
    MoveArray expectedMoves = movesBefore;
    expectedMoves[p.MoveNumber] = move;
    EXPECT_TRUE(p.Moves == expectedMoves);
    return move;
}

MoveCode MoveFor(Position& p, RandomSource& random) {
    return MoveFor(p, random, CellOfMove(p.MoveNumber));
}

bool IsOneOf(MoveCode move, const char* points) {
    const std::vector<MoveCode> list = ParsePoints(points);
    return std::find(list.begin(), list.end(), move) != list.end();
}

// --- Opening ------------------------------------------------------------------------------

TEST(ComputerMoveOpening, SmallBoardsTakeTheRoundedCentreWithoutDrawing) {
    const struct {
        int GridSize;
        MoveCode Move;
    } cases[] = {{5, 303}, {6, 404}, {7, 404}, {8, 404}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.GridSize);
        Position p = Play(c.GridSize, "");
        ScriptedRandom random;
        EXPECT_EQ(MoveFor(p, random), c.Move);
        EXPECT_TRUE(random.Calls.empty());
    }
}

TEST(ComputerMoveOpening, LargerBoardsDrawXThenYFromFiveToGridSizeMinusFive) {
    for (int gridSize = 9; gridSize <= MaxGridSize; ++gridSize) {
        SCOPED_TRACE(gridSize);
        const int top = gridSize - 10;  // the largest value Random(gridSize - 9) can give
        const struct {
            int DrawX, DrawY;
        } draws[] = {{0, 0}, {std::max(top, 0), 0}, {0, std::max(top, 0)}};
        for (const auto& d : draws) {
            Position p = Play(gridSize, "");
            ScriptedRandom random{d.DrawX, d.DrawY};
            EXPECT_EQ(MoveFor(p, random), MakeMoveCode(5 + d.DrawX, 5 + d.DrawY));
            EXPECT_EQ(random.Calls, (std::vector<int>{gridSize - 9, gridSize - 9}));
        }
    }
}

TEST(ComputerMoveOpening, NineAndTenAlwaysOpenAtFiveFive) {
    for (int gridSize : {9, 10}) {
        Position p = Play(gridSize, "");
        SeededRandom random(static_cast<unsigned>(gridSize));
        EXPECT_EQ(MoveFor(p, random), 505);
    }
}

TEST(ComputerMoveOpening, RealGeneratorStaysInRange) {
    ClockSeededRandom random(12345);
    for (int gridSize : {13, 19, 21}) {
        for (int k = 0; k < 200; ++k) {
            Position p = Play(gridSize, "");
            const MoveCode move = MoveFor(p, random);
            ASSERT_GE(MoveX(move), 5);
            ASSERT_LE(MoveX(move), gridSize - 5);
            ASSERT_GE(MoveY(move), 5);
            ASSERT_LE(MoveY(move), gridSize - 5);
        }
    }
}

TEST(ComputerMoveOpening, HintForTheSecondMoverStillOpens) {
    Position p = Play(19, "");
    ScriptedRandom random{3, 4};
    EXPECT_EQ(MoveFor(p, random, SecondMoverCell), 809);
    EXPECT_EQ(p.Cells.at(8, 9), SecondMoverCell);
}

// --- Fives --------------------------------------------------------------------------------

TEST(ComputerMove, SingleWinningPointIsPlayedWithoutEvaluation) {
    // The opponent has an open four too; the side still takes its own five, and draws nothing.
    Position p = PlaySides(19, "e10 f10 g10 h10 s19", "d10 e12 f12 g12 h12");
    ScriptedRandom random;
    EXPECT_EQ(MoveFor(p, random), 910);
    EXPECT_TRUE(random.Calls.empty());
}

TEST(ComputerMove, OwnOpenFourIsCompletedBeforeBlocking) {
    Position p = PlaySides(19, "e10 f10 g10 h10 s19", "a1 e12 f12 g12 h12");
    ScriptedRandom random;
    EXPECT_TRUE(IsOneOf(MoveFor(p, random), "d10 i10"));
    EXPECT_FALSE(random.Calls.empty());  // the two winning points were evaluated
}

TEST(ComputerMove, SeveralWinningPointsAreEvaluatedAmongThemselves) {
    // Two separate fours, each with one completing point; the draws pick either.
    for (int pick = 0; pick < 2; ++pick) {
        Position p = PlaySides(19, "c3 c4 c5 c6 j10 k11 l12 m13", "c2 i9 s1 s3 s5 s7 s9 s11");
        ScriptedRandom random;
        random.Queue(pick == 0 ? 99 : 0);
        random.Queue(pick == 0 ? 0 : 99);
        const MoveCode move = MoveFor(p, random);
        EXPECT_EQ(move, pick == 0 ? 307 : 1414);
        EXPECT_EQ(random.Calls, (std::vector<int>{100, 100}));
    }
}

TEST(ComputerMove, SingleBlockingPointIsPlayedWithoutEvaluation) {
    // The second mover is to move against the first mover's four, blocked at d10.
    Position p = PlaySides(19, "e10 f10 g10 h10 s19", "d10 a3 a5 a7");
    ScriptedRandom random;
    EXPECT_EQ(MoveFor(p, random), 910);
    EXPECT_TRUE(random.Calls.empty());
}

TEST(ComputerMove, OpponentsTwoWinningPointsAreBlockedByEvaluation) {
    Position p = PlaySides(19, "e10 f10 g10 h10 s19", "a1 a3 a5 a7");
    ScriptedRandom random;
    EXPECT_TRUE(IsOneOf(MoveFor(p, random), "d10 i10"));
    EXPECT_FALSE(random.Calls.empty());
}

// --- Evaluation of the neighbourhood -------------------------------------------------------

TEST(ComputerMove, ReplyToTheOpeningStoneIsANeighbourChosenByTheDraws) {
    // The eight neighbours score 6, the only best score; one draw each, in X-major order.
    Position p = Play(19, "j10");
    ScriptedRandom random{0, 0, 0, 0, 0, 0, 42, 0};
    EXPECT_EQ(MoveFor(p, random), 1110);
    EXPECT_EQ(random.Calls, std::vector<int>(8, 100));
}

TEST(ComputerMove, BlocksTheOpponentsOpenThree) {
    Position p = PlaySides(19, "e10 f10 g10", "a1 a3");
    ScriptedRandom random;
    EXPECT_TRUE(IsOneOf(MoveFor(p, random), "d10 h10"));
}

TEST(ComputerMove, WorksInTheCornerOfTheSmallestBoard) {
    Position p = Play(5, "a1");
    ScriptedRandom random;
    const MoveCode move = MoveFor(p, random);
    EXPECT_TRUE(IsOneOf(move, "a2 b1 b2"));
}

}  // namespace

}  // namespace quintrix
