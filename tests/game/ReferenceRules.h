// Plain forms of the rules, written from the rules' definitions as directly as they go, kept to
// check the rule module against: lines read as text, fours and threes found by trying every
// window of the line.
#pragma once

#include <optional>

#include "game/Board.h"
#include "game/Rules.h"

namespace quintrix {

// The winning line through (x, y) under `rule`, found by scanning the whole board for the starts
// of unbroken runs in scan order and keeping the first run that holds (x, y) and wins.
std::optional<RuleLine> ReferenceWinningLine(const CellGrid& cells, int gridSize, Rule rule, int x,
                                             int y);

// Renju's foul of a black stone at (x, y) (empty or black), from the rules' words.
Foul ReferenceRenjuFoul(CellGrid cells, int gridSize, int x, int y);

// Whether a side can still win under `rule`, tried the long way: for every line of five points
// on the board and each side, fill the line's empty points with that side's stones and ask
// ReferenceWinningLine whether a stone of the line now wins.
bool ReferenceAnyoneCanStillWin(const CellGrid& cells, int gridSize, Rule rule);

}  // namespace quintrix
