// The program's own accessibility events (the board's, the swatches', the status line's) go out
// through one place, so that a listener Qt does not count, such as a test on a platform without
// an accessibility bridge, hears them as an assistive tool would.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace quintrix {

// Hands `event` to Qt, and to the listener while one is set.
void RaiseAccessibleEvent(QAccessibleEvent* event);

// While a listener is set the program's accessible objects follow the game as for an assistive
// tool, and every event raised above is handed to it as well; an empty function removes it.
void WatchAccessibleEvents(std::function<void(QAccessibleEvent*)> watcher);

// Whether anyone listens: an assistive tool through Qt, or the listener above.
bool AccessibleEventsHeard();

}  // namespace quintrix
