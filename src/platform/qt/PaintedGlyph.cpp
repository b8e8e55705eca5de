// The icon engine behind the program's painted glyphs.
#include "platform/qt/PaintedGlyph.h"

#include <QIconEngine>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace quintrix {

namespace {

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(GlyphPainter paint) : paint_(std::move(paint)) {}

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

    QIconEngine* clone() const override { return new GlyphEngine(paint_); }

private:
    // The glyph on the largest square in the middle of `rect`.
    void Draw(QPainter& painter, const QRectF& rect, QIcon::Mode mode) const {
        const qreal side = std::min(rect.width(), rect.height());
        painter.save();
        painter.translate(rect.x() + (rect.width() - side) / 2,
                          rect.y() + (rect.height() - side) / 2);
        paint_(painter, side, mode == QIcon::Disabled);
        painter.restore();
    }

    GlyphPainter paint_;
};

}  // namespace

QIcon PaintedGlyph(GlyphPainter paint) {
    return QIcon(new GlyphEngine(std::move(paint)));
}

}  // namespace quintrix
