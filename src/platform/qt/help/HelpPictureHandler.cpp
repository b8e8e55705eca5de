// The help's pictures laid out at their exact size and drawn on whole device pixels.
#include "platform/qt/help/HelpPictureHandler.h"

#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>

namespace quintrix {

QImage HelpPictureHandler::PictureOf(QTextDocument* document, const QTextFormat& format) {
    // The document asks its browser once per picture and keeps what it got.
    const QVariant data =
        document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    if (data.userType() == QMetaType::QImage) return data.value<QImage>();
    if (data.userType() == QMetaType::QPixmap) return data.value<QPixmap>().toImage();
    if (data.userType() == QMetaType::QByteArray) return QImage::fromData(data.toByteArray());
    return {};
}

QSizeF HelpPictureHandler::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    const QImage picture = PictureOf(document, format);
    return QSizeF(picture.size()) / picture.devicePixelRatio();
}

void HelpPictureHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                    int, const QTextFormat& format) {
    const QImage picture = PictureOf(document, format);
    if (picture.isNull()) return;
    // The corner moved to the nearest whole device pixel; the picture's own ratio makes one of
    // its pixels one of the screen's.
    const QTransform toDevice = painter->deviceTransform();
    const QPointF corner = toDevice.map(rect.topLeft());
    const QPointF onPixel(std::round(corner.x()), std::round(corner.y()));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(toDevice.inverted().map(onPixel), picture);
    painter->restore();
}

}  // namespace quintrix
