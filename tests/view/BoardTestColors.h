// The board colours the painting tests draw with.
#pragma once

#include "view/Colors.h"

namespace quintrix {

// Distinct colours, so that every pixel tells which part of the drawing made it.
inline BoardColors TestColors() {
    BoardColors c;
    c.GridColor = 0x00101010;
    c.WhiteColor = 0x00E0F0FF;
    c.BlackColor = 0x00302010;
    c.WinMarksColor = 0x000000FF;
    c.BoardColor = 0x00008080;
    return c;
}

}  // namespace quintrix
