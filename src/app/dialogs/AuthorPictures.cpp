// The two portraits, built from ellipses, arcs, lines and filled rectangles on the canvas.
#include "app/dialogs/AuthorPictures.h"

#include <cmath>

#include "draw/Canvas.h"
#include "view/ScaledCanvas.h"

namespace quintrix {

namespace {

constexpr TColor Black = MakeColor(0, 0, 0);
constexpr TColor White = MakeColor(0xFF, 0xFF, 0xFF);
constexpr TColor Sky = MakeColor(0xB8, 0xDC, 0xF4);
constexpr TColor Skin = MakeColor(0xF6, 0xC8, 0x9C);
constexpr TColor SkinShade = MakeColor(0xC8, 0x8C, 0x60);
constexpr TColor Hair = MakeColor(0x6A, 0x40, 0x20);
constexpr TColor Shirt = MakeColor(0x30, 0x70, 0xB0);
constexpr TColor Cheek = MakeColor(0xF4, 0xA0, 0x90);
constexpr TColor Mouth = MakeColor(0xA0, 0x30, 0x30);
constexpr TColor Olive = MakeColor(0x80, 0x80, 0x00);
constexpr TColor StoneShine = MakeColor(0x70, 0x70, 0x70);

// What comes next is outlined in `pen` and filled with `brush`.
template <typename Surface>
void Colours(Surface& c, TColor pen, TColor brush) {
    c.SetPenColor(pen);
    c.SetBrushColor(brush);
}

template <typename Surface>
void Line(Surface& c, int fromX, int fromY, int toX, int toY) {
    c.MoveTo(fromX, fromY);
    c.LineTo(toX, toY);
}

// An eye looking slightly to the left: white, outlined, with a round pupil.
template <typename Surface>
void Eye(Surface& c, int left, int top) {
    Colours(c, Black, White);
    c.Ellipse(left, top, left + 13, top + 10);
    c.SetBrushColor(Black);
    c.Ellipse(left + 3, top + 2, left + 9, top + 9);
}

// A two-pixel smile: the lower half of the box's ellipse, counter-clockwise from its left side.
template <typename Surface>
void Smile(Surface& c, int left, int top, int right, int bottom, TColor colour) {
    c.SetPenColor(colour);
    const int middle = (top + bottom) / 2;
    for (int dy : {0, 1})
        c.Arc(left, top + dy, right, bottom + dy, left - 10, middle + dy, right + 10, middle + dy);
}

template <typename Surface>
void DrawAuthors(Surface& c) {
    // Shoulders, running out of the picture's lower edge, then the neck.
    Colours(c, Black, Shirt);
    c.Ellipse(6, 104, 96, 170);
    Colours(c, SkinShade, Skin);
    c.FillRect(42, 90, 60, 108);
    Line(c, 42, 90, 42, 106);
    Line(c, 59, 90, 59, 106);

    // Hair behind the head, the ears, then the face over them.
    Colours(c, Black, Hair);
    c.Ellipse(20, 12, 82, 74);
    Colours(c, SkinShade, Skin);
    c.Ellipse(17, 50, 29, 68);
    c.Ellipse(73, 50, 85, 68);
    c.Ellipse(24, 28, 78, 98);
    // A fringe across the forehead.
    Colours(c, Hair, Hair);
    c.Ellipse(26, 20, 76, 42);

    // Eyebrows, eyes, nose, cheeks and a wide smile.
    c.SetPenColor(Hair);
    for (int dy : {0, 1}) {
        Line(c, 34, 47 + dy, 46, 45 + dy);
        Line(c, 56, 45 + dy, 68, 47 + dy);
    }
    Eye(c, 33, 51);
    Eye(c, 55, 51);
    c.SetPenColor(SkinShade);
    Line(c, 51, 60, 48, 71);
    c.LineTo(53, 71);
    Colours(c, Cheek, Cheek);
    c.Ellipse(29, 68, 38, 75);
    c.Ellipse(64, 68, 73, 75);
    Smile(c, 36, 64, 67, 86, Mouth);
}

template <typename Surface>
void DrawComputerPlayer(Surface& c) {
    // A corner of the board: grid lines 17 pixels apart.
    c.SetPenColor(Black);
    for (int at = 8; at < PortraitHeight; at += 17)
        Line(c, 0, at, PortraitWidth, at);
    for (int at = 8; at < PortraitWidth; at += 17)
        Line(c, at, 0, at, PortraitHeight);

    // A white stone waiting in the corner, and the black stone that is the player.
    Colours(c, Black, White);
    c.Ellipse(77, 110, 91, 124);
    Colours(c, White, Black);
    c.Ellipse(11, 26, 91, 106);
    Colours(c, StoneShine, StoneShine);
    c.Ellipse(26, 36, 38, 44);

    // Its face: bright eyes that look at you, and a confident smile.
    Colours(c, White, White);
    c.Ellipse(30, 52, 46, 68);
    c.Ellipse(56, 52, 72, 68);
    Colours(c, Black, Black);
    c.Ellipse(36, 57, 43, 65);
    c.Ellipse(62, 57, 69, 65);
    Smile(c, 32, 66, 70, 92, White);
}

// A portrait on its background, at the designed size or drawn again for `ratio`.
template <void (*DrawPlain)(Canvas&), void (*DrawScaled)(ScaledCanvas&)>
Bitmap Portrait(TColor background, double ratio) {
    if (!(ratio > 0) || ratio == 1) {
        Bitmap picture(PortraitWidth, PortraitHeight, PixelOf(background));
        Canvas c(picture);
        DrawPlain(c);
        return picture;
    }
    Bitmap picture(PortraitSizeAt(PortraitWidth, ratio), PortraitSizeAt(PortraitHeight, ratio),
                   PixelOf(background));
    Canvas canvas(picture);
    ScaledCanvas c(canvas, ratio);
    DrawScaled(c);
    return picture;
}

}  // namespace

int PortraitSizeAt(int designed, double ratio) {
    return static_cast<int>(std::ceil(designed * ratio - 1e-9));
}

Bitmap AuthorsPortrait() {
    return AuthorsPortraitAt(1);
}

Bitmap ComputerPlayerPortrait() {
    return ComputerPlayerPortraitAt(1);
}

Bitmap AuthorsPortraitAt(double ratio) {
    return Portrait<DrawAuthors<Canvas>, DrawAuthors<ScaledCanvas>>(Sky, ratio);
}

Bitmap ComputerPlayerPortraitAt(double ratio) {
    return Portrait<DrawComputerPlayer<Canvas>, DrawComputerPlayer<ScaledCanvas>>(Olive, ratio);
}

}  // namespace quintrix
