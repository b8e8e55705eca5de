// The status line's colour swatch.
#include "platform/qt/ColorShape.h"

#include <QPainter>

namespace quintrix {

// Fills the widget with one colour inside a black outline; setting the same colour again asks for
// no repaint.
ColorShape::ColorShape(QWidget* parent) : QWidget(parent) {}

void ColorShape::SetColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void ColorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is shrunk by
    // one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace quintrix
