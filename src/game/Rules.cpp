// The rules a game can be played under: the winning line a stone makes under each, and renju's
// forbidden moves for black.
#include "game/Rules.h"

#include "game/Directions.h"
#include "game/PointName.h"

namespace quintrix {

namespace {

constexpr int OffBoard = -1;
constexpr CellCode Black = FirstMoverCell;

// The bits of the engine protocol's `INFO rule`.
constexpr int ExactlyFiveBit = 1;
constexpr int ContinuousBit = 2;
constexpr int RenjuBit = 4;
constexpr int CaroBit = 8;

int Read(const CellGrid& cells, int gridSize, int x, int y) {
    if (x < 1 || y < 1 || x > gridSize || y > gridSize) return OffBoard;
    return cells.at(x, y);
}

// How many stones of `own` lie next to (x, y) behind it and ahead of it along (dx, dy), unbroken.
struct Run {
    int Back = 0;
    int Ahead = 0;
    int Length() const { return Back + 1 + Ahead; }
};

Run RunThrough(const CellGrid& cells, int gridSize, int x, int y, int dx, int dy, int own) {
    Run run;
    while (Read(cells, gridSize, x - (run.Back + 1) * dx, y - (run.Back + 1) * dy) == own)
        ++run.Back;
    while (Read(cells, gridSize, x + (run.Ahead + 1) * dx, y + (run.Ahead + 1) * dy) == own)
        ++run.Ahead;
    return run;
}

bool NeedsExactlyFive(Rule rule, int own) {
    switch (rule) {
        case Rule::Freestyle:
            return false;
        case Rule::Standard:
        case Rule::Caro:
            return true;
        case Rule::Renju:
            return own == Black;
    }
    return false;
}

// Whether the unbroken run of `length` stones that starts at (sx, sy) and goes on along (dx, dy)
// wins under `rule`.
bool RunWins(const CellGrid& cells, int gridSize, Rule rule, int sx, int sy, int dx, int dy,
             int length) {
    const int own = cells.at(sx, sy);
    if (length < 5 || (NeedsExactlyFive(rule, own) && length != 5)) return false;
    const int other = OpponentOf(static_cast<CellCode>(own));
    return !(rule == Rule::Caro && Read(cells, gridSize, sx - dx, sy - dy) == other &&
             Read(cells, gridSize, sx + 5 * dx, sy + 5 * dy) == other);
}

// Renju's judgement of black stones. It works on its own copy of the cells, placing and lifting
// the stones it tries, so that the recursion of "is that point forbidden too" costs no copies.
class RenjuJudge {
public:
    RenjuJudge(const CellGrid& cells, int gridSize) : cells_(cells), gridSize_(gridSize) {}

    // The foul of a black stone at (x, y), which is empty or black; the cells are restored.
    Foul FoulAt(int x, int y) {
        CellCode& cell = cells_.at(x, y);
        const CellCode before = cell;
        cell = Black;
        const Foul foul = JudgePlaced(x, y);
        cell = before;
        return foul;
    }

private:
    // Furthest a point that matters to (x, y)'s line can lie: a five through it spans four more.
    static constexpr int Reach = 4;

    int Read(int x, int y) const { return quintrix::Read(cells_, gridSize_, x, y); }

    int RunLength(int x, int y, int dx, int dy) const {
        return RunThrough(cells_, gridSize_, x, y, dx, dy, Black).Length();
    }

    Foul JudgePlaced(int x, int y) {
        bool overline = false;
        for (const auto& [dx, dy] : Directions) {
            const int length = RunLength(x, y, dx, dy);
            if (length == 5) return Foul::None;
            if (length > 5) overline = true;
        }
        if (overline) return Foul::Overline;

        int fours[4] = {};
        int totalFours = 0;
        for (int d = 0; d < 4; ++d) {
            fours[d] = FoursAlong(x, y, Directions[d][0], Directions[d][1]);
            totalFours += fours[d];
        }
        if (totalFours >= 2) return Foul::DoubleFour;

        int threes = 0;
        for (int d = 0; d < 4; ++d) {
            if (fours[d] != 0) continue;
            if (ThreeAlong(x, y, Directions[d][0], Directions[d][1]) && ++threes == 2)
                return Foul::DoubleThree;
        }
        return Foul::None;
    }

    // The offsets k along (dx, dy) of the empty points where one more black stone makes exactly
    // five through (x, y), in rising order; returns how many.
    int FiveCompletions(int x, int y, int dx, int dy, int (&offsets)[2 * Reach]) {
        int count = 0;
        for (int k = -Reach; k <= Reach; ++k) {
            if (k == 0 || Read(x + k * dx, y + k * dy) != EmptyCell) continue;
            CellCode& cell = cells_.at(x + k * dx, y + k * dy);
            cell = Black;
            if (RunLength(x, y, dx, dy) == 5) offsets[count++] = k;
            cell = EmptyCell;
        }
        return count;
    }

    // Two completions five apart are the two ends of one straight four; any other completion is
    // a four of its own.
    int FoursAlong(int x, int y, int dx, int dy) {
        int offsets[2 * Reach];
        const int count = FiveCompletions(x, y, dx, dy, offsets);
        int fours = count;
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                if (offsets[j] - offsets[i] == 5) --fours;
        return fours;
    }

    bool StraightFourAlong(int x, int y, int dx, int dy) {
        int offsets[2 * Reach];
        const int count = FiveCompletions(x, y, dx, dy, offsets);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                if (offsets[j] - offsets[i] == 5) return true;
        return false;
    }

    // Whether the black stone at (x, y) makes exactly five in some direction.
    bool MakesFive(int x, int y) const {
        for (const auto& [dx, dy] : Directions)
            if (RunLength(x, y, dx, dy) == 5) return true;
        return false;
    }

    // Called only for a direction without a four, so no point of it makes a five along it; a
    // point that makes a five along another line wins there instead, which the rules' "without
    // at the same time a five" leaves out of the three.
    bool ThreeAlong(int x, int y, int dx, int dy) {
        for (int k = -Reach; k <= Reach; ++k) {
            const int px = x + k * dx, py = y + k * dy;
            if (k == 0 || Read(px, py) != EmptyCell) continue;
            CellCode& cell = cells_.at(px, py);
            cell = Black;
            const bool straight = StraightFourAlong(x, y, dx, dy) && !MakesFive(px, py);
            cell = EmptyCell;
            if (straight && FoulAt(px, py) == Foul::None) return true;
        }
        return false;
    }

    CellGrid cells_;
    int gridSize_;
};

}  // namespace

std::optional<RuleLine> WinningLineAt(const CellGrid& cells, int gridSize, Rule rule, int x,
                                      int y) {
    const int own = Read(cells, gridSize, x, y);
    if (own != FirstMoverCell && own != SecondMoverCell) return std::nullopt;

    std::optional<RuleLine> first;
    for (const auto& [dx, dy] : Directions) {
        const Run run = RunThrough(cells, gridSize, x, y, dx, dy, own);
        const int sx = x - run.Back * dx, sy = y - run.Back * dy;
        if (!RunWins(cells, gridSize, rule, sx, sy, dx, dy, run.Length())) continue;
        // A tie on the first point keeps the earlier direction.
        if (!first || sx < first->X || (sx == first->X && sy < first->Y))
            first = RuleLine{sx, sy, dx, dy};
    }
    return first;
}

Foul RenjuFoul(const CellGrid& cells, int gridSize, int x, int y) {
    return RenjuJudge(cells, gridSize).FoulAt(x, y);
}

bool AnyoneCanStillWin(const CellGrid& cells, int gridSize, Rule rule) {
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            for (const auto& [dx, dy] : Directions) {
                if (Read(cells, gridSize, x + 4 * dx, y + 4 * dy) == OffBoard) continue;
                int seen =
                    0;  // the OR of the codes on the line: 1 or 2 when only one side is there
                for (int p = 0; p < 5; ++p)
                    seen |= cells.at(x + p * dx, y + p * dy);
                const int before = Read(cells, gridSize, x - dx, y - dy);
                const int after = Read(cells, gridSize, x + 5 * dx, y + 5 * dy);
                for (const CellCode side : {FirstMoverCell, SecondMoverCell}) {
                    if ((seen & ~side) != 0) continue;
                    if (NeedsExactlyFive(rule, side) && (before == side || after == side)) continue;
                    const int other = OpponentOf(side);
                    if (rule == Rule::Caro && before == other && after == other) continue;
                    return true;
                }
            }
        }
    }
    return false;
}

bool GameOverUnderRule(const CellGrid& cells, int gridSize, std::uint16_t moveNumber, Rule rule,
                       WinResult& result, bool& noOneCanWin) {
    if (rule == Rule::Freestyle)
        return GameOverOnBoard(cells, gridSize, moveNumber, result, noOneCanWin);
    result.WinX = -1;
    result.WinY = -1;
    if (moveNumber - 1 == gridSize * gridSize) return true;

    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            const int own = cells.at(x, y);
            if (own != FirstMoverCell && own != SecondMoverCell) continue;
            for (const auto& [dx, dy] : Directions) {
                // Each run is judged once, from its first stone, where its line would start.
                if (Read(cells, gridSize, x - dx, y - dy) == own) continue;
                const int length = RunThrough(cells, gridSize, x, y, dx, dy, own).Length();
                if (RunWins(cells, gridSize, rule, x, y, dx, dy, length)) {
                    result =
                        WinResult{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                  static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
                    return true;
                }
            }
        }
    }
    result.WinX = static_cast<std::int16_t>(gridSize);
    result.WinY = static_cast<std::int16_t>(gridSize);
    if (!AnyoneCanStillWin(cells, gridSize, rule)) {
        noOneCanWin = true;
        return true;
    }
    return false;
}

std::string FoulText(Foul foul) {
    switch (foul) {
        case Foul::None:
            return "";
        case Foul::DoubleThree:
            return "Double three";
        case Foul::DoubleFour:
            return "Double four";
        case Foul::Overline:
            return "Overline";
    }
    return "";
}

std::string ForbiddenMoveMessage(Foul foul, int x, int y, int gridSize) {
    return FoulText(foul) + " at " + PointName(x, y, gridSize) +
           " is forbidden for black under renju";
}

int ProtocolRuleBits(Rule rule) {
    switch (rule) {
        case Rule::Freestyle:
            return 0;
        case Rule::Standard:
            return ExactlyFiveBit;
        case Rule::Caro:
            return CaroBit;
        case Rule::Renju:
            return RenjuBit;
    }
    return 0;
}

std::optional<Rule> RuleFromProtocolBits(int bits) {
    if (bits < 0 || (bits & ~(ExactlyFiveBit | ContinuousBit | RenjuBit | CaroBit)) != 0)
        return std::nullopt;
    const bool renju = (bits & RenjuBit) != 0, caro = (bits & CaroBit) != 0;
    if (renju && caro) return std::nullopt;
    if (renju) return Rule::Renju;
    if (caro) return Rule::Caro;
    return (bits & ExactlyFiveBit) != 0 ? Rule::Standard : Rule::Freestyle;
}

}  // namespace quintrix
