// Tests of the bitmap canvas: colour layout, lines, filled rectangles, ellipses, arcs, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "draw/Canvas.h"

namespace quintrix {

namespace {

constexpr TColor Paper = 0x00C0C0C0;
constexpr TColor Ink = 0x000000FF;   // red: pen
constexpr TColor Fill = 0x0000FF00;  // green: brush

Bitmap Blank(int w = 40, int h = 40) {
    return Bitmap(w, h, PixelOf(Paper));
}

// The picture as text: '.' paper, '#' pen, 'o' brush, '?' anything else.
std::string Picture(const Bitmap& b, int left, int top, int right, int bottom) {
    std::string text;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const TColor c = b.ColorAt(x, y);
            text += c == Paper ? '.' : c == Ink ? '#' : c == Fill ? 'o' : '?';
        }
        text += '\n';
    }
    return text;
}

struct Extent {
    int Left = 1 << 30;
    int Top = 1 << 30;
    int Right = -1;   // last column
    int Bottom = -1;  // last row
};

Extent ExtentOfNonPaper(const Bitmap& b) {
    Extent e;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.ColorAt(x, y) == Paper) continue;
            e.Left = std::min(e.Left, x);
            e.Top = std::min(e.Top, y);
            e.Right = std::max(e.Right, x);
            e.Bottom = std::max(e.Bottom, y);
        }
    }
    return e;
}

Bitmap EllipseOn(int w, int h, int left, int top, int right, int bottom) {
    Bitmap b = Blank(w, h);
    Canvas c(b);
    c.SetPenColor(Ink);
    c.SetBrushColor(Fill);
    c.Ellipse(left, top, right, bottom);
    return b;
}

Bitmap ArcOn(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    Bitmap b = Blank();
    Canvas c(b);
    c.SetPenColor(Ink);
    c.Arc(left, top, right, bottom, x3, y3, x4, y4);
    return b;
}

}  // namespace

TEST(Canvas, ColoursAreStoredAsRgbPixels) {
    Bitmap b = Blank(4, 4);
    Canvas c(b);
    c.SetBrushColor(MakeColor(0x12, 0x34, 0x56));
    c.FillRect(0, 0, 1, 1);
    EXPECT_EQ(b.PixelAt(0, 0), Pixel(0x00123456u));
    EXPECT_EQ(b.ColorAt(0, 0), 0x00563412u);
}

// A colour keeps red in its lowest byte, a pixel blue: one given for the other does not compile,
// and only PixelOf and ColorOfPixel turn one into the other.
static_assert(!std::is_convertible_v<TColor, Pixel>);
static_assert(!std::is_convertible_v<Pixel, TColor>);
static_assert(!std::is_assignable_v<Pixel&, TColor>);
static_assert(!std::is_assignable_v<TColor&, Pixel>);
static_assert(PixelOf(MakeColor(0x12, 0x34, 0x56)) == Pixel(0x00123456));
static_assert(ColorOfPixel(Pixel(0x00123456)) == MakeColor(0x12, 0x34, 0x56));

TEST(Canvas, HorizontalAndVerticalLinesLeaveOutTheirEndPixel) {
    Bitmap b = Blank(10, 6);
    Canvas c(b);
    c.SetPenColor(Ink);
    c.MoveTo(2, 1);
    c.LineTo(7, 1);  // columns 2..6
    c.LineTo(7, 4);  // continues from the pen position: rows 1..3 of column 7
    c.MoveTo(5, 5);
    c.LineTo(1, 5);  // drawn right to left: columns 5 down to 2
    EXPECT_EQ(Picture(b, 0, 0, 10, 6),
              "..........\n"
              "..######..\n"
              ".......#..\n"
              ".......#..\n"
              "..........\n"
              "..####....\n");
}

TEST(Canvas, ZeroLengthLineDrawsNothingButMovesThePen) {
    Bitmap b = Blank(5, 5);
    Canvas c(b);
    c.MoveTo(2, 2);
    c.LineTo(2, 2);
    EXPECT_EQ(ExtentOfNonPaper(b).Right, -1);
    c.SetPenColor(Ink);
    c.LineTo(4, 2);
    EXPECT_EQ(Picture(b, 0, 2, 5, 3), "..##.\n");
}

TEST(Canvas, SlopedLinesTakeOnePixelPerStepNearTheTrueLine) {
    struct Case {
        int X0, Y0, X1, Y1;
    };
    const Case cases[] = {{0, 0, 9, 9},  {2, 3, 30, 10}, {30, 10, 2, 3}, {5, 30, 12, 1},
                          {20, 5, 1, 9}, {3, 3, 4, 20},  {0, 39, 39, 0}, {10, 10, 19, 20}};
    for (const Case& k : cases) {
        Bitmap b = Blank();
        Canvas c(b);
        c.SetPenColor(Ink);
        c.MoveTo(k.X0, k.Y0);
        c.LineTo(k.X1, k.Y1);
        const int dx = k.X1 - k.X0;
        const int dy = k.Y1 - k.Y0;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        int count = 0;
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                if (b.ColorAt(x, y) != Ink) continue;
                ++count;
                // Distance along the minor axis from the ideal line at this major coordinate.
                const double off = std::abs(dx) >= std::abs(dy)
                                       ? y - (k.Y0 + double(dy) * (x - k.X0) / dx)
                                       : x - (k.X0 + double(dx) * (y - k.Y0) / dy);
                EXPECT_LE(std::abs(off), 0.5) << x << "," << y;
            }
        }
        EXPECT_EQ(count, steps);
        EXPECT_EQ(b.ColorAt(k.X0, k.Y0), Ink);
        EXPECT_EQ(b.ColorAt(k.X1, k.Y1), Paper);
    }
}

TEST(Canvas, LinesAreClippedToTheBitmap) {
    Bitmap b = Blank(10, 10);
    Canvas c(b);
    c.SetPenColor(Ink);
    c.MoveTo(-50, 3);
    c.LineTo(500, 3);
    c.MoveTo(-5, -5);
    c.LineTo(20, 20);
    c.MoveTo(-30, -1);  // wholly outside
    c.LineTo(30, -1);
    int count = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            count += b.ColorAt(x, y) == Ink;
    }
    EXPECT_EQ(count, 10 + 10 - 1);  // the diagonal crosses row 3 at (3, 3)
    EXPECT_EQ(b.ColorAt(9, 9), Ink);
    EXPECT_EQ(b.ColorAt(0, 3), Ink);
}

TEST(Canvas, FillRectCoversColumnsLeftToRightMinusOne) {
    Bitmap b = Blank(8, 5);
    Canvas c(b);
    c.SetBrushColor(Fill);
    c.FillRect(1, 1, 4, 3);
    c.FillRect(6, 0, 20, 2);  // clipped on the right
    c.FillRect(5, 4, 5, 9);   // empty
    c.FillRect(3, 4, 1, 5);   // reversed: empty
    EXPECT_EQ(Picture(b, 0, 0, 8, 5),
              "......oo\n"
              ".ooo..oo\n"
              ".ooo....\n"
              "........\n"
              "........\n");
}

TEST(Canvas, SmallEllipsesHaveTheExpectedShape) {
    // The last-stone ring of the default board: a 7 x 6 box.
    EXPECT_EQ(Picture(EllipseOn(9, 8, 1, 1, 8, 7), 0, 0, 9, 8),
              ".........\n"
              "...###...\n"
              ".##ooo##.\n"
              ".#ooooo#.\n"
              ".#ooooo#.\n"
              ".##ooo##.\n"
              "...###...\n"
              ".........\n");
    EXPECT_EQ(Picture(EllipseOn(4, 4, 1, 1, 3, 3), 0, 0, 4, 4), "....\n.##.\n.##.\n....\n");
    EXPECT_EQ(Picture(EllipseOn(3, 5, 1, 1, 2, 4), 0, 0, 3, 5), "...\n.#.\n.#.\n.#.\n...\n");
}

TEST(Canvas, EllipseTouchesAllFourEdgesOfItsBoxAndIsSymmetric) {
    for (int w = 1; w <= 24; ++w) {
        for (int h = 1; h <= 24; ++h) {
            const int left = 5;
            const int top = 7;
            const Bitmap b = EllipseOn(40, 40, left, top, left + w, top + h);
            const Extent e = ExtentOfNonPaper(b);
            ASSERT_EQ(e.Left, left) << w << "x" << h;
            ASSERT_EQ(e.Top, top) << w << "x" << h;
            ASSERT_EQ(e.Right, left + w - 1) << w << "x" << h;
            ASSERT_EQ(e.Bottom, top + h - 1) << w << "x" << h;
            for (int y = top; y < top + h; ++y) {
                int runs = 0;
                for (int x = left; x < left + w; ++x) {
                    const TColor here = b.ColorAt(x, y);
                    ASSERT_EQ(here, b.ColorAt(2 * left + w - 1 - x, y)) << w << "x" << h;
                    ASSERT_EQ(here, b.ColorAt(x, 2 * top + h - 1 - y)) << w << "x" << h;
                    runs += here != Paper && b.ColorAt(x - 1, y) == Paper;
                    // The outline is exactly the figure's pixels next to the outside.
                    if (here == Paper) continue;
                    const bool edge = b.ColorAt(x - 1, y) == Paper ||
                                      b.ColorAt(x + 1, y) == Paper ||
                                      b.ColorAt(x, y - 1) == Paper || b.ColorAt(x, y + 1) == Paper;
                    ASSERT_EQ(here, edge ? Ink : Fill) << w << "x" << h << " at " << x << "," << y;
                }
                ASSERT_EQ(runs, 1) << w << "x" << h << " row " << y;  // convex
            }
        }
    }
}

TEST(Canvas, ReversedEllipseBoxIsNormalizedAndEmptyBoxDrawsNothing) {
    EXPECT_EQ(EllipseOn(30, 30, 20, 22, 3, 4), EllipseOn(30, 30, 3, 4, 20, 22));
    EXPECT_EQ(ExtentOfNonPaper(EllipseOn(30, 30, 5, 5, 5, 20)).Right, -1);
    EXPECT_EQ(ExtentOfNonPaper(EllipseOn(30, 30, 5, 5, 20, 5)).Right, -1);
}

TEST(Canvas, EllipsePartlyOffTheBitmapIsClipped) {
    // Drawn on a small bitmap it must match the same figure drawn on a large one.
    const Bitmap large = EllipseOn(100, 100, 10, 20, 70, 61);
    for (int dx : {-30, -15, 0, 15, 40}) {
        for (int dy : {-30, -10, 0, 20, 40}) {
            const Bitmap small =
                EllipseOn(30, 30, 10 - dx - 30, 20 - dy - 30, 70 - dx - 30, 61 - dy - 30);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const int lx = x + dx + 30;
                    const int ly = y + dy + 30;
                    ASSERT_EQ(small.PixelAt(x, y), large.PixelAt(lx, ly)) << dx << "," << dy;
                }
            }
        }
    }
    const Bitmap huge = EllipseOn(30, 30, -30000, -30000, 30000, 30000);
    EXPECT_EQ(huge.ColorAt(15, 15), Fill);
}

TEST(Canvas, ArcFromBelowToTheRightIsTheLowerRightQuarter) {
    // The highlight of the stone at (10, 10) of the default board.
    const Bitmap arc = ArcOn(8, 9, 21, 23, 14, 29, 28, 16);
    const Bitmap full = EllipseOn(40, 40, 8, 9, 21, 23);
    // Box columns 8..20 (centre column 14), rows 9..22 (centre between rows 15 and 16).
    int count = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (arc.ColorAt(x, y) != Ink) continue;
            ++count;
            EXPECT_EQ(full.ColorAt(x, y), Ink) << "arc pixel off the outline at " << x << "," << y;
            EXPECT_GE(x, 14);
            EXPECT_GE(y, 16);
        }
    }
    EXPECT_GT(count, 5);
    EXPECT_EQ(arc.ColorAt(14, 22), Ink);  // straight below the centre
    EXPECT_EQ(arc.ColorAt(13, 22), Paper);
    EXPECT_EQ(arc.ColorAt(20, 16), Ink);  // the right edge, just below the middle
    EXPECT_EQ(arc.ColorAt(20, 15), Paper);
}

TEST(Canvas, FourQuarterArcsMakeTheWholeOutline) {
    const int l = 3, t = 4, r = 30, b = 25;
    const int cx = (l + r) / 2;
    const int cy = (t + b) / 2;
    const Bitmap full = EllipseOn(40, 40, l, t, r, b);
    Bitmap quarters = Blank();
    Canvas c(quarters);
    c.SetPenColor(Ink);
    c.Arc(l, t, r, b, cx, b + 5, r + 5, cy);  // lower right
    c.Arc(l, t, r, b, r + 5, cy, cx, t - 5);  // upper right
    c.Arc(l, t, r, b, cx, t - 5, l - 5, cy);  // upper left
    c.Arc(l, t, r, b, l - 5, cy, cx, b + 5);  // lower left
    Bitmap whole = Blank();
    Canvas w(whole);
    w.SetPenColor(Ink);
    w.Arc(l, t, r, b, 0, 0, 0, 0);  // start and end on the same ray: the whole ellipse
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool outline = full.ColorAt(x, y) == Ink;
            EXPECT_EQ(quarters.ColorAt(x, y) == Ink, outline) << x << "," << y;
            EXPECT_EQ(whole.ColorAt(x, y) == Ink, outline) << x << "," << y;
        }
    }
}

TEST(Canvas, ArcRunsCounterClockwiseNotClockwise) {
    // From the right to below, counter-clockwise, passes over the top and the left: three
    // quarters, leaving the lower right out.
    const Bitmap arc = ArcOn(8, 9, 21, 23, 28, 16, 14, 29);
    EXPECT_EQ(arc.ColorAt(14, 9), Ink);     // top
    EXPECT_EQ(arc.ColorAt(8, 15), Ink);     // left
    EXPECT_EQ(arc.ColorAt(18, 21), Paper);  // lower right
}

TEST(Canvas, HugeArcMatchesTheOutlineOfItsEllipse) {
    // Coordinates this far out take the wide arithmetic; the visible part must still agree. The
    // bitmap shows the bottom of the ellipse round its centre column (between 19 and 20).
    const int l = -200000, t = -300000, r = 200040, b = 30;
    const Bitmap full = EllipseOn(40, 40, l, t, r, b);
    const Bitmap whole = ArcOn(l, t, r, b, 1 << 30, 1 << 30, 1 << 30, 1 << 30);
    // From straight right counter-clockwise to straight down: the lower left shows, the lower
    // right does not.
    const Bitmap most = ArcOn(l, t, r, b, 1 << 30, (t + b) / 2, (l + r) / 2, 1 << 30);
    int outline = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool onOutline = full.ColorAt(x, y) == Ink;
            outline += onOutline;
            EXPECT_EQ(whole.ColorAt(x, y) == Ink, onOutline) << x << "," << y;
            EXPECT_EQ(most.ColorAt(x, y) == Ink, onOutline && x < 20) << x << "," << y;
        }
    }
    EXPECT_GE(outline, 40);
}

// ---- A pen wider than one pixel, for scaled screens ----

TEST(CanvasWidePen, LineStampsThePenSquareAlongItsPixels) {
    Bitmap b = Blank();
    Canvas c(b);
    c.SetPenColor(Ink);
    c.SetPenWidth(3);
    c.MoveTo(5, 5);
    c.LineTo(15, 5);  // pixels 5..14, each the top-left corner of a 3 x 3 square
    const Extent e = ExtentOfNonPaper(b);
    EXPECT_EQ(e.Left, 5);
    EXPECT_EQ(e.Right, 16);
    EXPECT_EQ(e.Top, 5);
    EXPECT_EQ(e.Bottom, 7);
    for (int y = 5; y <= 7; ++y) {
        for (int x = 5; x <= 16; ++x)
            EXPECT_EQ(b.ColorAt(x, y), Ink) << x << ", " << y;
    }
}

TEST(CanvasWidePen, DiagonalLineIsAsThickAsThePenAcrossEachRow) {
    Bitmap b = Blank();
    Canvas c(b);
    c.SetPenColor(Ink);
    c.SetPenWidth(2);
    c.MoveTo(4, 4);
    c.LineTo(14, 14);
    for (int y = 5; y <= 13; ++y) {
        // Row y holds the squares of pixels y - 1 and y: columns y - 1 to y + 1.
        EXPECT_EQ(Picture(b, y - 2, y, y + 3, y + 1), ".###.\n") << "row " << y;
    }
}

TEST(CanvasWidePen, LineStartingOffTheBitmapReachesIntoIt) {
    Bitmap b = Blank(10, 10);
    Canvas c(b);
    c.SetPenColor(Ink);
    c.SetPenWidth(3);
    c.MoveTo(-2, 4);
    c.LineTo(-1, 4);  // one square, columns -2..0
    EXPECT_EQ(Picture(b, 0, 4, 3, 7), "#..\n#..\n#..\n");
}

TEST(CanvasWidePen, EllipseOutlineIsThePenWideRingOfTheSameFigure) {
    Bitmap thin = EllipseOn(40, 40, 2, 2, 32, 32);
    Bitmap wide = Blank();
    Canvas c(wide);
    c.SetPenColor(Ink);
    c.SetBrushColor(Fill);
    c.SetPenWidth(3);
    c.Ellipse(2, 2, 32, 32);
    // The same figure, only its outline thicker.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(thin.ColorAt(x, y) == Paper, wide.ColorAt(x, y) == Paper) << x << ", " << y;
    }
    // Three pixels of pen across the middle rows and columns, then the brush.
    EXPECT_EQ(Picture(wide, 2, 16, 7, 17), "###oo\n");
    EXPECT_EQ(Picture(wide, 27, 17, 32, 18), "oo###\n");
    EXPECT_EQ(Picture(wide, 17, 2, 18, 7), "#\n#\n#\no\no\n");
}

TEST(CanvasWidePen, ArcIsTheRingOfTheEllipseWithinItsSweep) {
    Bitmap ring = Blank();
    Canvas r(ring);
    r.SetPenColor(Ink);
    r.SetBrushColor(Paper);
    r.SetPenWidth(2);
    r.Ellipse(2, 2, 32, 32);
    Bitmap arc = Blank();
    Canvas a(arc);
    a.SetPenColor(Ink);
    a.SetPenWidth(2);
    a.Arc(2, 2, 32, 32, 17, 100, 100, 17);  // from straight below to straight right
    int drawn = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (arc.ColorAt(x, y) != Ink) continue;
            ++drawn;
            EXPECT_EQ(ring.ColorAt(x, y), Ink) << "off the ring at " << x << ", " << y;
            EXPECT_TRUE(x >= 17 && y >= 17)
                << "outside the lower right quarter at " << x << ", " << y;
        }
    }
    // The whole quarter of the ring: rows 17..31 right of the centre line.
    int quarter = 0;
    for (int y = 17; y < 40; ++y) {
        for (int x = 17; x < 40; ++x)
            quarter += ring.ColorAt(x, y) == Ink;
    }
    EXPECT_EQ(drawn, quarter);
}

TEST(CanvasWidePen, WidthBelowOneIsOne) {
    Bitmap b = Blank();
    Canvas c(b);
    c.SetPenWidth(0);
    EXPECT_EQ(c.PenWidth(), 1);
}

}  // namespace quintrix
