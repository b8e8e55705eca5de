// Tests of the idle notification: one idle call per message that arrives, in the main loop and in
// modal loops, and none while nothing happens.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/window/IdleNotifier.h"

namespace quintrix {

namespace {

using Idle = QtWindowTest;

// Counting starts from zero so that calls left over from showing the window stay out. The bounds
// are wide because the number of ticks in a second depends on how busy the machine is: fewer than
// 5 means ticks do not lead to idle calls, more than 20 means a tick brings more than its share.
TEST_F(Idle, TimerTicksBringAboutOneIdleCallEach) {
    form_.IdleCalls = 0;
    platform_->SetTimerEnabled(true);
    RunEventsFor(1000);
    platform_->SetTimerEnabled(false);
    EXPECT_GE(form_.IdleCalls, 5);
    EXPECT_LE(form_.IdleCalls, 20);
}

TEST_F(Idle, NothingHappeningBringsNoIdleCalls) {
    // The first wait drains the messages that showing the window left behind. Only then is the
    // counter cleared and the quiet half second measured, with room for two stray events.
    RunEventsFor(100);
    form_.IdleCalls = 0;
    RunEventsFor(500);
    EXPECT_LE(form_.IdleCalls, 2);
}

TEST_F(Idle, WorkThatRepaintsAndRelabelsDoesNotFeedItself) {
    // The idle work posts paint requests and layout changes, as the autoplay step does; only the
    // one key press below may bring an idle call.
    int step = 0;
    form_.OnIdle = [this, &step] {
        platform_->SetElapsedText(std::to_string(++step));
        platform_->Board()->update();
        platform_->RepaintBoard();
    };
    // Setting the handler does not run it, so this wait lets any early idle calls and the repaints
    // they post die down before the counter is cleared.
    RunEventsFor(100);
    form_.IdleCalls = 0;
    QTest::keyClick(window_, Qt::Key_F2);
    RunEventsFor(300);
    EXPECT_GE(form_.IdleCalls, 1);
    // A key click is a press and a release, two messages at most, so two calls are still in order.
    // Idle work that fed itself would go far beyond that within 300 ms.
    EXPECT_LE(form_.IdleCalls, 2);
}

TEST_F(Idle, IdleCallsArriveInsideAModalMessageBox) {
    form_.IdleCallsInModal = 0;
    // Returning false leaves the box open, and this goes on until an idle call has been counted
    // inside the modal loop. Clicking OK at once could close the box before any idle call had its
    // chance.
    ModalAnswerer answerer([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || form_.IdleCallsInModal == 0) return false;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    // This call returns only when the box is closed, so the answerer has to exist before it.
    platform_->MessageDlg("Wait", MsgType::Information, MbOk, "");
    EXPECT_FALSE(answerer.TimedOut());
    EXPECT_GE(form_.IdleCallsInModal, 1);
}

TEST_F(Idle, AnIdleCallMayOpenAModalBoxAndIdleGoesOnInside) {
    bool asked = false;
    int nestedCalls = 0;
    bool inside = false;
    // The flag asked lets only the first call open a box; without it each nested call would open
    // another. The first call sets inside and blocks in the box. A second call then arrives,
    // raises nestedCalls to 1 and returns early, which lets the answerer press No.
    form_.OnIdle = [&] {
        if (inside) ++nestedCalls;
        if (asked) return;
        asked = true;
        inside = true;
        platform_->MessageDlg("Play again?", MsgType::Confirmation, MbYes | MbNo, "");
        inside = false;
    };
    ModalAnswerer answerer([&nestedCalls](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || nestedCalls == 0) return false;
        box->button(QMessageBox::No)->click();
        return true;
    });
    QTest::keyClick(window_, Qt::Key_F2);
    // The condition is false before the first idle call and again while the box is open, so it
    // holds only once the box has been opened and answered.
    ASSERT_TRUE(RunEventsUntil([&] { return asked && !inside; }, 4000));
    EXPECT_FALSE(answerer.TimedOut());
    EXPECT_GE(nestedCalls, 1);
}

TEST_F(Idle, IdleCallsThatAlwaysOpenABoxStopNestingAtAFixedDepth) {
    int depth = 0;
    int deepest = 0;
    form_.OnIdle = [&] {
        // depth counts the handlers now on the stack and deepest keeps the highest value reached.
        // Each open box holds its handler there, so depth falls only as the boxes close.
        ++depth;
        deepest = std::max(deepest, depth);
        // The limit of 10 ends the recursion here even if the notifier sets no bound of its own.
        if (depth < 10) platform_->MessageDlg("Again", MsgType::Information, MbOk, "");
        --depth;
    };
    // Close the boxes from the inside out once the nesting has stopped growing.
    ModalAnswerer answerer([&](QWidget*) {
        if (deepest < IdleNotifier::MaxDepth) return false;
        // The active modal widget is the innermost box, so each round closes the newest one. An
        // outer box's call cannot return before the inner ones have, because their loops run on
        // top of it.
        while (QWidget* box = QApplication::activeModalWidget()) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            if (!messageBox) break;
            messageBox->button(QMessageBox::Ok)->click();
            QApplication::processEvents();
        }
        return true;
    });
    QTest::keyClick(window_, Qt::Key_F2);
    // Answering the boxes is not enough: the handlers must also have returned, which brings depth
    // back to 0.
    ASSERT_TRUE(RunEventsUntil([&] { return answerer.Answered() && depth == 0; }, 4000));
    // The handler refers to local variables, so it is removed before they go out of scope.
    form_.OnIdle = nullptr;
    EXPECT_FALSE(answerer.TimedOut());
    EXPECT_EQ(deepest, IdleNotifier::MaxDepth);
}

// Opens a menu the way the player does; returns the popup that is then open.
using MenuOpener = QMenu* (*)(QtPlatform& platform);

// Clicks the centre of the entry's rectangle, which is in the bar's own coordinates. It does not
// wait for the popup; the caller does.
QMenu* OpenGameMenuFromTheBar(QtPlatform& platform) {
    QMenuBar* bar = platform.MenuBar();
    const QRect place = bar->actionGeometry(platform.ActionOf("Game1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    return platform.MenuOf("Game1");
}

QMenu* OpenInterfaceSubmenu(QtPlatform& platform) {
    QMenuBar* bar = platform.MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(platform.ActionOf("Option1")).center());
    QMenu* options = platform.MenuOf("Option1");
    // The key press below needs an open menu with a highlighted entry, so the options menu must be
    // visible first. If it never shows, the null result stops the caller at its assertion.
    if (!RunEventsUntil([options] { return options->isVisible(); })) return nullptr;
    options->setActiveAction(platform.ActionOf("Interface1"));
    QTest::keyClick(options, Qt::Key_Right);
    return platform.MenuOf("Interface1");
}

TEST_F(Idle, NoIdleCallsWhileAMenuIsOpenAndThePendingOneComesWhenItCloses) {
    struct Case {
        const char* Name;
        MenuOpener Open;
    };
    const Case cases[] = {
        {"GameMenuFromTheBar", OpenGameMenuFromTheBar},
        {"SubmenuOfOptions", OpenInterfaceSubmenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int callsUnderAMenu = 0;
        form_.OnIdle = [&callsUnderAMenu] {
            if (QApplication::activePopupWidget()) ++callsUnderAMenu;
        };
        QMenu* menu = c.Open(*platform_);
        ASSERT_NE(menu, nullptr);
        // For the submenu case this waits for the submenu itself, since its parent menu is also a
        // popup and becomes active first.
        ASSERT_TRUE(RunEventsUntil([menu] { return QApplication::activePopupWidget() == menu; }));
        form_.IdleCalls = 0;
        form_.Ticks = 0;
        // The clock goes on under the menu; its ticks are messages that would each bring a step.
        platform_->SetTimerEnabled(true);
        RunEventsFor(500);
        platform_->SetTimerEnabled(false);
        // Ticks must have arrived, or the zero idle calls checked next would prove nothing.
        EXPECT_GE(form_.Ticks, 3);
        EXPECT_EQ(form_.IdleCalls, 0);

        // Closing one popup may leave its parent open, as with the submenu, so this repeats until
        // none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The timer is already off, so the awaited call cannot come from a new tick.
        EXPECT_TRUE(RunEventsUntil([this] { return form_.IdleCalls >= 1; }, 1000));
        EXPECT_EQ(callsUnderAMenu, 0);
        form_.OnIdle = nullptr;
    }
}

TEST(IdleNotifierEvents, OnlyMessagesCount) {
    QTimer timer;
    QLabel child;
    QWidget parent;
    auto* inner = new QLabel(&parent);
    struct Case {
        QObject* Receiver;
        QEvent::Type Type;
        bool Counts;
    };
    // The receiver matters as well as the type: a timer event counts for a QTimer but not for a
    // label, and a resize counts for the parentless widget but not for the label inside it.
    const Case cases[] = {
        {&timer, QEvent::Timer, true},           {&child, QEvent::Timer, false},
        {&child, QEvent::KeyPress, true},        {&child, QEvent::MouseMove, true},
        {&child, QEvent::Paint, false},          {&child, QEvent::UpdateRequest, false},
        {&child, QEvent::MetaCall, false},       {&child, QEvent::DeferredDelete, false},
        {&child, QEvent::LayoutRequest, false},  {&parent, QEvent::Resize, true},
        {inner, QEvent::Resize, false},          {inner, QEvent::Show, false},
        {&parent, QEvent::WindowActivate, true},
    };
    for (const Case& c : cases) {
        QEvent event(c.Type);
        EXPECT_EQ(IdleNotifier::StandsForMessage(c.Receiver, &event), c.Counts) << c.Type;
    }
}

}  // namespace

}  // namespace quintrix
