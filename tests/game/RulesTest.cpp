// Tests of the rules a game can be played under: which lines win under each rule, renju's
// forbidden moves for black, and both checked against plain forms of the rules on many boards.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Directions.h"
#include "game/PositionText.h"
#include "game/Random.h"
#include "game/ReferenceRules.h"
#include "game/ReferenceWinRule.h"
#include "game/Rules.h"
#include "game/WinRule.h"

namespace quintrix {

namespace {

constexpr Rule AllRules[] = {Rule::Freestyle, Rule::Standard, Rule::Caro, Rule::Renju};

const char* RuleName(Rule rule) {
    switch (rule) {
        case Rule::Freestyle:
            return "Freestyle";
        case Rule::Standard:
            return "Standard";
        case Rule::Caro:
            return "Caro";
        case Rule::Renju:
            return "Renju";
    }
    return "?";
}

const char* FoulLabel(Foul foul) {
    switch (foul) {
        case Foul::None:
            return "None";
        case Foul::DoubleThree:
            return "DoubleThree";
        case Foul::DoubleFour:
            return "DoubleFour";
        case Foul::Overline:
            return "Overline";
    }
    return "?";
}

// A board drawn as rows from the top (Y = 1), each from the left (X = 1): 'x' a black stone
// (first mover), 'o' a white one, '.' empty, and the one point the case is about: 'X' or 'O' a
// stone just played, '*' an empty point black would play.
struct Drawn {
    CellGrid Cells;
    int GridSize = 0;
    int X = 0;
    int Y = 0;
};

Drawn Draw(const std::vector<std::string>& rows) {
    Drawn d;
    d.GridSize = static_cast<int>(rows.size());
    for (int r = 0; r < d.GridSize; ++r) {
        if (static_cast<int>(rows[r].size()) != d.GridSize)
            throw std::invalid_argument("board is not square");
        for (int c = 0; c < d.GridSize; ++c) {
            const char ch = rows[r][c];
            const int x = c + 1, y = r + 1;
            if (ch == 'X' || ch == 'O' || ch == '*') {
                if (d.X != 0) throw std::invalid_argument("two marked points");
                d.X = x;
                d.Y = y;
            }
            if (ch == 'x' || ch == 'X')
                d.Cells.at(x, y) = FirstMoverCell;
            else if (ch == 'o' || ch == 'O')
                d.Cells.at(x, y) = SecondMoverCell;
            else if (ch != '.' && ch != '*')
                throw std::invalid_argument("bad cell character");
        }
    }
    if (d.X == 0) throw std::invalid_argument("no marked point");
    return d;
}

std::string Describe(const std::optional<RuleLine>& line) {
    if (!line) return "no win";
    return "(" + std::to_string(line->X) + ", " + std::to_string(line->Y) + ") step (" +
           std::to_string(line->DX) + ", " + std::to_string(line->DY) + ")";
}

// ---- Winning lines ----------------------------------------------------------------------------

// What one position gives under each rule, in the order of AllRules.
struct WinCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::optional<RuleLine> Expected[4];
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.Name;
}

class RuleWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(RuleWin, EachRuleFindsItsLine) {
    const WinCase& c = GetParam();
    const Drawn d = Draw(c.Rows);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(RuleName(AllRules[r]));
        const std::optional<RuleLine> line =
            WinningLineAt(d.Cells, d.GridSize, AllRules[r], d.X, d.Y);
        EXPECT_EQ(Describe(line), Describe(c.Expected[r]));
        // The plain form, written from the rules' words, agrees on every case.
        EXPECT_EQ(Describe(ReferenceWinningLine(d.Cells, d.GridSize, AllRules[r], d.X, d.Y)),
                  Describe(c.Expected[r]));
    }
}

constexpr std::nullopt_t No = std::nullopt;
constexpr RuleLine Row5From(int x) {
    return RuleLine{x, 5, 1, 0};
}

const WinCase WinCases[] = {
    {"ExactFiveWinsUnderEveryRule",
     {".........", ".........", ".........", ".........", "..xxXxx..", ".........", ".........",
      ".........", "........."},
     {Row5From(3), Row5From(3), Row5From(3), Row5From(3)}},
    {"BlackSixWinsOnlyFreestyle",
     {".........", ".........", ".........", ".........", ".xxxXxx..", ".........", ".........",
      ".........", "........."},
     {Row5From(2), No, No, No}},
    // Renju bars only black's overline.
    {"WhiteSixWinsFreestyleAndRenju",
     {".........", ".........", ".........", ".........", ".oooOoo..", ".........", ".........",
      ".........", "........."},
     {Row5From(2), No, No, Row5From(2)}},
    {"FiveClosedAtBothEndsLosesOnlyCaro",
     {".........", ".........", ".........", ".........", ".oxxXxxo.", ".........", ".........",
      ".........", "........."},
     {Row5From(3), Row5From(3), No, Row5From(3)}},
    {"FiveClosedAtOneEndWinsEverywhere",
     {".........", ".........", ".........", ".........", ".oxxXxx..", ".........", ".........",
      ".........", "........."},
     {Row5From(3), Row5From(3), Row5From(3), Row5From(3)}},
    // The board's edge is no opponent stone: caro counts only stones as closing an end.
    {"FiveAgainstTheEdgeAndAStoneWinsCaro",
     {".........", ".........", ".........", ".........", "xxXxxo...", ".........", ".........",
      ".........", "........."},
     {Row5From(1), Row5From(1), Row5From(1), Row5From(1)}},
    // An own stone beyond an empty point does not lengthen the five.
    {"FiveWithOwnStoneBeyondAGapIsExact",
     {".........", ".........", ".........", ".........", "xxXxx.x..", ".........", ".........",
      ".........", "........."},
     {Row5From(1), Row5From(1), Row5From(1), Row5From(1)}},
    {"FourGapOneWinsNowhere",
     {".........", ".........", ".........", ".........", ".xx.Xxx..", ".........", ".........",
      ".........", "........."},
     {No, No, No, No}},
    {"SecondMoverFiveClosedByFirstMover",
     {".........", ".........", ".........", ".........", "xooOoox..", ".........", ".........",
      ".........", "........."},
     {Row5From(2), Row5From(2), No, Row5From(2)}},
    {"RisingDiagonalOnTheSmallestBoard",
     {"....x", "...x.", "..X..", ".x...", "x...."},
     {RuleLine{1, 5, 1, -1}, RuleLine{1, 5, 1, -1}, RuleLine{1, 5, 1, -1}, RuleLine{1, 5, 1, -1}}},
    // A six across and an exact five down through the same stone: the rules that refuse the six
    // still find the five; freestyle reports the six's first five, met first by the scan.
    {"SixAcrossFiveDownKeepsTheFive",
     {".........", ".........", "....x....", "....x....", "xxxxXx...", "....x....", "....x....",
      ".........", "........."},
     {Row5From(1), RuleLine{5, 3, 0, 1}, RuleLine{5, 3, 0, 1}, RuleLine{5, 3, 0, 1}}},
    // Two fives through one stone: the lower X of the first point comes first.
    {"TwoFivesReportTheFirstByScan",
     {"....x....", "....x....", "....x....", "....x....", "xxxxX....", ".........", ".........",
      ".........", "........."},
     {Row5From(1), Row5From(1), Row5From(1), Row5From(1)}},
    // The same first point in two directions: the order of the directions decides.
    {"CrossingFivesAtOneFirstPointReportDirectionOrder",
     {".........", ".........", ".........", ".........", "....Xxxxx", "....x....", "....x....",
      "....x....", "....x...."},
     {Row5From(5), Row5From(5), Row5From(5), Row5From(5)}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RuleWin, ::testing::ValuesIn(WinCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RuleWinAtEdge, ColumnDoesNotRunIntoTheNextColumn) {
    // The column below (X, 21) is the top of column X + 1 in the array.
    const CellGrid cells = PlaceStones("g18 g19 g20 g21 h1 h2 h3 h4", "a1 a3 a5 a7");
    for (Rule rule : AllRules) {
        SCOPED_TRACE(RuleName(rule));
        EXPECT_FALSE(WinningLineAt(cells, 21, rule, 7, 21));
        EXPECT_FALSE(WinningLineAt(cells, 21, rule, 8, 1));
    }
}

TEST(RuleWinAtEdge, StaleCellsOutsideASmallerBoardAreNotRead) {
    // Left over from a larger board: X = 6 lies outside a 5 x 5 board.
    CellGrid cells = PlaceStones("b3 c3 d3 e3 a3", "a1");
    cells.at(6, 3) = FirstMoverCell;
    for (Rule rule : AllRules) {
        SCOPED_TRACE(RuleName(rule));
        EXPECT_EQ(Describe(WinningLineAt(cells, 5, rule, 1, 3)), Describe(RuleLine{1, 3, 1, 0}));
    }
}

TEST(RuleWinAtEdge, EmptyPointWinsNothing) {
    const CellGrid cells = PlaceStones("a1 b1 d1 e1", "a2");
    for (Rule rule : AllRules)
        EXPECT_FALSE(WinningLineAt(cells, 9, rule, 3, 1)) << RuleName(rule);
}

// ---- Renju's forbidden moves ------------------------------------------------------------------

struct FoulCase {
    const char* Name;
    std::vector<std::string> Rows;
    Foul Expected;
};

void PrintTo(const FoulCase& c, std::ostream* os) {
    *os << c.Name;
}

class RenjuFoulCase : public ::testing::TestWithParam<FoulCase> {};

TEST_P(RenjuFoulCase, JudgesTheBlackMove) {
    const FoulCase& c = GetParam();
    Drawn d = Draw(c.Rows);
    EXPECT_STREQ(FoulLabel(RenjuFoul(d.Cells, d.GridSize, d.X, d.Y)), FoulLabel(c.Expected));
    EXPECT_STREQ(FoulLabel(ReferenceRenjuFoul(d.Cells, d.GridSize, d.X, d.Y)),
                 FoulLabel(c.Expected));
    // The stone already on its point is judged the same.
    d.Cells.at(d.X, d.Y) = FirstMoverCell;
    EXPECT_STREQ(FoulLabel(RenjuFoul(d.Cells, d.GridSize, d.X, d.Y)), FoulLabel(c.Expected));
}

const FoulCase FoulCases[] = {
    {"OneOpenThreeIsAllowed",
     {"...........", "...........", "...........", "...........", "...........", "...xx*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    {"DoubleThreeAcrossAndDown",
     {"...........", "...........", "...........", ".....x.....", ".....x.....", "....x*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
    {"DoubleThreeWithASplitThree",
     {"...........", "...........", "...........", "...x.......", "....x......", "...x.*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
    {"FourThreeIsAllowed",
     {"...........", "...........", "...........", ".....x.....", ".....x.....", "..xxx*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    {"DoubleFourAcrossAndDown",
     {"...........", ".....o.....", ".....x.....", ".....x.....", ".....x.....", ".oxxx*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleFour},
    {"DoubleFourInOneLineSplitOnes",
     {"...........", "...........", "...........", "...........", "...........", "..x.x*x.x..",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleFour},
    {"DoubleFourInOneLineSplitPairs",
     {"...........", "...........", "...........", "...........", "...........", "..xx.*x.xx.",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleFour},
    // A straight four is one four, however many ways it has to five.
    {"StraightFourAloneIsAllowed",
     {"...........", "...........", "...........", "...........", "...........", "..xxx*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    {"SixIsAnOverline",
     {"...........", "...........", "...........", "...........", "...........", "..xxx*xx...",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::Overline},
    {"SevenIsAnOverline",
     {"...........", "...........", "...........", "...........", "...........", ".xxxx*xx...",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::Overline},
    // A five wins before any foul is looked at, in another direction or not.
    {"FiveWithAnOverlineDownWins",
     {"...........", ".....x.....", ".....x.....", ".....x.....", ".....x.....", "...xx*xx...",
      ".....x.....", "...........", "...........", "...........", "..........."},
     Foul::None},
    {"FiveWithADoubleFourWins",
     {"...........", "...........", ".......x...", "......x....", ".....x.....", "..xx*xx....",
      "....x......", "....x......", "....x......", "...........", "..........."},
     Foul::None},
    // White on both sides leaves o.xxx.o no way to a straight four: one three only.
    {"ThreeClosedByWhiteIsNoThree",
     {"...........", "...........", "...........", ".....x.....", ".....x.....", "..o.x*x.o..",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    // Each of its straight-four points also makes an overline with the far stones.
    {"ThreeThatOnlyMakesOverlinesIsNoThree",
     {"...........", "...........", "...........", ".....x.....", ".....x.....", "x..xx*..x..",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    // The split three's only straight-four point (E6) is itself a double four (the straight
    // four across and the one down column E), so the split line is no three.
    {"ThreeWhoseFourPointIsForbiddenIsNoThree",
     {"...........", "...........", "....x......", "....xx.....", "....xx.....", "...x.*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    // The same without the top stone of column E: E6 is then a four-three, allowed, so the split
    // line is a three again.
    {"ThreeWhoseFourPointIsAFourThreeCounts",
     {"...........", "...........", "...........", "....xx.....", "....xx.....", "...x.*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
    // The split three's only straight-four point E6 completes column E's five: that stone wins
    // there, and a stone that makes a five at the same time does not make the three.
    {"ThreeWhoseFourPointWinsElsewhereIsNoThree",
     {"...........", "....x......", "....x......", "....xx.....", "....xx.....", "...x.*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    {"DoubleThreeOnTheDiagonals",
     {"...........", "...........", "...........", "...x...x...", "....x.x....", ".....*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
    // Against the edge a three cannot open at that end.
    {"ThreeAgainstTheEdgeIsNoThree",
     {"...........", "...........", "...........", "..x........", "..x........", "xx*........",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::None},
    // A four does not make two threes beside it allowed: only one three may go with a four.
    {"FourThreeThreeIsForbidden",
     {"...........", "...........", "...........", "...x.x.....", "....xx.....", "..xxx*.....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
    // The split three's only straight-four point E6 would make seven down column E.
    {"ThreeWhoseFourPointIsAnOverlineIsNoThree",
     {"...........", "...........", "....x......", "....xx.....", "....xx.....", "...x.*x....",
      "....x......", "....x......", "....x......", "...........", "..........."},
     Foul::None},
    // Two levels down: E6, the split three's only straight-four point, would make there a four
    // and two threes, forbidden; but one of those threes can become a straight four only at F7,
    // which would make two fours, so E6 is a four-three, allowed, and the split line is a three.
    {"FourPointWhoseOwnThreeIsFakeCounts",
     {"...........", "...........", ".......x...", "..x...x....", "...........", "...x.*x....",
      ".....x.....", ".....x.....", "...........", "...........", "..........."},
     Foul::DoubleThree},
    {"TripleThreeIsForbidden",
     {"...........", "...........", "...........", "...x.x.....", "....xx.....", "...x.*x....",
      "...........", "...........", "...........", "...........", "..........."},
     Foul::DoubleThree},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenjuFoulCase, ::testing::ValuesIn(FoulCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Against the plain forms on many boards ---------------------------------------------------

// A board of gridSize with about `percentBlack`% black and `percentWhite`% white stones.
CellGrid RandomBoard(SeededRandom& random, int gridSize, int percentBlack, int percentWhite) {
    CellGrid cells;
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            const int roll = random.Random(100);
            cells.at(x, y) = roll < percentBlack                  ? FirstMoverCell
                             : roll < percentBlack + percentWhite ? SecondMoverCell
                                                                  : EmptyCell;
        }
    }
    return cells;
}

TEST(RulesAgainstPlainForms, RandomBoardsGiveTheSameFoulsAndWins) {
    SeededRandom random(20270104);
    int fouls[4] = {};
    int wins[4] = {};
    int whiteOverlines = 0;
    for (int board = 0; board < 1500; ++board) {
        const int gridSize = 7 + random.Random(7);
        const int black = 25 + random.Random(20);
        const CellGrid cells = RandomBoard(random, gridSize, black, 10 + random.Random(60 - black));
        for (int x = 1; x <= gridSize; ++x) {
            for (int y = 1; y <= gridSize; ++y) {
                if (cells.at(x, y) == EmptyCell) {
                    const Foul foul = RenjuFoul(cells, gridSize, x, y);
                    ++fouls[static_cast<int>(foul)];
                    ASSERT_STREQ(FoulLabel(foul),
                                 FoulLabel(ReferenceRenjuFoul(cells, gridSize, x, y)))
                        << "board " << board << " at (" << x << ", " << y << ")";
                    continue;
                }
                // White's overlines, which renju alone of the exact-five rules lets win.
                whiteOverlines += cells.at(x, y) == SecondMoverCell &&
                                  WinningLineAt(cells, gridSize, Rule::Renju, x, y) &&
                                  !WinningLineAt(cells, gridSize, Rule::Standard, x, y);
                for (int r = 0; r < 4; ++r) {
                    const auto line = WinningLineAt(cells, gridSize, AllRules[r], x, y);
                    wins[r] += line.has_value();
                    ASSERT_EQ(Describe(line),
                              Describe(ReferenceWinningLine(cells, gridSize, AllRules[r], x, y)))
                        << RuleName(AllRules[r]) << " board " << board << " at (" << x << ", " << y
                        << ")";
                }
            }
        }
    }
    // The boards must have shown every kind of foul and wins under every rule, or the comparison
    // proved little.
    for (int f = 0; f < 4; ++f)
        EXPECT_GT(fouls[f], 50) << FoulLabel(static_cast<Foul>(f));
    for (int r = 0; r < 4; ++r)
        EXPECT_GT(wins[r], 50) << RuleName(AllRules[r]);
    EXPECT_GT(whiteOverlines, 20);
    // Freestyle counts every five the others count, and more.
    for (int r = 1; r < 4; ++r)
        EXPECT_LT(wins[r], wins[0]) << RuleName(AllRules[r]);
}

// Under freestyle the line a stone makes is the line the whole-board rule reports after it.
TEST(RulesAgainstPlainForms, FreestyleAgreesWithTheWholeBoardRule) {
    SeededRandom random(4);
    int fivesSeen = 0;
    for (int game = 0; game < 300; ++game) {
        const int gridSize = 5 + random.Random(17);
        std::vector<MoveCode> free;
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y)
                free.push_back(MakeMoveCode(x, y));
        CellGrid cells;
        for (int k = 1; !free.empty(); ++k) {
            const std::size_t pick =
                static_cast<std::size_t>(random.Random(static_cast<int>(free.size())));
            const MoveCode move = free[pick];
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
            cells.at(MoveX(move), MoveY(move)) = CellOfMove(k);
            WinResult result;
            bool noOneCanWin = false;
            const bool over = GameOverOnBoard(cells, gridSize, static_cast<std::uint16_t>(k + 1),
                                              result, noOneCanWin);
            const auto line =
                WinningLineAt(cells, gridSize, Rule::Freestyle, MoveX(move), MoveY(move));
            if (over && result.WinX == -1) break;  // a full board is judged before any five
            if (over && noOneCanWin) {
                ASSERT_FALSE(line) << "game " << game << " move " << k;
                break;
            }
            if (!over) {
                ASSERT_FALSE(line) << "game " << game << " move " << k;
                continue;
            }
            ++fivesSeen;
            ASSERT_EQ(Describe(line),
                      Describe(RuleLine{result.WinX, result.WinY, result.WinDX, result.WinDY}))
                << "game " << game << " move " << k;
            break;
        }
    }
    EXPECT_GT(fivesSeen, 100);
}

// ---- Whether anyone can still win -----------------------------------------------------------

// An n x n board whose rows below the first hold a pattern in which every line of five that
// touches them holds both colours, so that only lines lying wholly in the first row, given as
// text, can still be completed. Along any direction (x + 2y) mod 5 takes every value over five
// points and four of the five over four, and two values are white, three black.
CellGrid OnlyFirstRowLeft(const std::string& firstRow) {
    const int n = static_cast<int>(firstRow.size());
    CellGrid cells;
    for (int x = 1; x <= n; ++x) {
        const char ch = firstRow[x - 1];
        cells.at(x, 1) = ch == 'x' ? FirstMoverCell : ch == 'o' ? SecondMoverCell : EmptyCell;
        for (int y = 2; y <= n; ++y)
            cells.at(x, y) = (x + 2 * y) % 5 < 2 ? SecondMoverCell : FirstMoverCell;
    }
    return cells;
}

struct StillWinCase {
    const char* Name;
    const char* FirstRow;
    bool Expected[4];  // in the order of AllRules
};

void PrintTo(const StillWinCase& c, std::ostream* os) {
    *os << c.Name;
}

class AnyoneCanStillWinCase : public ::testing::TestWithParam<StillWinCase> {};

TEST_P(AnyoneCanStillWinCase, EachRuleSeesItsOwnLines) {
    const StillWinCase& c = GetParam();
    const CellGrid cells = OnlyFirstRowLeft(c.FirstRow);
    const int n = static_cast<int>(std::string(c.FirstRow).size());
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(RuleName(AllRules[r]));
        EXPECT_EQ(AnyoneCanStillWin(cells, n, AllRules[r]), c.Expected[r]);
        EXPECT_EQ(ReferenceAnyoneCanStillWin(cells, n, AllRules[r]), c.Expected[r]);
    }
}

const StillWinCase StillWinCases[] = {
    {"EmptyRowIsOpenEverywhere", "......", {true, true, true, true}},
    {"BothColoursInEveryLineIsClosedEverywhere", "..x.o.", {false, false, false, false}},
    // Every line of five there touches a black stone beyond its end: only overlines are left.
    {"BlackBeyondBothEndsLeavesOnlyOverlines", "x....x", {true, false, false, false}},
    // The same for white, whose overline still wins under renju.
    {"WhiteBeyondBothEndsStillWinsRenju", "o....o", {true, false, false, true}},
    {"RoomClosedByWhiteAtBothEndsIsClosedOnlyForCaro", "o.xxx.o", {true, true, false, true}},
    {"RoomClosedAtOneEndIsOpenEverywhere", "o.xxx..", {true, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnyoneCanStillWinCase, ::testing::ValuesIn(StillWinCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AnyoneCanStillWin, EmptyBoardOfEverySizeIsOpenUnderEveryRule) {
    for (int gridSize = MinGridSize; gridSize <= MaxGridSize; ++gridSize)
        for (Rule rule : AllRules)
            EXPECT_TRUE(AnyoneCanStillWin(CellGrid{}, gridSize, rule))
                << RuleName(rule) << " on " << gridSize;
}

// Dense random boards, so that both answers come up under every rule: freestyle's answer is the
// whole-board rule's open-line test, and every rule's answer is the long way's.
TEST(AnyoneCanStillWin, RandomBoardsAgreeWithPlainForms) {
    SeededRandom random(1998);
    int open[4] = {}, closed[4] = {};
    for (int board = 0; board < 10000; ++board) {
        const int gridSize = 5 + random.Random(4);
        const int black = 30 + random.Random(15);
        const CellGrid cells = RandomBoard(random, gridSize, black, 75 - black);
        bool lineStillOpen = false;
        for (int x = 1; x <= gridSize; ++x)
            for (int y = 1; y <= gridSize; ++y)
                lineStillOpen = lineStillOpen || LineStillOpen(cells, gridSize, x, y);
        EXPECT_EQ(AnyoneCanStillWin(cells, gridSize, Rule::Freestyle), lineStillOpen)
            << "board " << board;
        for (int r = 0; r < 4; ++r) {
            const bool answer = AnyoneCanStillWin(cells, gridSize, AllRules[r]);
            ++(answer ? open : closed)[r];
            ASSERT_EQ(answer, ReferenceAnyoneCanStillWin(cells, gridSize, AllRules[r]))
                << RuleName(AllRules[r]) << " board " << board;
        }
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_GT(open[r], 100) << RuleName(AllRules[r]);
        EXPECT_GT(closed[r], 100) << RuleName(AllRules[r]);
    }
}

// ---- The whole board under a rule ------------------------------------------------------------

struct BoardOutcome {
    bool Over = false;
    WinResult Win;
    bool NoOneCanWin = false;
};

std::string Describe(const BoardOutcome& o) {
    return std::string(o.Over ? "over" : "goes on") + " at (" + std::to_string(o.Win.WinX) + ", " +
           std::to_string(o.Win.WinY) + ") step (" + std::to_string(o.Win.WinDX) + ", " +
           std::to_string(o.Win.WinDY) + ")" + (o.NoOneCanWin ? " no one can win" : "");
}

int StonesOn(const CellGrid& cells, int gridSize) {
    int n = 0;
    for (int x = 1; x <= gridSize; ++x)
        for (int y = 1; y <= gridSize; ++y)
            n += cells.at(x, y) != EmptyCell;
    return n;
}

// The board judged after its last stone, the result's fields starting from `start`.
BoardOutcome JudgeBoard(const CellGrid& cells, int gridSize, Rule rule, WinResult start = {}) {
    BoardOutcome o;
    o.Win = start;
    o.Over = GameOverUnderRule(cells, gridSize,
                               static_cast<std::uint16_t>(StonesOn(cells, gridSize) + 1), rule,
                               o.Win, o.NoOneCanWin);
    return o;
}

// What the board gives from the plain forms: a full board first, then the first of the lines the
// stones make in scan order, then whether anyone can still win.
BoardOutcome PlainJudgement(const CellGrid& cells, int gridSize, Rule rule, WinResult start) {
    BoardOutcome o;
    o.Win = start;
    o.Win.WinX = o.Win.WinY = -1;
    o.Over = true;
    if (StonesOn(cells, gridSize) == gridSize * gridSize) return o;
    std::optional<RuleLine> first;
    for (int x = 1; x <= gridSize; ++x) {
        for (int y = 1; y <= gridSize; ++y) {
            if (cells.at(x, y) == EmptyCell) continue;
            const auto line = ReferenceWinningLine(cells, gridSize, rule, x, y);
            if (!line) continue;
            const auto key = [](const RuleLine& l) {
                int d = 0;
                while (Directions[d][0] != l.DX || Directions[d][1] != l.DY)
                    ++d;
                return (l.X * 100 + l.Y) * 4 + d;
            };
            if (!first || key(*line) < key(*first)) first = line;
        }
    }
    if (first) {
        o.Win =
            WinResult{static_cast<std::int16_t>(first->X), static_cast<std::int16_t>(first->Y),
                      static_cast<std::int16_t>(first->DX), static_cast<std::int16_t>(first->DY)};
        return o;
    }
    o.Win.WinX = o.Win.WinY = static_cast<std::int16_t>(gridSize);
    o.NoOneCanWin = !ReferenceAnyoneCanStillWin(cells, gridSize, rule);
    o.Over = o.NoOneCanWin;
    return o;
}

struct BoardCase {
    const char* Name;
    int GridSize;
    const char* First;
    const char* Second;
    std::string Expected[4];  // Describe() of the outcome, in the order of AllRules
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.Name;
}

class GameOverUnderRuleCase : public ::testing::TestWithParam<BoardCase> {};

TEST_P(GameOverUnderRuleCase, JudgesTheWholeBoard) {
    const BoardCase& c = GetParam();
    const CellGrid cells = PlaceStones(c.First, c.Second);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(RuleName(AllRules[r]));
        EXPECT_EQ(Describe(JudgeBoard(cells, c.GridSize, AllRules[r])), c.Expected[r]);
    }
}

const BoardCase BoardCases[] = {
    // Black's six comes first in the scan; the rules that refuse it find white's five below.
    {"BlackSixBeforeWhiteFive",
     9,
     "a1 b1 c1 d1 e1 f1",
     "a5 b5 c5 d5 e5",
     {"over at (1, 1) step (1, 0)", "over at (1, 5) step (1, 0)", "over at (1, 5) step (1, 0)",
      "over at (1, 5) step (1, 0)"}},
    {"FiveClosedByWhiteGoesOnOnlyUnderCaro",
     9,
     "b3 c3 d3 e3 f3",
     "a3 g3 a9",
     {"over at (2, 3) step (1, 0)", "over at (2, 3) step (1, 0)", "goes on at (9, 9) step (0, 0)",
      "over at (2, 3) step (1, 0)"}},
    // The last stone fills the board and makes five: a full board all the same, under every rule.
    {"FullBoardComesBeforeAFive",
     5,
     "a1 b1 c1 d1 e1 a3 b3 e3 c4 d4 a5 b5 e5",
     "a2 b2 c2 d2 e2 c3 d3 a4 b4 e4 c5 d5",
     {"over at (-1, -1) step (0, 0)", "over at (-1, -1) step (0, 0)",
      "over at (-1, -1) step (0, 0)", "over at (-1, -1) step (0, 0)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameOverUnderRuleCase, ::testing::ValuesIn(BoardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Only the first row can still be filled, and there only into an overline of black's: a draw
// under the exact-five rules while freestyle plays on.
TEST(GameOverUnderRuleBoards, OnlyOverlinesLeftIsADrawExceptUnderFreestyle) {
    const CellGrid cells = OnlyFirstRowLeft("x....x");
    const BoardOutcome freestyle = JudgeBoard(cells, 6, Rule::Freestyle);
    EXPECT_FALSE(freestyle.Over);
    EXPECT_FALSE(freestyle.NoOneCanWin);
    for (Rule rule : {Rule::Standard, Rule::Caro, Rule::Renju})
        EXPECT_EQ(Describe(JudgeBoard(cells, 6, rule)), "over at (6, 6) step (0, 0) no one can win")
            << RuleName(rule);
}

// Boards with few stones up to many, so that fives, draws and games going on all come up under
// every rule; the fields start from something else than their results to show what is written.
TEST(GameOverUnderRuleBoards, RandomBoardsAgreeWithPlainForms) {
    SeededRandom random(1996);
    int over[4] = {}, drawn[4] = {}, goingOn[4] = {};
    const WinResult start{7, 7, 3, 3};
    for (int board = 0; board < 8000; ++board) {
        const int gridSize = 5 + random.Random(5);
        const int stones = 30 + random.Random(60);
        const int black = (stones + 1) / 2;
        const CellGrid cells = RandomBoard(random, gridSize, black, stones - black);
        for (int r = 0; r < 4; ++r) {
            const BoardOutcome got = JudgeBoard(cells, gridSize, AllRules[r], start);
            if (AllRules[r] == Rule::Freestyle) {
                // Freestyle is the whole-board rule itself, field for field.
                BoardOutcome rule;
                rule.Win = start;
                rule.Over = GameOverOnBoard(
                    cells, gridSize, static_cast<std::uint16_t>(StonesOn(cells, gridSize) + 1),
                    rule.Win, rule.NoOneCanWin);
                ASSERT_EQ(Describe(got), Describe(rule)) << "board " << board;
                continue;
            }
            ASSERT_EQ(Describe(got), Describe(PlainJudgement(cells, gridSize, AllRules[r], start)))
                << RuleName(AllRules[r]) << " board " << board;
            ++(got.NoOneCanWin ? drawn : got.Over ? over : goingOn)[r];
        }
    }
    for (int r = 1; r < 4; ++r) {
        EXPECT_GT(over[r], 100) << RuleName(AllRules[r]);
        EXPECT_GT(drawn[r], 100) << RuleName(AllRules[r]);
        EXPECT_GT(goingOn[r], 100) << RuleName(AllRules[r]);
    }
}

// ---- Words and protocol values ---------------------------------------------------------------

TEST(RuleWords, ForbiddenMoveMessageNamesTheFoulAndThePoint) {
    // (8, 12) on a 19 x 19 board is H8, as records name it: rows count from the bottom.
    EXPECT_EQ(ForbiddenMoveMessage(Foul::DoubleThree, 8, 12, 19),
              "Double three at H8 is forbidden for black under renju");
    EXPECT_EQ(ForbiddenMoveMessage(Foul::DoubleFour, 1, 15, 15),
              "Double four at A1 is forbidden for black under renju");
    EXPECT_EQ(ForbiddenMoveMessage(Foul::Overline, 15, 1, 15),
              "Overline at O15 is forbidden for black under renju");
    EXPECT_EQ(FoulText(Foul::None), "");
}

TEST(RuleProtocolBits, EachRuleRoundTrips) {
    for (Rule rule : AllRules)
        EXPECT_EQ(RuleFromProtocolBits(ProtocolRuleBits(rule)), rule) << RuleName(rule);
    EXPECT_EQ(ProtocolRuleBits(Rule::Freestyle), 0);
    EXPECT_EQ(ProtocolRuleBits(Rule::Standard), 1);
    EXPECT_EQ(ProtocolRuleBits(Rule::Renju), 4);
    EXPECT_EQ(ProtocolRuleBits(Rule::Caro), 8);
}

struct BitsCase {
    const char* Name;
    int Bits;
    std::optional<Rule> Expected;
};

void PrintTo(const BitsCase& c, std::ostream* os) {
    *os << c.Name;
}

class RuleFromBits : public ::testing::TestWithParam<BitsCase> {};

TEST_P(RuleFromBits, ReadsTheRule) {
    const BitsCase& c = GetParam();
    const std::optional<Rule> rule = RuleFromProtocolBits(c.Bits);
    EXPECT_EQ(rule ? RuleName(*rule) : "none", c.Expected ? RuleName(*c.Expected) : "none");
}

const BitsCase BitsCases[] = {
    {"ContinuousFreestyle", 2, Rule::Freestyle},
    {"ContinuousExactlyFive", 3, Rule::Standard},
    {"RenjuWithExactlyFive", 5, Rule::Renju},
    {"CaroWithExactlyFive", 9, Rule::Caro},
    {"ContinuousCaro", 10, Rule::Caro},
    {"RenjuAndCaroAtOnce", 12, std::nullopt},
    {"UnknownBit", 16, std::nullopt},
    {"Negative", -1, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, RuleFromBits, ::testing::ValuesIn(BitsCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace quintrix
