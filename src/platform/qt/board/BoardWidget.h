// The board picture on the screen: shows the program's bitmap pixel for pixel (at the screen's own
// resolution on a scaled screen), reports the mouse in picture coordinates and, while it has the
// keyboard focus, takes the window's shortcut keys as its own key presses.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;

#include "draw/BoardSurface.h"
#include "platform/ThinkingContent.h"

class QPainter;

namespace quintrix {

class FormEvents;

class BoardWidget : public QWidget {
public:
    // `picture` is read at every paint, so drawing into it and repainting is enough.
    BoardWidget(BoardSurface& picture, QWidget* parent);

    // Schedules a paint, or paints at once, unless the picture is the one painted last; a picture
    // that cannot tell its changes is painted every time.
    void UpdateIfChanged();
    void RepaintIfChanged();

    // Device pixels per picture pixel on the screen the board is on now.
    double Ratio() const { return devicePixelRatioF(); }
    // A position on the screen (logical coordinates) over the board as the screen position of
    // the board picture's pixel under it, and back: a pixel of the picture as the screen position
    // nearest to the centre of what shows it. Positions off the board are left as they are.
    QPoint PictureOnScreen(QPoint screen) const;
    QPoint ScreenOfPicture(QPoint screen) const;
    // Where the centre of crossing (x, y) shows, in the widget's own coordinates rounded down;
    // `designed` is the crossing's pixel on the picture, taken when the picture does not know
    // its grid.
    QPoint CrossingShownAt(int x, int y, QPoint designed) const;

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
    // Small numbered marks drawn over the picture (the expected line of an opponent program);
    // none leaves the picture exactly as it is.
    void SetMarks(std::vector<LineMark> marks);
    const std::vector<LineMark>& Marks() const { return marks_; }
    const QString& LastSaid() const { return lastSaid_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintMarks(QPainter& painter) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool PictureChanged() const;
    QPoint PictureCoordinates(const QMouseEvent* event) const;
    // The window's action whose shortcut is this key, or none.
    QAction* ShortcutAction(const QKeyEvent* event) const;

    BoardSurface& picture_;
    QImage frame_;
    // The picture's count when it was last painted whole.
    std::optional<std::uint64_t> paintedDrawings_;
    bool leftPressed_ = false;
    FormEvents* reader_ = nullptr;
    int pointerX_ = 0;
    int pointerY_ = 0;
    QString lastSaid_;
    std::vector<LineMark> marks_;
};

}  // namespace quintrix
