// The shared look of the program's windows.
#include "platform/qt/DialogLook.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/qt/BitmapImage.h"

namespace quintrix {

QFont DesignFont(int pixelSize, bool bold, bool narrow) {
    const QString family =
        QFontDatabase::hasFamily("DejaVu Sans") ? QString("DejaVu Sans") : QString("Sans Serif");
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // The size is set in pixels, not points, so the text keeps its height at any dots-per-inch
    // setting and still fits places laid out in pixels.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (narrow) font.setStretch(QFont::Condensed);
    return font;
}

QIcon OkGlyph() {
    QPixmap pixmap(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Down to the low point at (6.5, 12.5), then up to the right. The pen reaches 1.3 pixels past
    // each point, to 14.8 at most, so the 16-pixel square cuts nothing off.
    painter.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
    return QIcon(pixmap);
}

QIcon HelpGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = DesignFont(15, true);
    painter.setFont(font);
    painter.setPen(QColor(0x00, 0x00, 0xC0));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, "?");
    return QIcon(pixmap);
}

QPixmap PixmapOf(const Bitmap& picture) {
    return QPixmap::fromImage(ImageOf(picture));
}

// Works with the frame, title bar included, because move() places the frame's corner. The
// available area leaves out taskbars and docks. Without any screen the window stays where it is.
void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace quintrix
