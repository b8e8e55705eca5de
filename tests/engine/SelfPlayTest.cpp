// Self-play soak: the computer plays both sides of many complete games on every board size, and
// every move is checked against the invariants of the game record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ComputerMove.h"
#include "engine/Evaluation.h"
#include "engine/ThreatSearch.h"
#include "game/Board.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "support/ScriptedRandom.h"

namespace quintrix {

namespace {

enum class Ending { Five, FullBoard, NoLineLeft };

struct GameState {
    int GridSize;
    CellGrid Cells;
    MoveArray Moves;
    int MoveNumber = 1;
};

// One computer move for the side to move, checked: the only changes are MoveList[MoveNumber]
// and the cell of that point, which was empty and on the board and now holds the side's code.
void PlayCheckedMove(GameState& g, RandomSource& random) {
    const CellGrid cellsBefore = g.Cells;
    const MoveArray movesBefore = g.Moves;
    const CellCode side = CellOfMove(g.MoveNumber);

    ComputerMove(g.Cells, g.Moves, static_cast<std::int16_t>(g.MoveNumber), side, g.GridSize,
                 random);

    const MoveCode code = g.Moves[g.MoveNumber];
    const int x = MoveX(code), y = MoveY(code);
    ASSERT_TRUE(x >= 1 && x <= g.GridSize && y >= 1 && y <= g.GridSize) << "move " << code;
    ASSERT_EQ(cellsBefore.at(x, y), EmptyCell) << "move " << code << " onto a stone";
    ASSERT_EQ(g.Cells.at(x, y), side);

    CellGrid expectedCells = cellsBefore;
    expectedCells.at(x, y) = side;
    ASSERT_TRUE(g.Cells == expectedCells) << "a cell other than the move's changed";
    MoveArray expectedMoves = movesBefore;
    expectedMoves[g.MoveNumber] = code;
    ASSERT_TRUE(g.Moves == expectedMoves) << "a move list entry other than the new one changed";
    ++g.MoveNumber;
}

// The record and the cells agree: moves 1..MoveNumber-1 are distinct points on the board whose
// cells hold the parity code, and every other cell of the square is empty.
void ExpectRecordMatchesCells(const GameState& g) {
    CellGrid fromRecord;
    for (int k = 1; k < g.MoveNumber; ++k) {
        const MoveCode code = g.Moves[k];
        ASSERT_EQ(fromRecord.at(MoveX(code), MoveY(code)), EmptyCell) << "point played twice";
        fromRecord.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    for (int x = 1; x <= g.GridSize; ++x)
        for (int y = 1; y <= g.GridSize; ++y)
            ASSERT_EQ(g.Cells.at(x, y), fromRecord.at(x, y)) << x << "," << y;
}

// Checks that the reason GameOverOnBoard gives is real.
Ending CheckEnding(const GameState& g, const WinResult& win, bool noOneCanWin) {
    const int n = g.GridSize;
    if (win.WinX == -1) {
        EXPECT_EQ(g.MoveNumber - 1, n * n);
        return Ending::FullBoard;
    }
    if (noOneCanWin) {
        EXPECT_EQ(win.WinX, n);
        EXPECT_EQ(win.WinY, n);
        return Ending::NoLineLeft;
    }
    const CellCode owner = g.Cells.at(win.WinX, win.WinY);
    EXPECT_NE(owner, EmptyCell);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(g.Cells.at(win.WinX + p * win.WinDX, win.WinY + p * win.WinDY), owner);
    // The last stone made it: otherwise the game would have ended a move earlier.
    EXPECT_EQ(owner, CellOfMove(g.MoveNumber - 1));
    return Ending::Five;
}

// Plays one game to its end, checking every move; returns how it ended. With `playOn` the game
// goes on when no line is left, which only a full board can end then.
Ending PlayCheckedGame(GameState& g, RandomSource& random, bool playOn = false) {
    WinResult win;
    bool noOneCanWin = false;
    while (true) {
        PlayCheckedMove(g, random);
        if (::testing::Test::HasFatalFailure()) return Ending::Five;
        const bool over = GameOverOnBoard(
            g.Cells, g.GridSize, static_cast<std::uint16_t>(g.MoveNumber), win, noOneCanWin);
        if (over && !(playOn && noOneCanWin && win.WinX != -1)) break;
        noOneCanWin = false;
        if (g.MoveNumber > g.GridSize * g.GridSize) {
            ADD_FAILURE() << "the game went on over a full board";
            return Ending::FullBoard;
        }
    }
    ExpectRecordMatchesCells(g);
    return CheckEnding(g, win, noOneCanWin);
}

class SelfPlay : public ::testing::TestWithParam<int> {};

TEST_P(SelfPlay, EveryMoveKeepsTheRecordAndEveryGameEnds) {
    const int gridSize = GetParam();
    // More games on the small boards, where they are short; a few thousand in all.
    const int games = 24000 / (gridSize * gridSize) + 10;
    int endings[3] = {0, 0, 0};
    for (int game = 0; game < games; ++game) {
        SeededRandom random(1000u * static_cast<unsigned>(gridSize) + static_cast<unsigned>(game));
        GameState g{gridSize, {}, {}};
        const Ending ending = PlayCheckedGame(g, random);
        if (HasFailure()) {
            ADD_FAILURE() << "game " << game << " on " << gridSize << " x " << gridSize;
            return;
        }
        ++endings[static_cast<int>(ending)];
    }
    RecordProperty("fives", endings[0]);
    RecordProperty("full_boards", endings[1]);
    RecordProperty("no_line_left", endings[2]);
}

INSTANTIATE_TEST_SUITE_P(AllSizes, SelfPlay, ::testing::Range(MinGridSize, MaxGridSize + 1),
                         [](const auto& info) { return "Grid" + std::to_string(info.param); });

// Games played on after no line is left end on a full board, the engine finding an empty point
// up to the last one; games that end in a five before are not counted.
TEST(SelfPlay, PlayingOnWithNoLineLeftEndsOnAFullBoard) {
    for (int gridSize = MinGridSize; gridSize <= MaxGridSize; gridSize += 4) {
        SCOPED_TRACE(gridSize);
        int fullBoards = 0;
        for (std::uint64_t seed = 1; seed <= 40 && fullBoards < 3; ++seed) {
            SeededRandom random(seed);
            GameState g{gridSize, {}, {}};
            fullBoards += PlayCheckedGame(g, random, true) == Ending::FullBoard;
            ASSERT_FALSE(HasFailure());
        }
        EXPECT_EQ(fullBoards, 3);
    }
}

// Fills what the engine must never read: the cells outside the square in use and the move list
// entries from MoveNumber on.
void FillUnusedWithJunk(GameState& g) {
    for (int x = 1; x <= MaxGridSize; ++x)
        for (int y = 1; y <= MaxGridSize; ++y)
            if (x > g.GridSize || y > g.GridSize)
                g.Cells.at(x, y) = static_cast<CellCode>(1 + (x * 7 + y) % 3);
    for (int k = g.MoveNumber; k <= MaxMoves; ++k)
        g.Moves[k] = static_cast<MoveCode>(k % 2 == 0 ? 2121 : 101 + k);
}

TEST(SelfPlay, CellsOutsideTheSquareAndLaterEntriesAreNeverRead) {
    for (int gridSize : {5, 8, 11, 15, 20}) {
        SCOPED_TRACE(gridSize);
        GameState clean{gridSize, {}, {}};
        GameState dirty{gridSize, {}, {}};
        FillUnusedWithJunk(dirty);
        SeededRandom cleanRandom(77), dirtyRandom(77);
        PlayCheckedGame(clean, cleanRandom);
        PlayCheckedGame(dirty, dirtyRandom);
        ASSERT_EQ(clean.MoveNumber, dirty.MoveNumber);
        for (int k = 1; k < clean.MoveNumber; ++k)
            ASSERT_EQ(clean.Moves[k], dirty.Moves[k]) << k;
    }
}

// FNV-1a over the words fed to it.
struct Fingerprint {
    std::uint64_t Value = 1469598103934665603ull;
    void Add(std::uint32_t word) {
        for (int b = 0; b < 4; ++b) {
            Value ^= (word >> (8 * b)) & 0xFF;
            Value *= 1099511628211ull;
        }
    }
};

// Fixed games whose every move and every score grid along the way are folded into one number.
// Any change of the engine's choices or scores changes it; a deliberate change of behaviour must
// come with a new value here.
TEST(SelfPlay, FixedGamesKeepTheirFingerprint) {
    Fingerprint moves, scores;
    for (int gridSize : {5, 7, 10, 13, 19, 21}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SeededRandom random(seed * 7919u + static_cast<std::uint64_t>(gridSize));
            GameState g{gridSize, {}, {}};
            WinResult win;
            bool noOneCanWin = false;
            do {
                if (g.MoveNumber > 1) {
                    CellGrid candidates;
                    MarkCandidates(candidates, g.Moves, static_cast<std::int16_t>(g.MoveNumber),
                                   gridSize);
                    ScoreGrid grid;
                    ScoreCandidates(g.Cells, candidates, CellOfMove(g.MoveNumber), gridSize, grid);
                    for (int x = 1; x <= gridSize; ++x)
                        for (int y = 1; y <= gridSize; ++y)
                            scores.Add(grid.at(x, y));
                }
                ComputerMove(g.Cells, g.Moves, static_cast<std::int16_t>(g.MoveNumber),
                             CellOfMove(g.MoveNumber), gridSize, random);
                moves.Add(g.Moves[g.MoveNumber]);
                ++g.MoveNumber;
            } while (!GameOverOnBoard(g.Cells, gridSize, static_cast<std::uint16_t>(g.MoveNumber),
                                      win, noOneCanWin));
        }
    }
    EXPECT_EQ(moves.Value, 18366007612595768746u) << "moves";
    EXPECT_EQ(scores.Value, 3300604504914366279u) << "scores";
}

}  // namespace

}  // namespace quintrix
