// The status line's colour swatch.
#include "platform/qt/statusline/StatusSwatch.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draw/Canvas.h"
#include "platform/qt/look/BitmapImage.h"

namespace quintrix {

StatusSwatch::StatusSwatch(QWidget* parent) : QWidget(parent) {}

void StatusSwatch::SetColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void StatusSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    if (ratio == 1) {
        painter.fillRect(rect(), color_);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // On a scaled screen: drawn at the screen's resolution, the outline Round(ratio) device
    // pixels wide on every side, and shown 1:1.
    const int w = static_cast<int>(std::ceil(width() * ratio - 1e-9));
    const int h = static_cast<int>(std::ceil(height() * ratio - 1e-9));
    const int pen = std::max(1, static_cast<int>(std::lround(ratio)));
    Bitmap picture(w, h, PixelOf(MakeColor(0, 0, 0)));
    Canvas canvas(picture);
    canvas.SetBrushColor(MakeColor(color_.red(), color_.green(), color_.blue()));
    canvas.FillRect(pen, pen, w - pen, h - pen);
    QImage image = ImageOf(picture);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

}  // namespace quintrix
