// The idle notification: one call each time the event loop, the main one or a modal one, has run
// out of work after at least one message arrived. None while a popup menu is open: the call waits
// and comes when the menu closes.
//
// Only events that stand for messages count (timer ticks, input, window events): the paint
// requests, posted calls and deferred deletions that the idle work itself causes wake the loop
// too, and counting them would make the idle work feed itself and spin.
#pragma once

#include <QObject>
#include <functional>

class QEvent;

namespace quintrix {

class IdleNotifier : public QObject {
public:
    // Nested idle calls, each from a modal loop that an idle call opened, stop at this depth.
    static constexpr int MaxDepth = 4;

    // Watches every event of the application from now on.
    explicit IdleNotifier(std::function<void()> onIdle);
    ~IdleNotifier() override;

    // Whether `event` sent to `receiver` stands for a message that should bring an idle call.
    static bool StandsForMessage(const QObject* receiver, const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToBlock();

    std::function<void()> onIdle_;
    bool pending_ = false;
    int depth_ = 0;
};

}  // namespace quintrix
