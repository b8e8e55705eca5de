// The board picture on the screen: shows the program's bitmap pixel for pixel and reports the
// mouse in picture coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/Bitmap.h"

namespace quintrix {

class BoardWidget : public QWidget {
public:
    // `picture` is read at every paint, so drawing into it and repainting is enough.
    BoardWidget(const Bitmap& picture, QWidget* parent);

    std::function<void(int x, int y)> OnMouseDown;  // any button
    std::function<void(int x, int y)> OnMouseMove;  // with or without a button
    std::function<void()> OnClick;                  // left press and release over the board

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Bitmap& picture_;
    QImage frame_;
    bool leftPressed_ = false;
};

}  // namespace quintrix
