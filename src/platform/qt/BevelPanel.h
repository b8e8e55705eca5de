// A flat panel with an outer and an inner one-pixel bevel, in the classic grey of the status line
// and the dialogs.
#pragma once

#include <QPalette>
#include <QWidget>

namespace quintrix {

enum class Bevel { None, Raised, Lowered };

// The classic three-dimensional colours: grey face, white light edge, dark grey shadow, black
// text; a disabled control's text is dark grey and its field the face's grey.
QPalette ClassicPalette();

class BevelPanel : public QWidget {
public:
    BevelPanel(Bevel outer, Bevel inner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace quintrix
