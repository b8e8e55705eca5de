// The board's accessible table, its cells and its headers.
#include "platform/qt/board/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <exception>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/AccessibleLeaves.h"

namespace quintrix {
namespace {

class BoardTable;

void Raise(QAccessibleEvent* event) {
    RaiseAccessibleEvent(event);
}

// Asks the form, which may throw like any handler; a screen reader's question must not let an
// exception into Qt's event loop, so it then gets no words.
template <typename Ask>
QString AskForm(const BoardWidget* board, Ask ask) {
    if (!board || !board->Reader()) return {};
    try {
        return QString::fromStdString(ask(*board->Reader()));
    } catch (const std::exception&) {
        return {};
    }
}

int GridSizeOf(const BoardWidget* board) {
    if (!board || !board->Reader()) return 0;
    try {
        return board->Reader()->AccessibleGridSize();
    } catch (const std::exception&) {
        return 0;
    }
}

enum class Part { Cell, ColumnHeader, RowHeader };

// One cell or one header of the board's table. Rows run from the top line down, as the board
// shows them; cell (row, column) is the crossing (column + 1, row + 1).
class BoardPart : public AccessibleLeaf, public QAccessibleTableCellInterface {
public:
    BoardPart(BoardTable* table, Part part, int row, int column);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && part_ == Part::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    Part Kind() const { return part_; }

private:
    BoardTable* table_;
    Part part_;
    int row_;
    int column_;
};

// The board widget's accessible object. Its children are the GridSize² cells row by row, then
// the column headers, then the row headers; they are made on first use and kept until the
// board's size changes.
class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Pane) {
        TakeNames();
    }
    ~BoardTable() override { DropParts(); }

    BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }
    int Size() const { return GridSizeOf(Board()); }

    // QAccessibleInterface.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString size = QString::number(Size());
            return "Board, " + size + " by " + size;
        }
        if (t == QAccessible::Description) return Board()->LastSaid();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override {
        const int n = Size();
        return n * n + 2 * n;
    }
    QAccessibleInterface* child(int index) const override {
        const int n = Size();
        if (index < 0 || index >= n * n + 2 * n) return nullptr;
        SyncSize();
        return parts_.At(index, [&] {
            if (index < n * n) return new BoardPart(Self(), Part::Cell, index / n, index % n);
            if (index < n * n + n)
                return new BoardPart(Self(), Part::ColumnHeader, -1, index - n * n);
            return new BoardPart(Self(), Part::RowHeader, index - n * n - n, -1);
        });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return parts_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int n = Size();
        if (n == 0) return nullptr;
        const QPoint local = Board()->mapFromGlobal(QPoint(x, y));
        const double stepX = Board()->width() / double(n + 1);
        const double stepY = Board()->height() / double(n + 1);
        const int column = qRound(local.x() / stepX) - 1;
        const int row = qRound(local.y() / stepY) - 1;
        return cellAt(row, column);
    }
    QAccessibleInterface* focusChild() const override {
        const BoardWidget* board = Board();
        return cellAt(board->PointerY() - 1, board->PointerX() - 1);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int n = Size();
        if (row < 0 || column < 0 || row >= n || column >= n) return nullptr;
        return child(row * n + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return AskForm(Board(),
                       [column](FormEvents& f) { return f.AccessibleColumnName(column + 1); });
    }
    QString rowDescription(int row) const override {
        return AskForm(Board(), [row](FormEvents& f) { return f.AccessibleRowName(row + 1); });
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Size(); }
    int rowCount() const override { return Size(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QString CellName(int row, int column) const {
        return AskForm(Board(), [row, column](FormEvents& f) {
            return f.AccessibleCellName(column + 1, row + 1);
        });
    }

    // Renames the cells whose words changed since the last call, or announces a new table when
    // the size changed.
    void CellsChanged() {
        const int n = Size();
        if (int(names_.size()) != n * n) {
            DropParts();
            TakeNames();
            QAccessibleTableModelChangeEvent reset(Board(),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            Raise(&reset);
            return;
        }
        for (int i = 0; i < n * n; ++i) {
            QString name = CellName(i / n, i % n);
            if (name == names_[i]) continue;
            names_[i] = std::move(name);
            QAccessibleEvent event(child(i), QAccessible::NameChanged);
            Raise(&event);
        }
    }

    void PointerMoved() { focusSaid_.clear(); }

    void Said() {
        QAccessibleEvent boardEvent(this, QAccessible::DescriptionChanged);
        Raise(&boardEvent);
        focusSaid_ = Board()->LastSaid();
        newsUnread_ = true;
    }

    // A screen reader reads what an object that takes the focus says of itself, but neither a
    // later change of it nor the same object taking the focus again: the pointer's cell comes as
    // a new object each time, with its news as its description.
    void TakeFocus() {
        const int n = Size();
        const BoardWidget* board = Board();
        const int row = board->PointerY() - 1;
        const int column = board->PointerX() - 1;
        if (row < 0 || column < 0 || row >= n || column >= n) return;
        // News goes with the first focus after it; coming back to the board from a menu or a
        // box, the cell says only what lies there.
        if (!newsUnread_) focusSaid_.clear();
        newsUnread_ = false;
        const int index = row * n + column;
        SyncSize();
        parts_.Drop(index);
        if (QAccessibleInterface* cell = child(index)) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            Raise(&event);
        }
    }

    // What the focused cell has heard since the pointer came onto it.
    const QString& FocusSaid() const { return focusSaid_; }

private:
    BoardTable* Self() const { return const_cast<BoardTable*>(this); }

    // The children are made for one size; another size makes them afresh.
    void SyncSize() const {
        const int n = Size();
        if (n != madeFor_) Self()->DropParts();
        madeFor_ = n;
    }
    void DropParts() {
        parts_.DropAll();
        madeFor_ = -1;
    }
    // The cells' words as the reader has them now, to tell it later which ones changed.
    void TakeNames() {
        const int n = Size();
        names_.assign(n * n, QString());
        for (int i = 0; i < n * n; ++i)
            names_[i] = CellName(i / n, i % n);
    }

    mutable AccessibleLeaves parts_;
    mutable int madeFor_ = -1;
    std::vector<QString> names_;
    QString focusSaid_;
    bool newsUnread_ = false;
};

BoardPart::BoardPart(BoardTable* table, Part part, int row, int column)
    : AccessibleLeaf(table), table_(table), part_(part), row_(row), column_(column) {}

QAccessibleInterface* BoardPart::table() const {
    return table_;
}

QString BoardPart::text(QAccessible::Text t) const {
    const bool focused = part_ == Part::Cell && (state().focused);
    switch (part_) {
        case Part::Cell:
            if (t == QAccessible::Name) return table_->CellName(row_, column_);
            if (t == QAccessible::Description && focused) return table_->FocusSaid();
            break;
        case Part::ColumnHeader:
            if (t == QAccessible::Name) return table_->columnDescription(column_);
            break;
        case Part::RowHeader:
            if (t == QAccessible::Name) return table_->rowDescription(row_);
            break;
    }
    return {};
}

QRect BoardPart::rect() const {
    const BoardWidget* board = table_->Board();
    const int n = table_->Size();
    if (n == 0) return {};
    const double stepX = board->width() / double(n + 1);
    const double stepY = board->height() / double(n + 1);
    // A header sits beyond the board's edge on the line it names: a column's at the top, a row's
    // at the left.
    const int x = part_ == Part::RowHeader ? 0 : column_ + 1;
    const int y = part_ == Part::ColumnHeader ? 0 : row_ + 1;
    // Centred on the crossing as drawn, also on a scaled screen; a header on its line.
    const QPoint designed(qRound(x * stepX), qRound(y * stepY));
    const QPoint drawn = board->CrossingShownAt(x ? x : 1, y ? y : 1, designed);
    const QPoint centre = board->mapToGlobal(QPoint(x ? drawn.x() : 0, y ? drawn.y() : 0));
    const int w = qMax(1, qRound(stepX));
    const int h = qMax(1, qRound(stepY));
    return QRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QAccessible::Role BoardPart::role() const {
    switch (part_) {
        case Part::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Part::RowHeader:
            return QAccessible::RowHeader;
        case Part::Cell:
            break;
    }
    return QAccessible::Cell;
}

QAccessible::State BoardPart::state() const {
    QAccessible::State s;
    if (part_ != Part::Cell) return s;
    s.focusable = true;
    const BoardWidget* board = table_->Board();
    s.focused = board->PointerX() == column_ + 1 && board->PointerY() == row_ + 1;
    return s;
}

// A cell's name already says its column and row ("J12, empty"): pointing to the headers too only
// makes a screen reader say them first ("12 row header J column header J12, empty").
QList<QAccessibleInterface*> BoardPart::columnHeaderCells() const {
    return {};
}

QList<QAccessibleInterface*> BoardPart::rowHeaderCells() const {
    return {};
}

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    // The board widget declares no meta-object of its own, so Qt names it by its base class.
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardTable(board);
    return nullptr;
}

// The board's table while an assistive tool listens; nothing is made while none does.
BoardTable* TableOf(BoardWidget* board) {
    if (!board || !AccessibleEventsHeard()) return nullptr;
    return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

void InstallBoardAccessibility() {
    QAccessible::installFactory(BoardFactory);
}

void WatchBoardEvents(std::function<void(QAccessibleEvent*)> watcher) {
    WatchAccessibleEvents(std::move(watcher));
}

void NotifyBoardCellsChanged(BoardWidget* board) {
    if (BoardTable* table = TableOf(board)) table->CellsChanged();
}

void NotifyBoardPointerMoved(BoardWidget* board) {
    if (BoardTable* table = TableOf(board)) table->PointerMoved();
}

void NotifyBoardSaid(BoardWidget* board) {
    if (BoardTable* table = TableOf(board)) table->Said();
}

void NotifyBoardFocus(BoardWidget* board) {
    if (!board || !board->hasFocus()) return;
    if (BoardTable* table = TableOf(board)) table->TakeFocus();
}

}  // namespace quintrix
