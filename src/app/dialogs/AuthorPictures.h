// The portraits of the picture window, drawn with the canvas: the authors as a friendly face,
// and the computer player as a black stone with a face of its own. 102 x 135 each.
#pragma once

#include "draw/Bitmap.h"

namespace quintrix {

constexpr int PortraitWidth = 102;
constexpr int PortraitHeight = 135;

Bitmap AuthorsPortrait();
Bitmap ComputerPlayerPortrait();

// The same portraits drawn for a screen of `ratio` device pixels per pixel (the ones above at
// 1): PortraitSizeAt(102, ratio) x PortraitSizeAt(135, ratio), lines Round(ratio) wide.
int PortraitSizeAt(int designed, double ratio);
Bitmap AuthorsPortraitAt(double ratio);
Bitmap ComputerPlayerPortraitAt(double ratio);

}  // namespace quintrix
