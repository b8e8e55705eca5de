// The program's window moving between two screens of different device pixel ratios (the
// offscreen platform's two-screen configuration, TwoScreens.json): the board, the face button
// and the swatches are shown drawn at each screen's own resolution, and a click still lands on
// its crossing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/Main.h"
#include "app/qt/DeviceClick.h"
#include "app/qt/ProgramWindow.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/window/QtPlatform.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

class ScreenMove : public ProgramWindow {
protected:
    // Moves the window onto `screen` and waits until the board has been shown there.
    void MoveTo(QScreen* screen) {
        window_->setScreen(screen);
        window_->move(screen->geometry().topLeft() + QPoint(10, 10));
        ASSERT_TRUE(RunEventsUntil(
            [&] { return platform_->Board()->devicePixelRatioF() == screen->devicePixelRatio(); },
            WindowWaitMs));
    }

    // Whether the board shows the picture drawn for its screen's ratio, pixel for pixel.
    bool ShowsDrawnPicture() const {
        const double ratio = platform_->Board()->devicePixelRatioF();
        const QImage shown =
            platform_->Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown == ImageOf(form_->Surface().PictureAt(ratio));
    }

    void ClickOn(int x, int y) {
        const ScaledGrid grid(form_->Geometry(), platform_->Board()->devicePixelRatioF());
        ClickAtDevicePixel(platform_->Board(), static_cast<int>(std::floor(grid.CentreX(x))),
                           static_cast<int>(std::floor(grid.CentreY(y))));
    }
};

TEST_F(ScreenMove, BoardIsRedrawnAtTheRatioOfEachScreenItMovesTo) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run with the two-screen configuration";
    ASSERT_NE(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio());

    MoveTo(screens[0]);
    ClickOn(10, 10);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    EXPECT_TRUE(ShowsDrawnPicture()) << "on the first screen";

    MoveTo(screens[1]);
    const QImage board = platform_->Board()->grab().toImage();
    EXPECT_EQ(board.width(), static_cast<int>(std::lround(393 * screens[1]->devicePixelRatio())));
    EXPECT_TRUE(ShowsDrawnPicture()) << "on the second screen";
    ClickOn(12, 12);
    EXPECT_EQ(form_->Game.MoveList[3], MakeMoveCode(12, 12));
    EXPECT_TRUE(ShowsDrawnPicture()) << "after a move on the second screen";

    MoveTo(screens[0]);
    EXPECT_TRUE(ShowsDrawnPicture()) << "back on the first screen";
    EXPECT_EQ(platform_->Board()->grab().toImage().width(), 393);
}

}  // namespace

}  // namespace quintrix
