// The swatch grid: sunken swatches, a black frame round the selected one, a dotted focus frame
// round the one the keyboard stands on.
#include "platform/qt/SwatchGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/qt/DevicePixels.h"

namespace quintrix {

// Cells are numbered row by row from the top left, and that one index serves the colours, the
// selection and the keyboard's place. Mouse and key input both end in UserSelects, which moves the
// selection and then calls OnSelected; SetSelected on its own calls no handler. Changes only store
// state and ask for a repaint, and paintEvent draws the whole grid from that state.
SwatchGrid::SwatchGrid(int columns, int rows, QWidget* parent)
    : QWidget(parent), columns_(columns), rows_(rows), colors_(columns * rows, 0xFFFFFFFF) {
    setFixedSize(columns * CellWidth, rows * CellHeight);
    setFocusPolicy(Qt::StrongFocus);
}

// Forces the alpha to opaque, so 0x80102030 is kept as 0xFF102030 and IndexOf can compare whole
// values. `index` is not checked and must name an existing cell.
void SwatchGrid::SetColorAt(int index, QRgb color) {
    colors_[index] = qRgb(qRed(color), qGreen(color), qBlue(color));
    update();
}

// Ignores the alpha of `color`; of several equal cells the first wins, and -1 means none matches.
int SwatchGrid::IndexOf(QRgb color) const {
    const QRgb opaque = qRgb(qRed(color), qGreen(color), qBlue(color));
    const auto found = std::find(colors_.begin(), colors_.end(), opaque);
    return found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
}

// An index out of range clears the selection but leaves current_ alone, so the arrow keys go on
// from the last cell.
void SwatchGrid::SetSelected(int index) {
    selected_ = index >= 0 && index < Count() ? index : -1;
    if (selected_ >= 0) current_ = selected_;
    update();
}

QRect SwatchGrid::CellRect(int index) const {
    return {(index % columns_) * CellWidth, (index / columns_) * CellHeight, CellWidth, CellHeight};
}

int SwatchGrid::IndexAt(QPoint p) const {
    if (!rect().contains(p)) return -1;
    return std::min(p.y() / CellHeight, rows_ - 1) * columns_ +
           std::min(p.x() / CellWidth, columns_ - 1);
}

void SwatchGrid::UserSelects(int index) {
    SetSelected(index);
    if (OnSelected) OnSelected(index);
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels pixels(painter);
    const QPalette& colours = palette();
    for (int i = 0; i < Count(); ++i) {
        const QRect cell = CellRect(i);
        // The colour sits in a two-line sunken border three pixels in from the cell's edge, each
        // line Round(ratio) device pixels wide, and fills all that the border leaves.
        const QRect swatch = pixels.Of(cell.adjusted(3, 3, -3, -3));
        // Each Bevel returns the area within its lines, so the second border nests in the first.
        QRect inside =
            pixels.Bevel(swatch, colours.color(QPalette::Dark), colours.color(QPalette::Light));
        inside =
            pixels.Bevel(inside, colours.color(QPalette::Shadow), colours.color(QPalette::Button));
        pixels.Fill(inside, QColor(colors_[i]));

        if (i == selected_) {
            // Two black lines right around the border.
            const int pen = pixels.Pen();
            // Two pens outwards leaves room for exactly two nested one-pen bevels, which end where
            // the swatch's own border begins.
            const QRect frame = swatch.adjusted(-2 * pen, -2 * pen, 2 * pen, 2 * pen);
            pixels.Bevel(pixels.Bevel(frame, Qt::black, Qt::black), Qt::black, Qt::black);
        }
        if (i == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = cell;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = IndexAt(event->position().toPoint());
    if (index < 0) return;
    setFocus(Qt::MouseFocusReason);
    UserSelects(index);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so OnSelected
// runs for both presses, and then OnActivated.
void SwatchGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = IndexAt(event->position().toPoint());
    if (index < 0) return;
    UserSelects(index);
    if (OnActivated) OnActivated(index);
}

// Arrows stop at the edges: with 8 columns, Right on cell 7 stays on 7, yet still reports it
// through OnSelected.
void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    int column = current_ % columns_;
    int row = current_ / columns_;
    switch (event->key()) {
        case Qt::Key_Left:
            column = std::max(column - 1, 0);
            break;
        case Qt::Key_Right:
            column = std::min(column + 1, columns_ - 1);
            break;
        case Qt::Key_Up:
            row = std::max(row - 1, 0);
            break;
        case Qt::Key_Down:
            row = std::min(row + 1, rows_ - 1);
            break;
        // Selects the cell the keyboard stands on, which matters after the selection was cleared.
        case Qt::Key_Space:
            break;
        default:
            // Enter and Esc go on to the dialog: OK and Cancel.
            QWidget::keyPressEvent(event);
            return;
    }
    UserSelects(row * columns_ + column);
}

// The dotted frame depends on hasFocus(), hence the repaint here and in focusOutEvent.
void SwatchGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quintrix
