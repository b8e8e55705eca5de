// The board-level pattern counts, one window of five or six at a time.
#include "engine/ReferenceEvaluation.h"

#include <bit>

#include "engine/LinePatterns.h"
#include "game/Directions.h"

namespace quintrix {

namespace {

// The line of direction `dir` through (i, j) on a board, for the colour `f`, in the nine-cell
// form of LinePatterns.h. A cell off the board is neither f nor empty.
struct LineBits {
    unsigned Own = 0, Empty = 0;
};

LineBits ReadLine(const CellGrid& board, int i, int j, int dir, CellCode f, int gridSize) {
    LineBits line;
    for (int k = 0; k <= 8; ++k) {
        const int x = i + (k - 4) * Directions[dir][0], y = j + (k - 4) * Directions[dir][1];
        if (x < 1 || x > gridSize || y < 1 || y > gridSize) continue;
        const CellCode c = board.at(x, y);
        if (c == f) line.Own |= 1u << k;
        if (c == EmptyCell) line.Empty |= 1u << k;
    }
    return line;
}

// The windows of five of direction `dir` that the bounds allow, as starts in line bits: start X
// s = x0..x1 (start Y for the vertical), the diagonals' start Y t kept on the board as well.
unsigned FiveStarts(int dir, int i, int j, const WindowBounds& b, int gridSize) {
    unsigned starts = 0;
    if (dir == 1) {
        for (int s = b.Y0; s <= b.Y1; ++s)
            starts |= 1u << (s - j + 4);
        return starts;
    }
    for (int s = b.X0; s <= b.X1; ++s) {
        const int t = dir == 2 ? s - i + j : i + j - s;
        const bool inBounds = dir == 0   ? true
                              : dir == 2 ? t >= 1 && t + 4 <= gridSize
                                         : t - 4 >= 1 && t <= gridSize;
        if (inBounds) starts |= 1u << (s - i + 4);
    }
    return starts;
}

// The windows of six of direction `dir` whose inner cells contain (i, j): start s = x0..i - 1
// (y0..j - 1 for the vertical), ending on the board.
unsigned SixStarts(int dir, int i, int j, int x0, int y0, int gridSize) {
    unsigned starts = 0;
    if (dir == 1) {
        for (int s = y0; s <= j - 1; ++s)
            if (s + 5 <= gridSize) starts |= 1u << (s - j + 4);
        return starts;
    }
    for (int s = x0; s <= i - 1; ++s) {
        const int t = dir == 2 ? s - i + j : i + j - s;
        const bool inBounds = dir == 0   ? s + 5 <= gridSize
                              : dir == 2 ? t >= 1 && t + 5 <= gridSize && s + 5 <= gridSize
                                         : t - 5 >= 1 && t <= gridSize && s + 5 <= gridSize;
        if (inBounds) starts |= 1u << (s - i + 4);
    }
    return starts;
}

std::uint16_t CountOpenWindows(const CellGrid& board, int i, int j, int x0, int y0, int gridSize,
                               int stones) {
    const CellCode f = board.at(i, j);
    std::uint16_t directions = 0;
    for (int dir = 0; dir < 4; ++dir) {
        const LineBits line = ReadLine(board, i, j, dir, f, gridSize);
        directions +=
            HasOpenWindow(line.Own, line.Empty, SixStarts(dir, i, j, x0, y0, gridSize), stones);
    }
    return directions;
}

}  // namespace

WindowBounds BoundsOf(int i, int j, int gridSize) {
    return {i - 4 > 0 ? i - 4 : 1, j - 4 > 0 ? j - 4 : 1, i < gridSize - 4 ? i : gridSize - 4,
            j < gridSize - 4 ? j : gridSize - 4};
}

std::uint16_t CountFours(CellGrid& Board, int i, int j, int x0, int y0, int x1, int y1,
                         int gridSize) {
    const CellCode f = Board.at(i, j);
    const WindowBounds bounds{x0, y0, x1, y1};
    std::uint16_t count = 0;
    for (int dir = 0; dir < 4; ++dir) {
        LineBits line = ReadLine(Board, i, j, dir, f, gridSize);
        const unsigned points =
            MarkFourPoints(line.Own, line.Empty, FiveStarts(dir, i, j, bounds, gridSize));
        for (int k = 0; k <= 8; ++k)
            if (points >> k & 1)
                Board.at(i + (k - 4) * Directions[dir][0], j + (k - 4) * Directions[dir][1]) =
                    ScratchMark;
        count += static_cast<std::uint16_t>(std::popcount(points));
    }
    return count;
}

std::uint16_t CountOpenThrees(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize) {
    return CountOpenWindows(Board, i, j, x0, y0, gridSize, 3);
}

std::uint16_t CountOpenTwos(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize) {
    return CountOpenWindows(Board, i, j, x0, y0, gridSize, 2);
}

}  // namespace quintrix
