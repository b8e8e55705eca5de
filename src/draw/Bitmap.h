// A 32-bit picture in memory: what the window shows 1:1 and what Copy puts on the clipboard.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "draw/Color.h"

namespace quintrix {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel())
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel PixelAt(int x, int y) const {
        assert(Contains(x, y));
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    void SetPixel(int x, int y, Pixel p) {
        assert(Contains(x, y));
        pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
    }
    // The colour at (x, y) in the program's 0x00BBGGRR form.
    TColor ColorAt(int x, int y) const { return ColorOfPixel(PixelAt(x, y)); }

    // Rows top to bottom, each `Width()` pixels: ready for a 32-bit RGB image.
    const Pixel* data() const { return pixels_.data(); }
    Pixel* data() { return pixels_.data(); }

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace quintrix
