// Sizing and placing the move numbers on the stones.
#include "view/StoneNumbers.h"

#include <algorithm>
#include <optional>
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

NumberLook NumberLookFor(int discSize, int penWidth, int k) {
    // One and two digits alike, so that the numbers of most games are all of one size.
    const std::string widest(static_cast<std::size_t>(std::max(2, DigitsOf(k))), '8');
    // Large enough to read at a glance, small enough to leave the stone a stone.
    const int tallest = discSize / 2;
    const auto tallestFitting = [&](const GlyphFont& font, double radius) {
        int best = 0;
        for (int cell = 1; TextHeight(font, cell) <= tallest; ++cell)
            if (FitsInCircle(TextWidth(font, widest, cell), TextHeight(font, cell), radius))
                best = cell;
        return best;
    };
    // Inside the outline the last stone's ring of the pen's width, after a gap as wide where
    // that leaves the number as large, else right against the outline.
    std::optional<NumberLook> best;
    int bestHeight = 0;
    for (const int gaps : {1, 0}) {
        const double radius = discSize / 2.0 - (2.0 + gaps) * penWidth;
        const int inset = (1 + gaps) * penWidth;
        const int fine = tallestFitting(Lettering, radius);
        const int small = tallestFitting(SmallDigits, radius);
        // The finer lettering unless the small digits come out clearly taller.
        NumberLook look{SmallDigits, small, inset};
        if (fine && 5 * TextHeight(Lettering, fine) >= 4 * TextHeight(SmallDigits, small))
            look = NumberLook{Lettering, fine, inset};
        const int height = look.Cell ? TextHeight(look.Font, look.Cell) : 0;
        if (height > bestHeight) {
            best = look;
            bestHeight = height;
        }
    }
    if (best) return *best;
    return NumberLook{SmallDigits, 1, penWidth};
}

void DrawNumberInBox(Canvas& canvas, const NumberLook& look, int k, int left, int top, int right,
                     int bottom) {
    const std::string text = std::to_string(k);
    const int w = TextWidth(look.Font, text, look.Cell);
    const int h = TextHeight(look.Font, look.Cell);
    DrawText(canvas, look.Font, text, (left + right - w) / 2, (top + bottom - h) / 2, look.Cell);
}

}  // namespace quintrix
