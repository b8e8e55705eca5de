// A Bitmap's pixels as a Qt image. Header-only, so that the build-time picture drawer, which
// links Qt's GUI library and not this folder's library, shares it.
#pragma once

#include <QImage>

#include "draw/Bitmap.h"

namespace quintrix {

// Copies `picture` into `image`, made anew only when its size or format differs, so that a
// picture painted again and again reuses one image. The bitmap's pixels carry no alpha; they
// are copied with an opaque one so that every kind of backing store shows them exactly.
inline void CopyBitmapInto(const Bitmap& picture, QImage& image) {
    const int width = picture.Width();
    const int height = picture.Height();
    if (image.width() != width || image.height() != height ||
        image.format() != QImage::Format_RGB32)
        image = QImage(width, height, QImage::Format_RGB32);
    const Pixel* source = picture.data();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (source++)->Rgb;
    }
}

inline QImage ImageOf(const Bitmap& picture) {
    QImage image;
    CopyBitmapInto(picture, image);
    return image;
}

}  // namespace quintrix
