// Draws the pictures of the help pages with the board's own painting code, as the game shows
// them, and writes them as PNG files into the folder named on the command line. Run by the
// build, so the pictures always match the program.
#include <QImage>
#include <QString>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "draw/Bitmap.h"
#include "draw/BoardPicture.h"
#include "game/Board.h"
#include "game/Random.h"
#include "game/WinRule.h"
#include "platform/qt/BitmapImage.h"
#include "view/BoardCanvas.h"
#include "view/BoardScene.h"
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

// The five of the won game: from (9, 5) down to the left.
constexpr WinResult WonFive{9, 5, -1, 1};

// The board after the first `moves` moves of the won game, the last stone ringed unless the
// game is over, then crossed out.
Bitmap BoardAfter(int moves) {
    Bitmap picture(BoardPictureWidth, BoardPictureHeight);
    PlainBoardCanvas canvas(picture);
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
                           false};
    NoRandom random;
    PaintScene(canvas, scene, random);
    if (won) CrossOutFive(canvas, scene, WonFive);
    return picture;
}

// The face button's three looks side by side: a game on, a game won, a game lost.
Bitmap Faces() {
    constexpr int Face = 24;
    constexpr int Gap = 12;
    Bitmap picture(3 * Face + 2 * Gap, Face, PixelOf(FaceBackground));
    const Bitmap strips[] = {SmilieNormalPicture(), SmilieWinPicture(), SmilieLoosePicture()};
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < Face; ++y) {
            for (int x = 0; x < Face; ++x)
                picture.SetPixel(i * (Face + Gap) + x, y, strips[i].PixelAt(x, y));
        }
    }
    return picture;
}

bool Write(const Bitmap& picture, const QString& folder, const char* name) {
    const QString path = folder + "/" + name;
    if (ImageOf(picture).save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

}  // namespace quintrix

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace quintrix;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool written = Write(BoardAfter(6), folder, "board_play.png") &&
                         Write(BoardAfter(WonGameMoves), folder, "board_win.png") &&
                         Write(Faces(), folder, "faces.png");
    return written ? 0 : 1;
}
