// The move list beside the board: a header naming the four columns (number, crossing, who,
// time) over the rows, the move shown highlighted and scrolled into view. A click or Enter
// (or Space) on a row chooses it; the arrows and the page keys move the keyboard's place in the
// list without choosing. To a screen reader it is a list whose items are named by their fields.
#pragma once

#include <QListView>
#include <QRect>
#include <QWidget>
#include <functional>

namespace quintrix {

class MoveListModel;

// The rows themselves. The highlight is the move shown, as the model holds it, never where the
// keyboard or the pointer is: those only choose.
class MoveRows : public QListView {
public:
    explicit MoveRows(QWidget* parent);

    std::function<void(int row)> OnRowChosen;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

class MoveListView : public QWidget {
public:
    static constexpr int Width = 220;
    static constexpr int HeaderHeight = 18;
    static constexpr int RowHeight = 16;

    // `model` must outlive the view. Call ShowCurrent once it has its place.
    MoveListView(MoveListModel& model, QWidget* parent);

    // Highlights the model's current row (none for -1) and scrolls it into view.
    void ShowCurrent();

    MoveRows* Rows() const { return rows_; }
    // Where heading `column` (0 to 3: number, crossing, who, time) stands in the view, and the
    // width its column gives a text before cutting it short.
    QRect HeadingRect(int column) const;
    int ColumnTextWidth(int column) const;
    // The player chose `row` by a click or a key.
    std::function<void(int row)> OnRowChosen;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MoveListModel& model_;
    MoveRows* rows_ = nullptr;
};

}  // namespace quintrix
