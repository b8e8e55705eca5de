// The screen reader's news of the game: announcing, holding and the time a reader takes.
#include "platform/qt/board/BoardNews.h"

#include <utility>

namespace quintrix {

namespace {

// The cell's name is counted in because it is read with the news: 43 characters take (43 + 12) *
// 90 = 4950 ms.
std::uint32_t SpeakingMs(const QString& news) {
    return static_cast<std::uint32_t>(news.size() + BoardNews::CellNameCharacters) *
           BoardNews::SpeechMsPerCharacter;
}

}  // namespace

BoardNews::BoardNews(std::function<std::uint32_t()> now, std::function<bool()> heard)
    : now_(std::move(now)), heard_(std::move(heard)) {}

void BoardNews::Attach(Board board) {
    board_ = std::move(board);
    attached_ = true;
}

void BoardNews::Announce(const std::string& text) {
    // "Black passes" and "White wins" become "Black passes. White wins"; a text already ending in
    // a full stop gets just the space.
    if (!announced_.isEmpty()) announced_ += announced_.endsWith('.') ? " " : ". ";
    announced_ += QString::fromStdString(text);
}

void BoardNews::Hold(bool held) {
    held_ = held;
    // The number makes earlier timers stale: without it, a hold renewed after 1500 ms would be
    // ended by the first timer 500 ms later.
    if (!held || !attached_) return;
    // Whatever the game forgot to let go is said all the same, a moment late.
    const unsigned hold = ++holdNumber_;
    board_.After(HoldLimitMs, [this, hold] {
        if (!held_ || hold != holdNumber_) return;
        held_ = false;
        if (board_.Released) board_.Released();
    });
}

bool BoardNews::Saying() const {
    if (held_) return true;
    if (!heard_()) return false;
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps past
    // zero.
    return now_() - saidAt_ < saidMs_;
}

void BoardNews::SayAnnounced() {
    if (held_ || announced_.isEmpty() || !attached_) return;
    saidAt_ = now_();
    saidMs_ = SpeakingMs(announced_);
    // Emptied before the call, so text announced from within Say is kept for the next round.
    const QString news = std::exchange(announced_, QString());
    board_.Say(news);
    focusNews_ = true;
}

void BoardNews::TellFocus() {
    // A refused call leaves focusNews_ set, so a later one still moves the focus.
    if (held_ || !focusNews_ || focusInPending_ || !attached_) return;
    focusNews_ = false;
    board_.Focus();
}

void BoardNews::PointerMoved() {
    focusNews_ = true;
    held_ = false;
}

bool BoardNews::FocusArrived() {
    focusNews_ = true;
    // A repeated arrival before FocusSettled asks for no second one.
    if (focusInPending_) return false;
    focusInPending_ = true;
    return true;
}

void BoardNews::FocusSettled() {
    focusInPending_ = false;
    TellFocus();
}

QString BoardNews::SayBeforeModal() {
    held_ = false;
    const QString news = announced_;
    SayAnnounced();
    return news;
}

int BoardNews::SayBeforeWindowGoes(bool listening) {
    held_ = false;
    if (!listening || announced_.isEmpty()) {
        announced_.clear();
        return 0;
    }
    // Measured first, as SayAnnounced empties the text.
    const auto wait = static_cast<int>(SpeakingMs(announced_));
    SayAnnounced();
    TellFocus();
    return wait;
}

}  // namespace quintrix
