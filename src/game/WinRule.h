// The five-in-a-row rule: decides, from the whole board, whether the game is over and why.
#pragma once

#include <cstdint>

#include "game/Board.h"

namespace quintrix {

// What GameOverOnBoard reports besides its yes/no. WinX = WinY = -1 means a full board;
// WinX = WinY = GridSize with NoOneCanWin set means no line can become five any more;
// otherwise (on "over") the first point and direction of the five.
struct WinResult {
    std::int16_t WinX = -1;
    std::int16_t WinY = -1;
    std::int16_t WinDX = 0;
    std::int16_t WinDY = 0;
    bool operator==(const WinResult&) const = default;
};

// Judges the whole board. Writes `result` as the rule describes (fields it leaves alone keep
// what they held) and sets `noOneCanWin` when no line can become five any more.
bool GameOverOnBoard(const CellGrid& cells, int gridSize, std::uint16_t moveNumber,
                     WinResult& result, bool& noOneCanWin);

}  // namespace quintrix
