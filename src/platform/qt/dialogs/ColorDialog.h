// The colour dialog: 48 basic colours and 16 custom ones to pick from, OK and Cancel. It has no
// colour editor: the custom colours are the colours carried in that were none of the basic ones,
// kept for as long as the dialog lives.
#pragma once

#include <QRgb>
#include <span>

#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QPushButton;

namespace quintrix {

class SwatchGrid;

class ColorDialog : public FixedDialog {
public:
    static constexpr int Columns = 8;
    static constexpr int BasicRows = 6;
    static constexpr int CustomRows = 2;

    // The basic colours, row by row.
    static std::span<const QRgb> BasicColors();

    explicit ColorDialog(QWidget* parent);

    // Shows the dialog modally, centred on the screen, with `color` selected; true on OK, with
    // `color` set to the chosen one. Cancel leaves `color` as it was.
    bool Run(QRgb& color);

    // The colour selected now.
    QRgb CurrentColor() const { return current_; }

    SwatchGrid* Basic() const { return basic_; }
    SwatchGrid* Custom() const { return custom_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Selects `color`: a basic swatch when there is one, else a custom one, where a colour not
    // there yet takes the next custom place in turn.
    void SelectColor(QRgb color);
    void Picked(SwatchGrid* grid, int index);

    SwatchGrid* basic_;
    SwatchGrid* custom_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QRgb current_ = 0;
    int nextCustom_ = 0;
};

}  // namespace quintrix
