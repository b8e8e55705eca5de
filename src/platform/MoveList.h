// One row of the move list beside the board, as the player reads it.
#pragma once

#include <string>

namespace quintrix {

struct MoveListRow {
    std::string Number;    // "12"
    std::string Crossing;  // "K9", as the screen reader names crossings
    std::string Who;       // whose stone: the player's or the computer's (or the program's name)
    std::string Time;      // how long the move took, as the clock shows times
    bool operator==(const MoveListRow&) const = default;
};

}  // namespace quintrix
