// The help pages' pictures of the board, as the build drew them into the help, are what the main
// window shows after the same moves: the default colours, straight stones, the 13 x 13 grid.
#include <gtest/gtest.h>

#include <QImage>

#include "app/Main.h"
#include "app/help/HelpPictureDrawing.h"
#include "platform/qt/look/BitmapImage.h"
#include "support/PlayMoves.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// The won game of the help pages, in playing order: the first mover's five on the diagonal from
// (9, 5) to (5, 9).
constexpr MoveCode HelpGame[] = {707, 807, 806, 606, 608, 706, 905, 1004, 509};
constexpr int HelpGameMoves = sizeof(HelpGame) / sizeof(HelpGame[0]);

class HelpPicturesTest : public testing::Test {
protected:
    ScriptedPlatform Platform;
    ScriptedRandom Random;
    TempFolder Folder;
    TFormMain Form{Platform, Random, Folder.Folders(), Settings{}};

    // The window after the first `moves` moves of the help's game, repainted as after loading
    // it, and judged.
    void PlayHelpGame(int moves, bool markLastStone) {
        Form.FormCreate();
        Form.Game.GridSize = 13;
        Form.MarkLastStone = markLastStone;
        Form.StartGame();
        for (int k = 0; k < moves; ++k)
            PlayMoves(Form.Game, {HelpGame[k]});
        Form.BoardRepaint(false);
        Platform.Answers = {MsgButton::No};
        Form.CheckForGameOver();
    }

    static QImage HelpPicture(const char* name) {
        const QImage picture(QString(":/help/") + name);
        EXPECT_FALSE(picture.isNull()) << name << " is not in the help";
        return picture.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(HelpPicturesTest, GameInPlayIsTheWindowsBoardAfterSixMovesWithTheLastRinged) {
    PlayHelpGame(6, true);
    ASSERT_TRUE(Form.Game.GameRunning);
    EXPECT_TRUE(HelpPicture("board_play.png") == ImageOf(Form.BoardPicture()));
}

TEST_F(HelpPicturesTest, WonGameIsTheWindowsBoardWithTheFiveCrossedOut) {
    PlayHelpGame(HelpGameMoves, false);
    ASSERT_FALSE(Form.Game.GameRunning) << "the ninth move makes five";
    EXPECT_TRUE(HelpPicture("board_win.png") == ImageOf(Form.BoardPicture()));
}

TEST_F(HelpPicturesTest, LetteredGameIsTheWindowsFramedBoardWithNumberedStones) {
    Form.ShowMoveNumbers = true;
    Form.ShowCoordinates = true;
    PlayHelpGame(6, true);
    Form.Copy1Click();
    ASSERT_TRUE(Platform.Clipboard);
    EXPECT_TRUE(HelpPicture("board_lettering.png") == ImageOf(*Platform.Clipboard));
}

// The same pictures drawn for a scaled screen are the window's board drawn at that ratio.
class HelpPicturesAtRatio : public HelpPicturesTest, public testing::WithParamInterface<double> {};

TEST_P(HelpPicturesAtRatio, AreTheWindowsBoardDrawnAtTheSameRatio) {
    const double ratio = GetParam();
    PlayHelpGame(6, true);
    EXPECT_TRUE(ImageOf(HelpPictureAt("board_play.png", ratio)) ==
                ImageOf(Form.Surface().PictureAt(ratio)))
        << "the game in play";
    PlayHelpGame(HelpGameMoves, false);
    EXPECT_TRUE(ImageOf(HelpPictureAt("board_win.png", ratio)) ==
                ImageOf(Form.Surface().PictureAt(ratio)))
        << "the won game";
}

INSTANTIATE_TEST_SUITE_P(Ratios, HelpPicturesAtRatio, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<double>& info) {
                             std::string name = "Ratio_" + std::to_string(info.param);
                             name.erase(name.find_last_not_of('0') + 1);
                             if (name.back() == '.') name.pop_back();
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace quintrix
