// Tests of the coordinates around the board, read back from the frame's pictures: every column's
// letter above and below its line and every row's number, from the bottom, left and right of its
// line, whole and centred on it, in the grid colour on the board colour, on the designed picture
// and at the screen's ratio; and the framed picture Copy takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/PointName.h"
#include "support/ScriptedRandom.h"
#include "view/BoardDrawing.h"
#include "view/BoardScene.h"
#include "view/BoardTestColors.h"
#include "view/CoordinateFrame.h"
#include "view/ReadLettering.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

struct FrameCase {
    int GridSize;
    double Ratio;
    const char* Name;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.Name;
}

const FrameCase FrameCases[] = {
    {5, 1, "Grid5Ratio1"},
    {5, 1.5, "Grid5Ratio1_5"},
    {5, 2, "Grid5Ratio2"},
    {19, 1, "Grid19Ratio1"},
    {19, 1.5, "Grid19Ratio1_5"},
    {19, 2, "Grid19Ratio2"},
    {21, 1, "Grid21Ratio1"},
    {21, 1.5, "Grid21Ratio1_5"},
    {21, 2, "Grid21Ratio2"},
    // The other ratios a screen is likely to have, on the board with the most labels.
    {21, 1.25, "Grid21Ratio1_25"},
    {21, 1.75, "Grid21Ratio1_75"},
    {21, 2.5, "Grid21Ratio2_5"},
    {21, 3, "Grid21Ratio3"},
};

class CoordinateLabels : public testing::TestWithParam<FrameCase> {};

const auto Anywhere = [](int, int) { return true; };

TEST_P(CoordinateLabels, EveryLineIsLabelledOnBothSidesCentredOnIt) {
    const FrameCase& c = GetParam();
    const BoardGeometry g{393, 392, c.GridSize};
    BoardDrawing board(393, 392);
    CoordinateFrame frame(board);
    frame.Set(g, TestColors());
    const Bitmap& picture = frame.PictureAt(c.Ratio);
    const ScaledGrid grid(g, c.Ratio);
    const int margin = RoundPixel(CoordinateMargin * static_cast<Real>(c.Ratio));
    const int w = c.Ratio == 1 ? 393 : grid.DeviceWidth();
    const int h = c.Ratio == 1 ? 392 : grid.DeviceHeight();
    ASSERT_EQ(picture.Width(), w + 2 * margin);
    ASSERT_EQ(picture.Height(), h + 2 * margin);
    const TColor ink = TestColors().GridColor;
    const int half = static_cast<int>(std::floor(std::min(g.StepX(), g.StepY()) * c.Ratio / 2));
    for (int i = 1; i <= c.GridSize; ++i) {
        const double x = margin + static_cast<double>(grid.CentreX(i));
        const double y = margin + static_cast<double>(grid.CentreY(i));
        const std::string column = ColumnName(i);
        const std::string row = RowName(i, c.GridSize);
        const int cx = static_cast<int>(x);
        const int cy = static_cast<int>(y);
        for (const int top : {0, margin + h}) {
            const auto found =
                FindText(picture, ink, cx - half, top, cx + half, top + margin, Anywhere, column);
            ASSERT_TRUE(found) << "column " << i << " at row " << top;
            EXPECT_NEAR(found->Left + found->Width / 2.0, x, 1.0) << "column " << i;
            EXPECT_NEAR(found->Top + found->Height / 2.0, top + margin / 2.0, 1.0);
        }
        for (const int left : {0, margin + w}) {
            const auto found =
                FindText(picture, ink, left, cy - half, left + margin, cy + half, Anywhere, row);
            ASSERT_TRUE(found) << "row " << i << " at column " << left;
            EXPECT_NEAR(found->Top + found->Height / 2.0, y, 1.0) << "row " << i;
            EXPECT_NEAR(found->Left + found->Width / 2.0, left + margin / 2.0, 1.0);
        }
    }
    // The numbers count from the bottom: the lowest line is 1.
    const int bottom = static_cast<int>(margin + grid.CentreY(c.GridSize));
    EXPECT_TRUE(FindText(picture, ink, 0, bottom - half, margin, bottom + half, Anywhere, "1"));
}

INSTANTIATE_TEST_SUITE_P(Boards, CoordinateLabels, testing::ValuesIn(FrameCases),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.Name);
                         });

// What Copy takes: the board picture as it is, pixel for pixel, in the middle of the margin.
TEST(CoordinateFrame, ThePictureIsTheBoardInItsMargin) {
    const BoardGeometry g{393, 392, 19};
    BoardDrawing board(393, 392);
    MoveArray moves{};
    moves[1] = MakeMoveCode(10, 10);
    moves[2] = MakeMoveCode(11, 10);
    StoneArray stones;
    ScriptedRandom random;
    PaintScene(board, BoardScene{g, TestColors(), moves, stones, 3, true, false, true}, random);
    CoordinateFrame frame(board);
    frame.Set(g, TestColors());
    const Bitmap& framed = frame.Picture();
    ASSERT_EQ(framed.Width(), 393 + 2 * CoordinateMargin);
    ASSERT_EQ(framed.Height(), 392 + 2 * CoordinateMargin);
    for (int y = 0; y < 392; ++y)
        for (int x = 0; x < 393; ++x)
            ASSERT_EQ(framed.PixelAt(x + CoordinateMargin, y + CoordinateMargin),
                      board.Picture().PixelAt(x, y))
                << x << "," << y;
    // Its margin is the one the screen shows at ratio 1.
    const Bitmap& shown = frame.PictureAt(1);
    for (int y = 0; y < framed.Height(); ++y)
        for (int x = 0; x < framed.Width(); ++x) {
            const bool margin = x < CoordinateMargin || y < CoordinateMargin ||
                                x >= CoordinateMargin + 393 || y >= CoordinateMargin + 392;
            if (margin) ASSERT_EQ(framed.PixelAt(x, y), shown.PixelAt(x, y)) << x << "," << y;
        }
}

// The labels follow the board's size and colours; the frame counts a change only when one came.
TEST(CoordinateFrame, ANewSizeOrColourDrawsTheLabelsAnew) {
    BoardDrawing board(393, 392);
    CoordinateFrame frame(board);
    frame.Set(BoardGeometry{393, 392, 19}, TestColors());
    const auto first = frame.Drawings();
    frame.Set(BoardGeometry{393, 392, 19}, TestColors());
    EXPECT_EQ(frame.Drawings(), first) << "nothing changed";
    BoardColors red = TestColors();
    red.GridColor = 0x000000FF;
    frame.Set(BoardGeometry{393, 392, 19}, red);
    EXPECT_NE(frame.Drawings(), first);
    frame.Set(BoardGeometry{393, 392, 5}, red);
    EXPECT_NE(frame.Drawings(), first);
    // The screen's bitmap is drawn anew: the top line of the small board is 5, in the new colour.
    const Bitmap& five = frame.PictureAt(1.5);
    const ScaledGrid grid(BoardGeometry{393, 392, 5}, 1.5);
    const int y = static_cast<int>(27 + grid.CentreY(1));
    EXPECT_TRUE(FindText(five, red.GridColor, 0, y - 40, 27, y + 40, Anywhere, "5"));
}

}  // namespace
}  // namespace quintrix
