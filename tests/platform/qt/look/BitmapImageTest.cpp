// A Bitmap copied into a Qt image: every pixel in its place and opaque, the image reused when
// its size fits and made anew when not.
#include <gtest/gtest.h>

#include "platform/qt/look/BitmapImage.h"

namespace quintrix {
namespace {

// A picture wider than high whose pixels all differ, so that a swapped row or column shows.
Bitmap Numbered(int width, int height) {
    Bitmap picture(width, height);
    for (int i = 0; i < width * height; ++i)
        picture.data()[i] = Pixel(0x00102030u + static_cast<std::uint32_t>(i));
    return picture;
}

void ExpectSamePixels(const Bitmap& picture, const QImage& image) {
    ASSERT_EQ(image.size(), QSize(picture.Width(), picture.Height()));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The stored words, not pixel(), which would show a missing alpha as opaque.
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.Width(); ++x)
            EXPECT_EQ(line[x], 0xFF000000u | picture.data()[y * picture.Width() + x].Rgb)
                << "at " << x << "," << y;
    }
}

TEST(BitmapImage, ImageOfHasEveryPixelInItsPlaceAndOpaque) {
    const Bitmap picture = Numbered(5, 3);
    ExpectSamePixels(picture, ImageOf(picture));
}

TEST(BitmapImage, CopyReusesAnImageOfTheSameSizeAndRemakesAnotherSize) {
    QImage image(5, 3, QImage::Format_RGB32);
    const uchar* before = image.constBits();
    const Bitmap picture = Numbered(5, 3);
    CopyBitmapInto(picture, image);
    EXPECT_EQ(image.constBits(), before);
    ExpectSamePixels(picture, image);

    const Bitmap taller = Numbered(2, 4);
    CopyBitmapInto(taller, image);
    ExpectSamePixels(taller, image);
}

}  // namespace
}  // namespace quintrix
