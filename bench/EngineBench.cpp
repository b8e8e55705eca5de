// Benchmarks of the computer player and the win rule on fixed, reproducible positions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

#include "engine/ComputerMove.h"
#include "engine/ThreatSearch.h"
#include "game/Board.h"
#include "game/Random.h"
#include "game/WinRule.h"

namespace quintrix {

namespace {

struct Position {
    int GridSize;
    CellGrid Cells;
    MoveArray Moves;
    int MoveNumber = 1;
};

bool Over(const Position& p) {
    WinResult win;
    bool noOneCanWin = false;
    return GameOverOnBoard(p.Cells, p.GridSize, static_cast<std::uint16_t>(p.MoveNumber), win,
                           noOneCanWin);
}

void PlayOne(Position& p, RandomSource& random) {
    ComputerMove(p.Cells, p.Moves, static_cast<std::int16_t>(p.MoveNumber),
                 CellOfMove(p.MoveNumber), p.GridSize, random);
    ++p.MoveNumber;
}

// The first self-play game, by seed, that reaches `stones` stones without ending.
Position SelfPlayTo(int gridSize, int stones) {
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        ClockSeededRandom random(seed);
        Position p{gridSize, {}, {}};
        while (p.MoveNumber <= stones && !Over(p))
            PlayOne(p, random);
        if (p.MoveNumber == stones + 1 && !Over(p)) return p;
    }
    throw std::runtime_error("no self-play game lasts that long");
}

// A middle game that goes on until the side to move has a point completing its five.
Position WithWinningPoint() {
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        ClockSeededRandom random(seed);
        Position p{19, {}, {}};
        while (!Over(p)) {
            CellGrid marks;
            if (p.MoveNumber > 30 &&
                FindFive(p.Cells, marks, p.Moves, static_cast<std::int16_t>(p.MoveNumber),
                         CellOfMove(p.MoveNumber), p.GridSize) > 0)
                return p;
            PlayOne(p, random);
        }
    }
    throw std::runtime_error("no winning point found");
}

void BenchMove(benchmark::State& state, const Position& start) {
    ClockSeededRandom random(2024);
    for (auto _ : state) {
        Position p = start;  // each iteration moves from the same position
        ComputerMove(p.Cells, p.Moves, static_cast<std::int16_t>(p.MoveNumber),
                     CellOfMove(p.MoveNumber), p.GridSize, random);
        benchmark::DoNotOptimize(p.Moves[p.MoveNumber]);
    }
}

void BM_ComputerMove_OpeningReply19(benchmark::State& state) {
    Position p{19, {}, {}};
    p.Cells.at(10, 10) = FirstMoverCell;
    p.Moves[1] = MakeMoveCode(10, 10);
    p.MoveNumber = 2;
    BenchMove(state, p);
}
BENCHMARK(BM_ComputerMove_OpeningReply19);

void BM_ComputerMove_MiddleGame19(benchmark::State& state) {
    BenchMove(state, SelfPlayTo(19, 60));
}
BENCHMARK(BM_ComputerMove_MiddleGame19);

void BM_ComputerMove_Crowded21(benchmark::State& state) {
    BenchMove(state, SelfPlayTo(21, 300));
}
BENCHMARK(BM_ComputerMove_Crowded21);

void BM_ComputerMove_WinningPoint19(benchmark::State& state) {
    BenchMove(state, WithWinningPoint());
}
BENCHMARK(BM_ComputerMove_WinningPoint19);

// A 21 x 21 board without a five whose lines are all blocked except the one down the last
// column's bottom five points: the scan reads every stone and looks for an open line at every
// point up to (21, 17).
void BM_IsGameOver_LateOpenLine21(benchmark::State& state) {
    CellGrid cells;
    // Runs of two along every line: "xxoo" across, "xo" down, never five of one side.
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            cells.at(x, y) = (x + 2 * y) % 4 < 2 ? 1 : 2;
    for (int y = 17; y <= 21; ++y)
        cells.at(21, y) = EmptyCell;
    const std::uint16_t moveNumber = 441 - 5 + 1;
    for (auto _ : state) {
        WinResult win;
        bool noOneCanWin = false;
        const bool over = GameOverOnBoard(cells, 21, moveNumber, win, noOneCanWin);
        benchmark::DoNotOptimize(over);
        benchmark::DoNotOptimize(win);
    }
}
BENCHMARK(BM_IsGameOver_LateOpenLine21);

}  // namespace

}  // namespace quintrix
