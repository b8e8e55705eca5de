// The icon engine behind the program's painted glyphs.
#include "platform/qt/look/PaintedGlyph.h"

#include <QIconEngine>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace quintrix {

namespace {

class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(GlyphPainter paint, const QWidget* on) : paint_(std::move(paint)), on_(on) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        Draw(*painter, QRectF(rect), mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // Qt asks for `size` in device pixels, for a screen of `scale` device pixels per pixel:
    // the glyph is drawn on exactly those pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (!(scale > 0)) scale = 1;
        QPixmap pixmap(size);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        Draw(painter, QRectF(0, 0, size.width() / scale, size.height() / scale), mode);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new GlyphEngine(paint_, on_); }

private:
    // The glyph on the largest square in the middle of `rect`.
    void Draw(QPainter& painter, const QRectF& rect, QIcon::Mode mode) const {
        const qreal side = std::min(rect.width(), rect.height());
        painter.save();
        painter.translate(rect.x() + (rect.width() - side) / 2,
                          rect.y() + (rect.height() - side) / 2);
        GlyphLook look;
        look.Disabled = mode == QIcon::Disabled;
        look.OnDark =
            on_ && on_->palette()
                           .color(on_->backgroundRole() == QPalette::Window ? QPalette::Window
                                                                            : QPalette::Button)
                           .lightnessF() < 0.5;
        paint_(painter, side, look);
        painter.restore();
    }

    GlyphPainter paint_;
    QPointer<const QWidget> on_;
};

}  // namespace

QIcon PaintedGlyph(GlyphPainter paint, const QWidget* on) {
    return QIcon(new GlyphEngine(std::move(paint), on));
}

}  // namespace quintrix
