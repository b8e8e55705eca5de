// The face button's pictures: strips of 24 x 24 faces side by side on light grey (0x00C0C0C0),
// which the button shows as transparent.
#pragma once

#include "draw/Bitmap.h"

namespace quintrix {

constexpr TColor FaceBackground = 0x00C0C0C0;

// 96 x 24: smiling; crossed-out eyes and a frown; round open mouth; sunglasses and a smile.
Bitmap SmilieNormalPicture();
// 72 x 24: sunglasses and a smile; blank; sunglasses and a round open mouth.
Bitmap SmilieWinPicture();
// 72 x 24: crossed-out eyes and a frown; blank; crossed-out eyes and a round open mouth.
Bitmap SmilieLoosePicture();

// The same strips drawn for a screen of `ratio` device pixels per pixel (the strips above at 1):
// cells of FaceCellAt(ratio) pixels square, the faces drawn at that size with lines Round(ratio)
// pixels wide.
int FaceCellAt(double ratio);
Bitmap SmilieNormalPictureAt(double ratio);
Bitmap SmilieWinPictureAt(double ratio);
Bitmap SmilieLoosePictureAt(double ratio);

}  // namespace quintrix
