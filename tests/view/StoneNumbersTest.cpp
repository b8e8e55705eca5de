// Tests of the move numbers on the stones, read back from the drawn pictures: each stone shows
// exactly its own number, whole, centred on its crossing and inside its outline, on the designed
// picture and at the screen's ratio, on the smallest and the largest boards, with the last stone's
// ring beside the number rather than over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/ScriptedRandom.h"
#include "view/BoardDrawing.h"
#include "view/BoardScene.h"
#include "view/BoardTestColors.h"
#include "view/ReadLettering.h"

namespace quintrix {

namespace {

struct NumberCase {
    int GridSize;
    double Ratio;
    const char* Name;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.Name;
}

const NumberCase NumberCases[] = {
    {5, 1, "Grid5Ratio1"},   {5, 1.5, "Grid5Ratio1_5"},   {5, 2, "Grid5Ratio2"},
    {19, 1, "Grid19Ratio1"}, {19, 1.5, "Grid19Ratio1_5"}, {19, 2, "Grid19Ratio2"},
    {21, 1, "Grid21Ratio1"}, {21, 1.5, "Grid21Ratio1_5"}, {21, 2, "Grid21Ratio2"},
};

// A board filled row by row, move k on the k-th crossing.
MoveArray FullBoard(int n) {
    MoveArray moves{};
    for (int k = 1; k <= n * n; ++k)
        moves[k] = MakeMoveCode((k - 1) % n + 1, (k - 1) / n + 1);
    return moves;
}

// The full board with numbers, drawn at the case's ratio.
struct NumberedBoard {
    explicit NumberedBoard(const NumberCase& c, bool markLast)
        : Moves(FullBoard(c.GridSize)), Drawing(393, 392), Ratio(c.Ratio) {
        const BoardScene scene{BoardGeometry{393, 392, c.GridSize}, TestColors(), Moves, Stones,
                               c.GridSize * c.GridSize + 1,         markLast,     false, true};
        ScriptedRandom random;
        PaintScene(Drawing, scene, random);
    }

    const Bitmap& Picture() { return Drawing.PictureAt(Ratio); }

    // The centre of stone k's crossing as drawn, in device pixels.
    SurfacePoint Centre(int k) {
        return *Drawing.DrawnCrossing(MoveX(Moves[k]), MoveY(Moves[k]), Ratio);
    }

    // The disc's radius, at least: the plain stone's disc is one design pixel inside its cell.
    double Radius(int gridSize) const {
        const BoardGeometry g{393, 392, gridSize};
        return (static_cast<double>(std::min(g.StepX(), g.StepY())) - 2) * Ratio / 2 - 1;
    }
    int Pen() const { return std::max(1, static_cast<int>(std::lround(Ratio))); }

    MoveArray Moves;
    StoneArray Stones;
    BoardDrawing Drawing;
    double Ratio;
};

TColor InkOf(int k) {
    return k % 2 == 1 ? TestColors().WhiteColor : TestColors().BlackColor;
}

// Stone k's number, read from inside its outline.
std::optional<TextFound> NumberOn(NumberedBoard& board, int k, int gridSize, double inset) {
    const SurfacePoint c = board.Centre(k);
    const double r = board.Radius(gridSize) - inset;
    const auto inside = [&](int x, int y) { return std::hypot(x + 0.5 - c.X, y + 0.5 - c.Y) <= r; };
    return FindText(board.Picture(), InkOf(k), static_cast<int>(c.X - r - 1),
                    static_cast<int>(c.Y - r - 1), static_cast<int>(c.X + r + 2),
                    static_cast<int>(c.Y + r + 2), inside, std::to_string(k));
}

class StoneNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(StoneNumbers, EachStoneShowsItsOwnNumberCentredInsideItsOutline) {
    const NumberCase& c = GetParam();
    NumberedBoard board(c, false);
    const int last = c.GridSize * c.GridSize;
    for (int k : {1, 2, 9, 10, 25, 99, 100, 361, 441}) {
        if (k > last) continue;
        const std::optional<TextFound> found = NumberOn(board, k, c.GridSize, board.Pen() + 0.5);
        ASSERT_TRUE(found) << "stone " << k << " does not show " << k << " whole inside it";
        // Centred on the disc, which the designed picture draws up to a pixel off the crossing's
        // pixel, to within half a pixel.
        const SurfacePoint centre = board.Centre(k);
        EXPECT_NEAR(found->Left + found->Width / 2.0, centre.X, 1.5) << "stone " << k;
        EXPECT_NEAR(found->Top + found->Height / 2.0, centre.Y, 1.5) << "stone " << k;
    }
}

// Numbers of one and two digits are of one size, as tall as the stone leaves room for; the
// screen's ratio draws them larger, not the designed ones enlarged.
TEST_P(StoneNumbers, OneAndTwoDigitsAreOfOneSizeThatGrowsWithTheRatio) {
    const NumberCase& c = GetParam();
    NumberedBoard board(c, false);
    const std::optional<TextFound> one = NumberOn(board, 9, c.GridSize, board.Pen() + 0.5);
    const std::optional<TextFound> two = NumberOn(board, 12, c.GridSize, board.Pen() + 0.5);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->Height, two->Height);
    EXPECT_GE(one->Height * 2, static_cast<int>(board.Radius(c.GridSize) * 2 / 3))
        << "a number is a third of the stone's size at least";
    if (c.Ratio != 1) {
        NumberedBoard designed(NumberCase{c.GridSize, 1, ""}, false);
        const std::optional<TextFound> plain = NumberOn(designed, 12, c.GridSize, 1.5);
        ASSERT_TRUE(plain);
        EXPECT_GT(two->Height, plain->Height);
    }
}

// The last stone keeps its ring, which leaves the number as it is.
TEST_P(StoneNumbers, TheLastStonesRingStaysBesideItsNumber) {
    const NumberCase& c = GetParam();
    NumberedBoard plain(c, false);
    NumberedBoard marked(c, true);
    const int k = c.GridSize * c.GridSize;  // the last stone of the full board
    const std::optional<TextFound> number = NumberOn(plain, k, c.GridSize, plain.Pen() + 0.5);
    ASSERT_TRUE(number);
    const SurfacePoint centre = plain.Centre(k);
    const Bitmap& a = plain.Picture();
    const Bitmap& b = marked.Picture();
    int quadrants[4] = {0, 0, 0, 0};
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelAt(x, y) == b.PixelAt(x, y)) continue;
            EXPECT_FALSE(x >= number->Left && x < number->Left + number->Width &&
                         y >= number->Top && y < number->Top + number->Height)
                << "the ring covers the number at " << x << "," << y;
            EXPECT_EQ(b.ColorAt(x, y), InkOf(k)) << x << "," << y;
            EXPECT_LE(std::hypot(x + 0.5 - centre.X, y + 0.5 - centre.Y),
                      marked.Radius(c.GridSize) + 1)
                << "the ring lies on the stone";
            ++quadrants[(x + 0.5 > centre.X) + 2 * (y + 0.5 > centre.Y)];
        }
    }
    for (int q = 0; q < 4; ++q)
        EXPECT_GT(quadrants[q], 0) << "the ring goes round the stone, quadrant " << q;
}

INSTANTIATE_TEST_SUITE_P(Boards, StoneNumbers, testing::ValuesIn(NumberCases),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             return std::string(info.param.Name);
                         });

// The screen's bitmap drawn as the stones come is the one drawn anew from the steps.
TEST(StoneNumbersAtARatio, DrawnLiveOrAnewTheSame) {
    for (const NumberCase& c : NumberCases) {
        if (c.Ratio == 1) continue;  // one picture only
        NumberedBoard anew(c, true);
        MoveArray moves = FullBoard(c.GridSize);
        StoneArray stones;
        BoardDrawing live(393, 392);
        live.PictureAt(c.Ratio);
        ScriptedRandom random;
        PaintScene(live,
                   BoardScene{BoardGeometry{393, 392, c.GridSize}, TestColors(), moves, stones,
                              c.GridSize * c.GridSize + 1, true, false, true},
                   random);
        EXPECT_TRUE(live.PictureAt(c.Ratio) == anew.Picture()) << c.Name;
    }
}

// Every board size from the smallest to the largest, at every ratio a screen is likely to have:
// the numbers of one, two and three digits fit whole inside their stones.
TEST(StoneNumbersFit, OnEveryBoardSizeAtEveryRatio) {
    for (int n = MinGridSize; n <= MaxGridSize; ++n) {
        for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            NumberedBoard board(NumberCase{n, ratio, ""}, false);
            for (int k : {7, 42, n * n}) {
                if (k > n * n) continue;
                EXPECT_TRUE(NumberOn(board, k, n, board.Pen() + 0.5))
                    << "stone " << k << " on " << n << " x " << n << " at ratio " << ratio;
            }
        }
    }
}

}  // namespace
}  // namespace quintrix
