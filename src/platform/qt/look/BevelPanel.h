// A flat panel with an outer and an inner bevel, each a line Round(ratio) device pixels wide, in
// the classic grey of the status line and the dialogs.
#pragma once

#include <QPalette>
#include <QWidget>

namespace quintrix {

enum class Bevel { None, Raised, Lowered };

// The classic three-dimensional colours: grey face, white light edge, dark grey shadow, black
// text; a disabled control's text is dark grey and its field the face's grey.
QPalette ClassicPalette();

// Keeps the classic grey faces, black texts and bevels in `root` and the widgets in it, the ones
// made later too, while the desktop gives the application a style sheet. A panel of another face
// than grey sets its "classicFace" property to "olive" before it is shown, a list with a white
// field to "field".
void KeepClassicLook(QWidget* root);

class DevicePixels;

// The device pixels of a framed widget's edges: its own, but where it reaches past its parent
// (the status line's panels below the window's edge), the hidden part in whole pens.
QRect FrameOnDevice(const DevicePixels& pixels, const QWidget& widget);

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
