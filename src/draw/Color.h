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

// A pixel of a Bitmap: 0x00RRGGBB, the layout of a 32-bit device-independent bitmap.
using Pixel = std::uint32_t;

constexpr Pixel PixelOf(TColor c) {
    return (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c);
}
constexpr TColor ColorOfPixel(Pixel p) {
    return MakeColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

}  // namespace quintrix
