// The one way out for the program's accessibility events.
#include "platform/qt/look/AccessibleEvents.h"

#include <QAccessible>

namespace quintrix {
namespace {

std::function<void(QAccessibleEvent*)>& Watcher() {
    // Built on the first call and shared by the functions below; it starts empty, which counts as
    // no listener.
    static std::function<void(QAccessibleEvent*)> watcher;
    return watcher;
}

}  // namespace

void RaiseAccessibleEvent(QAccessibleEvent* event) {
    QAccessible::updateAccessibility(event);
    // The listener runs after Qt has had the event, and before this returns to the caller.
    if (Watcher()) Watcher()(event);
}

void WatchAccessibleEvents(std::function<void(QAccessibleEvent*)> watcher) {
    Watcher() = std::move(watcher);
}

bool AccessibleEventsHeard() {
    return QAccessible::isActive() || bool(Watcher());
}

}  // namespace quintrix
