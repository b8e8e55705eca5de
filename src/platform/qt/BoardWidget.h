// The board picture on the screen: shows the program's bitmap pixel for pixel, reports the
// mouse in picture coordinates and, while it has the keyboard focus, takes the window's shortcut
// keys as its own key presses.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;

#include "platform/Bitmap.h"

namespace quintrix {

class FormEvents;

class BoardWidget : public QWidget {
public:
    // `picture` is read at every paint, so drawing into it and repainting is enough.
    BoardWidget(const Bitmap& picture, QWidget* parent);

    std::function<void(int x, int y)> OnMouseDown;  // any button
    std::function<void(int x, int y)> OnMouseMove;  // with or without a button
    std::function<void()> OnClick;                  // left press and release over the board
    std::function<void()> OnFocusIn;                // the board got the keyboard focus

    // What a screen reader reads of the board (its accessible object is in BoardAccessible.h):
    // the form that names the crossings, the crossing under the keyboard pointer (0, 0 for
    // none) and the last thing said about the game.
    void SetReader(FormEvents* form) { reader_ = form; }
    FormEvents* Reader() const { return reader_; }
    void SetPointerCrossing(int x, int y);
    int PointerX() const { return pointerX_; }
    int PointerY() const { return pointerY_; }
    void SetLastSaid(const QString& text) { lastSaid_ = text; }
    const QString& LastSaid() const { return lastSaid_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The window's action whose shortcut is this key, or none.
    QAction* ShortcutAction(const QKeyEvent* event) const;

    const Bitmap& picture_;
    QImage frame_;
    bool leftPressed_ = false;
    FormEvents* reader_ = nullptr;
    int pointerX_ = 0;
    int pointerY_ = 0;
    QString lastSaid_;
};

}  // namespace quintrix
