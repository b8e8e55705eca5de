// Plain forms of the rules: every line through a point read as eleven characters, the point in
// the middle, and the rules' definitions tried window by window.
#include "game/ReferenceRules.h"

#include <set>
#include <string>

#include "game/Directions.h"

namespace quintrix {

namespace {

char CharAt(const CellGrid& cells, int gridSize, int x, int y) {
    if (x < 1 || y < 1 || x > gridSize || y > gridSize) return '#';
    switch (cells.at(x, y)) {
        case FirstMoverCell:
            return 'x';
        case SecondMoverCell:
            return 'o';
        default:
            return '.';
    }
}

// The cells from five before (x, y) to five after it along (dx, dy); (x, y) is character 5.
constexpr int Centre = 5;
std::string LineText(const CellGrid& cells, int gridSize, int x, int y, int dx, int dy) {
    std::string text;
    for (int k = -Centre; k <= Centre; ++k)
        text += CharAt(cells, gridSize, x + k * dx, y + k * dy);
    return text;
}

// The length of the unbroken run of 'x' holding the centre of `text`, which is 'x'.
int CentreRun(const std::string& text) {
    int from = Centre, to = Centre;
    while (from > 0 && text[from - 1] == 'x')
        --from;
    while (to < 10 && text[to + 1] == 'x')
        ++to;
    return to - from + 1;
}

// Fours: windows of five holding the centre, four 'x' and one '.', whose filling gives exactly
// five (no 'x' right outside the window). Windows sharing their four stones are one four.
int Fours(const std::string& text) {
    std::set<unsigned> stoneSets;
    for (int start = 1; start <= Centre; ++start) {
        int stones = 0, empty = 0;
        unsigned set = 0;
        for (int i = start; i < start + 5; ++i) {
            if (text[i] == 'x') {
                ++stones;
                set |= 1u << i;
            } else if (text[i] == '.') {
                ++empty;
            }
        }
        if (stones == 4 && empty == 1 && text[start - 1] != 'x' && text[start + 5] != 'x')
            stoneSets.insert(set);
    }
    return static_cast<int>(stoneSets.size());
}

// A straight four holding the centre: four unbroken 'x' with '.' at both ends, each end's filling
// giving exactly five.
bool StraightFour(const std::string& text) {
    for (int a = 2; a <= Centre; ++a) {
        bool four = true;
        for (int i = a; i < a + 4; ++i)
            four = four && text[i] == 'x';
        if (four && text[a - 1] == '.' && text[a + 4] == '.' && text[a - 2] != 'x' &&
            text[a + 5] != 'x')
            return true;
    }
    return false;
}

bool FiveAnywhere(const CellGrid& cells, int gridSize, int x, int y) {
    for (const auto& [dx, dy] : Directions)
        if (CentreRun(LineText(cells, gridSize, x, y, dx, dy)) == 5) return true;
    return false;
}

}  // namespace

std::optional<RuleLine> ReferenceWinningLine(const CellGrid& cells, int gridSize, Rule rule, int x,
                                             int y) {
    const int own = cells.at(x, y);
    if (own == EmptyCell) return std::nullopt;
    const int other = own == FirstMoverCell ? SecondMoverCell : FirstMoverCell;
    auto cell = [&](int cx, int cy) {
        return cx < 1 || cy < 1 || cx > gridSize || cy > gridSize ? -1 : int{cells.at(cx, cy)};
    };
    for (int sx = 1; sx <= gridSize; ++sx) {
        for (int sy = 1; sy <= gridSize; ++sy) {
            if (cell(sx, sy) != own) continue;
            for (const auto& [dx, dy] : Directions) {
                if (cell(sx - dx, sy - dy) == own) continue;  // not the start of its run
                int length = 0;
                bool holdsPoint = false;
                while (cell(sx + length * dx, sy + length * dy) == own) {
                    holdsPoint = holdsPoint || (sx + length * dx == x && sy + length * dy == y);
                    ++length;
                }
                if (!holdsPoint || length < 5) continue;
                bool wins = false;
                switch (rule) {
                    case Rule::Freestyle:
                        wins = true;
                        break;
                    case Rule::Standard:
                        wins = length == 5;
                        break;
                    case Rule::Caro:
                        wins = length == 5 && !(cell(sx - dx, sy - dy) == other &&
                                                cell(sx + 5 * dx, sy + 5 * dy) == other);
                        break;
                    case Rule::Renju:
                        wins = own == SecondMoverCell || length == 5;
                        break;
                }
                if (wins) return RuleLine{sx, sy, dx, dy};
            }
        }
    }
    return std::nullopt;
}

Foul ReferenceRenjuFoul(CellGrid cells, int gridSize, int x, int y) {
    cells.at(x, y) = FirstMoverCell;
    std::string lines[4];
    for (int d = 0; d < 4; ++d)
        lines[d] = LineText(cells, gridSize, x, y, Directions[d][0], Directions[d][1]);

    // A five wins: it is looked for first, in every direction, before any foul.
    for (const std::string& text : lines)
        if (CentreRun(text) == 5) return Foul::None;
    for (const std::string& text : lines)
        if (CentreRun(text) > 5) return Foul::Overline;

    int fours = 0;
    for (const std::string& text : lines)
        fours += Fours(text);
    if (fours >= 2) return Foul::DoubleFour;

    int threes = 0;
    for (int d = 0; d < 4; ++d) {
        if (Fours(lines[d]) > 0) continue;
        bool three = false;
        for (int k = 1; k <= 9 && !three; ++k) {
            if (k == Centre || lines[d][k] != '.') continue;
            std::string tried = lines[d];
            tried[k] = 'x';
            if (!StraightFour(tried)) continue;
            const int px = x + (k - Centre) * Directions[d][0];
            const int py = y + (k - Centre) * Directions[d][1];
            CellGrid withPoint = cells;
            withPoint.at(px, py) = FirstMoverCell;
            if (FiveAnywhere(withPoint, gridSize, px, py)) continue;
            three = ReferenceRenjuFoul(cells, gridSize, px, py) == Foul::None;
        }
        threes += three;
    }
    return threes >= 2 ? Foul::DoubleThree : Foul::None;
}

bool ReferenceAnyoneCanStillWin(const CellGrid& cells, int gridSize, Rule rule) {
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            for (const auto& [dx, dy] : Directions) {
                const int ex = x + 4 * dx, ey = y + 4 * dy;
                if (ex < 1 || ey < 1 || ex > gridSize || ey > gridSize) continue;
                for (const CellCode side : {FirstMoverCell, SecondMoverCell}) {
                    CellGrid filled = cells;
                    for (int p = 0; p < 5; ++p) {
                        CellCode& cell = filled.at(x + p * dx, y + p * dy);
                        if (cell == EmptyCell) cell = side;
                    }
                    for (int p = 0; p < 5; ++p) {
                        const int px = x + p * dx, py = y + p * dy;
                        if (filled.at(px, py) == side &&
                            ReferenceWinningLine(filled, gridSize, rule, px, py))
                            return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace quintrix
