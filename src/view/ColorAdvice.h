// Advice on a poor choice of colours: the board never refuses a colour, it only warns.
#pragma once

#include <string>
#include <vector>

#include "view/Colors.h"

namespace quintrix {

// The warnings that hold for `colors`, in the order they are shown: stones of one colour,
// winner's marks that vanish on a stone, a grid that vanishes on the board.
std::vector<std::string> ColorWarnings(const BoardColors& colors);

}  // namespace quintrix
