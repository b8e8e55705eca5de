// The screen reader's news of the game: what the handlers announce, handed to the board in one
// piece so that a move and its reply are said together; the hold that keeps it (and the focus
// with it) back until the game lets go, the pointer moves on or a time limit passes; and how long
// a reader is still saying what it was last given.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace quintrix {

class BoardNews {
public:
    // How long a screen reader takes to say the focused cell and the news, per character, as
    // espeak-ng speaks at its default rate ("J12, empty." and the 43 characters of the news take
    // 5 s).
    static constexpr int SpeechMsPerCharacter = 90;
    static constexpr int CellNameCharacters = 12;
    // The longest that news waits behind a hold.
    static constexpr int HoldLimitMs = 2000;

    // What the news is told through, once the board exists.
    struct Board {
        // The board's description takes `news`, and the reader is told so.
        std::function<void(const QString& news)> Say;
        // The pointer's cell takes the focus, so that the reader says it with the news.
        std::function<void()> Focus;
        // Runs `then` after `ms`, unless the board is gone by then.
        std::function<void(int ms, std::function<void()> then)> After;
        // A hold ran out: what waited is to be said now, as after a handler.
        std::function<void()> Released;
    };

    // `now` is the clock in milliseconds, `heard` whether anyone listens to the board.
    BoardNews(std::function<std::uint32_t()> now, std::function<bool()> heard);

    // Until then news and focus wait.
    void Attach(Board board);

    // Joined to what was announced since the board was last given news, as sentences.
    void Announce(const std::string& text);
    // While held, neither news nor focus goes to the board; a hold not let go ends by itself.
    void Hold(bool held);
    // Held, or a reader is still saying the last news.
    bool Saying() const;

    // Gives the board what was announced, unless held.
    void SayAnnounced();
    // The pointer's cell takes the focus when the pointer moved or news was said since, unless
    // held or the board's own focus is still arriving.
    void TellFocus();
    // The player moved the pointer on: what waited is said with the new crossing.
    void PointerMoved();
    // The board took the keyboard focus; true when FocusSettled is to follow once Qt has told
    // a reader of the board itself.
    bool FocusArrived();
    void FocusSettled();

    // A modal box takes the focus at once: the hold ends and the news goes to the board now.
    // Returns that news, for the box to say itself ("" for none).
    QString SayBeforeModal();
    // The window goes: the hold ends and, when `listening` and there is news, it is said with
    // the focus; returns how long to wait for a reader to say it, 0 when there is nothing to
    // wait for (what was announced is then dropped).
    int SayBeforeWindowGoes(bool listening);

private:
    std::function<std::uint32_t()> now_;
    std::function<bool()> heard_;
    Board board_;
    bool attached_ = false;
    QString announced_;            // what handlers announced since it was last handed to the board
    bool focusNews_ = false;       // the pointer moved or news was handed to the board since
    bool focusInPending_ = false;  // the board got the focus: its cell follows when Qt is done
    bool held_ = false;            // the news and the focus wait
    unsigned holdNumber_ = 0;      // which hold the time limit running belongs to
    std::uint32_t saidAt_ = 0;     // when news was last handed to the board
    std::uint32_t saidMs_ = 0;     // and how long a screen reader takes to say it
};

}  // namespace quintrix
