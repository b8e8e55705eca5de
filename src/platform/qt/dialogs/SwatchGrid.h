// A grid of colour swatches of which at most one is selected: picked with the mouse, or moved
// through with the arrow keys when the grid has the keyboard focus.
#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace quintrix {

// What a screen reader calls a colour: a name a person knows, with its red, green and blue
// values, "Dark red (red 128, green 0, blue 0)".
QString SwatchColorName(QRgb color);

// To a screen reader the grid is a list of its swatches, each named by its colour, the one the
// keyboard stands on focused and the chosen one selected.
class SwatchGrid : public QWidget {
public:
    static constexpr int CellWidth = 26;
    static constexpr int CellHeight = 22;

    SwatchGrid(int columns, int rows, QWidget* parent);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Count() const { return columns_ * rows_; }

    QRgb ColorAt(int index) const { return colors_[index]; }
    void SetColorAt(int index, QRgb color);
    // The first swatch of `color` (alpha ignored), or -1.
    int IndexOf(QRgb color) const;

    // The selected swatch, or -1 for none.
    int Selected() const { return selected_; }
    // Selects `index` (-1 for none) without telling OnSelected.
    void SetSelected(int index);

    // Where swatch `index` lies in the grid's own coordinates.
    QRect CellRect(int index) const;
    // The swatch the keyboard stands on.
    int Current() const { return current_; }

    // The user selected swatch `index`, by the mouse or the keyboard.
    std::function<void(int index)> OnSelected;
    // The user double-clicked swatch `index`.
    std::function<void(int index)> OnActivated;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int IndexAt(QPoint p) const;
    void UserSelects(int index);
    // Tells a screen reader which swatch has the focus now.
    void TellCurrent();

    int columns_;
    int rows_;
    std::vector<QRgb> colors_;
    int selected_ = -1;
    // The swatch the keyboard stands on: the selected one, or the first when none is.
    int current_ = 0;
};

}  // namespace quintrix
