// How the help's text browser lays out and draws a page's pictures on a scaled screen: each at
// the logical size of its device pixels, on whole device pixels, so that a picture drawn for the
// screen's ratio is shown pixel for pixel (the text document's own handler rounds the size to
// whole logical pixels and stretches the picture to it).
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QObject>
#include <QTextObjectInterface>

namespace quintrix {

class HelpPictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit HelpPictureHandler(QObject* parent) : QObject(parent) {}

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    static QImage PictureOf(QTextDocument* document, const QTextFormat& format);
};

}  // namespace quintrix
