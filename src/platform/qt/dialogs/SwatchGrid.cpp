// The swatch grid: sunken swatches, a black frame round the selected one, a dotted focus frame
// round the one the keyboard stands on.
#include "platform/qt/dialogs/SwatchGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/AccessibleLeaves.h"
#include "platform/qt/look/DevicePixels.h"

namespace quintrix {

namespace {

// Hue names around the colour circle, each up to the hue (in degrees) where the next begins.
QString HueName(int hue) {
    // The bounds must ascend, as the first one above the hue wins: 200 is not below 200, so it is
    // blue. Red stands at both ends because its hues straddle zero: 10 stops at the first entry,
    // 350 passes rose and stops at the last.
    static const struct {
        int Below;
        const char* Name;
    } hues[] = {{15, "red"},   {45, "orange"},  {70, "yellow"},   {160, "green"}, {200, "cyan"},
                {250, "blue"}, {290, "violet"}, {320, "magenta"}, {345, "rose"},  {361, "red"}};
    for (const auto& h : hues)
        if (hue < h.Below) return h.Name;
    // Reached only for a hue of 361 or more. A colour without a hue comes as -1 from hsvHue() and
    // already matches the first entry.
    return "red";
}

// Greys are sorted out first by the spread of the channels, since a near-grey's hue says little;
// the rest get their hue's name, with a prefix by lightness. For 128, 0, 0 the spread is 128, the
// hue 0 and the highest channel 128: "Dark red".
QString PlainColorName(QRgb rgb) {
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    // White is tested on the lowest channel, so all three must reach 224; 220, 230, 230 ends as
    // "Light grey".
    if (high - low < 24) {
        if (high < 32) return "Black";
        if (low >= 224) return "White";
        if (high < 96) return "Dark grey";
        if (high < 176) return "Grey";
        return "Light grey";
    }
    const QString hue = HueName(QColor(rgb).hsvHue());
    // Tints keep every channel high, shades keep every channel low.
    if (low >= 128) return "Light " + hue;
    // The narrower bound has to come first, or a colour with a highest channel of 64 would be
    // called merely dark.
    if (high <= 64) return "Very dark " + hue;
    // Dark yellow and dark orange have everyday names of their own: 128, 128, 0 has hue 60 and
    // reads "Olive", 128, 64, 0 has hue 30 and reads "Brown".
    if (high <= 160) {
        if (hue == "yellow") return "Olive";
        if (hue == "orange") return "Brown";
        return "Dark " + hue;
    }
    // The hue names are lower case to follow a prefix; one standing alone needs its capital, as in
    // "Red".
    QString name = hue;
    name[0] = name[0].toUpper();
    return name;
}

}  // namespace

QString SwatchColorName(QRgb rgb) {
    return QString("%1 (red %2, green %3, blue %4)")
        .arg(PlainColorName(rgb))
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb));
}

namespace {

class SwatchList;

// One swatch as a list item.
class SwatchItem : public AccessibleLeaf {
public:
    // The bodies stand below SwatchList, because they call its Grid().
    SwatchItem(SwatchList* list, int index);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    SwatchList* list_;
    int index_;
};

class SwatchList : public QAccessibleWidget {
public:
    explicit SwatchList(SwatchGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}

    // The cast holds because SwatchListFactory makes a list only for an object it has found to be
    // a SwatchGrid.
    SwatchGrid* Grid() const { return static_cast<SwatchGrid*>(widget()); }

    int childCount() const override { return Grid()->Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Grid()->Count()) return nullptr;
        // child() is const while an item takes a list it may change, hence the const_cast.
        return items_.At(index,
                         [&] { return new SwatchItem(const_cast<SwatchList*>(this), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return items_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A screen reader asks in screen coordinates, while CellRect answers in the grid's own.
        const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Grid()->Count(); ++i)
            if (Grid()->CellRect(i).contains(local)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Without the keyboard focus the grid reports no focused swatch, though Current() still
        // has a value.
        return Grid()->hasFocus() ? child(Grid()->Current()) : nullptr;
    }

private:
    mutable AccessibleLeaves items_;
};

SwatchItem::SwatchItem(SwatchList* list, int index)
    : AccessibleLeaf(list), list_(list), index_(index) {}
QString SwatchItem::text(QAccessible::Text t) const {
    // The name is worked out from the colour at each request, so after SetColorAt a reader only
    // has to be told to ask again.
    if (t == QAccessible::Name) return SwatchColorName(list_->Grid()->ColorAt(index_));
    return {};
}
QRect SwatchItem::rect() const {
    const SwatchGrid* grid = list_->Grid();
    const QRect cell = grid->CellRect(index_);
    return QRect(grid->mapToGlobal(cell.topLeft()), cell.size());
}
QAccessible::State SwatchItem::state() const {
    QAccessible::State s;
    const SwatchGrid* grid = list_->Grid();
    s.focusable = true;
    s.selectable = true;
    // Focus and selection are separate states: with nothing selected, Selected() is -1 while
    // Current() still names a swatch.
    s.focused = grid->hasFocus() && grid->Current() == index_;
    s.selected = grid->Selected() == index_;
    return s;
}

QAccessibleInterface* SwatchListFactory(const QString& className, QObject* object) {
    // The grid declares no meta-object of its own, so Qt names it by its base class.
    if (className != QLatin1String("QWidget")) return nullptr;
    // Plain widgets arrive under the same class name, so the cast picks out the grids; null leaves
    // the others to Qt's remaining factories.
    if (auto* grid = dynamic_cast<SwatchGrid*>(object)) return new SwatchList(grid);
    return nullptr;
}

}  // namespace

// The swatches start opaque white, with none selected and the keyboard on the first.
SwatchGrid::SwatchGrid(int columns, int rows, QWidget* parent)
    : QWidget(parent), columns_(columns), rows_(rows), colors_(columns * rows, 0xFFFFFFFF) {
    setFixedSize(columns * CellWidth, rows * CellHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The factory serves the whole program, so the static's initialiser installs it once, with the
    // first grid made, and later grids skip it.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SwatchListFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void SwatchGrid::SetColorAt(int index, QRgb color) {
    // Stored colours have an alpha of 255 throughout. Both this comparison and IndexOf rely on
    // that, so a colour differing only in alpha counts as the same. The index is not checked: it
    // must lie from 0 to Count() - 1.
    const QRgb opaque = qRgb(qRed(color), qGreen(color), qBlue(color));
    if (colors_[index] == opaque) return;
    colors_[index] = opaque;
    update();
    if (!AccessibleEventsHeard()) return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
        // The event goes to the swatch's own item, since it is the swatch and not the list whose
        // name changed.
        QAccessibleEvent renamed(list->child(index), QAccessible::NameChanged);
        RaiseAccessibleEvent(&renamed);
    }
}

int SwatchGrid::IndexOf(QRgb color) const {
    const QRgb opaque = qRgb(qRed(color), qGreen(color), qBlue(color));
    const auto found = std::find(colors_.begin(), colors_.end(), opaque);
    return found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
}

void SwatchGrid::SetSelected(int index) {
    // An index out of range selects nothing. Clearing the selection leaves current_ where it was,
    // so the arrow keys go on from there.
    selected_ = index >= 0 && index < Count() ? index : -1;
    if (selected_ >= 0) current_ = selected_;
    update();
}

QRect SwatchGrid::CellRect(int index) const {
    // Swatches run row by row: with 8 columns, index 10 is column 2 of row 1, at x 52 and y 22.
    return {(index % columns_) * CellWidth, (index / columns_) * CellHeight, CellWidth, CellHeight};
}

int SwatchGrid::IndexAt(QPoint p) const {
    if (!rect().contains(p)) return -1;
    // The reverse of CellRect: with 8 columns, the point 60, 30 gives row 1 and column 2, so index
    // 10. The minimums keep the result on a real swatch even if the widget were larger than its
    // cells.
    return std::min(p.y() / CellHeight, rows_ - 1) * columns_ +
           std::min(p.x() / CellWidth, columns_ - 1);
}

// The selection is set before the callback runs, so OnSelected can already read it from
// Selected(), and the screen reader is told last. Choosing the selected swatch again calls
// OnSelected again.
void SwatchGrid::UserSelects(int index) {
    SetSelected(index);
    if (OnSelected) OnSelected(index);
    TellCurrent();
}

// The grid's own focus, which Qt tells a screen reader after the focus event, names only the
// list: the swatch follows it, from the event loop.
void SwatchGrid::TellCurrent() {
    if (!hasFocus() || !AccessibleEventsHeard()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* item = list ? list->child(current_) : nullptr;
    if (!item) return;
    // After a focus change the current swatch may not be the selected one; then only the focus is
    // told.
    if (selected_ == current_) {
        QAccessibleEvent selected(item, QAccessible::Selection);
        RaiseAccessibleEvent(&selected);
    }
    QAccessibleEvent focus(item, QAccessible::Focus);
    RaiseAccessibleEvent(&focus);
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
        // Each Bevel draws one line and returns the rectangle inside it, so the calls nest from
        // the outside in and Fill gets what remains.
        QRect inside =
            pixels.Bevel(swatch, colours.color(QPalette::Dark), colours.color(QPalette::Light));
        inside =
            pixels.Bevel(inside, colours.color(QPalette::Shadow), colours.color(QPalette::Button));
        pixels.Fill(inside, QColor(colors_[i]));

        if (i == selected_) {
            // Two black lines right around the border.
            const int pen = pixels.Pen();
            // The frame starts two lines outside the swatch, so the two nested bevels end exactly
            // at its border and cover none of it.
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
    // The focus must come before the selection, because TellCurrent says nothing while the grid
    // lacks it.
    setFocus(Qt::MouseFocusReason);
    UserSelects(index);
}

// Qt sends this in place of the second press, so a double click calls OnSelected twice, then
// OnActivated with the swatch already selected.
void SwatchGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = IndexAt(event->position().toPoint());
    if (index < 0) return;
    UserSelects(index);
    if (OnActivated) OnActivated(index);
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    int column = current_ % columns_;
    int row = current_ / columns_;
    switch (event->key()) {
        case Qt::Key_Left:
            // Movement stops at the edges rather than wrapping; a key pressed there selects the
            // same swatch again.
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
        case Qt::Key_Space:
            // Space stays put and selects the current swatch, which matters when none is selected
            // yet.
            break;
        default:
            // Enter and Esc go on to the dialog: OK and Cancel.
            QWidget::keyPressEvent(event);
            return;
    }
    UserSelects(row * columns_ + column);
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Giving `this` as the context drops the waiting call if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { TellCurrent(); }, Qt::QueuedConnection);
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quintrix
