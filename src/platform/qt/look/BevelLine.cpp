// The sunken separator of the About box's panels.
#include "platform/qt/look/BevelLine.h"

#include <QPainter>

#include "platform/qt/look/DevicePixels.h"

namespace quintrix {

BevelLine::BevelLine(QWidget* parent) : QWidget(parent) {}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels pixels(painter);
    const QRect device = pixels.Of(rect());
    // With a pen of 2 the grey takes device rows 0 and 1 and the white rows 2 and 3, counted from
    // the widget's top; rows below stay unpainted.
    const int pen = pixels.Pen();
    pixels.Fill({device.x(), device.y(), device.width(), pen}, QColor(0x80, 0x80, 0x80));
    pixels.Fill({device.x(), device.y() + pen, device.width(), pen}, Qt::white);
}

}  // namespace quintrix
