// The five colours of the board view, with the values they have when nothing else is set.
#pragma once

#include "platform/Color.h"

namespace quintrix {

struct BoardColors {
    TColor GridColor = 0x00000000;      // grid lines
    TColor WhiteColor = 0x00FFFFFF;     // fill of 'white' stones, outline of 'black' ones
    TColor BlackColor = 0x00000000;     // fill of 'black' stones, outline of 'white' ones
    TColor WinMarksColor = 0x000000FF;  // the crosses on a winning five
    TColor BoardColor = 0x00008080;     // window and board background (olive)
    bool operator==(const BoardColors&) const = default;
};

}  // namespace quintrix
