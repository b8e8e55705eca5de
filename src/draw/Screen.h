// Positions on the screen: the pointer and where the main window stands.
#pragma once

namespace quintrix {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where the main window stands on the screen, as the board's conversions need it: the board
// picture's top-left pixel lies at (Left + BoardLeft, Top + (Height - ClientHeight) + BoardTop).
struct WindowFrame {
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int ClientHeight = 0;
    int BoardLeft = 0;
    int BoardTop = 0;
};

}  // namespace quintrix
