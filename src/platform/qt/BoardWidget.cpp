// The board picture widget.
#include "platform/qt/BoardWidget.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/BoardPicture.h"
#include "platform/qt/BitmapImage.h"

namespace quintrix {

namespace {

QPoint PictureCoordinates(const QMouseEvent* event) {
    // Under a scaled screen one picture pixel covers several device pixels: all of them belong
    // to it, so round down rather than to the nearest.
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

BoardWidget::BoardWidget(const Bitmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setFixedSize(BoardPictureWidth, BoardPictureHeight);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The window's shortcuts would run before the key press is delivered, and so before a screen
// reader hears of it: the reader could neither silence its speech nor keep its own commands from
// the game. While the board has the focus it takes those keys as plain key presses, which pass
// the reader first, and runs the same menu items.
QAction* BoardWidget::ShortcutAction(const QKeyEvent* event) const {
    // A keypad key counts as the main keyboard's key of the same name, as the shortcuts see it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence key(QKeyCombination(modifiers, static_cast<Qt::Key>(event->key())));
    for (QAction* action : window()->actions()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (shortcut == key) return action;
        }
    }
    return nullptr;
}

bool BoardWidget::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        ShortcutAction(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    if (QAction* action = ShortcutAction(event)) {
        if (action->isEnabled()) action->trigger();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (OnFocusIn) OnFocusIn();
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = picture_.Width();
    const int h = picture_.Height();
    if (w < width() || h < height()) painter.fillRect(rect(), Qt::black);
    if (w == 0 || h == 0) return;
    CopyBitmapInto(picture_, frame_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, w, h), frame_);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    const QPoint p = PictureCoordinates(event);
    if (OnMouseDown) OnMouseDown(p.x(), p.y());
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double click is a press of its own, so no click is lost.
    mousePressEvent(event);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PictureCoordinates(event);
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (rect().contains(PictureCoordinates(event)) && OnClick) OnClick();
}

void BoardWidget::SetPointerCrossing(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}

}  // namespace quintrix
