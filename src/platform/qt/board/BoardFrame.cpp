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
    const Bitmap& shown = picture_.PictureAt(ratio);
    CopyBitmapInto(shown, image_);
    // A fractional ratio may leave the last device column or row of the widget uncovered: it
    // takes the margin's own colour, as the picture's corner has it.
    painter.fillRect(rect(), shown.Width() > 0 && shown.Height() > 0
                                 ? QColor::fromRgb(image_.pixel(0, 0))
                                 : QColor(Qt::black));
    image_.setDevicePixelRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), image_);
}

}  // namespace quintrix
