// Tests of the board painting, read back from the bitmap: background, grid lines, stones with
// their highlight and ring, offsets, and the winner's cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "view/BoardPainter.h"
#include "view/BoardTestColors.h"
#include "view/DesignedGrid.h"

namespace quintrix {

namespace {

// Hands out the scripted values and counts the draws.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int Random(int n) override {
        EXPECT_EQ(n, 5);
        const int v = values_.at(draws_ % values_.size());
        ++draws_;
        return v;
    }
    int Draws() const { return draws_; }

private:
    std::vector<int> values_;
    int draws_ = 0;
};

struct Box {
    int Left, Top, Right, Bottom;  // right and bottom: one past the last column and row
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.Left << ", " << b.Top << ")-(" << b.Right << ", " << b.Bottom << ")";
}

// The box of the pixels for which `in` holds, right and bottom one past the last.
template <typename Pred>
Box BoxOf(const Bitmap& b, Pred in) {
    Box box{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (!in(x, y)) continue;
            box.Left = std::min(box.Left, x);
            box.Top = std::min(box.Top, y);
            box.Right = std::max(box.Right, x + 1);
            box.Bottom = std::max(box.Bottom, y + 1);
        }
    }
    return box;
}

struct Painted {
    Bitmap Picture;
    StoneRecord Record;
};

// One stone drawn on the bare board colour.
Painted Stone(int gridSize, int x, int y, int k, bool mark, StoneRecord record = {},
              bool humanize = false, std::vector<int> draws = {2}) {
    Painted p{Bitmap(393, 392), record};
    Canvas canvas(p.Picture);
    FillBoard(canvas, TestColors().BoardColor);
    ScriptedRandom random(std::move(draws));
    DrawStone(canvas, BoardGeometry{393, 392, gridSize}, TestColors(), MakeMoveCode(x, y), k,
              p.Record, humanize, mark, random);
    return p;
}

Bitmap Figure(Box box, void (Canvas::*draw)(int, int, int, int)) {
    Bitmap b(393, 392);
    Canvas canvas(b);
    FillBoard(canvas, TestColors().BoardColor);
    canvas.SetPenColor(TestColors().WhiteColor);
    canvas.SetBrushColor(TestColors().BlackColor);
    (canvas.*draw)(box.Left, box.Top, box.Right, box.Bottom);
    return b;
}

struct StoneCase {
    int GridSize, X, Y;
    Box Disc;
    Box Mark;
    Box Arc;  // the arc's ellipse box
};

const StoneCase StoneCases[] = {
    {19, 10, 10, {188, 187, 205, 205}, {193, 193, 200, 199}, {190, 189, 203, 203}},
    {19, 1, 1, {11, 11, 28, 28}, {16, 16, 23, 23}, {13, 13, 26, 26}},
    {5, 3, 3, {165, 164, 228, 228}, {186, 185, 207, 207}, {175, 174, 218, 218}},
};

bool Differ(const Bitmap& a, const Bitmap& b, int x, int y) {
    return a.PixelAt(x, y) != b.PixelAt(x, y);
}

}  // namespace

TEST(BoardPainter, FillBoardFillsThePictureWithTheBoardColour) {
    Bitmap b(393, 392, Pixel(0x00FFFFFF));
    Canvas canvas(b);
    FillBoard(canvas, 0x00008080);
    const Box all = BoxOf(b, [&](int x, int y) { return b.ColorAt(x, y) == 0x00008080; });
    EXPECT_EQ(all, (Box{0, 0, 393, 392}));
    EXPECT_EQ(canvas.BrushColor(), 0x00008080u);
}

TEST(BoardPainter, GridCoversExactlyTheDesignedLines) {
    const BoardColors colors = TestColors();
    for (const DesignedGrid& grid : DesignedGrids()) {
        Bitmap b(393, 392);
        Canvas canvas(b);
        PaintEmptyBoard(canvas, BoardGeometry{393, 392, grid.GridSize}, colors);
        const int first = grid.Xs.front(), last = grid.Xs.back();
        const int top = grid.Ys.front(), bottom = grid.Ys.back();
        for (int y = 0; y < 392; ++y) {
            for (int x = 0; x < 393; ++x) {
                const bool onVertical =
                    std::count(grid.Xs.begin(), grid.Xs.end(), x) > 0 && y >= top && y <= bottom;
                const bool onHorizontal =
                    std::count(grid.Ys.begin(), grid.Ys.end(), y) > 0 && x >= first && x < last;
                const TColor expected =
                    onVertical || onHorizontal ? colors.GridColor : colors.BoardColor;
                ASSERT_EQ(b.ColorAt(x, y), expected)
                    << "size " << grid.GridSize << " at " << x << "," << y;
            }
        }
    }
}

TEST(BoardPainter, DefaultBoardGridMeetsTheDesignedCorners) {
    Bitmap b(393, 392);
    Canvas canvas(b);
    const BoardColors colors = TestColors();
    PaintEmptyBoard(canvas, BoardGeometry{393, 392, 19}, colors);
    auto grid = [&](int x, int y) { return b.ColorAt(x, y) == colors.GridColor; };
    for (int y = 20; y <= 372; ++y) {
        EXPECT_TRUE(grid(20, y));
        EXPECT_TRUE(grid(373, y));
    }
    EXPECT_FALSE(grid(20, 19));
    EXPECT_FALSE(grid(20, 373));
    EXPECT_FALSE(grid(373, 373));
    for (int x = 20; x <= 372; ++x) {
        EXPECT_TRUE(grid(x, 20));
        EXPECT_TRUE(grid(x, 372));
    }
    EXPECT_FALSE(grid(19, 20));
    EXPECT_FALSE(grid(374, 20));
    EXPECT_EQ(BoxOf(b, grid), (Box{20, 20, 374, 373}));
}

TEST(BoardPainter, StoneBoxesFollowTheGridSteps) {
    const TColor board = TestColors().BoardColor;
    for (const StoneCase& c : StoneCases) {
        const Painted plain = Stone(c.GridSize, c.X, c.Y, 1, false);
        const Painted marked = Stone(c.GridSize, c.X, c.Y, 1, true);
        const Bitmap& p = plain.Picture;
        // The disc: the whole extent of the stone, right and bottom edges left out.
        EXPECT_EQ(BoxOf(p, [&](int x, int y) { return p.ColorAt(x, y) != board; }), c.Disc)
            << c.GridSize << ": " << c.X << "," << c.Y;
        // The highlight: what the stone adds to a bare disc of the same box.
        const Bitmap disc = Figure(c.Disc, &Canvas::Ellipse);
        const Box arc = BoxOf(p, [&](int x, int y) { return Differ(p, disc, x, y); });
        const int centreX = (c.Arc.Left + c.Arc.Right) / 2;
        const int centreY = (c.Arc.Top + c.Arc.Bottom) / 2;
        EXPECT_GE(arc.Left, centreX);
        EXPECT_GE(arc.Top, centreY);
        EXPECT_EQ(arc.Right, c.Arc.Right);
        EXPECT_EQ(arc.Bottom, c.Arc.Bottom);
        // Every highlight pixel lies on the outline of the arc's ellipse.
        const Bitmap ring = Figure(c.Arc, &Canvas::Ellipse);
        for (int y = arc.Top; y < arc.Bottom; ++y) {
            for (int x = arc.Left; x < arc.Right; ++x) {
                if (Differ(p, disc, x, y)) {
                    ASSERT_EQ(ring.ColorAt(x, y), TestColors().WhiteColor) << x << "," << y;
                }
            }
        }
        // The mark: what the ring adds, exactly its box minus the right and bottom edges.
        const Bitmap& m = marked.Picture;
        EXPECT_EQ(BoxOf(m, [&](int x, int y) { return Differ(m, p, x, y); }), c.Mark)
            << c.GridSize << ": " << c.X << "," << c.Y;
    }
}

TEST(BoardPainter, HighlightOfTheMiddleStoneRunsFromBelowToTheRight) {
    const Painted s = Stone(19, 10, 10, 1, false);
    const Bitmap disc = Figure(StoneCases[0].Disc, &Canvas::Ellipse);
    // Arc box (190, 189)-(203, 203): centre column 196, centre between rows 195 and 196.
    EXPECT_TRUE(Differ(s.Picture, disc, 196, 202));  // straight below the centre
    EXPECT_FALSE(Differ(s.Picture, disc, 195, 202));
    EXPECT_TRUE(Differ(s.Picture, disc, 202, 196));  // straight right, below the middle
    EXPECT_FALSE(Differ(s.Picture, disc, 202, 195));
}

TEST(BoardPainter, OddMovesAreBlackAndEvenMovesWhite) {
    const BoardColors colors = TestColors();
    // Centre pixel of the disc and its leftmost pixel on the middle row of (10, 10).
    const Painted first = Stone(19, 10, 10, 1, false);
    EXPECT_EQ(first.Picture.ColorAt(192, 192), colors.BlackColor);
    EXPECT_EQ(first.Picture.ColorAt(188, 196), colors.WhiteColor);
    const Painted second = Stone(19, 10, 10, 2, false);
    EXPECT_EQ(second.Picture.ColorAt(192, 192), colors.WhiteColor);
    EXPECT_EQ(second.Picture.ColorAt(188, 196), colors.BlackColor);
    // The mark is filled with the brush and outlined with the pen: a ring of the other colour.
    const Painted marked = Stone(19, 10, 10, 2, true);
    EXPECT_EQ(marked.Picture.ColorAt(196, 196), colors.WhiteColor);
    EXPECT_EQ(marked.Picture.ColorAt(193, 196), colors.BlackColor);
}

TEST(BoardPainter, HumanizedOffsetsShiftTheWholeStone) {
    const BoardColors colors = TestColors();
    for (const StoneCase& c : StoneCases) {
        const Painted straight = Stone(c.GridSize, c.X, c.Y, 3, true);
        // Draws of 4 and 1 give offsets 2 and -1.
        const Painted moved = Stone(c.GridSize, c.X, c.Y, 3, true, {}, true, {4, 1});
        EXPECT_TRUE(moved.Record.Placed);
        EXPECT_EQ(moved.Record.OffsetX, 2);
        EXPECT_EQ(moved.Record.OffsetY, -1);
        for (int y = 0; y < 392; ++y) {
            for (int x = 0; x < 393; ++x) {
                const int fromX = x - 2;
                const int fromY = y + 1;
                const TColor expected = straight.Picture.Contains(fromX, fromY)
                                            ? straight.Picture.ColorAt(fromX, fromY)
                                            : colors.BoardColor;
                ASSERT_EQ(moved.Picture.ColorAt(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(BoardPainter, OffsetsAreChosenOnceAndOnlyWhenHumanized) {
    ScriptedRandom random({0, 4});
    Bitmap b(393, 392);
    Canvas canvas(b);
    const BoardGeometry g{393, 392, 19};
    StoneRecord record;
    DrawStone(canvas, g, TestColors(), MakeMoveCode(4, 5), 1, record, true, false, random);
    EXPECT_EQ(random.Draws(), 2);
    EXPECT_EQ(record.OffsetX, -2);
    EXPECT_EQ(record.OffsetY, 2);
    // A placed stone keeps its offsets, humanized or not.
    DrawStone(canvas, g, TestColors(), MakeMoveCode(4, 5), 1, record, true, true, random);
    DrawStone(canvas, g, TestColors(), MakeMoveCode(4, 5), 1, record, false, false, random);
    EXPECT_EQ(random.Draws(), 2);
    EXPECT_EQ(record.OffsetX, -2);
    EXPECT_EQ(record.OffsetY, 2);
    // Not humanized: zero offsets without a draw.
    StoneRecord fresh{false, 1, 1};
    DrawStone(canvas, g, TestColors(), MakeMoveCode(4, 5), 2, fresh, false, false, random);
    EXPECT_EQ(random.Draws(), 2);
    EXPECT_TRUE(fresh.Placed);
    EXPECT_EQ(fresh.OffsetX, 0);
    EXPECT_EQ(fresh.OffsetY, 0);
}

TEST(BoardPainter, WinCrossLandsOnItsStone) {
    const BoardGeometry g{393, 392, 19};
    const TColor red = TestColors().WinMarksColor;
    struct Case {
        int Px, Py, Ox, Oy;
        int Left, Top, Right, Bottom;  // the stroke ends: first stroke from (left, top)
    };
    // Point (10, 10): x from Round(189.95) + 2 to Round(203.05) - 2, y from Round(189.47) + 2
    // to Round(202.53) - 2; point (1, 1) similarly from 6.55 and 6.53.
    const Case cases[] = {{10, 10, 0, 0, 192, 191, 201, 201},
                          {10, 10, 2, -1, 194, 190, 203, 200},
                          {1, 1, 0, 0, 15, 15, 24, 24},
                          {1, 1, -2, 2, 13, 17, 22, 26}};
    for (const Case& c : cases) {
        Bitmap b(393, 392);
        Canvas canvas(b);
        FillBoard(canvas, TestColors().BoardColor);
        canvas.SetPenColor(red);
        DrawWinCross(canvas, g, c.Px, c.Py, c.Ox, c.Oy);
        auto isRed = [&](int x, int y) { return b.ColorAt(x, y) == red; };
        EXPECT_TRUE(isRed(c.Left, c.Top));       // stroke 1 starts here
        EXPECT_FALSE(isRed(c.Right, c.Bottom));  // and ends here, left out
        EXPECT_TRUE(isRed(c.Left, c.Bottom));    // stroke 2 starts here
        EXPECT_FALSE(isRed(c.Right, c.Top));
        EXPECT_TRUE(isRed(c.Right - 1, c.Bottom - 1));
        EXPECT_TRUE(isRed(c.Right - 1, c.Top + 1));
        EXPECT_EQ(BoxOf(b, isRed), (Box{c.Left, c.Top, c.Right, c.Bottom + 1}));
        // These strokes are a little taller than wide: one pixel per row each, perhaps one shared.
        int count = 0;
        for (int y = 0; y < 392; ++y) {
            for (int x = 0; x < 393; ++x)
                count += isRed(x, y);
        }
        EXPECT_GE(count, 2 * (c.Bottom - c.Top) - 1);
        EXPECT_LE(count, 2 * (c.Bottom - c.Top));
    }
}

}  // namespace quintrix
