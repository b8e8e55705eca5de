// Sizing and placing the move numbers on the stones.
#include "view/StoneNumbers.h"

#include <string>

namespace quintrix {

namespace {

int DigitsOf(int n) {
    return static_cast<int>(std::to_string(n).size());
}

// Whether a box of w x h pixels centred in a circle of `radius` lies inside it.
bool FitsInCircle(int w, int h, double radius) {
    if (radius <= 0) return false;
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    return halfW * halfW + halfH * halfH <= radius * radius;
}

}  // namespace

NumberLook NumberLookFor(int discSize, int penWidth, int gridSize) {
    // The outline, a gap as wide as the pen and the last stone's ring of the pen's width.
    const double radius = discSize / 2.0 - 3.0 * penWidth;
    const std::string widest(static_cast<std::size_t>(DigitsOf(gridSize * gridSize)), '8');
    NumberLook best;
    int bestHeight = 0;
    for (const GlyphFont& font : {Lettering, SmallDigits}) {
        for (int cell = 1; TextHeight(font, cell) <= discSize; ++cell) {
            const int h = TextHeight(font, cell);
            if (h <= bestHeight || !FitsInCircle(TextWidth(font, widest, cell), h, radius))
                continue;
            best = NumberLook{font, cell};
            bestHeight = h;
        }
    }
    return best;
}

void DrawNumberInBox(Canvas& canvas, const NumberLook& look, int k, int left, int top, int right,
                     int bottom) {
    const std::string text = std::to_string(k);
    const int w = TextWidth(look.Font, text, look.Cell);
    const int h = TextHeight(look.Font, look.Cell);
    DrawText(canvas, look.Font, text, (left + right - w) / 2, (top + bottom - h) / 2, look.Cell);
}

}  // namespace quintrix
