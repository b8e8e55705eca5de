// The bevelled panel of the status line and the dialogs.
#include "platform/qt/BevelPanel.h"

#include <QPainter>

namespace quintrix {

namespace {

// Raised puts the light colour on the top and left edges and the dark one on the bottom and right;
// Lowered swaps them.
void DrawBevel(QPainter& painter, const QRect& r, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None) return;
    const QColor topLeft = palette.color(bevel == Bevel::Raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight =
        palette.color(bevel == Bevel::Raised ? QPalette::Dark : QPalette::Light);
    painter.setPen(topLeft);
    // The first two lines stop one pixel short, leaving the top right and bottom left corners to
    // the second colour. In a 10 x 10 rectangle at the origin this line covers x 0 to 8.
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

// Roles not set here keep the application's default colours.
QPalette ClassicPalette() {
    QPalette palette;
    const QColor face(0xC0, 0xC0, 0xC0);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, face);
    }
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
    setPalette(ClassicPalette());
    // Qt then fills the face before paintEvent, which has only the edges to draw.
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    DrawBevel(painter, r, outer_, palette());
    // The inner bevel moves in only when the outer one has used the edge pixels; otherwise it lies
    // on the edge itself.
    if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
    DrawBevel(painter, r, inner_, palette());
}

}  // namespace quintrix
