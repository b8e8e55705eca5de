// A left click on a widget at one of its device pixels, whatever the screen's scale: the press
// and release arrive at that pixel's centre in the widget's logical coordinates.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quintrix {

inline void ClickAtDevicePixel(QWidget* widget, int dx, int dy) {
    const double ratio = widget->devicePixelRatioF();
    const QPointF local((dx + 0.5) / ratio, (dy + 0.5) / ratio);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace quintrix
