// The bevelled panel of the status line and the dialogs.
#include "platform/qt/BevelPanel.h"

#include <QPainter>

#include "platform/qt/DevicePixels.h"

namespace quintrix {

namespace {

QRect DrawBevel(DevicePixels& pixels, const QRect& device, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None) return device;
    const QColor topLeft = palette.color(bevel == Bevel::Raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight =
        palette.color(bevel == Bevel::Raised ? QPalette::Dark : QPalette::Light);
    return pixels.Bevel(device, topLeft, bottomRight);
}

}  // namespace

QRect FrameOnDevice(const DevicePixels& pixels, const QWidget& widget) {
    QRect device = pixels.Of(widget.rect());
    const QWidget* parent = widget.parentWidget();
    if (widget.isWindow() || !parent) return device;
    // An edge that reaches past the parent's edge by some pixels stays out of sight by as many
    // whole pens, so that the edges inside it keep their width wherever the parent's edge
    // falls on the device.
    const QRect mine = widget.rect();
    const QRect around(-widget.pos(), parent->size());
    const QRect aroundDevice = pixels.Of(around);
    const int pen = pixels.Pen();
    if (const int over = around.left() - mine.left(); over > 0)
        device.setLeft(aroundDevice.left() - over * pen);
    if (const int over = around.top() - mine.top(); over > 0)
        device.setTop(aroundDevice.top() - over * pen);
    if (const int over = mine.right() - around.right(); over > 0)
        device.setRight(aroundDevice.right() + over * pen);
    if (const int over = mine.bottom() - around.bottom(); over > 0)
        device.setBottom(aroundDevice.bottom() + over * pen);
    return device;
}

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
    // Qt then fills the face before paintEvent, which has only the edges to draw.
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels pixels(painter);
    const QRect inside = DrawBevel(pixels, FrameOnDevice(pixels, *this), outer_, palette());
    DrawBevel(pixels, inside, inner_, palette());
}

}  // namespace quintrix
