// Colours as the program stores them: 0x00BBGGRR, red in the lowest byte.
#pragma once

#include <cstdint>

namespace quintrix {

using TColor = std::uint32_t;

constexpr TColor MakeColor(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned RedOf(TColor c) {
    return c & 0xFF;
}
constexpr unsigned GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr unsigned BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}

// A pixel of a Bitmap: 0x00RRGGBB, the layout of a 32-bit device-independent bitmap. A type of
// its own, so that a TColor given where a pixel belongs, or a pixel where a TColor does, does not
// compile: the two orders of red and blue meet only in PixelOf and ColorOfPixel.
struct Pixel {
    std::uint32_t Rgb = 0;

    constexpr Pixel() = default;
    constexpr explicit Pixel(std::uint32_t rgb) : Rgb(rgb) {}
    bool operator==(const Pixel&) const = default;
};
static_assert(sizeof(Pixel) == sizeof(std::uint32_t), "a Bitmap's rows are 32-bit words");

constexpr Pixel PixelOf(TColor c) {
    return Pixel((RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c));
}
constexpr TColor ColorOfPixel(Pixel p) {
    return MakeColor((p.Rgb >> 16) & 0xFF, (p.Rgb >> 8) & 0xFF, p.Rgb & 0xFF);
}

}  // namespace quintrix
