// Where the main window stands on the screen.
#pragma once

namespace quintrix {

// Where the main window stands, as the board's conversions need it: the board picture's
// top-left pixel lies at (Left + BoardLeft, Top + (Height - ClientHeight) + BoardTop).
struct WindowFrame {
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int ClientHeight = 0;
    int BoardLeft = 0;
    int BoardTop = 0;
};

}  // namespace quintrix
