// The texts of the status line: the board size and the game clock.
#pragma once

#include <cstdint>
#include <string>

namespace quintrix {

// "19x19".
std::string SizeText(int gridSize);

// The clock for `elapsedMs` of play: "%2d:%2d:%2d" of hours, minutes and seconds with every
// blank turned into 0 and at most 10 characters kept, so 1 h 2 min 3 s reads "01:02:03" and
// 100 h reads "100:00:00".
std::string ElapsedText(std::int32_t elapsedMs);

// Shown in the clock's place while the player steps through the moves: "Move 12 of 45".
std::string ReviewText(int shown, int moves);

}  // namespace quintrix
