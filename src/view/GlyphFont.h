// The board's own lettering: two small fonts of square cells, drawn with filled rectangles at
// whatever device resolution the board is drawn at, so the numbers on the stones and the labels
// around the board are as sharp on a scaled screen as the lines are, and the same pixels come
// out of the window, Copy and the help pictures, whatever fonts the desktop has.
#pragma once

#include <string_view>

#include "draw/Canvas.h"

namespace quintrix {

// A font of Columns x Rows cells per glyph, one blank cell between glyphs.
struct GlyphFont {
    int Columns;
    int Rows;
};

// Digits only, 3 x 5: small enough for three digits on the stones of a 21 x 21 board.
inline constexpr GlyphFont SmallDigits{3, 5};
// Digits and capital letters, 5 x 7.
inline constexpr GlyphFont Lettering{5, 7};

// The glyph of `c`, row by row, '#' for a filled cell; empty when the font lacks it.
std::string_view GlyphCells(const GlyphFont& font, char c);

// The width and height in pixels of `text` drawn with cells of `cell` pixels.
int TextWidth(const GlyphFont& font, std::string_view text, int cell);
int TextHeight(const GlyphFont& font, int cell);

// Draws `text` with its top-left corner at (left, top) in the brush colour; a character the font
// lacks is left blank.
void DrawText(Canvas& canvas, const GlyphFont& font, std::string_view text, int left, int top,
              int cell);

}  // namespace quintrix
