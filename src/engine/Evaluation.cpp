// Position evaluation: the pattern counts of one stone and the scoring of the candidate points.
#include "engine/Evaluation.h"

#include <algorithm>

namespace {

// Ordinary score weights: a four point, an open-three direction, an open-two direction.
constexpr int kAttackFour = 3, kAttackThree = 13, kAttackTwo = 5;
constexpr int kDefenceFour = 7, kDefenceThree = 15, kDefenceTwo = 5;

// A window along one line: its first cell and the step to the next.
struct Window {
    int x, y, dx, dy;
};

// If the window of five holds exactly four stones of `f` and an empty cell, marks that cell
// with 3 and reports it.
bool MarkFourPoint(CellGrid& board, const Window& w, CellCode f) {
    int own = 0;
    int emptyX = 0, emptyY = 0;
    bool hasEmpty = false;
    for (int l = 0; l < 5; ++l) {
        const CellCode c = board.at(w.x + l * w.dx, w.y + l * w.dy);
        if (c == f) {
            ++own;
        } else if (c == EmptyCell) {
            hasEmpty = true;
            emptyX = w.x + l * w.dx;
            emptyY = w.y + l * w.dy;
        }
    }
    if (!hasEmpty || own != 4) return false;
    board.at(emptyX, emptyY) = ScratchMark;
    return true;
}

// True when the window of six has both ends empty and its four inner cells hold `stones`
// stones of `f` and the rest empty.
bool IsOpenWindow(const CellGrid& board, const Window& w, CellCode f, int stones) {
    if (board.at(w.x, w.y) != EmptyCell || board.at(w.x + 5 * w.dx, w.y + 5 * w.dy) != EmptyCell)
        return false;
    int own = 0, empty = 0;
    for (int l = 1; l <= 4; ++l) {
        const CellCode c = board.at(w.x + l * w.dx, w.y + l * w.dy);
        if (c == f) ++own;
        if (c == EmptyCell) ++empty;
    }
    return own == stones && empty == 4 - stones;
}

// Number of directions in which some open window of six through (i, j) holds `stones` stones of
// the colour of (i, j). Starts run from x0 (y0 for the vertical) up to the cell before (i, j), so
// the four inner cells always contain it.
std::uint16_t CountOpenWindows(const CellGrid& board, int i, int j, int x0, int y0, int gridSize,
                               int stones) {
    const CellCode f = board.at(i, j);
    std::uint16_t directions = 0;

    bool found = false;
    for (int s = x0; s <= i - 1 && !found; ++s)
        if (s + 5 <= gridSize) found = IsOpenWindow(board, {s, j, 1, 0}, f, stones);
    directions += found;

    found = false;
    for (int s = y0; s <= j - 1 && !found; ++s)
        if (s + 5 <= gridSize) found = IsOpenWindow(board, {i, s, 0, 1}, f, stones);
    directions += found;

    found = false;
    for (int s = x0; s <= i - 1 && !found; ++s) {
        const int t = s - i + j;
        if (t >= 1 && t + 5 <= gridSize && s + 5 <= gridSize)
            found = IsOpenWindow(board, {s, t, 1, 1}, f, stones);
    }
    directions += found;

    found = false;
    for (int s = x0; s <= i - 1 && !found; ++s) {
        const int t = i + j - s;
        if (t - 5 >= 1 && t <= gridSize && s + 5 <= gridSize)
            found = IsOpenWindow(board, {s, t, 1, -1}, f, stones);
    }
    directions += found;

    return directions;
}

// The counts of one pass: a stone of one colour at the point being scored.
struct PatternCounts {
    std::uint16_t fours, threes, twos;
};

// Puts `f` at (i, j) and counts its patterns. The 3-marks of CountFours stay while the threes
// and twos are counted, so a four point also closes the windows of six that end on it; they are
// erased before returning.
PatternCounts CountPatterns(CellGrid& board, int i, int j, CellCode f, const WindowBounds& b,
                            int gridSize) {
    board.at(i, j) = f;
    PatternCounts counts;
    counts.fours = CountFours(board, i, j, b.x0, b.y0, b.x1, b.y1, gridSize);
    counts.threes = CountOpenThrees(board, i, j, b.x0, b.y0, gridSize);
    counts.twos = CountOpenTwos(board, i, j, b.x0, b.y0, gridSize);
    const int xEnd = std::min(b.x1 + 4, gridSize), yEnd = std::min(b.y1 + 4, gridSize);
    for (int x = b.x0; x <= xEnd; ++x)
        for (int y = b.y0; y <= yEnd; ++y)
            if (board.at(x, y) == ScratchMark) board.at(x, y) = EmptyCell;
    return counts;
}

bool HasOccupiedNeighbour(const CellGrid& board, int i, int j, int gridSize) {
    for (int x = i - 1; x <= i + 1; ++x)
        for (int y = j - 1; y <= j + 1; ++y)
            if ((x != i || y != j) && x >= 1 && x <= gridSize && y >= 1 && y <= gridSize &&
                board.at(x, y) != EmptyCell)
                return true;
    return false;
}

// The score of the empty point (i, j) for `Znak`: the ordinary score of both passes, replaced by
// the fixed score of the last decisive combination that holds.
std::uint16_t ScorePoint(CellGrid& board, int i, int j, CellCode Znak, int gridSize) {
    const CellCode Opponent = OpponentOf(Znak);
    const WindowBounds bounds = BoundsOf(i, j, gridSize);

    int score = HasOccupiedNeighbour(board, i, j, gridSize) ? 1 : 0;
    const PatternCounts a = CountPatterns(board, i, j, Znak, bounds, gridSize);
    score += kAttackFour * a.fours + kAttackThree * a.threes + kAttackTwo * a.twos;
    const PatternCounts d = CountPatterns(board, i, j, Opponent, bounds, gridSize);
    score += kDefenceFour * d.fours + kDefenceThree * d.threes + kDefenceTwo * d.twos;
    board.at(i, j) = EmptyCell;

    // Tested from the weakest up, so the strongest combination that holds has the last word.
    if (d.threes >= 2) score = OverrideScore::OpponentDoubleThree;
    if (a.threes >= 2) score = OverrideScore::DoubleThree;
    if (d.fours >= 1 && d.threes >= 1) score = OverrideScore::OpponentFourAndThree;
    if (d.fours >= 2) score = OverrideScore::OpponentDoubleFour;
    if (a.fours >= 1 && a.threes >= 1) score = OverrideScore::FourAndThree;
    if (a.fours >= 2) score = OverrideScore::DoubleFour;
    return static_cast<std::uint16_t>(score);
}

}  // namespace

WindowBounds BoundsOf(int i, int j, int gridSize) {
    return {i - 4 > 0 ? i - 4 : 1, j - 4 > 0 ? j - 4 : 1, i < gridSize - 4 ? i : gridSize - 4,
            j < gridSize - 4 ? j : gridSize - 4};
}

std::uint16_t CountFours(CellGrid& Board, int i, int j, int x0, int y0, int x1, int y1,
                         int gridSize) {
    const CellCode f = Board.at(i, j);
    std::uint16_t count = 0;
    for (int s = x0; s <= x1; ++s)
        count += MarkFourPoint(Board, {s, j, 1, 0}, f);
    for (int s = y0; s <= y1; ++s)
        count += MarkFourPoint(Board, {i, s, 0, 1}, f);
    for (int s = x0; s <= x1; ++s) {
        const int t = s - i + j;
        if (t >= 1 && t + 4 <= gridSize) count += MarkFourPoint(Board, {s, t, 1, 1}, f);
    }
    for (int s = x0; s <= x1; ++s) {
        const int t = i + j - s;
        if (t - 4 >= 1 && t <= gridSize) count += MarkFourPoint(Board, {s, t, 1, -1}, f);
    }
    return count;
}

std::uint16_t CountOpenThrees(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize) {
    return CountOpenWindows(Board, i, j, x0, y0, gridSize, 3);
}

std::uint16_t CountOpenTwos(const CellGrid& Board, int i, int j, int x0, int y0, int gridSize) {
    return CountOpenWindows(Board, i, j, x0, y0, gridSize, 2);
}

void ScoreCandidates(const CellGrid& BoardCells, const CellGrid& Candidates, std::uint8_t Znak,
                     int gridSize, ScoreGrid& Scores) {
    CellGrid board = BoardCells;
    for (int i = 1; i <= gridSize; ++i)
        for (int j = 1; j <= gridSize; ++j)
            Scores.at(i, j) = board.at(i, j) == EmptyCell && Candidates.at(i, j) == 1
                                  ? ScorePoint(board, i, j, Znak, gridSize)
                                  : 0;
}

std::int16_t EvaluatePoints(const CellGrid& BoardCells, const CellGrid& Candidates,
                            std::uint8_t Znak, int gridSize, RandomSource& random) {
    ScoreGrid Scores;
    ScoreCandidates(BoardCells, Candidates, Znak, gridSize, Scores);

    std::uint16_t best = 0;
    for (int i = 1; i <= gridSize; ++i)
        for (int j = 1; j <= gridSize; ++j)
            best = std::max(best, Scores.at(i, j));

    // Every point of the best score draws its random addition, in X-major order.
    for (int i = 1; i <= gridSize; ++i)
        for (int j = 1; j <= gridSize; ++j)
            if (Scores.at(i, j) == best)
                Scores.at(i, j) = static_cast<std::uint16_t>(Scores.at(i, j) + random.Random(100));

    // ">=" leaves the choice on the last of equal final scores in X-major order.
    std::int16_t result = 0;
    best = 0;
    for (int i = 1; i <= gridSize; ++i) {
        for (int j = 1; j <= gridSize; ++j) {
            if (Scores.at(i, j) >= best) {
                result = static_cast<std::int16_t>(MakeMoveCode(i, j));
                best = Scores.at(i, j);
            }
        }
    }
    return result;
}
