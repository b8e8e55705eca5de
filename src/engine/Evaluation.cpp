// Position evaluation: the pattern counts of one stone and the scoring of the candidate points.
#include "engine/Evaluation.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/LinePatterns.h"

namespace quintrix {

namespace {

// Ordinary score weights: a four point, an open-three direction, an open-two direction.
constexpr int AttackFour = 3, AttackThree = 13, AttackTwo = 5;
constexpr int DefenceFour = 7, DefenceThree = 15, DefenceTwo = 5;

// The board of one evaluation with four rings of off-board cells around the square in use, so
// that the nine cells of any line through a point of the square can be read without a test.
class PaddedBoard {
public:
    static constexpr int Pad = 4;
    static constexpr int Stride = MaxGridSize + 2 * Pad;
    static constexpr CellCode OffBoard = 0xFF;

    PaddedBoard(const CellGrid& cells, int gridSize) {
        cells_.fill(OffBoard);
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y)
                cells_[Index(x, y)] = cells.at(x, y);
    }
    static int Index(int x, int y) { return (x - 1 + Pad) * Stride + (y - 1 + Pad); }
    // The step between neighbouring cells along each of the four directions.
    static constexpr int DirectionStride[4] = {Stride, 1, Stride + 1, Stride - 1};
    CellCode operator[](int index) const { return cells_[index]; }

private:
    std::array<CellCode, Stride * Stride> cells_;
};

// The line of direction `dir` through the point at `index` in LineTable's form: eight cells with
// the point left out. Off-board cells are neither a stone nor empty.
struct LineCells {
    unsigned Stones[3] = {0, 0, 0};  // indexed by cell code 1 and 2
    unsigned Empty = 0;
};

LineCells ReadLine(const PaddedBoard& board, int index, int dir) {
    LineCells line;
    const int stride = PaddedBoard::DirectionStride[dir];
    for (int bit = 0; bit < 8; ++bit) {
        const int offset = bit < 4 ? bit - 4 : bit - 3;
        const CellCode c = board[index + offset * stride];
        if (c == EmptyCell) line.Empty |= 1u << bit;
        if (c == FirstMoverCell || c == SecondMoverCell) line.Stones[c] |= 1u << bit;
    }
    return line;
}

// The counts of one pass: a stone of one colour at the point being scored.
struct PatternCounts {
    int Fours = 0, Threes = 0, Twos = 0;

    void Add(const LinePatterns& line) {
        Fours += line.Fours;
        Threes += line.OpenThree;
        Twos += line.OpenTwo;
    }
};

bool HasOccupiedNeighbour(const PaddedBoard& board, int index) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const CellCode c = board[index + dx * PaddedBoard::Stride + dy];
            if ((dx != 0 || dy != 0) && c != EmptyCell && c != PaddedBoard::OffBoard) return true;
        }
    }
    return false;
}

// The score of the empty point (i, j) for `znak`: the attack pass with znak's stone there and the
// defence pass with the opponent's, replaced by the fixed score of the last decisive combination
// that holds. The marks of one pass never reach the other, and the four lines meet only at the
// point itself, so each line can be counted for both passes on its own.
std::uint16_t ScorePoint(const PaddedBoard& board, int i, int j, CellCode znak) {
    const CellCode Opponent = OpponentOf(znak);
    const int index = PaddedBoard::Index(i, j);

    const LineTable& lines = LineTable::Get();
    PatternCounts a, d;
    for (int dir = 0; dir < 4; ++dir) {
        const LineCells line = ReadLine(board, index, dir);
        a.Add(lines(line.Stones[znak], line.Empty));
        d.Add(lines(line.Stones[Opponent], line.Empty));
    }
    int score = HasOccupiedNeighbour(board, index) ? 1 : 0;
    score += AttackFour * a.Fours + AttackThree * a.Threes + AttackTwo * a.Twos;
    score += DefenceFour * d.Fours + DefenceThree * d.Threes + DefenceTwo * d.Twos;

    // Tested from the weakest up, so the strongest combination that holds has the last word.
    if (d.Threes >= 2) score = OverrideScore::OpponentDoubleThree;
    if (a.Threes >= 2) score = OverrideScore::DoubleThree;
    if (d.Fours >= 1 && d.Threes >= 1) score = OverrideScore::OpponentFourAndThree;
    if (d.Fours >= 2) score = OverrideScore::OpponentDoubleFour;
    if (a.Fours >= 1 && a.Threes >= 1) score = OverrideScore::FourAndThree;
    if (a.Fours >= 2) score = OverrideScore::DoubleFour;
    return static_cast<std::uint16_t>(score);
}

}  // namespace

void ScoreCandidates(const CellGrid& BoardCells, const CellGrid& Candidates, std::uint8_t znak,
                     int gridSize, ScoreGrid& Scores) {
    const PaddedBoard board(BoardCells, gridSize);
    for (int i = 1; i <= gridSize; ++i)
        for (int j = 1; j <= gridSize; ++j)
            Scores.at(i, j) = BoardCells.at(i, j) == EmptyCell && Candidates.at(i, j) == 1
                                  ? ScorePoint(board, i, j, znak)
                                  : 0;
}

std::int16_t EvaluatePoints(const CellGrid& BoardCells, const CellGrid& Candidates,
                            std::uint8_t znak, int gridSize, RandomSource& random) {
    ScoreGrid Scores;
    ScoreCandidates(BoardCells, Candidates, znak, gridSize, Scores);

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

}  // namespace quintrix
