// Tests of the board drawn for a scaled screen, read back from the device bitmap: every line as
// wide as the pen, even gaps, lines where the design puts them times the ratio, round stones and
// crosses symmetric about their crossing, and the screen's bitmap drawn anew at a new ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "view/BoardDrawing.h"
#include "view/BoardPainter.h"
#include "view/BoardTestColors.h"
#include "view/DesignedGrid.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

// Scripted offsets: the values handed out in turn, -2..2 after the draw's shift.
class ScriptedOffsets : public RandomSource {
public:
    explicit ScriptedOffsets(std::vector<int> values) : values_(std::move(values)) {}
    int Random(int) override { return values_.at(next_++ % values_.size()); }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

struct RatioCase {
    double Ratio;
    const char* Name;
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.Name;
}

const RatioCase Ratios[] = {{1.25, "Ratio1_25"}, {1.5, "Ratio1_5"}, {1.75, "Ratio1_75"},
                            {2, "Ratio2"},       {2.5, "Ratio2_5"}, {3, "Ratio3"}};

const int GridSizes[] = {5, 13, 19, 21};

BoardGeometry Designed(int gridSize) {
    return BoardGeometry{393, 392, gridSize};
}

// A run of pixels of one colour along a row or a column: [Start, Start + Length).
struct PixelRun {
    int Start;
    int Length;
};

template <typename ColorAt>
std::vector<PixelRun> RunsOf(int length, TColor color, ColorAt colorAt) {
    std::vector<PixelRun> runs;
    for (int i = 0; i < length; ++i) {
        if (colorAt(i) != color) continue;
        if (!runs.empty() && runs.back().Start + runs.back().Length == i) {
            ++runs.back().Length;
        } else {
            runs.push_back({i, 1});
        }
    }
    return runs;
}

struct Drawn {
    Bitmap Picture;
    ScaledGrid Grid;
};

Drawn GridAt(int gridSize, double ratio) {
    const ScaledGrid grid(Designed(gridSize), ratio);
    Drawn d{Bitmap(grid.DeviceWidth(), grid.DeviceHeight()), grid};
    Canvas canvas(d.Picture);
    PaintEmptyBoardScaled(canvas, grid, Designed(gridSize), TestColors());
    return d;
}

// The vertical lines as found along a row between the first two horizontal lines, and the
// horizontal ones along a column between the first two vertical lines.
std::vector<PixelRun> VerticalLines(const Drawn& d) {
    const int y = (d.Grid.LineY(1) + d.Grid.PenWidth() + d.Grid.LineY(2)) / 2;
    return RunsOf(d.Picture.Width(), TestColors().GridColor,
                  [&](int x) { return d.Picture.ColorAt(x, y); });
}
std::vector<PixelRun> HorizontalLines(const Drawn& d) {
    const int x = (d.Grid.LineX(1) + d.Grid.PenWidth() + d.Grid.LineX(2)) / 2;
    return RunsOf(d.Picture.Height(), TestColors().GridColor,
                  [&](int y) { return d.Picture.ColorAt(x, y); });
}

class ScaledBoard : public testing::TestWithParam<RatioCase> {};

TEST_P(ScaledBoard, EveryGridLineIsAsWideAsThePen) {
    const double r = GetParam().Ratio;
    const int w = std::max(1, static_cast<int>(std::lround(r)));
    for (int n : GridSizes) {
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const Drawn d = GridAt(n, r);
        EXPECT_EQ(d.Grid.PenWidth(), w);
        for (const auto& lines : {VerticalLines(d), HorizontalLines(d)}) {
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(n));
            for (const PixelRun& line : lines)
                EXPECT_EQ(line.Length, w) << "line at " << line.Start;
        }
    }
}

TEST_P(ScaledBoard, GapsBetweenLinesDifferByAtMostOnePixel) {
    for (int n : GridSizes) {
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const Drawn d = GridAt(n, GetParam().Ratio);
        for (const auto& lines : {VerticalLines(d), HorizontalLines(d)}) {
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(n));
            std::vector<int> gaps;
            for (std::size_t i = 1; i < lines.size(); ++i)
                gaps.push_back(lines[i].Start - lines[i - 1].Start);
            const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
            EXPECT_LE(*high - *low, 1) << "gaps from " << *low << " to " << *high;
        }
    }
}

// The design puts line i at i * step, whose pixel is centred half a pixel further on; the drawn
// line's centre lies within half a device pixel of that position times the ratio.
TEST_P(ScaledBoard, EachLineIsCentredWithinHalfAPixelOfTheDesignTimesTheRatio) {
    const double r = GetParam().Ratio;
    for (int n : GridSizes) {
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const Drawn d = GridAt(n, r);
        const std::vector<PixelRun> xs = VerticalLines(d);
        const std::vector<PixelRun> ys = HorizontalLines(d);
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(n));
        const BoardGeometry g = Designed(n);
        for (int i = 1; i <= n; ++i) {
            const double centreX = xs[i - 1].Start + xs[i - 1].Length / 2.0;
            const double centreY = ys[i - 1].Start + ys[i - 1].Length / 2.0;
            EXPECT_LE(std::abs(centreX - r * (static_cast<double>(i * g.StepX()) + 0.5)), 0.5)
                << "vertical line " << i;
            EXPECT_LE(std::abs(centreY - r * (static_cast<double>(i * g.StepY()) + 0.5)), 0.5)
                << "horizontal line " << i;
        }
    }
}

TEST_P(ScaledBoard, LinesRunFromTheFirstCrossingToTheLastAndCloseTheCorners) {
    const Drawn d = GridAt(19, GetParam().Ratio);
    const ScaledGrid& g = d.Grid;
    const int w = g.PenWidth();
    const TColor grid = TestColors().GridColor;
    const TColor board = TestColors().BoardColor;
    // The four outer corners, each a full pen square, and nothing beyond them.
    for (int cx : {g.LineX(1), g.LineX(19) + w - 1}) {
        for (int cy : {g.LineY(1), g.LineY(19) + w - 1})
            EXPECT_EQ(d.Picture.ColorAt(cx, cy), grid) << cx << ", " << cy;
    }
    EXPECT_EQ(d.Picture.ColorAt(g.LineX(1) - 1, g.LineY(1)), board);
    EXPECT_EQ(d.Picture.ColorAt(g.LineX(1), g.LineY(1) - 1), board);
    EXPECT_EQ(d.Picture.ColorAt(g.LineX(19) + w, g.LineY(19)), board);
    EXPECT_EQ(d.Picture.ColorAt(g.LineX(19), g.LineY(19) + w), board);
}

struct StoneAt {
    int X, Y, K;
    bool Mark;
    int OffsetX, OffsetY;
};

const StoneAt Stones[] = {
    {1, 1, 1, false, 0, 0},   {10, 10, 2, true, 0, 0}, {19, 19, 3, true, 0, 0},
    {7, 12, 4, false, 2, -1}, {12, 3, 5, true, -2, 2},
};

// Pixels not of the board colour, on a board of nothing but that colour.
bool Inked(const Bitmap& b, int x, int y) {
    return b.ColorAt(x, y) != TestColors().BoardColor;
}

TEST_P(ScaledBoard, StonesAreRoundAndSymmetricAboutTheirCrossing) {
    const double r = GetParam().Ratio;
    const BoardGeometry g = Designed(19);
    const ScaledGrid grid(g, r);
    const int w = grid.PenWidth();
    for (const StoneAt& s : Stones) {
        SCOPED_TRACE("stone " + std::to_string(s.K) + " at " + std::to_string(s.X) + ", " +
                     std::to_string(s.Y));
        Bitmap b(grid.DeviceWidth(), grid.DeviceHeight());
        Canvas canvas(b);
        FillBoard(canvas, TestColors().BoardColor);
        StoneRecord record{true, static_cast<std::int16_t>(s.OffsetX),
                           static_cast<std::int16_t>(s.OffsetY)};
        DrawStoneScaled(canvas, grid, g, TestColors(), MakeMoveCode(s.X, s.Y), s.K, record, s.Mark);
        // Doubled centre of the crossing's pen run, moved by the scaled offsets.
        const int twiceCx = 2 * (grid.LineX(s.X) + grid.Scaled(s.OffsetX)) + w;
        const int twiceCy = 2 * (grid.LineY(s.Y) + grid.Scaled(s.OffsetY)) + w;
        int top = b.Height(), bottom = -1, left = b.Width(), right = -1;
        for (int y = 0; y < b.Height(); ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < b.Width(); ++x) {
                if (!Inked(b, x, y)) continue;
                if (first < 0) first = x;
                last = x;
            }
            if (first < 0) continue;
            EXPECT_EQ(first + last + 1, twiceCx) << "row " << y;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, first);
            right = std::max(right, last);
        }
        for (int x = left; x <= right; ++x) {
            int first = -1, last = -1;
            for (int y = top; y <= bottom; ++y) {
                if (!Inked(b, x, y)) continue;
                if (first < 0) first = y;
                last = y;
            }
            EXPECT_EQ(first + last + 1, twiceCy) << "column " << x;
        }
        // Round: as wide as high, the disc's size scaled from the design's cell less a pixel on
        // each side, and its outline as wide as the pen across the middle row.
        EXPECT_EQ(right - left, bottom - top);
        const double designed = r * ((g.StepX() + g.StepY()) / 2 - 2);
        EXPECT_LE(std::abs((right - left + 1) - designed), 1.0);
        const TColor outline = s.K % 2 ? TestColors().WhiteColor : TestColors().BlackColor;
        const int middle = twiceCy / 2;
        int thick = 0;
        while (b.ColorAt(left + thick, middle) == outline)
            ++thick;
        EXPECT_EQ(thick, w);
    }
}

TEST_P(ScaledBoard, WinCrossIsSymmetricAboutItsStone) {
    const double r = GetParam().Ratio;
    const BoardGeometry g = Designed(19);
    const ScaledGrid grid(g, r);
    const int w = grid.PenWidth();
    for (const StoneAt& s : Stones) {
        SCOPED_TRACE("cross at " + std::to_string(s.X) + ", " + std::to_string(s.Y));
        Bitmap b(grid.DeviceWidth(), grid.DeviceHeight());
        Canvas canvas(b);
        FillBoard(canvas, TestColors().BoardColor);
        canvas.SetPenColor(TestColors().WinMarksColor);
        DrawWinCrossScaled(canvas, grid, g, s.X, s.Y, s.OffsetX, s.OffsetY);
        EXPECT_EQ(canvas.PenWidth(), 1) << "the pen is left as it was";
        const int twiceCx = 2 * (grid.LineX(s.X) + grid.Scaled(s.OffsetX)) + w;
        const int twiceCy = 2 * (grid.LineY(s.Y) + grid.Scaled(s.OffsetY)) + w;
        int inked = 0, left = b.Width(), right = -1;
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                if (!Inked(b, x, y)) continue;
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
                EXPECT_TRUE(Inked(b, twiceCx - 1 - x, y))
                    << "left-right mirror of " << x << ", " << y;
                EXPECT_TRUE(Inked(b, x, twiceCy - 1 - y))
                    << "top-bottom mirror of " << x << ", " << y;
            }
        }
        ASSERT_GT(inked, 0);
        // Two thirds of a step less four design pixels, corner to corner.
        const double designed = r * ((g.StepX() + g.StepY()) / 2 * 2 / 3 - 4);
        EXPECT_LE(std::abs((right - left + 1) - designed), 1.5);
    }
}

TEST_P(ScaledBoard, DrawnCrossingsMapToTheirDesignedPixelsAndBack) {
    const double r = GetParam().Ratio;
    for (int n : GridSizes) {
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const BoardGeometry g = Designed(n);
        const ScaledGrid grid(g, r);
        for (int i = 1; i <= n; ++i) {
            const int designedX = RoundPixel(i * g.StepX());
            const int designedY = RoundPixel(i * g.StepY());
            EXPECT_EQ(std::floor(grid.PictureX(grid.CentreX(i))), designedX) << "line " << i;
            EXPECT_EQ(std::floor(grid.PictureY(grid.CentreY(i))), designedY) << "line " << i;
            EXPECT_NEAR(grid.DeviceX(designedX + 0.5L), grid.CentreX(i), 1e-9L);
            EXPECT_NEAR(grid.DeviceY(designedY + 0.5L), grid.CentreY(i), 1e-9L);
            // Every device pixel of the drawn line reads as a pixel nearest to this crossing.
            for (int dx = grid.LineX(i); dx < grid.LineX(i) + grid.PenWidth(); ++dx) {
                std::int16_t px = 0, py = 0;
                WhereOnBoard(g, static_cast<int>(std::floor(grid.PictureX(dx + 0.5L))), designedY,
                             px, py);
                EXPECT_EQ(px, i) << "device column " << dx;
            }
        }
        EXPECT_NEAR(grid.PictureX(0), 0, 1e-9L);
        EXPECT_NEAR(grid.PictureX(393 * static_cast<Real>(r)), 393, 1e-9L);
    }
}

// A game's drawing: grid, stones with offsets and the marked last one, and a cross.
void DrawGame(BoardDrawing& d) {
    const BoardGeometry g = Designed(19);
    const BoardColors colors = TestColors();
    ScriptedOffsets random({4, 0, 1, 3});
    d.FillBoard(colors.BoardColor);
    d.PaintEmptyBoard(g, colors);
    const MoveCode moves[] = {MakeMoveCode(10, 10), MakeMoveCode(11, 10), MakeMoveCode(10, 11)};
    StoneRecord records[4] = {};
    for (int k = 1; k <= 3; ++k)
        d.DrawStone(g, colors, moves[k - 1], k, records[k], true, k == 3, random);
    d.DrawStone(g, colors, moves[1], 2, records[2], true, false, random);  // the mark moving on
    d.DrawWinCross(g, colors.WinMarksColor, 10, 10, records[1].OffsetX, records[1].OffsetY);
}

TEST_P(ScaledBoard, ANewRatioDrawsTheScreensPictureAnewFromTheSameSteps) {
    const double r = GetParam().Ratio;
    BoardDrawing before(393, 392);
    const Bitmap& first = before.PictureAt(r);  // the ratio known before anything is drawn
    DrawGame(before);
    BoardDrawing after(393, 392);
    DrawGame(after);
    const Bitmap& second = after.PictureAt(r);  // the ratio known only afterwards
    ASSERT_EQ(second.Width(), static_cast<int>(std::ceil(393 * r - 1e-9)));
    ASSERT_EQ(second.Height(), static_cast<int>(std::ceil(392 * r - 1e-9)));
    EXPECT_TRUE(first == second);
    // To another ratio and back, as when the window moves to another screen and returns.
    const Bitmap kept = second;
    after.PictureAt(r == 2 ? 1.5 : 2);
    EXPECT_TRUE(after.PictureAt(r) == kept);
    EXPECT_NE(kept.ColorAt(kept.Width() / 2, kept.Height() / 2), 0u) << "something was drawn";
}

TEST_P(ScaledBoard, TheDesignedPictureStaysAsDrawnAtItsOwnSize) {
    BoardDrawing drawing(393, 392);
    drawing.PictureAt(GetParam().Ratio);
    DrawGame(drawing);
    // The same steps straight on a canvas of the designed size.
    Bitmap plain(393, 392);
    Canvas canvas(plain);
    const BoardGeometry g = Designed(19);
    const BoardColors colors = TestColors();
    ScriptedOffsets random({4, 0, 1, 3});
    FillBoard(canvas, colors.BoardColor);
    PaintEmptyBoard(canvas, g, colors);
    const MoveCode moves[] = {MakeMoveCode(10, 10), MakeMoveCode(11, 10), MakeMoveCode(10, 11)};
    StoneRecord records[4] = {};
    for (int k = 1; k <= 3; ++k)
        DrawStone(canvas, g, colors, moves[k - 1], k, records[k], true, k == 3, random);
    DrawStone(canvas, g, colors, moves[1], 2, records[2], true, false, random);
    canvas.SetPenColor(colors.WinMarksColor);
    DrawWinCross(canvas, g, 10, 10, records[1].OffsetX, records[1].OffsetY);
    EXPECT_TRUE(drawing.Picture() == plain);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledBoard, testing::ValuesIn(Ratios),
                         [](const testing::TestParamInfo<RatioCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(ScaledBoardAtRatio1, LinesAreTheDesignedOnesAndThePictureIsTheDesignedOne) {
    for (const DesignedGrid& designed : DesignedGrids()) {
        const ScaledGrid grid(Designed(designed.GridSize), 1);
        EXPECT_EQ(grid.PenWidth(), 1);
        for (int i = 1; i <= designed.GridSize; ++i) {
            EXPECT_EQ(grid.LineX(i), designed.Xs[i - 1]) << designed.GridSize << " line " << i;
            EXPECT_EQ(grid.LineY(i), designed.Ys[i - 1]) << designed.GridSize << " line " << i;
        }
    }
    BoardDrawing drawing(393, 392);
    DrawGame(drawing);
    EXPECT_EQ(&drawing.PictureAt(1), &drawing.Picture());
    EXPECT_EQ(&drawing.PictureAt(2), &drawing.PictureAt(2));
    EXPECT_EQ(&drawing.PictureAt(1), &drawing.Picture()) << "back at 1 after a scaled screen";
}

TEST(ScaledBoardSteps, ClearingForgetsTheStepsBeforeIt) {
    BoardDrawing drawing(393, 392);
    DrawGame(drawing);
    EXPECT_EQ(drawing.Steps(), 6u);  // the grid, four stones and a cross; the clear went with it
    drawing.FillBoard(0);
    EXPECT_EQ(drawing.Steps(), 1u);
}

}  // namespace

}  // namespace quintrix
