// The idle notification on top of the event dispatcher's about-to-block signal.
#include "platform/qt/window/IdleNotifier.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace quintrix {

namespace {

// The game stands still while the player looks through a menu (to reach Autoplay and stop it,
// say): a game that ended behind it would close the menu under the player's pointer. Modal boxes
// and dialogs are another matter; autoplay goes on behind them.
bool MenuIsOpen() {
    return qobject_cast<const QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

bool IsWindow(const QObject* receiver) {
    if (receiver->isWindowType()) return true;
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    return widget && widget->isWindow();
}

}  // namespace

IdleNotifier::IdleNotifier(std::function<void()> onIdle) : onIdle_(std::move(onIdle)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &IdleNotifier::AboutToBlock);
}

IdleNotifier::~IdleNotifier() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool IdleNotifier::StandsForMessage(const QObject* receiver, const QEvent* event) {
    switch (event->type()) {
        case QEvent::Timer:
            // Ticks of the program's timers; Qt's own internal timers (cursor blink, tooltips,
            // animations) are not messages of the program.
            return qobject_cast<const QTimer*>(receiver) != nullptr;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowStateChange:
            // Only for windows: a child widget that the idle work resizes or shows is not news
            // from the window system.
            return IsWindow(receiver);
        default:
            return false;
    }
}

bool IdleNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (!pending_ && StandsForMessage(watched, event)) pending_ = true;
    return false;
}

void IdleNotifier::AboutToBlock() {
    // Under an open menu the call stays pending and comes once the menu has closed.
    if (!pending_ || depth_ >= MaxDepth || MenuIsOpen()) return;
    pending_ = false;
    struct DepthGuard {
        int& Depth;
        explicit DepthGuard(int& d) : Depth(d) { ++Depth; }
        ~DepthGuard() { --Depth; }
    } guard(depth_);
    onIdle_();
}

}  // namespace quintrix
