// The help's pictures: a won game on the 13 x 13 board, before and after its last move, the game
// in play with its move numbers and coordinates, and the face button's three looks.
#include "app/help/HelpPictureDrawing.h"

#include <cmath>
#include <utility>

#include "draw/BoardPictureSize.h"
#include "game/Board.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "view/BoardDrawing.h"
#include "view/BoardScene.h"
#include "view/CoordinateFrame.h"
#include "view/FacePictures.h"
#include "view/Geometry.h"

namespace quintrix {

namespace {

constexpr int HelpGridSize = 13;

// Stones are drawn straight on their points: no random offsets in a help picture.
class NoRandom : public RandomSource {
public:
    int Random(int) override { return 0; }
};

// A won game on the 13 x 13 board, in playing order: the first mover's five on the diagonal
// from (9, 5) to (5, 9), its open four blocked at one end too late.
constexpr std::pair<int, int> WonGame[] = {{7, 7}, {8, 7}, {8, 6},  {6, 6}, {6, 8},
                                           {7, 6}, {9, 5}, {10, 4}, {5, 9}};
constexpr int WonGameMoves = sizeof(WonGame) / sizeof(WonGame[0]);
constexpr int PlayMoves = 6;

// The five of the won game: from (9, 5) down to the left.
constexpr WinResult WonFive{9, 5, -1, 1};

// The board after the first `moves` moves of the won game, the last stone ringed unless the
// game is over, then crossed out; drawn as the window draws its board, on both pictures. With
// `lettered`, the stones carry their numbers and the coordinates frame the board, as the window
// shows them with both options on.
Bitmap BoardAfter(int moves, double ratio, bool lettered = false) {
    BoardDrawing drawing(BoardPictureWidth, BoardPictureHeight);
    MoveArray list;
    for (int k = 1; k <= moves; ++k)
        list[k] = MakeMoveCode(WonGame[k - 1].first, WonGame[k - 1].second);
    StoneArray records;
    const bool won = moves == WonGameMoves;
    const BoardScene scene{BoardGeometry{BoardPictureWidth, BoardPictureHeight, HelpGridSize},
                           BoardColors{},
                           list,
                           records,
                           moves + 1,
                           !won,
                           false,
                           lettered};
    NoRandom random;
    PaintScene(drawing, scene, random);
    if (won) CrossOutFive(drawing, scene, WonFive);
    if (!lettered) return ratio == 1 ? drawing.Picture() : drawing.PictureAt(ratio);
    CoordinateFrame frame(drawing);
    frame.Set(scene.Geometry, scene.Colors);
    if (ratio == 1) return frame.Picture();
    // At a ratio the window shows the board's own bitmap in the middle of the margin's.
    Bitmap framed = frame.PictureAt(ratio);
    const Bitmap& board = drawing.PictureAt(ratio);
    const int margin = RoundPixel(CoordinateMargin * static_cast<Real>(ratio));
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            framed.SetPixel(x + margin, y + margin, board.PixelAt(x, y));
    return framed;
}

// The face button's three looks side by side: a game on, a game won, a game lost; at a ratio,
// the faces drawn at that size and the gaps scaled.
Bitmap Faces(double ratio) {
    const int face = FaceCellAt(ratio);
    const int gap = static_cast<int>(std::lround(12 * ratio));
    Bitmap picture(3 * face + 2 * gap, face, PixelOf(FaceBackground));
    const Bitmap strips[] = {SmilieNormalPictureAt(ratio), SmilieWinPictureAt(ratio),
                             SmilieLoosePictureAt(ratio)};
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < face; ++y) {
            for (int x = 0; x < face; ++x)
                picture.SetPixel(i * (face + gap) + x, y, strips[i].PixelAt(x, y));
        }
    }
    return picture;
}

}  // namespace

Bitmap HelpPictureAt(const std::string& file, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    if (file == "board_play.png") return BoardAfter(PlayMoves, ratio);
    if (file == "board_win.png") return BoardAfter(WonGameMoves, ratio);
    if (file == "faces.png") return Faces(ratio);
    if (file == "board_lettering.png") return BoardAfter(PlayMoves, ratio, true);
    return {};
}

}  // namespace quintrix
