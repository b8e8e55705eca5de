// Tests of the main window: layout, board picture and mouse, status line, face button, frame
// geometry, timer, clipboard and closing.
#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

#include "draw/Color.h"
#include "platform/qt/QtTestSupport.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusSwatch.h"

namespace quintrix {

namespace {

using MainWindow = QtWindowTest;

// Renders the widget with its children into an image, so the tests read what is painted, not the
// data behind it.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage();
}

// What the screen shows at (x, y), 0x00RRGGBB.
std::uint32_t PixelAt(const QImage& image, int x, int y) {
    // The mask drops the alpha byte: an opaque 0xFF123456 becomes 0x123456.
    return image.pixel(x, y) & 0x00FFFFFF;
}

TEST_F(MainWindow, ControlsSitAtTheirDesignedPlaces) {
    struct Place {
        const char* Name;
        QRect Geometry;
    };
    // Each rectangle is relative to the widget's parent, which is why both colour shapes can have
    // the same one. Neighbours in the status line overlap by two pixels: the human part ends at 28
    // + 96 = 124 while the computer part starts at 122.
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
        QWidget* widget = Child<QWidget>(place.Name);
        ASSERT_NE(widget, nullptr) << place.Name;
        EXPECT_EQ(widget->geometry(), place.Geometry) << place.Name;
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
    EXPECT_EQ(window_->windowTitle(), "Quintrix Test");
    // The client area is exactly the board above the panel: 392 + 27 = 419 pixels high.
    EXPECT_EQ(window_->findChild<QWidget*>("Client")->size(), QSize(393, 419));
    // Equal minimum and maximum sizes keep the player from resizing the window.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window_->font().pixelSize(), 11);
    EXPECT_TRUE(window_->font().bold());
    EXPECT_EQ(platform_->Board()->cursor().shape(), Qt::CrossCursor);
    // Without focus the button cannot take keys such as Space away from the menu shortcuts.
    EXPECT_EQ(platform_->StartButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(platform_->StartButton()->toolTip(), "Does this button look familiar?");
}

TEST_F(MainWindow, BoardShowsTheBitmapPixelForPixel) {
    // Three different channel values show up a swap of red and blue, which a grey would hide.
    const Pixel distinct = PixelOf(MakeColor(0x12, 0x34, 0x56));
    board_.SetPixel(0, 0, distinct);
    // This is the last pixel of the 393 by 392 picture, so a picture shifted or cut by one pixel
    // fails.
    board_.SetPixel(392, 391, PixelOf(MakeColor(0xFF, 0, 0)));
    for (int x = 100; x < 140; ++x)
        board_.SetPixel(x, 200, PixelOf(MakeColor(0, 0, 0xFF)));
    platform_->RepaintBoard();

    const QImage shot = Grab(platform_->Board());
    ASSERT_EQ(shot.size(), QSize(393, 392));
    EXPECT_EQ(PixelAt(shot, 0, 0), 0x123456u);
    EXPECT_EQ(PixelAt(shot, 392, 391), 0xFF0000u);
    EXPECT_EQ(PixelAt(shot, 120, 200), 0x0000FFu);
    // The blue line is one row high, so the row below must still have the bitmap's earlier colour.
    // Scaling or smoothing would spill blue into it.
    EXPECT_EQ(PixelAt(shot, 120, 201), 0x808000u);
    EXPECT_EQ(PixelAt(shot, 50, 50), 0x808000u);
}

TEST_F(MainWindow, BoardMouseEventsArriveWithPictureCoordinates) {
    QWidget* b = platform_->Board();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(b, QPoint(30, 40));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 40));
    // The release has no entry of its own; it shows only as the Click, after the move. Comparing
    // the whole log also catches extra events.
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"MouseDown 10,20", "MouseMove 30,40", "Click"}));
}

TEST_F(MainWindow, ReleaseOutsideTheBoardOrOfAnotherButtonGivesNoClick) {
    QWidget* b = platform_->Board();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 20));
    // The board is 392 pixels high, so y = 500 lies below it and the release ends the press
    // without a click.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 500));
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"MouseDown 10,20", "MouseDown 5,6"}));
}

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint p) {
    // Qt reports the buttons held after the event, so a release of the only button leaves none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, held,
                      Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(widget, &event);
}

TEST_F(MainWindow, SecondPressOfADoubleClickIsAPressAndAClick) {
    // Two quick clicks arrive as press, release, double click, release.
    QWidget* b = platform_->Board();
    const QPoint p(7, 8);
    SendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonDblClick, Qt::LeftButton, p);
    SendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, p);
    // Four events give four entries, because the double click event is logged as a second
    // MouseDown and its release as a second Click.
    EXPECT_EQ(form_.Log,
              (std::vector<std::string>{"MouseDown 7,8", "Click", "MouseDown 7,8", "Click"}));
}

TEST_F(MainWindow, MoveWithoutButtonArrives) {
    // Qt drops moves without a button for widgets that have no mouse tracking, so this passes only
    // while the board has it turned on.
    SendMouse(platform_->Board(), QEvent::MouseMove, Qt::NoButton, QPoint(3, 4));
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"MouseMove 3,4"}));
}

TEST_F(MainWindow, ExceptionInABoardHandlerReachesAppException) {
    // The exception has to be caught before it unwinds through Qt's event dispatch, which is not
    // built to pass exceptions on.
    form_.OnClick = [] { throw std::runtime_error("click failed"); };
    QTest::mouseClick(platform_->Board(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(form_.Exceptions, (std::vector<std::string>{"click failed"}));
    form_.OnClick = nullptr;
    QTest::mouseClick(platform_->Board(), Qt::LeftButton, {}, QPoint(50, 50));
    // Both clicks are counted: the throwing one was logged too, and the one after it shows that
    // the board still works.
    EXPECT_EQ(form_.Count("Click"), 2);
}

TEST_F(MainWindow, StartButtonClickStartsAGame) {
    QTest::mouseClick(platform_->StartButton(), Qt::LeftButton);
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"ButtonStartGameClick"}));
}

TEST_F(MainWindow, StatusLineShowsTextsAndColours) {
    platform_->SetSizeText("19x19");
    platform_->SetElapsedText("01:02:03");
    platform_->SetStatusColors(MakeColor(0xFF, 0, 0), MakeColor(0, 0, 0xFF));
    EXPECT_EQ(Child<QLabel>("LabelVelikost")->text(), "19x19");
    EXPECT_EQ(Child<QLabel>("LabelElapsedTime")->text(), "01:02:03");

    const QImage human = Grab(Child<QWidget>("ShapeHumanColor"));
    const QImage computer = Grab(Child<QWidget>("ShapeComputerColor"));
    // (10, 6) is the middle of the 20 by 12 shape; the corners checked below belong to its black
    // outline.
    EXPECT_EQ(PixelAt(human, 10, 6), 0xFF0000u);
    EXPECT_EQ(PixelAt(computer, 10, 6), 0x0000FFu);
    EXPECT_EQ(PixelAt(human, 0, 0), 0x000000u);
    EXPECT_EQ(PixelAt(human, 19, 11), 0x000000u);
}

TEST_F(MainWindow, FaceButtonShowsFaceOneUpAndFaceThreeDown) {
    // The strip holds four faces of 24 by 24 pixels side by side. Each gets an 8 by 8 square of
    // its own colour in the middle; for n = 2 it covers x from 56 to 63.
    Bitmap strip(96, 24, Pixel(0x00C0C0C0));
    const Pixel faces[] = {Pixel(0x00FFFF00), Pixel(0x00FF0000), Pixel(0x0000FF00),
                           Pixel(0x000000FF)};
    for (int n = 0; n < 4; ++n) {
        for (int y = 8; y < 16; ++y) {
            for (int x = 8; x < 16; ++x)
                strip.SetPixel(n * 24 + x, y, faces[n]);
        }
    }
    platform_->SetFace(strip, 4);
    auto* button = platform_->StartButton();
    const QImage up = Grab(button);
    // The face starts 2 pixels in from the button's edge, so 2 + 12 = 14 falls in its coloured
    // square. Yellow is the first face.
    EXPECT_EQ(PixelAt(up, 2 + 12, 2 + 12), 0xFFFF00u);
    // Light grey is transparent: the button's face colour shows through, not the strip's grey.
    const std::uint32_t background = PixelAt(up, 2 + 1, 2 + 1);
    // Button pixel (3, 3) is pixel (1, 1) of the face, outside the coloured square, where the
    // strip is grey.
    EXPECT_EQ(background, button->palette().color(QPalette::Button).rgb() & 0xFFFFFFu);

    // Sets the pressed look directly, without a click that would start a game. The picture must
    // then be the third face, green, sampled from an origin of 3 instead of 2.
    button->setDown(true);
    const QImage down = Grab(button);
    EXPECT_EQ(PixelAt(down, 3 + 12, 3 + 12), 0x00FF00u);
    button->setDown(false);
}

TEST_F(MainWindow, WindowFrameLeadsToTheBoardOrigin) {
    window_->move(40, 30);
    // The window system may carry out the move later, so the frame is read only after the new
    // position has arrived.
    ASSERT_TRUE(RunEventsUntil([this] { return window_->pos() == QPoint(40, 30); }));
    const WindowFrame frame = platform_->GetWindowFrame();
    const QPoint origin = platform_->Board()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(frame.Left + frame.BoardLeft, origin.x());
    // Height minus ClientHeight is the space above the client area. With Top 30, Height 440,
    // ClientHeight 419 and BoardTop 0, the board would start at y = 30 + 21 + 0 = 51.
    EXPECT_EQ(frame.Top + (frame.Height - frame.ClientHeight) + frame.BoardTop, origin.y());
    EXPECT_GT(frame.Height - frame.ClientHeight, 0);  // the menu bar lies above the client area
}

TEST_F(MainWindow, CursorPositionRoundTrips) {
    platform_->SetCursorPos({123, 45});
    EXPECT_EQ(platform_->GetCursorPos(), (ScreenPoint{123, 45}));
}

TEST_F(MainWindow, TimerTicksOnlyWhileEnabled) {
    // The timer starts out disabled, so this wait must pass without a tick.
    RunEventsFor(250);
    EXPECT_EQ(form_.Ticks, 0);
    platform_->SetTimerEnabled(true);
    // Two ticks show that the timer repeats and does not fire just once.
    ASSERT_TRUE(RunEventsUntil([this] { return form_.Ticks >= 2; }));
    platform_->SetTimerEnabled(false);
    const int ticks = form_.Ticks;
    RunEventsFor(250);
    EXPECT_EQ(form_.Ticks, ticks);
}

TEST_F(MainWindow, TickCountAdvancesInMilliseconds) {
    const std::uint32_t before = platform_->GetTickCount();
    RunEventsFor(50);
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x00000020 it
    // gives 0x30, or 48.
    const std::uint32_t elapsed = platform_->GetTickCount() - before;
    // The bound is slightly under the 50 ms waited to allow for a coarse clock; the upper one
    // would catch a counter in microseconds.
    EXPECT_GE(elapsed, 45u);
    EXPECT_LT(elapsed, 1000u);
}

TEST_F(MainWindow, ClipboardGetsThePictureExactly) {
    Bitmap picture(5, 3, PixelOf(MakeColor(0x12, 0x34, 0x56)));
    // Marks the last pixel of the 5 by 3 picture, so a flipped or cropped copy is noticed.
    picture.SetPixel(4, 2, PixelOf(MakeColor(0xFF, 0, 0)));
    platform_->CopyToClipboard(picture);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(PixelAt(image, 0, 0), 0x123456u);
    EXPECT_EQ(PixelAt(image, 4, 2), 0xFF0000u);
}

TEST_F(MainWindow, WindowColourFillsTheClientBackground) {
    platform_->SetWindowColor(MakeColor(0, 0x80, 0x80));
    // This checks the palette entry, not painted pixels.
    EXPECT_EQ(Child<QWidget>("Client")->palette().color(QPalette::Window), QColor(0, 0x80, 0x80));
}

TEST_F(MainWindow, ClosingCallsFormCloseOnce) {
    platform_->CloseMainWindow();
    // The second request finds the window already closed and must not run the form's close handler
    // again.
    platform_->CloseMainWindow();
    EXPECT_EQ(form_.Count("FormClose"), 1);
    EXPECT_FALSE(window_->isVisible());
}

}  // namespace

}  // namespace quintrix
