// Tests of the board geometry: the 48-bit steps, pixel rounding, the grid positions, the
// conversions between points, pixels and screen positions, and the press test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/Board.h"
#include "view/DesignedGrid.h"
#include "view/Geometry.h"

namespace quintrix {

namespace {

// Checks the arithmetic that places grid lines and turns pixels into points, on a board of 393 by
// 392 pixels whose step is that size divided by the line count plus one. The tests build up from
// the rounding of a step and of a pixel, through the line positions, to the conversions between
// board points, mouse pixels and screen positions. Many inputs lie on or beside an exact half,
// where a different precision or rounding rule would move the result by one. The last test chains
// the conversions and expects the starting point back.
BoardGeometry Board(int gridSize) {
    return BoardGeometry{393, 392, gridSize};
}

// Multiplies first and rounds once, so rounding errors do not add up from line to line. Lines
// count from 1.
std::int16_t LineX(const BoardGeometry& g, int i) {
    return RoundPixel(i * g.StepX());
}
std::int16_t LineY(const BoardGeometry& g, int i) {
    return RoundPixel(i * g.StepY());
}

}  // namespace

TEST(Geometry, ToReal48RoundsToFortyBitsHalvesAwayFromZero) {
    const Real ulp = std::ldexp(1.0L, -39);  // the 40-bit unit in the last place at 1.0
    // Tells the two rules apart: this half lies between 1.0, whose last bit is even, and 1.0 +
    // ulp, so rounding to even would give 1.0.
    EXPECT_EQ(ToReal48(1.0L + ulp / 2), 1.0L + ulp);
    // The mirrored value must move away from zero as well, which rounding halves upward would not
    // do.
    EXPECT_EQ(ToReal48(-(1.0L + ulp / 2)), -(1.0L + ulp));
    EXPECT_EQ(ToReal48(1.0L + ulp + ulp / 2), 1.0L + 2 * ulp);  // not to even
    EXPECT_EQ(ToReal48(1.0L + ulp / 4), 1.0L);
    EXPECT_EQ(ToReal48(1.0L + ulp * 3 / 4), 1.0L + ulp);
    EXPECT_EQ(ToReal48(0.0L), 0.0L);
    EXPECT_EQ(ToReal48(28.0L), 28.0L);
}

TEST(Geometry, RoundPixelTakesHalvesToEven) {
    struct Case {
        Real Value;
        int Expected;
    };
    // Pairs such as 196.5 to 196 and 197.5 to 198 rule out rounding halves in one fixed direction,
    // and the values just beside 2.5 show that only exact halves go to even.
    const Case cases[] = {{196.5L, 196},   {197.5L, 198}, {0.5L, 0},      {1.5L, 2},
                          {-0.5L, 0},      {-1.5L, -2},   {-2.5L, -2},    {2.4999999L, 2},
                          {2.5000001L, 3}, {-2.6L, -3},   {364.93L, 365}, {0.0L, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundPixel(c.Value), c.Expected) << static_cast<double>(c.Value);
    }
}

TEST(Geometry, StepsOfTheDefaultBoardAreHeldAs48BitReals) {
    const BoardGeometry g = Board(19);
    // 393 / 20 is 19.65, but 40 bits hold it about 5.8e-12 too low. The tolerance of 1e-12 is
    // tighter than that error, so an unrounded step would fail.
    EXPECT_NEAR(static_cast<double>(g.StepX()), 19.6499999999942, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.StepY()), 19.6000000000058, 1e-12);
    // Exactly representable quotients stay exact.
    EXPECT_EQ(Board(13).StepY(), 28.0L);
    EXPECT_EQ(Board(5).StepX(), 65.5L);
}

TEST(Geometry, GridLinesLieWhereDesigned) {
    for (const DesignedGrid& grid : DesignedGrids()) {
        const BoardGeometry g = Board(grid.GridSize);
        for (int i = 1; i <= grid.GridSize; ++i) {
            // The tables are indexed from 0 and the lines from 1, hence i - 1.
            EXPECT_EQ(LineX(g, i), grid.Xs[i - 1]) << "size " << grid.GridSize << " line " << i;
            EXPECT_EQ(LineY(g, i), grid.Ys[i - 1]) << "size " << grid.GridSize << " line " << i;
        }
    }
}

TEST(Geometry, MiddleLinesFollowTheExtendedPrecisionRule) {
    // Held in double precision instead, the 17- and 21-line boards would put it at 196.
    EXPECT_EQ(LineX(Board(17), 9), 197);
    // All these middle lines are ideally at 196.5, and the error of the stored step decides. 393 /
    // 22 is held slightly high, so 11 steps pass the half and give 197.
    EXPECT_EQ(LineX(Board(21), 11), 197);
    // Here the step is held slightly low, so ten steps stay just under 196.5.
    EXPECT_EQ(LineX(Board(19), 10), 196);
    // With an exact step of 65.5 the half is real and goes to the even 196.
    EXPECT_EQ(LineX(Board(5), 3), 196);
    for (int size : {5, 17, 19, 21})
        EXPECT_EQ(LineY(Board(size), (size + 1) / 2), 196) << size;
}

TEST(Geometry, WhereOnBoardRoundsHalvesToEvenAndDoesNotClamp) {
    const BoardGeometry g = Board(13);  // StepY() is exactly 28
    struct Case {
        int Y;
        int Expected;
    };
    // With a step of 28, 42 is 1.5 steps and gives 2, while 70 is 2.5 steps and also gives 2. 500
    // and -20 give 18 and -1, off the board, so a caller has to test the range itself.
    const Case cases[] = {{42, 2},   {70, 2},   {14, 0},   {13, 0},  {15, 1},
                          {378, 14}, {391, 14}, {500, 18}, {-20, -1}};
    for (const Case& c : cases) {
        std::int16_t px = 0;
        std::int16_t py = 0;
        WhereOnBoard(g, 100, c.Y, px, py);
        EXPECT_EQ(py, c.Expected) << "y = " << c.Y;
    }
    std::int16_t px = 0;
    std::int16_t py = 0;
    WhereOnBoard(Board(19), 10, 392, px, py);
    EXPECT_EQ(px, 1);
    EXPECT_EQ(py, 20);
}

TEST(Geometry, PressTestKeepsHalfAStepOfMargin) {
    const BoardGeometry g19 = Board(19);  // half a step: about 9.825 by 9.8
    EXPECT_FALSE(PressWithinGrid(g19, 9, 100));
    EXPECT_TRUE(PressWithinGrid(g19, 10, 100));
    EXPECT_TRUE(PressWithinGrid(g19, 383, 100));  // 393 - 9.825 = 383.175
    EXPECT_FALSE(PressWithinGrid(g19, 384, 100));
    EXPECT_FALSE(PressWithinGrid(g19, 100, 9));
    EXPECT_TRUE(PressWithinGrid(g19, 100, 10));
    EXPECT_TRUE(PressWithinGrid(g19, 100, 382));  // 392 - 9.8 = 382.2
    EXPECT_FALSE(PressWithinGrid(g19, 100, 383));

    // The bounds themselves count: on the 13-line board they are 14 and 378 exactly, and both
    // then round outward to points off the board.
    const BoardGeometry g13 = Board(13);
    // 14 / 28 = 0.5 goes to the even 0, and 378 / 28 = 13.5 to the even 14.
    EXPECT_TRUE(PressWithinGrid(g13, 100, 14));
    EXPECT_TRUE(PressWithinGrid(g13, 100, 378));
    EXPECT_FALSE(PressWithinGrid(g13, 100, 13));
    EXPECT_FALSE(PressWithinGrid(g13, 100, 379));

    std::int16_t px = 0;
    std::int16_t py = 0;
    WhereOnBoard(g19, 10, 100, px, py);
    EXPECT_EQ(px, 1);
}

TEST(Geometry, WhereOnScreenAddsTheOriginBeforeRounding) {
    // On the 5-line board 3 * 65.5 is 196.5 exactly: alone it rounds to 196, but with an origin
    // of 1 the sum 197.5 rounds to 198 rather than 196 + 1.
    const BoardGeometry g = Board(5);
    WindowFrame frame;
    frame.Left = 1;
    std::int16_t sx = 0;
    std::int16_t sy = 0;
    WhereOnScreen(g, frame, 3, 3, sx, sy);
    EXPECT_EQ(sx, 198);
    frame.Left = 0;
    WhereOnScreen(g, frame, 3, 3, sx, sy);
    EXPECT_EQ(sx, 196);
}

TEST(Geometry, ScreenOriginCountsTheWholeFrameAboveTheClientArea) {
    WindowFrame frame;
    frame.Left = 100;
    frame.Top = 50;
    // Height less ClientHeight is 51, and all of it counts as lying above the client area. The
    // origin is therefore 100 + 3 = 103 across and 50 + 51 + 4 = 105 down.
    frame.Height = 470;
    frame.ClientHeight = 419;
    frame.BoardLeft = 3;
    frame.BoardTop = 4;
    std::int16_t x = 0;
    std::int16_t y = 0;
    ScreenToMouse(frame, 300, 300, x, y);
    EXPECT_EQ(x, 300 - 103);
    EXPECT_EQ(y, 300 - (50 + 51 + 4));

    std::int16_t sx = 0;
    std::int16_t sy = 0;
    WhereOnScreen(Board(13), frame, 1, 1, sx, sy);  // the crossing (28, 28)
    EXPECT_EQ(sx, 103 + 28);
    EXPECT_EQ(sy, 105 + 28);
}

TEST(Geometry, ScreenPositionsReadBackAsTheSamePoint) {
    WindowFrame frames[4];
    frames[1] = WindowFrame{120, 80, 470, 419, 0, 0};
    frames[2] = WindowFrame{-7, 333, 460, 421, 0, 0};
    frames[3] = WindowFrame{1001, 1, 471, 418, 2, 1};
    for (int size = MinGridSize; size <= MaxGridSize; ++size) {
        const BoardGeometry g = Board(size);
        for (const WindowFrame& frame : frames) {
            for (int px = 1; px <= size; ++px) {
                for (int py = 1; py <= size; ++py) {
                    std::int16_t sx = 0;
                    std::int16_t sy = 0;
                    WhereOnScreen(g, frame, px, py, sx, sy);
                    std::int16_t x = 0;
                    std::int16_t y = 0;
                    ScreenToMouse(frame, sx, sy, x, y);
                    // ASSERT ends the test at the first bad crossing instead of reporting one
                    // failure for each of the many combinations.
                    ASSERT_TRUE(PressWithinGrid(g, x, y));
                    std::int16_t bx = 0;
                    std::int16_t by = 0;
                    WhereOnBoard(g, x, y, bx, by);
                    ASSERT_EQ(bx, px) << "size " << size << " frame left " << frame.Left;
                    ASSERT_EQ(by, py) << "size " << size << " frame top " << frame.Top;
                }
            }
        }
    }
}

}  // namespace quintrix
