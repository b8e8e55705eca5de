// The board picture widget.
#include "platform/qt/board/BoardWidget.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "draw/BoardPictureSize.h"
#include "platform/qt/look/BitmapImage.h"

namespace quintrix {

namespace {

int Floor(double v) {
    return static_cast<int>(std::floor(v));
}

// The device pixel that Qt puts a logical screen coordinate on.
double DeviceOf(int logical, double ratio) {
    return std::round(logical * ratio);
}

// The logical screen coordinate whose device pixel comes nearest to `device`.
int LogicalNear(double device, double ratio) {
    const int below = Floor(device / ratio);
    int best = below;
    for (int candidate : {below + 1, below - 1}) {
        if (std::abs(DeviceOf(candidate, ratio) - device) <
            std::abs(DeviceOf(best, ratio) - device))
            best = candidate;
    }
    return best;
}

}  // namespace

BoardWidget::BoardWidget(BoardSurface& picture, QWidget* parent)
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

bool BoardWidget::PictureChanged() const {
    const std::optional<std::uint64_t> drawings = picture_.Drawings();
    return !drawings || drawings != paintedDrawings_;
}

void BoardWidget::UpdateIfChanged() {
    if (PictureChanged()) update();
}

void BoardWidget::RepaintIfChanged() {
    if (PictureChanged()) repaint();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // A paint of part of the board (a window moved off it) leaves the rest as it was shown: the
    // picture counts as shown only when all of it was painted.
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        paintedDrawings_ = picture_.Drawings();
    QPainter painter(this);
    const double ratio = Ratio();
    const Bitmap& designed = picture_.Picture();
    const Bitmap& shown = picture_.PictureAt(ratio);
    const int w = designed.Width();
    const int h = designed.Height();
    if (w < width() || h < height()) painter.fillRect(rect(), Qt::black);
    if (w == 0 || h == 0) return;
    CopyBitmapInto(shown, frame_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (&shown == &designed) {
        painter.drawImage(QRect(0, 0, w, h), frame_);
    } else {
        // Drawn at the screen's own resolution: one image pixel to one device pixel.
        frame_.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), frame_);
    }
    PaintMarks(painter);
}

void BoardWidget::SetMarks(std::vector<LineMark> marks) {
    if (marks == marks_) return;
    marks_ = std::move(marks);
    update();
}

// Small white discs with a dark rim and the number, a third of a grid step across at most, so
// that the crossing and a stone beside it stay in sight.
void BoardWidget::PaintMarks(QPainter& painter) const {
    if (marks_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    const int radius = 7;
    for (const LineMark& mark : marks_) {
        const QRect disc(mark.X - radius, mark.Y - radius, 2 * radius + 1, 2 * radius + 1);
        painter.setPen(QPen(QColor(0, 0, 128), 1));
        painter.setBrush(QColor(255, 255, 224));
        painter.drawEllipse(disc);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(disc, Qt::AlignCenter, QString::number(mark.Number));
    }
}

QPoint BoardWidget::PictureCoordinates(const QMouseEvent* event) const {
    const QPointF p = event->position();
    const double ratio = Ratio();
    if (ratio == 1) {
        return {Floor(p.x()), Floor(p.y())};
    }
    // The picture pixel that the drawing at this resolution shows under the device pixel.
    const SurfacePoint at = picture_.ToPicture({p.x() * ratio, p.y() * ratio}, ratio);
    return {Floor(at.X), Floor(at.Y)};
}

QPoint BoardWidget::PictureOnScreen(QPoint screen) const {
    const double ratio = Ratio();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint local = screen - origin;
    if (ratio == 1 || !rect().contains(local)) return screen;
    const double deviceX = DeviceOf(screen.x(), ratio) - origin.x() * ratio + 0.5;
    const double deviceY = DeviceOf(screen.y(), ratio) - origin.y() * ratio + 0.5;
    const SurfacePoint at = picture_.ToPicture({deviceX, deviceY}, ratio);
    return origin + QPoint(Floor(at.X), Floor(at.Y));
}

QPoint BoardWidget::ScreenOfPicture(QPoint screen) const {
    const double ratio = Ratio();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint local = screen - origin;
    if (ratio == 1 || !rect().contains(local)) return screen;
    const SurfacePoint at = picture_.ToDevice({local.x() + 0.5, local.y() + 0.5}, ratio);
    return {LogicalNear(std::floor(at.X) + origin.x() * ratio, ratio),
            LogicalNear(std::floor(at.Y) + origin.y() * ratio, ratio)};
}

QPoint BoardWidget::CrossingShownAt(int x, int y, QPoint designed) const {
    const double ratio = Ratio();
    const std::optional<SurfacePoint> at = picture_.DrawnCrossing(x, y, ratio);
    if (!at) return designed;
    return {Floor(at->X / ratio), Floor(at->Y / ratio)};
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
