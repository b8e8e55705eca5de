// The face button's pictures, drawn with the canvas: a yellow round head with a red and green
// tuft, and a few eyes and mouths combined into the expressions of each strip.
#include "view/FacePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "draw/Canvas.h"
#include "view/Geometry.h"
#include "view/ScaledCanvas.h"

namespace quintrix {

namespace {

constexpr int FaceSize = 24;

constexpr TColor Black = 0x00000000;
constexpr TColor Yellow = 0x0000FFFF;
constexpr TColor Red = 0x000000E0;
constexpr TColor Green = 0x0000B000;
constexpr TColor DarkRed = 0x00000080;
constexpr TColor LensShine = 0x00808080;

enum class EyesKind { Open, Crossed, Sunglasses };
enum class MouthKind { Smile, Frown, Open };

struct Face {
    EyesKind Eyes;
    MouthKind Mouth;
};

// Everything is drawn relative to the cell's left edge `x`; the head is symmetric about the line
// between columns 11 and 12 of the cell.
template <typename Surface>
void DrawHead(Surface& c, int x) {
    // The tuft first, so that the head's outline closes over its roots.
    c.SetPenColor(Red);
    for (int root : {x + 10, x + 11}) {
        c.MoveTo(root, 3);
        c.LineTo(root - 4, -1);
    }
    c.SetPenColor(Green);
    for (int root : {x + 12, x + 13}) {
        c.MoveTo(root, 3);
        c.LineTo(root + 4, -1);
    }
    c.SetPenColor(Black);
    c.SetBrushColor(Yellow);
    c.Ellipse(x + 2, 3, x + 22, 23);
}

template <typename Surface>
void DrawEyes(Surface& c, int x, EyesKind eyes) {
    c.SetPenColor(Black);
    c.SetBrushColor(Black);
    switch (eyes) {
        case EyesKind::Open:
            c.Ellipse(x + 7, 8, x + 10, 13);
            c.Ellipse(x + 14, 8, x + 17, 13);
            break;
        case EyesKind::Crossed:
            for (int left : {x + 6, x + 13}) {
                c.MoveTo(left, 8);
                c.LineTo(left + 5, 13);
                c.MoveTo(left, 12);
                c.LineTo(left + 5, 7);
            }
            break;
        case EyesKind::Sunglasses:
            c.Ellipse(x + 4, 8, x + 11, 13);
            c.Ellipse(x + 13, 8, x + 20, 13);
            c.MoveTo(x + 10, 9);  // the bridge
            c.LineTo(x + 14, 9);
            c.MoveTo(x + 3, 9);  // the arms, out to the head's outline
            c.LineTo(x + 5, 9);
            c.MoveTo(x + 19, 9);
            c.LineTo(x + 21, 9);
            c.SetBrushColor(LensShine);
            c.FillRect(x + 6, 9, x + 8, 10);
            c.FillRect(x + 15, 9, x + 17, 10);
            break;
    }
}

template <typename Surface>
void DrawMouth(Surface& c, int x, MouthKind mouth) {
    c.SetPenColor(Black);
    switch (mouth) {
        case MouthKind::Smile:
            // The lower part of a ring, counter-clockwise from its left to its right; twice,
            // one row apart, for a two-pixel line.
            for (int dy : {0, 1})
                c.Arc(x + 6, 7 + dy, x + 18, 19 + dy, x, 15 + dy, x + 23, 15 + dy);
            break;
        case MouthKind::Frown:
            for (int dy : {0, 1}) {
                c.Arc(x + 8, 16 + dy, x + 16, 24 + dy, x + 23, 17 + dy, x, 17 + dy);
            }
            break;
        case MouthKind::Open:
            c.SetBrushColor(DarkRed);
            c.Ellipse(x + 9, 14, x + 15, 21);
            break;
    }
}

template <typename Surface>
void DrawFace(Surface& c, int x, const Face& face) {
    DrawHead(c, x);
    DrawEyes(c, x, face.Eyes);
    DrawMouth(c, x, face.Mouth);
}

Bitmap Strip(std::initializer_list<const Face*> faces) {
    Bitmap strip(FaceSize * static_cast<int>(faces.size()), FaceSize, PixelOf(FaceBackground));
    Canvas canvas(strip);
    int x = 0;
    for (const Face* face : faces) {
        if (face != nullptr) DrawFace(canvas, x, *face);  // an empty cell stays background
        x += FaceSize;
    }
    return strip;
}

// The same strip drawn for a screen of `ratio`: square cells of the face size times the ratio,
// rounded up, side by side.
Bitmap StripAt(std::initializer_list<const Face*> faces, double ratio) {
    if (!(ratio > 0) || ratio == 1) return Strip(faces);
    const int cell = FaceCellAt(ratio);
    Bitmap strip(cell * static_cast<int>(faces.size()), cell, PixelOf(FaceBackground));
    int n = 0;
    for (const Face* face : faces) {
        if (face != nullptr) {
            Bitmap one(cell, cell, PixelOf(FaceBackground));
            Canvas canvas(one);
            ScaledCanvas scaled(canvas, ratio);
            DrawFace(scaled, 0, *face);
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x)
                    strip.SetPixel(n * cell + x, y, one.PixelAt(x, y));
            }
        }
        ++n;
    }
    return strip;
}

constexpr Face Smiling{EyesKind::Open, MouthKind::Smile};
constexpr Face Dead{EyesKind::Crossed, MouthKind::Frown};
constexpr Face Surprised{EyesKind::Open, MouthKind::Open};
constexpr Face Cool{EyesKind::Sunglasses, MouthKind::Smile};
constexpr Face CoolSurprised{EyesKind::Sunglasses, MouthKind::Open};
constexpr Face DeadSurprised{EyesKind::Crossed, MouthKind::Open};

}  // namespace

Bitmap SmilieNormalPicture() {
    return Strip({&Smiling, &Dead, &Surprised, &Cool});
}

Bitmap SmilieWinPicture() {
    return Strip({&Cool, nullptr, &CoolSurprised});
}

Bitmap SmilieLoosePicture() {
    return Strip({&Dead, nullptr, &DeadSurprised});
}

int FaceCellAt(double ratio) {
    return static_cast<int>(std::ceil(FaceSize * ratio - 1e-9));
}

Bitmap SmilieNormalPictureAt(double ratio) {
    return StripAt({&Smiling, &Dead, &Surprised, &Cool}, ratio);
}

Bitmap SmilieWinPictureAt(double ratio) {
    return StripAt({&Cool, nullptr, &CoolSurprised}, ratio);
}

Bitmap SmilieLoosePictureAt(double ratio) {
    return StripAt({&Dead, nullptr, &DeadSurprised}, ratio);
}

}  // namespace quintrix
