// The bevelled panel of the status line and the dialogs.
#include "platform/qt/BevelPanel.h"

#include <QPainter>

namespace quintrix {

namespace {

void DrawBevel(QPainter& painter, const QRect& r, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None) return;
    const QColor topLeft = palette.color(bevel == Bevel::Raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight =
        palette.color(bevel == Bevel::Raised ? QPalette::Dark : QPalette::Light);
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

QPalette ClassicPalette() {
    QPalette palette;
    const QColor face(0xC0, 0xC0, 0xC0);
    const QColor shadow(0x80, 0x80, 0x80);
    // The edges and faces are the same in every state; only the text and the field behind it
    // say that a control is disabled, as on the classic desktop: grey text, no white field.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Midlight})
        palette.setColor(role, face);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, shadow);
    palette.setColor(QPalette::Mid, shadow);
    palette.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, shadow);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
    setPalette(ClassicPalette());
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    DrawBevel(painter, r, outer_, palette());
    if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
    DrawBevel(painter, r, inner_, palette());
}

}  // namespace quintrix
