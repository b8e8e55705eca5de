// Tests of the main window: layout, board picture and mouse, status line, face button, frame
// geometry, timer, clipboard and closing.
#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

#include "QtTestSupport.h"
#include "platform/Color.h"
#include "platform/qt/BoardWidget.h"
#include "platform/qt/ColorShape.h"
#include "platform/qt/FaceButton.h"

namespace quintrix {

namespace {

using MainWindow = QtWindowTest;

// QWidget::grab paints the widget and its children into an off-screen picture, so the result does
// not depend on windows lying on top. Turning it into a QImage makes single pixels readable.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage();
}

// QImage::pixel returns alpha in the top byte, so an opaque 0xFF123456 is masked to 0x123456 and
// can be compared with plain RGB constants. The point must lie inside the image.
Pixel PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0x00FFFFFF;
}

TEST_F(MainWindow, ControlsSitAtTheirDesignedPlaces) {
    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Board", {0, 0, 393, 392}},
        {"Panel1", {0, 392, 393, 27}},
        {"ButtonStartGame", {0, 0, 28, 28}},
        {"StatusLineHuman", {28, 0, 96, 28}},
        {"ShapeHumanColor", {8, 8, 20, 12}},
        {"StatusLineComputer", {122, 0, 96, 28}},
        {"ShapeComputerColor", {8, 8, 20, 12}},
        {"Panel2", {216, 0, 54, 28}},
        {"Panel3", {268, 0, 126, 28}},
    };
    for (const Place& place : places) {
        QWidget* widget = Child<QWidget>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }
    for (auto [name, text, x, y] : {std::tuple{"WhoLabel", "Human", 32, 7},
                                    {"Label2", "Computer", 32, 7},
                                    {"LabelVelikost", "00x00", 8, 7},
                                    {"LabelElapsedTime", "00:00:00", 8, 7}}) {
        auto* label = Child<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text) << name;
        EXPECT_EQ(label->pos(), QPoint(x, y)) << name;
    }
    EXPECT_EQ(window->windowTitle(), "Quintrix Test");
    EXPECT_EQ(window->findChild<QWidget*>("Client")->size(), QSize(393, 419));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_TRUE(window->font().bold());
    EXPECT_EQ(platform->Board()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(platform->StartButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(platform->StartButton()->toolTip(), "Does this button look familiar?");
}

TEST_F(MainWindow, BoardShowsTheBitmapPixelForPixel) {
    const Pixel distinct = PixelOf(MakeColor(0x12, 0x34, 0x56));
    board.setPixel(0, 0, distinct);
    board.setPixel(392, 391, PixelOf(MakeColor(0xFF, 0, 0)));
    for (int x = 100; x < 140; ++x)
        board.setPixel(x, 200, PixelOf(MakeColor(0, 0, 0xFF)));
    platform->RepaintBoard();

    const QImage shot = Grab(platform->Board());
    ASSERT_EQ(shot.size(), QSize(393, 392));
    EXPECT_EQ(PixelAt(shot, 0, 0), 0x123456u);
    EXPECT_EQ(PixelAt(shot, 392, 391), 0xFF0000u);
    EXPECT_EQ(PixelAt(shot, 120, 200), 0x0000FFu);
    EXPECT_EQ(PixelAt(shot, 120, 201), 0x808000u);
    EXPECT_EQ(PixelAt(shot, 50, 50), 0x808000u);
}

TEST_F(MainWindow, BoardMouseEventsArriveWithPictureCoordinates) {
    QWidget* b = platform->Board();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(b, QPoint(30, 40));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(form.log, (std::vector<std::string>{"MouseDown 10,20", "MouseMove 30,40", "Click"}));
}

TEST_F(MainWindow, ReleaseOutsideTheBoardOrOfAnotherButtonGivesNoClick) {
    QWidget* b = platform->Board();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 500));
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(form.log, (std::vector<std::string>{"MouseDown 10,20", "MouseDown 5,6"}));
}

// Sends one event of a chosen type straight to the widget, so a double click does not depend on
// timing. sendEvent returns after delivery, and the log can be checked at once.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint p) {
    // In Qt the held buttons describe the state after the event: a button just released is no
    // longer among them, while one just pressed is.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(MainWindow, SecondPressOfADoubleClickIsAPressAndAClick) {
    // Two quick clicks arrive as press, release, double click, release.
    QWidget* b = platform->Board();
    const QPoint p(7, 8);
    SendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonDblClick, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, p);
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"MouseDown 7,8", "Click", "MouseDown 7,8", "Click"}));
}

TEST_F(MainWindow, MoveWithoutButtonArrives) {
    SendMouse(platform->Board(), QEvent::MouseMove, Qt::NoButton, QPoint(3, 4));
    EXPECT_EQ(form.log, (std::vector<std::string>{"MouseMove 3,4"}));
}

TEST_F(MainWindow, ExceptionInABoardHandlerReachesAppException) {
    form.onClick = [] { throw std::runtime_error("click failed"); };
    QTest::mouseClick(platform->Board(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(form.exceptions, (std::vector<std::string>{"click failed"}));
    form.onClick = nullptr;
    QTest::mouseClick(platform->Board(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(form.Count("Click"), 2);
}

TEST_F(MainWindow, StartButtonClickStartsAGame) {
    QTest::mouseClick(platform->StartButton(), Qt::LeftButton);
    EXPECT_EQ(form.log, (std::vector<std::string>{"ButtonStartGameClick"}));
}

TEST_F(MainWindow, StatusLineShowsTextsAndColours) {
    platform->SetSizeText("19x19");
    platform->SetElapsedText("01:02:03");
    platform->SetStatusColors(MakeColor(0xFF, 0, 0), MakeColor(0, 0, 0xFF));
    EXPECT_EQ(Child<QLabel>("LabelVelikost")->text(), "19x19");
    EXPECT_EQ(Child<QLabel>("LabelElapsedTime")->text(), "01:02:03");

    const QImage human = Grab(Child<QWidget>("ShapeHumanColor"));
    const QImage computer = Grab(Child<QWidget>("ShapeComputerColor"));
    EXPECT_EQ(PixelAt(human, 10, 6), 0xFF0000u);
    EXPECT_EQ(PixelAt(computer, 10, 6), 0x0000FFu);
    EXPECT_EQ(PixelAt(human, 0, 0), 0x000000u);
    EXPECT_EQ(PixelAt(human, 19, 11), 0x000000u);
}

TEST_F(MainWindow, FaceButtonShowsFaceOneUpAndFaceThreeDown) {
    Bitmap strip(96, 24, 0x00C0C0C0);
    const Pixel faces[] = {0x00FFFF00, 0x00FF0000, 0x0000FF00, 0x000000FF};
    for (int n = 0; n < 4; ++n) {
        for (int y = 8; y < 16; ++y) {
            for (int x = 8; x < 16; ++x)
                strip.setPixel(n * 24 + x, y, faces[n]);
        }
    }
    platform->SetFace(strip, 4);
    auto* button = platform->StartButton();
    const QImage up = Grab(button);
    EXPECT_EQ(PixelAt(up, 2 + 12, 2 + 12), 0xFFFF00u);
    // Light grey is transparent: the button's face colour shows through, not the strip's grey.
    const Pixel background = PixelAt(up, 2 + 1, 2 + 1);
    EXPECT_EQ(background, button->palette().color(QPalette::Button).rgb() & 0xFFFFFFu);

    button->setDown(true);
    const QImage down = Grab(button);
    EXPECT_EQ(PixelAt(down, 3 + 12, 3 + 12), 0x00FF00u);
    button->setDown(false);
}

TEST_F(MainWindow, WindowFrameLeadsToTheBoardOrigin) {
    window->move(40, 30);
    ASSERT_TRUE(RunEventsUntil([this] { return window->pos() == QPoint(40, 30); }));
    const WindowFrame frame = platform->GetWindowFrame();
    const QPoint origin = platform->Board()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(frame.left + frame.boardLeft, origin.x());
    EXPECT_EQ(frame.top + (frame.height - frame.clientHeight) + frame.boardTop, origin.y());
    EXPECT_GT(frame.height - frame.clientHeight, 0);  // the menu bar lies above the client area
}

TEST_F(MainWindow, CursorPositionRoundTrips) {
    platform->SetCursorPos({123, 45});
    EXPECT_EQ(platform->GetCursorPos(), (ScreenPoint{123, 45}));
}

TEST_F(MainWindow, TimerTicksOnlyWhileEnabled) {
    RunEventsFor(250);
    EXPECT_EQ(form.ticks, 0);
    platform->SetTimerEnabled(true);
    ASSERT_TRUE(RunEventsUntil([this] { return form.ticks >= 2; }));
    platform->SetTimerEnabled(false);
    const int ticks = form.ticks;
    RunEventsFor(250);
    EXPECT_EQ(form.ticks, ticks);
}

TEST_F(MainWindow, TickCountAdvancesInMilliseconds) {
    const std::uint32_t before = platform->GetTickCount();
    RunEventsFor(50);
    const std::uint32_t elapsed = platform->GetTickCount() - before;
    EXPECT_GE(elapsed, 45u);
    EXPECT_LT(elapsed, 1000u);
}

TEST_F(MainWindow, ClipboardGetsThePictureExactly) {
    Bitmap picture(5, 3, PixelOf(MakeColor(0x12, 0x34, 0x56)));
    picture.setPixel(4, 2, PixelOf(MakeColor(0xFF, 0, 0)));
    platform->CopyToClipboard(picture);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(PixelAt(image, 0, 0), 0x123456u);
    EXPECT_EQ(PixelAt(image, 4, 2), 0xFF0000u);
}

TEST_F(MainWindow, WindowColourFillsTheClientBackground) {
    platform->SetWindowColor(MakeColor(0, 0x80, 0x80));
    EXPECT_EQ(Child<QWidget>("Client")->palette().color(QPalette::Window), QColor(0, 0x80, 0x80));
}

TEST_F(MainWindow, ClosingCallsFormCloseOnce) {
    platform->CloseMainWindow();
    platform->CloseMainWindow();
    EXPECT_EQ(form.Count("FormClose"), 1);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace

}  // namespace quintrix
