// The five colours of the board view, with the values they have when nothing else is set.
#pragma once

#include "draw/Color.h"
#include "game/OptionDefaults.h"

namespace quintrix {

struct BoardColors {
    // Grid lines.
    TColor GridColor = DefaultGridColor;
    // Fill of 'white' stones, outline of 'black' ones.
    TColor WhiteColor = DefaultWhiteColor;
    // Fill of 'black' stones, outline of 'white' ones.
    TColor BlackColor = DefaultBlackColor;
    // The crosses on a winning five.
    TColor WinMarksColor = DefaultWinMarksColor;
    // Window and board background.
    TColor BoardColor = DefaultBoardColor;
    bool operator==(const BoardColors&) const = default;
};

}  // namespace quintrix
