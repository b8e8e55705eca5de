// A position on the screen, in pixels: where the pointer is or is sent.
#pragma once

namespace quintrix {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

}  // namespace quintrix
