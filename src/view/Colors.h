// The five colours of the board view, with the values they have when nothing else is set.
#pragma once

#include "game/OptionDefaults.h"
#include "platform/Color.h"

namespace quintrix {

struct BoardColors {
    TColor GridColor = DefaultGridColor;      // grid lines
    TColor WhiteColor = DefaultWhiteColor;     // fill of 'white' stones, outline of 'black' ones
    TColor BlackColor = DefaultBlackColor;     // fill of 'black' stones, outline of 'white' ones
    TColor WinMarksColor = DefaultWinMarksColor;  // the crosses on a winning five
    TColor BoardColor = DefaultBoardColor;     // window and board background (olive)
    bool operator==(const BoardColors&) const = default;
};

}  // namespace quintrix
