// The rules a game can be played under: freestyle (five or more), standard (exactly five), caro
// (exactly five not closed at both ends) and renju (black's exactly five and forbidden moves),
// judged at the point just played and over the whole board, with their words and protocol bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Board.h"
#include "game/WinRule.h"

namespace quintrix {

// Freestyle is the program's own rule and the default; the others are the usual tournament rules.
enum class Rule : std::uint8_t { Freestyle, Standard, Caro, Renju };

// Why a black stone is refused under renju. The first mover plays black.
enum class Foul : std::uint8_t { None, DoubleThree, DoubleFour, Overline };

// A winning line: its first point (the end a whole-board scan meets first) and its direction,
// one of `Directions`.
struct RuleLine {
    int X = 0;
    int Y = 0;
    int DX = 0;
    int DY = 0;
    bool operator==(const RuleLine&) const = default;
};

// The winning line made by the stone at (x, y), or nothing. The stone's own code decides whose
// line it is; under renju code 1 is black. Lines that need no stone at (x, y) are not looked at.
// When one stone makes several, the one reported is the first a whole-board scan would meet:
// lowest X, then lowest Y of its first point, then the order of `Directions`.
//   Freestyle: five or more in a row.
//   Standard:  exactly five; six or more do not count.
//   Caro:      exactly five, unless stones of the other side close both of its ends (the board's
//              edge closes nothing).
//   Renju:     black exactly five, white five or more.
std::optional<RuleLine> WinningLineAt(const CellGrid& cells, int gridSize, Rule rule, int x, int y);

// Under renju, whether a black stone at (x, y) would be forbidden, and why. (x, y) is empty or
// already holds the black stone being judged; the board is left as it was. Following the
// Renju International Federation's rules ("The International Rules of Renju", 1996/1998):
//   - a five (exactly five stones) wins and is never forbidden, whatever else the stone makes;
//   - otherwise six or more in a row is an overline;
//   - otherwise two or more fours through the stone are a double four. A four is four stones of
//     a line that one more stone turns into exactly five; a straight four (.XXXX.) is one four,
//     while X.XXX.X and XX.XX.XX in one line are two;
//   - otherwise two or more threes, each in its own direction, are a double three. A three is a
//     line the stone belongs to that one more stone, not itself forbidden and not making a five
//     anywhere, turns into a straight four. So a three whose only way to a straight four is
//     blocked, or makes an overline, or lies on a forbidden point, is no three; that last test
//     looks at the other point's own fouls in turn, as deep as the position goes.
// A direction holding a four is not counted as a three as well, so a four-three is allowed.
Foul RenjuFoul(const CellGrid& cells, int gridSize, int x, int y);

// Whether either side can still complete a line that wins under `rule`: a line of five points
// on the board holding no stone of the other side and, where only exactly five wins, no own
// stone right beyond either end (stones stay, so that line could only ever become longer), and
// under caro not closed by the other side at both ends. Under freestyle this is the open-line
// test of the whole-board rule. Renju's forbidden points are not looked at: a line black could
// only finish through one is still counted, so a board is never called a draw too early.
bool AnyoneCanStillWin(const CellGrid& cells, int gridSize, Rule rule);

// The whole-board judgement of GameOverOnBoard under `rule`, with its results in the same form:
// a full board first (WinX = WinY = -1), then the first winning line in scan order (lowest X,
// then lowest Y of its first point, then the order of `Directions`), then a board where no one
// can win under the rule any more (WinX = WinY = GridSize, `noOneCanWin` set); otherwise false
// with WinX = WinY = GridSize. Under freestyle it is GameOverOnBoard itself; under the others
// WinDX and WinDY change only when a line is found. A forbidden renju move is the move's own
// matter (RenjuFoul), not the board's: a black overline on the board is simply no win.
bool GameOverUnderRule(const CellGrid& cells, int gridSize, std::uint16_t moveNumber, Rule rule,
                       WinResult& result, bool& noOneCanWin);

// "Double three", "Double four" or "Overline"; empty for Foul::None.
std::string FoulText(Foul foul);

// What the board says when it refuses black's stone at (x, y), the point named as game records
// name it: "Double three at H8 is forbidden for black under renju".
std::string ForbiddenMoveMessage(Foul foul, int x, int y, int gridSize);

// The rule's value in the engine protocol's `INFO rule` bit mask (1 exactly five, 4 renju,
// 8 caro): 0, 1, 8 or 4.
int ProtocolRuleBits(Rule rule);

// The rule an `INFO rule` value asks for. Bit 2 (continuous play) says nothing of the rule and is
// set aside; renju and caro with the exactly-five bit as well are still renju and caro. Nothing
// for a negative value, unknown bits, or renju and caro at once.
std::optional<Rule> RuleFromProtocolBits(int bits);

}  // namespace quintrix
