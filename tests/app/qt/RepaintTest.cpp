// How often the real window paints its board: over idle seconds of clock ticks and over one move
// with its reply; and the menu after each command as a full sync of the menu model shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/qt/ProgramWindow.h"
#include "platform/qt/look/BitmapImage.h"

namespace quintrix {

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    const QWidget* Widget() const { return widget_; }
    int Paints = 0;
    int WholePaints = 0;  // the paints that covered the whole widget

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++Paints;
        const QRegion painted = static_cast<QPaintEvent*>(event)->region();
        if (widget_ && QRegion(widget_->rect()).subtracted(painted).isEmpty()) ++WholePaints;
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

// The clock's ticks are scripted: the timer runs so slowly that it never fires by itself, and
// each tick is its timer event delivered by hand, with the game's start moved back by a tick.
class BoardPaints : public ProgramWindow {
protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        if (HasFatalFailure()) return;
        QTimer* clock = platform_->Timer1();
        clock->stop();
        clock->setInterval(24 * 60 * 60 * 1000);
        clock->start();
        // Whatever the start of the game left to paint is painted before counting begins.
        RunEventsFor(50);
    }
    void Tick() {
        form_->Game.StartTick -= TickMs;
        QTimerEvent tick(platform_->Timer1()->timerId());
        QCoreApplication::sendEvent(platform_->Timer1(), &tick);
        RunEventsFor(5);
    }
    static constexpr int TickMs = 100;
};

TEST_F(BoardPaints, IdleSecondsPaintOnlyTheClock) {
    QWidget* clockText = window_->findChild<QLabel*>("LabelElapsedTime");
    QWidget* clockPanel = clockText->parentWidget();
    std::vector<std::unique_ptr<PaintCounter>> widgets;
    for (QWidget* widget : window_->findChildren<QWidget*>())
        widgets.push_back(std::make_unique<PaintCounter>(widget));
    PaintCounter board(platform_->Board());
    PaintCounter clock(clockText);
    constexpr int Seconds = 3;
    for (int tick = 0; tick < Seconds * 1000 / TickMs; ++tick)
        Tick();
    ASSERT_EQ(Label("LabelElapsedTime"), "00:00:03");
    std::cout << "[ paints  ] idle " << Seconds << " s: board " << board.Paints << ", clock "
              << clock.Paints << '\n';
    EXPECT_GE(clock.Paints, Seconds) << "the clock shows each second";
    EXPECT_EQ(board.Paints, 0);
    for (const auto& widget : widgets) {
        const QWidget* painted = widget->Widget();
        if (!painted || widget->Paints == 0) continue;
        EXPECT_TRUE(painted == clockPanel || clockPanel->isAncestorOf(painted))
            << painted->objectName().toStdString() << " (" << painted->metaObject()->className()
            << ") was painted " << widget->Paints << " times";
    }
}

TEST_F(BoardPaints, AMoveWithItsReplyPaintsTheBoardTwice) {
    PaintCounter board(platform_->Board());
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3) << "the computer has replied";
    RunEventsFor(50);
    std::cout << "[ paints  ] one move with its reply: board " << board.Paints << '\n';
    EXPECT_EQ(board.Paints, 2) << "the player's stone, then the reply";
}

// A board drawn anew takes as many steps as the picture it replaces (here the same stones, the
// last one now marked or no longer marked): it is painted all the same.
TEST_F(BoardPaints, ABoardDrawnAnewInAsManyStepsIsPainted) {
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    RunEventsFor(50);
    const QImage before = platform_->Board()->grab().toImage();
    PaintCounter board(platform_->Board());
    platform_->RunGuarded([this] {
        form_->MarkLastStone = !form_->MarkLastStone;
        form_->BoardRepaint(false);
    });
    RunEventsFor(50);
    EXPECT_EQ(board.Paints, 1);
    const QImage shown = platform_->Board()->grab().toImage();
    EXPECT_NE(shown, before) << "the last stone's mark changed";
    // The picture as drawn for this screen, one image pixel to a device pixel.
    QImage drawn = ImageOf(form_->Surface().PictureAt(platform_->Board()->devicePixelRatioF()));
    drawn.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                drawn.convertToFormat(QImage::Format_RGB32))
        << "the window shows the picture as drawn";
}

// A paint of a corner of a new picture (as when a window moves off it) does not count as showing
// it: the handler that follows paints the board whole.
TEST_F(BoardPaints, APicturePaintedInPartIsPaintedWholeAfterTheNextHandler) {
    form_->MarkLastStone = !form_->MarkLastStone;
    form_->BoardRepaint(false);
    PaintCounter board(platform_->Board());
    platform_->Board()->repaint(QRect(0, 0, 10, 10));
    ASSERT_EQ(board.Paints, 1);
    ASSERT_EQ(board.WholePaints, 0);
    platform_->RunGuarded([] {});
    RunEventsFor(50);
    EXPECT_EQ(board.WholePaints, 1);
}

// What the menu bar shows of the model: each action's enabled and checked state and each
// container's visible actions, by name.
std::vector<std::string> MenuState(QtPlatform& platform) {
    std::vector<std::string> state;
    for (const CommandRow& row : CommandTable()) {
        const QAction* action = platform.ActionOf(row.Name);
        if (!action) continue;
        std::string line = std::string(row.Name) +
                           (action->isEnabled() ? " enabled" : " disabled") +
                           (action->isChecked() ? " checked" : "");
        if (const QMenu* menu = platform.MenuOf(row.Name)) {
            for (const QAction* shown : menu->actions())
                line += " " + shown->objectName().toStdString();
        }
        state.push_back(line);
    }
    return state;
}

// Commands that end the program or start a desktop tool outside the test are left out.
bool Runnable(const CommandRow& row) {
    const std::string name = row.Name;
    return row.Handler && name != "Exit1" && name != "RegisterQTXextension1";
}

std::vector<const CommandRow*> RunnableRows() {
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : CommandTable())
        if (Runnable(row)) rows.push_back(&row);
    return rows;
}

}  // namespace

// A failing case names its command.
void PrintTo(const CommandRow* row, std::ostream* out) {
    *out << row->Name;
}

namespace {

class MenuAfterCommand : public ProgramWindow,
                         public testing::WithParamInterface<const CommandRow*> {};

TEST_P(MenuAfterCommand, ShowsWhatAFullSyncShows) {
    // A move first, so that the commands that undo, hint and save have something to work on.
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    // Any box or dialog the command opens is dismissed as soon as it is up.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    dismiss.start(20);
    QAction* action = platform_->ActionOf(GetParam()->Name);
    ASSERT_NE(action, nullptr);
    if (QMenu* menu = platform_->MenuOf(GetParam()->Name)) {
        emit menu->aboutToShow();
    } else {
        action->trigger();
    }
    RunEventsFor(50);
    dismiss.stop();
    const std::vector<std::string> shown = MenuState(*platform_);
    platform_->SyncMenu();
    EXPECT_EQ(shown, MenuState(*platform_));
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuAfterCommand, testing::ValuesIn(RunnableRows()),
                         [](const testing::TestParamInfo<const CommandRow*>& info) {
                             return std::string(info.param->Name);
                         });

}  // namespace

}  // namespace quintrix
