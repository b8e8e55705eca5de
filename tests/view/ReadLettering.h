// Reading the board's lettering back from a picture: which text of the board's fonts a region
// shows, where and how large, from its pixels alone.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "draw/Bitmap.h"
#include "view/GlyphFont.h"

namespace quintrix {

struct TextFound {
    GlyphFont Font;
    int Cell = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Where `text` lies among the pixels of `picture` for which `inside` holds, within the box
// [left, right) x [top, bottom): the pixels of colour `ink` there must be exactly the filled
// cells of `text` in one of the board's fonts at some cell size, nothing more and nothing less.
inline std::optional<TextFound> FindText(const Bitmap& picture, TColor ink, int left, int top,
                                         int right, int bottom,
                                         const std::function<bool(int, int)>& inside,
                                         std::string_view text) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, picture.Width());
    bottom = std::min(bottom, picture.Height());
    const auto inked = [&](int x, int y) { return inside(x, y) && picture.ColorAt(x, y) == ink; };
    int inkLeft = right, inkTop = bottom, inkRight = left - 1, inkBottom = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (inked(x, y)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    if (inkRight < inkLeft) return std::nullopt;
    const int inkHeight = inkBottom - inkTop + 1;
    for (const GlyphFont& font : {Lettering, SmallDigits}) {
        if (inkHeight % font.Rows != 0) continue;
        const int cell = inkHeight / font.Rows;
        const int w = TextWidth(font, text, cell);
        // Glyphs may leave their outer columns blank: the text's box may reach past the ink.
        for (int boxLeft = inkRight + 1 - w; boxLeft <= inkLeft; ++boxLeft) {
            const auto filled = [&](int x, int y) {
                const int dx = x - boxLeft, dy = y - inkTop;
                if (dx < 0 || dy < 0 || dx >= w || dy >= inkHeight) return false;
                const int slot = dx / cell / (font.Columns + 1);
                const int column = dx / cell % (font.Columns + 1);
                if (column == font.Columns) return false;
                const std::string_view cells = GlyphCells(font, text[slot]);
                return cells[static_cast<std::size_t>(dy / cell * font.Columns + column)] == '#';
            };
            bool same = true;
            for (int y = top; y < bottom && same; ++y)
                for (int x = left; x < right && same; ++x)
                    if (inside(x, y)) same = inked(x, y) == filled(x, y);
            if (same) return TextFound{font, cell, boxLeft, inkTop, w, inkHeight};
        }
    }
    return std::nullopt;
}

}  // namespace quintrix
