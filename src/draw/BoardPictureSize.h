// The size of the board picture, in pixels: the board area of the main window, the bitmap the
// board is drawn into and what Copy puts on the clipboard.
#pragma once

namespace quintrix {

constexpr int BoardPictureWidth = 393;
constexpr int BoardPictureHeight = 392;

}  // namespace quintrix
