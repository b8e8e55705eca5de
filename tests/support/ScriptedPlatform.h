// A stand-in for the windowing system: answers message boxes and dialogs from a script, keeps a
// settable tick count and pointer, and records everything the program showed.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace quintrix {

struct ShownMessage {
    std::string text;
    MsgType type;
    MsgButtons buttons;
    int helpContext;
};

class ScriptedPlatform : public Platform {
public:
    // ---- The script ----
    std::deque<MsgButton> answers;  // next message box answers; empty: the first button offered
    std::deque<std::optional<std::string>> numberAnswers;  // nullopt: Cancel; else typed text
    std::deque<std::optional<TColor>> colorAnswers;
    std::uint32_t tick = 1000;
    ScreenPoint cursor;
    WindowFrame frame{100, 50, 470, 419, 0, 0};
    // Runs while a message box is "open", like the nested loop of a real modal box.
    std::function<void(const ShownMessage&)> duringMessage;
    // Runs while a pause is under way; the pause itself returns at once.
    std::function<void(std::uint32_t)> duringDelay;

    // ---- What the program did ----
    std::vector<ShownMessage> messages;
    std::vector<std::string> numberDialogTexts;  // the text each number dialog opened with
    int beeps = 0;
    int repaints = 0;
    int minimized = 0;
    int closed = 0;
    std::vector<std::uint32_t> delays;  // each pause asked for, in milliseconds
    bool timerEnabled = false;
    std::optional<Bitmap> clipboard;
    TColor humanColor = 0xFFFFFFFF, computerColor = 0xFFFFFFFF, windowColor = 0xFFFFFFFF;
    std::string sizeText = "00x00";
    std::string elapsedText = "00:00:00";
    const Bitmap* face = nullptr;
    int faceGlyphs = 0;
    std::vector<ScreenPoint> cursorMoves;

    MsgButton MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         int helpContext) override {
        messages.push_back({text, type, buttons, helpContext});
        if (duringMessage) duringMessage(messages.back());
        if (!answers.empty()) {
            MsgButton b = answers.front();
            answers.pop_front();
            return b;
        }
        if (buttons & MbOk) return MsgButton::Ok;
        if (buttons & MbYes) return MsgButton::Yes;
        return MsgButton::Cancel;
    }
    std::uint32_t GetTickCount() override { return tick; }
    void Delay(std::uint32_t ms) override {
        delays.push_back(ms);
        if (duringDelay) duringDelay(ms);
    }
    ScreenPoint GetCursorPos() override { return cursor; }
    void SetCursorPos(ScreenPoint p) override {
        cursor = p;
        cursorMoves.push_back(p);
    }
    void Beep() override { ++beeps; }
    WindowFrame GetWindowFrame() override { return frame; }
    void SetWindowColor(TColor c) override { windowColor = c; }
    void MinimizeApplication() override { ++minimized; }
    void CloseMainWindow() override { ++closed; }
    void SetTimerEnabled(bool on) override { timerEnabled = on; }
    void RepaintBoard() override { ++repaints; }
    void CopyToClipboard(const Bitmap& picture) override { clipboard = picture; }
    void SetStatusColors(TColor human, TColor computer) override {
        humanColor = human;
        computerColor = computer;
    }
    void SetSizeText(const std::string& t) override { sizeText = t; }
    void SetElapsedText(const std::string& t) override { elapsedText = t; }
    void SetFace(const Bitmap& strip, int numGlyphs) override {
        face = &strip;
        faceGlyphs = numGlyphs;
    }
    bool EditNumber(const std::string&, const std::string&, std::string& text) override {
        numberDialogTexts.push_back(text);
        if (numberAnswers.empty()) return false;
        auto answer = numberAnswers.front();
        numberAnswers.pop_front();
        if (!answer) return false;
        text = *answer;
        return true;
    }
    bool ChooseColor(TColor& color) override {
        if (colorAnswers.empty()) return false;
        auto answer = colorAnswers.front();
        colorAnswers.pop_front();
        if (!answer) return false;
        color = *answer;
        return true;
    }
    std::optional<std::string> OpenFileName() override { return std::nullopt; }
    std::optional<std::string> SaveFileName() override { return std::nullopt; }

    // The screen position of board pixel (x, y) under `frame`.
    ScreenPoint ScreenOf(int x, int y) const {
        return {frame.left + frame.boardLeft + x,
                frame.top + (frame.height - frame.clientHeight) + frame.boardTop + y};
    }
};

}  // namespace quintrix
