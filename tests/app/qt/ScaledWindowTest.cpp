// The whole program on a scaled screen (QT_SCALE_FACTOR, set per run by the test registration):
// the board shown 1:1 at the screen's resolution, a click on every drawn crossing placing its
// stone there, the keyboard pointer and the accessible cells on the drawn crossings, and Copy
// still taking the designed picture. At factor 1 the same checks hold for the designed picture.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <cmath>

#include "app/Main.h"
#include "app/dialogs/AuthorPictures.h"
#include "app/dialogs/Slikice.h"
#include "app/help/HelpPictureDrawing.h"
#include "app/qt/DeviceClick.h"
#include "app/qt/ProgramWindow.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/PlayMoves.h"
#include "view/FacePictures.h"
#include "view/ScaledGrid.h"

namespace quintrix {

namespace {

class ScaledWindow : public ProgramWindow {
protected:
    double Ratio() const { return platform_->Board()->devicePixelRatioF(); }
    ScaledGrid Grid() const { return ScaledGrid(form_->Geometry(), Ratio()); }

    // The device pixel of the pointer, from the board's top-left corner.
    QPoint PointerDevicePixel() const {
        const QPoint local = QCursor::pos() - platform_->Board()->mapToGlobal(QPoint(0, 0));
        return {static_cast<int>(std::lround(local.x() * Ratio())),
                static_cast<int>(std::lround(local.y() * Ratio()))};
    }
};

TEST_F(ScaledWindow, ClickOnEveryDrawnCrossingPlacesItsStoneThere) {
    for (void (TFormMain::*size)() :
         {&TFormMain::Smallest1Click, &TFormMain::Original1Click, &TFormMain::Largest1Click}) {
        (form_.get()->*size)();
        const int n = form_->Game.GridSize;
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const ScaledGrid grid = Grid();
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) {
                form_->StartGame();
                // The drawn centre: the middle pixel of an odd pen, the one right of and below
                // the centre line of an even one.
                const int dx = static_cast<int>(std::floor(grid.CentreX(x)));
                const int dy = static_cast<int>(std::floor(grid.CentreY(y)));
                ClickAtDevicePixel(platform_->Board(), dx, dy);
                ASSERT_EQ(form_->Game.MoveList[1], MakeMoveCode(x, y))
                    << "click at " << x << ", " << y;
                const Bitmap& shown = form_->Surface().PictureAt(Ratio());
                ASSERT_EQ(shown.ColorAt(dx, dy), form_->Colors.BlackColor)
                    << "the stone drawn under the click at " << x << ", " << y;
            }
        }
    }
}

TEST_F(ScaledWindow, BoardIsShownPixelForPixelAtTheScreensResolution) {
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    const QImage shown = platform_->Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = ImageOf(form_->Surface().PictureAt(Ratio()));
    ASSERT_EQ(shown.width(), static_cast<int>(std::lround(393 * Ratio())));
    ASSERT_EQ(shown.height(), static_cast<int>(std::lround(392 * Ratio())));
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != drawn.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(ScaledWindow, KeyboardPointerAndHintLandOnTheDrawnCrossing) {
    const ScaledGrid grid = Grid();
    const int w = grid.PenWidth();
    // Within the drawn line's run, or next to it where the screen's logical positions cannot
    // reach the run itself.
    auto onRun = [&](int device, int start) { return device >= start - 1 && device <= start + w; };
    QCursor::setPos(ScreenOf(10, 10));
    const struct {
        Qt::Key Key;
        int X, Y;
    } steps[] = {{Qt::Key_Right, 11, 10},    {Qt::Key_Down, 11, 11}, {Qt::Key_Home, 10, 10},
                 {Qt::Key_PageDown, 11, 11}, {Qt::Key_End, 10, 12},  {Qt::Key_Left, 9, 12}};
    for (const auto& step : steps) {
        QTest::keyClick(window_, step.Key);
        const QPoint at = PointerDevicePixel();
        EXPECT_TRUE(onRun(at.x(), grid.LineX(step.X))) << at.x() << " for line " << step.X;
        EXPECT_TRUE(onRun(at.y(), grid.LineY(step.Y))) << at.y() << " for line " << step.Y;
    }
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(form_->Game.MoveList[1], MakeMoveCode(9, 12));
    platform_->ActionOf("Hint1")->trigger();
    std::int16_t px = 0, py = 0;
    const ScreenPoint pointer = platform_->GetCursorPos();
    ScreenToMouse(platform_->GetWindowFrame(), pointer.X, pointer.Y, px, py);
    std::int16_t hx = 0, hy = 0;
    WhereOnBoard(form_->Geometry(), px, py, hx, hy);
    const QPoint at = PointerDevicePixel();
    EXPECT_TRUE(onRun(at.x(), grid.LineX(hx))) << "hint pointer at device column " << at.x();
    EXPECT_TRUE(onRun(at.y(), grid.LineY(hy))) << "hint pointer at device row " << at.y();
}

TEST_F(ScaledWindow, AccessibleCellsAreCentredOnTheDrawnCrossings) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(platform_->Board());
    ASSERT_NE(board, nullptr);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    const ScaledGrid grid = Grid();
    const QPoint origin = platform_->Board()->mapToGlobal(QPoint(0, 0));
    for (int x : {1, 7, 10, 19}) {
        for (int y : {1, 10, 19}) {
            const QRect cell = table->cellAt(y - 1, x - 1)->rect();
            // The logical pixel at the cell's centre covers the drawn crossing's centre.
            const QPoint centre = cell.topLeft() + QPoint(cell.width() / 2, cell.height() / 2);
            const double cx = (centre.x() - origin.x()) * Ratio();
            const double cy = (centre.y() - origin.y()) * Ratio();
            EXPECT_LE(cx, grid.CentreX(x) + 1e-9) << x << ", " << y;
            EXPECT_GT(cx + Ratio(), grid.CentreX(x)) << x << ", " << y;
            EXPECT_LE(cy, grid.CentreY(y) + 1e-9) << x << ", " << y;
            EXPECT_GT(cy + Ratio(), grid.CentreY(y)) << x << ", " << y;
        }
    }
}

// Every crossing of every board size: the accessible cell is centred on the crossing as drawn,
// in the pixel a reader's pointer lands on (cells placed by a rounded step of their own used to
// miss the drawn grid by a pixel on some crossings).
TEST_F(ScaledWindow, AccessibleCellsOfEverySizeAreCentredOnTheDrawnCrossings) {
    for (int size = MinGridSize; size <= MaxGridSize; ++size) {
        form_->Game.GridSize = static_cast<std::uint16_t>(size);
        platform_->RunGuarded([this] { form_->StartGame(); });
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(platform_->Board());
        ASSERT_NE(board, nullptr);
        QAccessibleTableInterface* table = board->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), size);
        const ScaledGrid grid = Grid();
        const QPoint origin = platform_->Board()->mapToGlobal(QPoint(0, 0));
        int missed = 0;
        for (int x = 1; x <= size; ++x) {
            for (int y = 1; y <= size; ++y) {
                QAccessibleInterface* cell = table->cellAt(y - 1, x - 1);
                ASSERT_NE(cell, nullptr) << size << ": " << x << ", " << y;
                const QRect place = cell->rect();
                const QPoint centre =
                    place.topLeft() + QPoint(place.width() / 2, place.height() / 2);
                // The logical pixel at the cell's centre covers the drawn crossing's centre.
                const double cx = (centre.x() - origin.x()) * Ratio();
                const double cy = (centre.y() - origin.y()) * Ratio();
                const bool onX = cx <= grid.CentreX(x) + 1e-9 && cx + Ratio() > grid.CentreX(x);
                const bool onY = cy <= grid.CentreY(y) + 1e-9 && cy + Ratio() > grid.CentreY(y);
                if (!onX || !onY) {
                    ++missed;
                    ADD_FAILURE() << size << "x" << size << " crossing " << x << ", " << y
                                  << ": cell centre at device " << cx << ", " << cy
                                  << ", drawn crossing at " << grid.CentreX(x) << ", "
                                  << grid.CentreY(y);
                }
            }
        }
        EXPECT_EQ(missed, 0) << "on the " << size << "x" << size << " board";
    }
}

TEST_F(ScaledWindow, CopyPutsTheDesignedPictureOnTheClipboard) {
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    QTest::keyClick(window_, Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(393, 392));
    EXPECT_EQ(copied, ImageOf(form_->BoardPicture()));
}

TEST_F(ScaledWindow, FaceButtonShowsTheFacesDrawnAtTheScreensResolution) {
    QWidget* button = window_->findChild<QWidget*>("ButtonStartGame");
    ASSERT_NE(button, nullptr);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap strip = SmilieNormalPictureAt(Ratio());
    const int cell = strip.Height();
    // The face sits 2 pixels in from the button's corner, scaled; Qt puts a fractional place on
    // one of its two neighbouring device pixels.
    int best = cell * cell;
    for (int offset :
         {static_cast<int>(std::floor(2 * Ratio())), static_cast<int>(std::ceil(2 * Ratio()))}) {
        int differing = 0;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const Pixel p = strip.PixelAt(x, y);
                if (p == PixelOf(FaceBackground)) continue;
                differing += (shown.pixel(offset + x, offset + y) & 0xFFFFFF) != p.Rgb;
            }
        }
        best = std::min(best, differing);
    }
    EXPECT_EQ(best, 0) << "the smiling face, pixel for pixel";
}

// Where the help page shows the picture `file`, scrolled into sight: its logical top-left corner
// in the browser's viewport; (-1, -1) when the page has no such picture.
QPoint ShowPictureInHelp(QTextBrowser* browser, const QString& file) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat() ||
                fragment.charFormat().toImageFormat().name() != file)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position());
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            QApplication::processEvents();
            return browser->cursorRect(cursor).topLeft();
        }
    }
    return {-1, -1};
}

// Whether `shown` holds `expected` pixel for pixel with its corner within a few device pixels
// of `near`.
bool HoldsPicture(const QImage& shown, const QImage& expected, QPoint near, int reach) {
    for (int oy = near.y() - reach; oy <= near.y() + 4 * reach; ++oy) {
        for (int ox = near.x() - reach; ox <= near.x() + reach; ++ox) {
            if (ox < 0 || oy < 0 || ox + expected.width() > shown.width() ||
                oy + expected.height() > shown.height())
                continue;
            bool same = true;
            for (int y = 0; y < expected.height() && same; ++y) {
                for (int x = 0; x < expected.width() && same; ++x)
                    same = (shown.pixel(ox + x, oy + y) & 0xFFFFFF) ==
                           (expected.pixel(x, y) & 0xFFFFFF);
            }
            if (same) return true;
        }
    }
    return false;
}

// The help's pictures on a scaled screen: the board picture as the window draws its board at
// the screen's ratio after the same moves, and the faces as the face button draws them.
TEST_F(ScaledWindow, HelpShowsItsPicturesDrawnAtTheScreensRatio) {
    platform_->SetHelpPictures(HelpPictureAt);
    // The help's game after six moves, in the window.
    form_->Game.GridSize = 13;
    form_->MarkLastStone = true;
    platform_->RunGuarded([this] { form_->StartGame(); });
    PlayMoves(form_->Game, {707, 807, 806, 606, 608, 706});
    form_->BoardRepaint(false);
    const QImage board = ImageOf(form_->Surface().PictureAt(Ratio()));

    const struct {
        const char* Topic;
        const char* File;
        QImage Expected;
    } pictures[] = {
        {"rules", "board_play.png", board},
        {"how_to_play", "faces.png", ImageOf(HelpPictureAt("faces.png", Ratio()))},
    };
    for (const auto& picture : pictures) {
        ASSERT_TRUE(platform_->ShowHelpTopic(picture.Topic));
        HelpWindow* help = platform_->Help();
        help->resize(700, 700);
        QApplication::processEvents();
        const QPoint at = ShowPictureInHelp(help->Browser(), picture.File);
        ASSERT_NE(at, QPoint(-1, -1)) << picture.File;
        const QImage shown =
            help->Browser()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint near(static_cast<int>(std::lround(at.x() * Ratio())),
                          static_cast<int>(std::lround(at.y() * Ratio())));
        EXPECT_TRUE(HoldsPicture(shown, picture.Expected, near, static_cast<int>(4 * Ratio())))
            << picture.File << " is not shown pixel for pixel as drawn at the screen's ratio";
    }
    // The faces as the face button shows them: drawn at this ratio, not enlarged.
    const Bitmap strip = SmilieNormalPictureAt(Ratio());
    const Bitmap faces = HelpPictureAt("faces.png", Ratio());
    ASSERT_EQ(faces.Height(), strip.Height());
    int differing = 0;
    for (int y = 0; y < strip.Height(); ++y) {
        for (int x = 0; x < strip.Height(); ++x)
            differing += faces.PixelAt(x, y) != strip.PixelAt(x, y);
    }
    EXPECT_EQ(differing, 0) << "the smiling face of the help, against the face button's";
}

// The picture window's portraits on a scaled screen: drawn at the screen's resolution and shown
// one to one, not the designed pictures enlarged and smoothed.
TEST_F(ScaledWindow, PortraitsAreShownAsDrawnAtTheScreensResolution) {
    SlikiceBoxDialog box(window_);
    QImage shown;
    QTimer::singleShot(0, &box, [&] {
        shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        box.reject();
    });
    box.Run(TSlikiceBox().Content);
    ASSERT_FALSE(shown.isNull());
    const struct {
        const char* Image;
        Bitmap Drawn;
    } portraits[] = {{"Image1", AuthorsPortraitAt(Ratio())},
                     {"Image2", ComputerPlayerPortraitAt(Ratio())}};
    for (const auto& portrait : portraits) {
        QWidget* label = box.findChild<QWidget*>(portrait.Image);
        ASSERT_NE(label, nullptr) << portrait.Image;
        const QPoint at = label->mapTo(&box, QPoint(0, 0));
        const int left = static_cast<int>(std::floor(at.x() * Ratio() + 0.5));
        const int top = static_cast<int>(std::floor(at.y() * Ratio() + 0.5));
        const int right = static_cast<int>(std::floor((at.x() + label->width()) * Ratio() + 0.5));
        const int bottom = static_cast<int>(std::floor((at.y() + label->height()) * Ratio() + 0.5));
        int differing = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                differing +=
                    (shown.pixel(x, y) & 0xFFFFFF) != portrait.Drawn.PixelAt(x - left, y - top).Rgb;
        }
        EXPECT_EQ(differing, 0) << portrait.Image << " pixel for pixel";
    }
}

TEST_F(ScaledWindow, SwatchOutlineIsAsWideAsThePenOnEverySide) {
    QWidget* swatch = window_->findChild<QWidget*>("ShapeComputerColor");
    ASSERT_NE(swatch, nullptr);
    const QImage shown = swatch->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int pen = std::max(1, static_cast<int>(std::lround(Ratio())));
    const int midX = shown.width() / 2;
    const int midY = shown.height() / 2;
    auto dark = [&](int x, int y) { return (shown.pixel(x, y) & 0xFFFFFF) == 0; };
    auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (x >= 0 && y >= 0 && x < shown.width() && y < shown.height() && dark(x, y)) {
            ++n;
            x += dx;
            y += dy;
        }
        return n;
    };
    EXPECT_EQ(run(0, midY, 1, 0), pen) << "left";
    EXPECT_EQ(run(shown.width() - 1, midY, -1, 0), pen) << "right";
    EXPECT_EQ(run(midX, 0, 0, 1), pen) << "top";
    EXPECT_EQ(run(midX, shown.height() - 1, 0, -1), pen) << "bottom";
    EXPECT_EQ(shown.pixel(midX, midY) & 0xFFFFFF, PixelOf(form_->Colors.WhiteColor).Rgb);
}

// With the coordinates around the board the board only moves by the margin: a click on a drawn
// crossing reaches the board and places its stone there, the keyboard pointer lands on the drawn
// crossings, the margin is shown as drawn at the screen's resolution and Copy takes the framed
// picture.
TEST_F(ScaledWindow, WithCoordinatesClicksKeysAndCopyLandWhereTheBoardIsShown) {
    QWidget* board = platform_->Board();
    QWidget* client = board->parentWidget();
    const QSize designed = client->size();
    platform_->ActionOf("Showcoordinates1")->trigger();
    ASSERT_EQ(board->pos(), QPoint(CoordinateMargin, CoordinateMargin));
    EXPECT_EQ(client->size(), designed + QSize(2 * CoordinateMargin, 2 * CoordinateMargin));
    for (void (TFormMain::*size)() :
         {&TFormMain::Smallest1Click, &TFormMain::Original1Click, &TFormMain::Largest1Click}) {
        (form_.get()->*size)();
        const int n = form_->Game.GridSize;
        SCOPED_TRACE("GridSize " + std::to_string(n));
        const ScaledGrid grid = Grid();
        for (const auto& [x, y] : {std::pair{1, 1}, {n, 1}, {1, n}, {n, n}, {n / 2 + 1, n / 2}}) {
            form_->StartGame();
            const int dx = static_cast<int>(std::floor(grid.CentreX(x)));
            const int dy = static_cast<int>(std::floor(grid.CentreY(y)));
            // The widget under that pixel of the window is the board, not the margin.
            const QPoint inClient =
                board->mapTo(client, QPoint(static_cast<int>((dx + 0.5) / Ratio()),
                                            static_cast<int>((dy + 0.5) / Ratio())));
            ASSERT_EQ(client->childAt(inClient), board) << x << ", " << y;
            ClickAtDevicePixel(board, dx, dy);
            ASSERT_EQ(form_->Game.MoveList[1], MakeMoveCode(x, y)) << "click at " << x << ", " << y;
        }
    }
    form_->StartGame();
    const ScaledGrid grid = Grid();
    const int w = grid.PenWidth();
    auto onRun = [&](int device, int start) { return device >= start - 1 && device <= start + w; };
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Right);
    QTest::keyClick(window_, Qt::Key_Down);
    const QPoint at = PointerDevicePixel();
    EXPECT_TRUE(onRun(at.x(), grid.LineX(11))) << at.x();
    EXPECT_TRUE(onRun(at.y(), grid.LineY(11))) << at.y();
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(form_->Game.MoveList[1], MakeMoveCode(11, 11));

    QWidget* frame = client->findChild<QWidget*>("BoardFrame");
    ASSERT_NE(frame, nullptr);
    const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap& drawn = platform_->ShownBoardFrame()->PictureAt(Ratio());
    ASSERT_EQ(shown.width(), drawn.Width());
    const int margin = static_cast<int>(std::lround(CoordinateMargin * Ratio()));
    int differing = 0;
    for (int y = 0; y < margin; ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFF) != drawn.PixelAt(x, y).Rgb;
    EXPECT_EQ(differing, 0) << "the top margin as drawn at the screen's ratio";

    QTest::keyClick(window_, Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(393 + 2 * CoordinateMargin, 392 + 2 * CoordinateMargin));
    EXPECT_EQ(copied.copy(CoordinateMargin, CoordinateMargin, 393, 392),
              ImageOf(form_->BoardPicture()));

    platform_->ActionOf("Showcoordinates1")->trigger();
    EXPECT_EQ(board->pos(), QPoint(0, 0));
    EXPECT_EQ(client->size(), designed);
    EXPECT_EQ(client->findChild<QWidget*>("BoardFrame"), nullptr);
}

}  // namespace

}  // namespace quintrix
