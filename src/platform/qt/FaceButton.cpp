// The face button: a classic raised button with a picture from the face strip.
#include "platform/qt/FaceButton.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QProxyStyle>

#include "platform/qt/BevelPanel.h"

namespace quintrix {

namespace {

// Cuts a picture strip into square images, with light grey made transparent, and paints one
// centred on a raised or sunken button. SetFaces fills the list that Face reads by number and
// paintEvent draws from. Until it is filled, the button is painted without a picture.
constexpr Pixel Transparent = 0x00C0C0C0;

// The tooltip's delay is a style hint read from the widget's own style.
class QuickHintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

FaceButton::FaceButton(QWidget* parent) : QAbstractButton(parent) {
    setPalette(ClassicPalette());
    setFocusPolicy(Qt::NoFocus);
    auto* style = new QuickHintStyle;
    // setStyle does not take ownership, so the button as parent deletes the style.
    style->setParent(this);
    setStyle(style);
}

void FaceButton::SetFaces(const Bitmap& strip, int numGlyphs) {
    faces_.clear();
    for (int n = 0; n < numGlyphs; ++n) {
        QImage face(FaceSize, FaceSize, QImage::Format_ARGB32);
        for (int y = 0; y < FaceSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
            for (int x = 0; x < FaceSize; ++x) {
                const int sx = n * FaceSize + x;
                // Pixels beyond the strip count as transparent, so a strip that is too short gives
                // blank faces, not null ones.
                const Pixel p = strip.Contains(sx, y) ? strip.PixelAt(sx, y) : Transparent;
                // The alpha byte is added here: 0x00FF0000 becomes 0xFFFF0000, opaque.
                line[x] = p == Transparent ? 0 : (0xFF000000u | p);
            }
        }
        faces_.push_back(face);
    }
    update();
}

QImage FaceButton::Face(int number) const {
    if (number < 1 || number > static_cast<int>(faces_.size())) return {};
    return faces_[number - 1];
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    qDrawWinButton(&painter, rect(), palette(), down, &palette().brush(QPalette::Button));
    QImage face = Face(down ? 3 : 1);
    // With fewer than three faces, the pressed button keeps showing face 1.
    if (face.isNull()) face = Face(1);
    if (face.isNull()) return;
    const int shift = down ? 1 : 0;
    // At 28 pixels wide the face starts at 2, or at 3 while pressed.
    painter.drawImage((width() - FaceSize) / 2 + shift, (height() - FaceSize) / 2 + shift, face);
}

}  // namespace quintrix
