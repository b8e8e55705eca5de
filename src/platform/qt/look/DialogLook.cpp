// The shared look of the program's windows.
#include "platform/qt/look/DialogLook.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/look/PaintedGlyph.h"

namespace quintrix {

// Supplies the dialogs' font, their painted icons, a bitmap-to-pixmap conversion and the placing
// of windows. Each glyph function hands PaintedGlyph a callback that draws into a square of a
// given side, and both question marks size their letter from that side through DesignFont.
// PlaceBeside measures the room around the game and falls back on CentreOnScreen. Nothing is kept
// between calls.
QFont DesignFont(int pixelSize, bool bold, bool narrow) {
    const QString family =
        QFontDatabase::hasFamily("DejaVu Sans") ? QString("DejaVu Sans") : QString("Sans Serif");
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (narrow) font.setStretch(QFont::Condensed);
    return font;
}

// Both glyphs are drawn on a 16-pixel square, scaled to the size asked for, at the resolution
// asked for (PaintedGlyph.h); on a dark background in lighter colours, so that they stay as
// readable as the button's text.
QIcon OkGlyph(const QWidget* on) {
    return PaintedGlyph(
        [](QPainter& painter, qreal side, GlyphLook look) {
            // From here on coordinates and pen width count in sixteenths of the side: at side 32
            // the 2.6 pen is 5.2 wide.
            painter.scale(side / 16, side / 16);
            painter.setRenderHint(QPainter::Antialiasing);
            // Disabled is tested first, so a disabled tick is grey on a dark button too.
            const QColor green = look.Disabled ? QColor(0x80, 0x80, 0x80)
                                 : look.OnDark ? QColor(0x60, 0xE0, 0x60)
                                               : QColor(0x00, 0x80, 0x00);
            painter.setPen(QPen(green, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
        },
        on);
}

QIcon HelpGlyph(const QWidget* on) {
    return PaintedGlyph(
        [](QPainter& painter, qreal side, GlyphLook look) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // The letter at its own size for the square, not a small one scaled.
            painter.setFont(DesignFont(std::max(1, qRound(side * 15 / 16)), true));
            painter.setPen(look.Disabled ? QColor(0x80, 0x80, 0x80)
                           : look.OnDark ? QColor(0x90, 0xB0, 0xFF)
                                         : QColor(0x00, 0x00, 0xC0));
            painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, "?");
        },
        on);
}

// The callback ignores the look it is given, so the colours stay the same when disabled or on a
// dark background.
QIcon QuestionGlyph() {
    return PaintedGlyph([](QPainter& painter, qreal side, GlyphLook) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The pen straddles the ellipse's outline, so an inset of one edge keeps the whole stroke
        // inside the square. At side 32 the edge is 2, the ellipse runs from 2 to 30 and its
        // stroke from 1 to 31.
        const qreal edge = side / 16;
        painter.setPen(QPen(QColor(0x00, 0x00, 0x80), edge));
        painter.setBrush(QColor(0x20, 0x50, 0xD0));
        painter.drawEllipse(QRectF(edge, edge, side - 2 * edge, side - 2 * edge));
        // At least 1, because Qt refuses a pixel size of zero; side 32 gives 22.
        painter.setFont(DesignFont(std::max(1, qRound(side * 0.7)), true));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, "?");
    });
}

QPixmap PixmapOf(const Bitmap& picture) {
    return QPixmap::fromImage(ImageOf(picture));
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's rectangle is used because move() places a window by its frame's corner, not its
    // client area's.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void PlaceBeside(QWidget* window, const QWidget* game, NoRoomBeside noRoom) {
    QScreen* screen = game ? game->screen() : nullptr;
    if (!game || !game->isVisible() || !screen) {
        CentreOnScreen(window);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = game->frameGeometry();
    const int gap = 8;
    const int width = window->width();
    // Level with the game's top, but kept on the screen. The inner max matters for a window taller
    // than the room: without it the upper bound would fall below the lower one, which std::clamp
    // does not allow.
    const int top =
        std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - window->height()));
    const int spaceRight = room.right() - frame.right();
    const int spaceLeft = frame.left() - room.left();
    // With room 0 to 1919, a game ending at 1500 leaves 419, enough for 8 + 220, so the window
    // goes to 1508. A game from 300 to 1800 leaves 119 there but 300 on the left, so it goes to
    // 72.
    if (spaceRight >= gap + width)
        window->move(frame.right() + gap, top);
    else if (spaceLeft >= gap + width)
        window->move(frame.left() - gap - width, top);
    else if (noRoom == NoRoomBeside::Centre)
        CentreOnScreen(window);
    else if (spaceRight >= spaceLeft)
        window->move(std::max(room.left(), room.right() - width), top);
    else
        window->move(room.left(), top);
}

}  // namespace quintrix
