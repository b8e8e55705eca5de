// What the program's own windows share: the designed 8-point sans-serif face, the glyphs of the
// OK and help buttons, and placing a window mid-screen or beside the game.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "draw/Bitmap.h"

class QWidget;

namespace quintrix {

// The designed face: a sans serif `pixelSize` pixels high (11 is 8 points at 96 dots per inch).
// `narrow` takes the condensed cut, for labels whose designed width holds no wider face.
QFont DesignFont(int pixelSize = 11, bool bold = true, bool narrow = false);

// A green tick, as on OK buttons, and a blue question mark, as on help buttons, for the button
// `on` (PaintedGlyph.h): lighter on a dark one.
QIcon OkGlyph(const QWidget* on = nullptr);
QIcon HelpGlyph(const QWidget* on = nullptr);
// A white question mark on a blue round, as in a box that asks a question.
QIcon QuestionGlyph();

// The picture as a pixmap, pixel for pixel.
QPixmap PixmapOf(const Bitmap& picture);

// Moves `window` so that its frame stands in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Where a window beside the game goes when neither side of the game has room for it.
enum class NoRoomBeside {
    Centre,       // mid-screen
    AgainstEdge,  // against the screen's edge on the side with more room, covering what it must
};

// Moves `window` beside the window `game`, so that the board stays in sight: to its right if the
// screen has room there, else to its left, else as `noRoom` says; mid-screen while `game` is not
// shown.
void PlaceBeside(QWidget* window, const QWidget* game, NoRoomBeside noRoom);

}  // namespace quintrix
