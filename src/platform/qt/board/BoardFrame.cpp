// The margin around the board picture.
#include "platform/qt/board/BoardFrame.h"

#include <QPainter>

#include "platform/qt/look/BitmapImage.h"

namespace quintrix {

BoardFrame::BoardFrame(BoardSurface& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The labels are no control: a screen reader names the crossings on the board itself.
    setFocusPolicy(Qt::NoFocus);
}

void BoardFrame::UpdateIfChanged() {
    if (picture_.Drawings() != paintedDrawings_ || devicePixelRatioF() != paintedRatio_) update();
}

void BoardFrame::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    paintedDrawings_ = picture_.Drawings();
    paintedRatio_ = ratio;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    CopyBitmapInto(picture_.PictureAt(ratio), image_);
    image_.setDevicePixelRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), image_);
}

}  // namespace quintrix
