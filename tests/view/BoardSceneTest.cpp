// Tests of the board scene: a won position drawn through it on the window's drawing and on a plain
// picture is the picture drawn by hand from the painter's figures, at the designed size and on a
// scaled screen; offsets are chosen once, in playing order; a repaint leaves the crosses out; the
// ring moves from stone to stone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ScriptedRandom.h"
#include "view/BoardCanvas.h"
#include "view/BoardDrawing.h"
#include "view/BoardPainter.h"
#include "view/BoardScene.h"
#include "view/BoardTestColors.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

// A won game: the first mover's five on the diagonal from (12, 8) to (8, 12), the second
// mover's stones right beside it.
constexpr std::pair<int, int> WonGame[] = {{10, 10}, {11, 10}, {11, 9}, {9, 9}, {9, 11},
                                           {10, 9},  {12, 8},  {13, 7}, {8, 12}};
constexpr int WonMoves = sizeof(WonGame) / sizeof(WonGame[0]);
constexpr WinResult WonFive{12, 8, -1, 1};

// Two draws per stone, X then Y: neighbours are pushed into each other (0 is -2, 4 is +2), so
// their discs overlap and the order of drawing shows in the picture.
const std::vector<int> OffsetDraws = {4, 4, 0, 0, 0, 4, 4, 0, 4, 4, 4, 4, 0, 0, 2, 3, 1, 4};

MoveArray WonMoveList() {
    MoveArray moves;
    for (int k = 1; k <= WonMoves; ++k)
        moves[k] = MakeMoveCode(WonGame[k - 1].first, WonGame[k - 1].second);
    return moves;
}

int MoveAt(int x, int y) {
    for (int k = 1; k <= WonMoves; ++k)
        if (WonGame[k - 1] == std::pair{x, y}) return k;
    return 0;
}

struct SceneCase {
    const char* Name;
    int GridSize;
    bool MarkLastStone;
    bool Humanize;
    double Ratio;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.Name;
}

const SceneCase SceneCases[] = {
    {"Straight13Unmarked", 13, false, false, 1},
    {"Humanized19Marked", 19, true, true, 1},
    {"Humanized19MarkedAtRatio2", 19, true, true, 2},
    {"Humanized21UnmarkedAtRatio1_5", 21, false, true, 1.5},
    {"Straight15MarkedAtRatio3", 15, true, false, 3},
};

BoardGeometry GeometryOf(const SceneCase& c) {
    return BoardGeometry{393, 392, c.GridSize};
}

// The won position drawn by hand at the designed size: the empty board, every stone once in
// playing order choosing its offsets, the last one ringed when asked, then the five's crosses at
// their stones' offsets. `order` lists the move numbers in the order they are drawn.
Bitmap HandDrawn(const SceneCase& c, StoneArray& stones, std::vector<int> order = {}) {
    if (order.empty())
        for (int k = 1; k <= WonMoves; ++k)
            order.push_back(k);
    const BoardGeometry g = GeometryOf(c);
    const BoardColors colors = TestColors();
    const MoveArray moves = WonMoveList();
    Bitmap picture(g.W, g.H);
    Canvas canvas(picture);
    ScriptedRandom random;
    random.Values.assign(OffsetDraws.begin(), OffsetDraws.end());
    PaintEmptyBoard(canvas, g, colors);
    for (int k : order)
        DrawStone(canvas, g, colors, moves[k], k, stones[k], c.Humanize,
                  c.MarkLastStone && k == WonMoves, random);
    canvas.SetPenColor(colors.WinMarksColor);
    for (int p = 0; p < 5; ++p) {
        const int x = WonFive.WinX + p * WonFive.WinDX, y = WonFive.WinY + p * WonFive.WinDY;
        const StoneRecord& s = stones[MoveAt(x, y)];
        DrawWinCross(canvas, g, x, y, s.OffsetX, s.OffsetY);
    }
    return picture;
}

// The same by hand on a screen of `c.Ratio`, with the offsets already chosen in `stones`.
Bitmap HandDrawnScaled(const SceneCase& c, const StoneArray& stones) {
    const BoardGeometry g = GeometryOf(c);
    const BoardColors colors = TestColors();
    const MoveArray moves = WonMoveList();
    const ScaledGrid grid(g, c.Ratio);
    Bitmap picture(grid.DeviceWidth(), grid.DeviceHeight());
    Canvas canvas(picture);
    PaintEmptyBoardScaled(canvas, grid, g, colors);
    for (int k = 1; k <= WonMoves; ++k)
        DrawStoneScaled(canvas, grid, g, colors, moves[k], k, stones[k],
                        c.MarkLastStone && k == WonMoves);
    canvas.SetPenColor(colors.WinMarksColor);
    for (int p = 0; p < 5; ++p) {
        const int x = WonFive.WinX + p * WonFive.WinDX, y = WonFive.WinY + p * WonFive.WinDY;
        const StoneRecord& s = stones[MoveAt(x, y)];
        DrawWinCrossScaled(canvas, grid, g, x, y, s.OffsetX, s.OffsetY);
    }
    return picture;
}

// The won position through the scene: its repaint, then the crosses.
struct Scened {
    MoveArray Moves = WonMoveList();
    StoneArray Stones;
    ScriptedRandom Random;
    int StonesDrawn = 0;

    explicit Scened(const SceneCase& c, BoardCanvas& canvas) {
        Random.Values.assign(OffsetDraws.begin(), OffsetDraws.end());
        const BoardScene scene = Scene(c);
        PaintScene(canvas, scene, Random, [this] { ++StonesDrawn; });
        CrossOutFive(canvas, scene, WonFive);
    }

    // The scene of case `c` over this won game's moves and stone records.
    BoardScene Scene(const SceneCase& c) {
        return BoardScene{GeometryOf(c), TestColors(),    Moves,     Stones,
                          WonMoves + 1,  c.MarkLastStone, c.Humanize};
    }
};

void ExpectSameOffsets(const StoneArray& a, const StoneArray& b) {
    for (int k = 1; k <= WonMoves; ++k) {
        EXPECT_TRUE(a[k].Placed && b[k].Placed) << "stone " << k;
        EXPECT_EQ(a[k].OffsetX, b[k].OffsetX) << "stone " << k;
        EXPECT_EQ(a[k].OffsetY, b[k].OffsetY) << "stone " << k;
    }
}

class BoardSceneCases : public testing::TestWithParam<SceneCase> {};

TEST_P(BoardSceneCases, WonPositionOnAPlainPictureIsTheHandDrawnOne) {
    const SceneCase& c = GetParam();
    StoneArray handStones;
    const Bitmap hand = HandDrawn(c, handStones);
    Bitmap picture(393, 392);
    PlainBoardCanvas canvas(picture);
    const Scened scened(c, canvas);
    ExpectSameOffsets(scened.Stones, handStones);
    EXPECT_TRUE(picture == hand);
}

TEST_P(BoardSceneCases, WonPositionOnTheWindowsDrawingIsTheHandDrawnOneAtBothResolutions) {
    const SceneCase& c = GetParam();
    StoneArray handStones;
    const Bitmap hand = HandDrawn(c, handStones);
    BoardDrawing drawing(393, 392);
    drawing.PictureAt(c.Ratio);  // the screen's ratio is known before anything is drawn
    const Scened scened(c, drawing);
    ExpectSameOffsets(scened.Stones, handStones);
    EXPECT_TRUE(drawing.Picture() == hand) << "the designed picture";
    if (c.Ratio != 1) {
        EXPECT_TRUE(drawing.PictureAt(c.Ratio) == HandDrawnScaled(c, handStones))
            << "the screen's picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, BoardSceneCases, testing::ValuesIn(SceneCases),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             return std::string(info.param.Name);
                         });

const SceneCase Humanized19 = SceneCases[1];

TEST(BoardScene, TheFixturesStonesOverlapSoTheirOrderShows) {
    StoneArray stones;
    const Bitmap inOrder = HandDrawn(Humanized19, stones);
    // The same offsets, drawn last stone first.
    StoneArray placed = stones;
    std::vector<int> backwards;
    for (int k = WonMoves; k >= 1; --k)
        backwards.push_back(k);
    EXPECT_FALSE(inOrder == HandDrawn(Humanized19, placed, backwards));
}

TEST(BoardScene, OffsetsAreDrawnOnceXThenYInPlayingOrder) {
    Bitmap picture(393, 392);
    PlainBoardCanvas canvas(picture);
    Scened scened(Humanized19, canvas);
    EXPECT_EQ(scened.Random.Calls.size(), 2u * WonMoves) << "two draws per stone, no more";
    for (int k = 1; k <= WonMoves; ++k) {
        EXPECT_EQ(scened.Stones[k].OffsetX, OffsetDraws[2 * (k - 1)] - 2) << "stone " << k;
        EXPECT_EQ(scened.Stones[k].OffsetY, OffsetDraws[2 * (k - 1) + 1] - 2) << "stone " << k;
    }
    // A second repaint reuses them.
    const BoardScene scene = scened.Scene(Humanized19);
    PaintScene(canvas, scene, scened.Random);
    EXPECT_EQ(scened.Random.Calls.size(), 2u * WonMoves);
}

TEST(BoardScene, RepaintShowsEveryStoneButNoCrossesAndReportsEachStoneDrawing) {
    Bitmap picture(393, 392);
    PlainBoardCanvas canvas(picture);
    Scened scened(Humanized19, canvas);
    // Every stone once, then the last one again with its ring.
    EXPECT_EQ(scened.StonesDrawn, WonMoves + 1);
    const BoardScene scene = scened.Scene(Humanized19);
    PaintScene(canvas, scene, scened.Random);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_NE(picture.ColorAt(x, y), TestColors().WinMarksColor) << x << ", " << y;

    Bitmap stonesOnly(393, 392);
    Canvas hand(stonesOnly);
    PaintEmptyBoard(hand, scene.Geometry, scene.Colors);
    ScriptedRandom none;
    for (int k = 1; k <= WonMoves; ++k)
        DrawStone(hand, scene.Geometry, scene.Colors, scene.Moves[k], k, scened.Stones[k], true,
                  k == WonMoves, none);
    EXPECT_TRUE(picture == stonesOnly);
}

TEST(BoardScene, EmptyBoardIsTheGridAlone) {
    const MoveArray moves;
    StoneArray stones;
    Bitmap picture(393, 392);
    PlainBoardCanvas canvas(picture);
    ScriptedRandom random;
    int drawn = 0;
    PaintScene(canvas,
               BoardScene{GeometryOf(Humanized19), TestColors(), moves, stones, 1, true, true},
               random, [&] { ++drawn; });
    Bitmap grid(393, 392);
    Canvas hand(grid);
    PaintEmptyBoard(hand, GeometryOf(Humanized19), TestColors());
    EXPECT_TRUE(picture == grid);
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(random.Calls.empty());
}

TEST(BoardScene, RingMovesToEachNewLastStone) {
    const MoveArray moves = WonMoveList();
    StoneArray stones;
    Bitmap picture(393, 392);
    PlainBoardCanvas canvas(picture);
    ScriptedRandom random;
    const BoardGeometry g = GeometryOf(Humanized19);
    canvas.PaintEmptyBoard(g, TestColors());
    for (int k = 1; k <= 3; ++k)
        DrawSceneStone(canvas, BoardScene{g, TestColors(), moves, stones, k, true, false}, k, true,
                       random);

    Bitmap expected(393, 392);
    Canvas hand(expected);
    PaintEmptyBoard(hand, g, TestColors());
    StoneArray handStones;
    for (int k = 1; k <= 3; ++k)
        DrawStone(hand, g, TestColors(), moves[k], k, handStones[k], false, k == 3, random);
    EXPECT_TRUE(picture == expected) << "only stone 3 keeps a ring";

    // Switching the ring off draws the last stone plainly.
    DrawSceneStone(canvas, BoardScene{g, TestColors(), moves, stones, 4, false, false}, 3, false,
                   random);
    DrawStone(hand, g, TestColors(), moves[3], 3, handStones[3], false, false, random);
    EXPECT_TRUE(picture == expected) << "no ring left";
}

}  // namespace

}  // namespace quintrix
