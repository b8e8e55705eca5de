// The face button: a classic raised button with a picture from the face strip.
#include "platform/qt/statusline/FaceButton.h"

#include <QPainter>
#include <QProxyStyle>

#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/DevicePixels.h"

namespace quintrix {

namespace {

constexpr Pixel Transparent{0x00C0C0C0};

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
    style->setParent(this);
    setStyle(style);
}

namespace {

// Faces of `size` pixels square cut from `strip`, transparent where it is light grey.
std::vector<QImage> CutFaces(const Bitmap& strip, int numGlyphs, int size) {
    std::vector<QImage> faces;
    for (int n = 0; n < numGlyphs; ++n) {
        QImage face(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
            for (int x = 0; x < size; ++x) {
                const int sx = n * size + x;
                const Pixel p = strip.Contains(sx, y) ? strip.PixelAt(sx, y) : Transparent;
                line[x] = p == Transparent ? 0 : (0xFF000000u | p.Rgb);
            }
        }
        faces.push_back(face);
    }
    return faces;
}

}  // namespace

void FaceButton::SetFaces(const Bitmap& strip, int numGlyphs,
                          std::function<Bitmap(double ratio)> drawAt) {
    faces_ = CutFaces(strip, numGlyphs, FaceSize);
    numGlyphs_ = numGlyphs;
    drawAt_ = std::move(drawAt);
    scaledRatio_ = 0;
    scaledFaces_.clear();
    update();
}

const std::vector<QImage>& FaceButton::FacesAt(double ratio) {
    if (ratio == 1 || !drawAt_) return faces_;
    if (ratio != scaledRatio_) {
        const Bitmap strip = drawAt_(ratio);
        scaledFaces_ = CutFaces(strip, numGlyphs_, strip.Height());
        for (QImage& face : scaledFaces_)
            face.setDevicePixelRatio(ratio);
        scaledRatio_ = ratio;
    }
    return scaledFaces_;
}

QImage FaceButton::Face(int number) const {
    if (number < 1 || number > static_cast<int>(faces_.size())) return {};
    return faces_[number - 1];
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    // The classic button's two bevels, light and black outside, face and dark grey inside when
    // up, the other way round when down, each Round(ratio) device pixels wide as the status
    // panels' are. The classic colours whatever a desktop's style sheet made of the palette.
    const QPalette p = ClassicPalette();
    DevicePixels pixels(painter);
    QRect device = FrameOnDevice(pixels, *this);
    if (down) {
        device = pixels.Bevel(device, p.color(QPalette::Shadow), p.color(QPalette::Light));
        device = pixels.Bevel(device, p.color(QPalette::Dark), p.color(QPalette::Button));
    } else {
        device = pixels.Bevel(device, p.color(QPalette::Light), p.color(QPalette::Shadow));
        device = pixels.Bevel(device, p.color(QPalette::Button), p.color(QPalette::Dark));
    }
    pixels.Fill(device, p.color(QPalette::Button));
    const std::vector<QImage>& faces = FacesAt(devicePixelRatioF());
    const std::size_t wanted = down ? 2 : 0;
    const std::size_t shown = wanted < faces.size() ? wanted : 0;
    if (faces.empty() || faces[shown].isNull()) return;
    const int shift = down ? 1 : 0;
    painter.drawImage(QPointF((width() - FaceSize) / 2 + shift, (height() - FaceSize) / 2 + shift),
                      faces[shown]);
}

}  // namespace quintrix
