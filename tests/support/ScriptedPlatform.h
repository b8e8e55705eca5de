// A stand-in for the windowing system: answers message boxes and dialogs from a script, keeps a
// settable tick count and pointer, and records everything the program showed.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"

namespace quintrix {

struct ShownMessage {
    std::string Text;
    MsgType Type;
    MsgButtons Buttons;
    std::string HelpTopic;  // what its Help button would open; "" for none
};

// A program "started" through the scripted platform: what it was given, and its events, which
// the test calls to make it speak or end.
struct ScriptedChild {
    std::vector<std::string> Arguments;
    std::string Written;  // every byte written to it, in order
    bool Ended = false;   // End was called (or its object destroyed)
    ChildProcessEvents Events;

    // The lines written to it so far, without their CR LF.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = Written.find("\r\n", from)) != std::string::npos; from = at + 2)
            lines.push_back(Written.substr(from, at - from));
        return lines;
    }
    // It prints `bytes`, unless it has been ended.
    void Say(const std::string& bytes) {
        if (!Ended && Events.Output) Events.Output(bytes);
    }
    // It writes `bytes` to its standard error.
    void SayError(const std::string& bytes) {
        if (!Ended && Events.ErrorOutput) Events.ErrorOutput(bytes);
    }
    void Exit(const std::string& how) {
        if (!Ended && Events.Ended) Events.Ended(how);
    }
};

class ScriptedPlatform : public Platform {
public:
    // ---- The script ----
    std::deque<MsgButton> Answers;  // next message box answers; empty: the first button offered
    std::deque<std::optional<std::string>> NumberAnswers;  // nullopt: Cancel; else typed text
    std::deque<std::optional<TColor>> ColorAnswers;
    // The opponent dialog's answers (nullopt or an empty queue: Cancel), and what happens while
    // it is open; given the Test button, it can press it.
    std::deque<std::optional<OpponentContent>> OpponentAnswers;
    std::function<void(const OpponentContent& shown, const OpponentTester& test)>
        DuringOpponentDialog;
    // The list choices' answers, oldest first: an index; nullopt or an empty queue: Cancel.
    std::deque<std::optional<std::size_t>> ItemAnswers;
    // The file dialogs' answers, oldest first; nullopt or an empty queue: Cancel.
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<SaveFileChoice>> SaveAnswers;
    std::deque<std::optional<std::string>> TextSaveAnswers;  // the log's Save...
    std::string ExecutablePath = "/usr/games/quintrix";
    std::uint32_t Tick = 1000;
    ScreenPoint Cursor;
    WindowFrame Frame{100, 50, 470, 419, 0, 0};
    // Runs while a message box is "open", like the nested loop of a real modal box.
    std::function<void(const ShownMessage&)> DuringMessage;
    // Runs while a pause is under way; the pause itself returns at once.
    std::function<void(std::uint32_t)> DuringDelay;
    std::string Title = "Quintrix";
    // Runs while the About box is "open"; given the box's button, it can press it.
    std::function<void(const std::function<void()>& bitBtn1Click)> DuringAboutBox;
    // Whether a screen reader is still saying the last news (SayingNews).
    bool StillSaying = false;

    // ---- What the program did ----
    std::vector<ShownMessage> Messages;
    std::vector<std::string> NumberDialogTexts;  // the text each number dialog opened with
    int Beeps = 0;
    int Repaints = 0;
    int Minimized = 0;
    int Closed = 0;
    std::vector<std::uint32_t> Delays;  // each pause asked for, in milliseconds
    bool TimerEnabled = false;
    std::optional<Bitmap> Clipboard;
    // The coordinates' frame shown around the board, none while they are off.
    BoardSurface* CoordinatesFrame = nullptr;
    int FrameMargin = 0;
    TColor HumanColor = 0xFFFFFFFF, ComputerColor = 0xFFFFFFFF, WindowColor = 0xFFFFFFFF;
    std::string SizeText = "00x00";
    std::string ElapsedText = "00:00:00";
    const Bitmap* Face = nullptr;
    int FaceGlyphs = 0;
    std::vector<ScreenPoint> CursorMoves;
    int OpenDialogs = 0;
    std::vector<OpponentContent> OpponentDialogs;  // what each opponent dialog opened with
    struct ShownList {
        std::string Caption, Prompt;
        std::vector<std::string> Items;
    };
    std::vector<ShownList> ItemLists;  // every list choice shown
    int SaveDialogs = 0;
    std::vector<std::vector<std::string>> ToolRuns;  // every desktop tool started, in order
    // Every showing of the About box, the picture window and the licence window, as shown.
    std::vector<AboutBoxContent> AboutBoxes;
    std::vector<SlikiceBoxContent> SlikiceBoxes;
    std::vector<LicenseContent> LicenseBoxes;
    std::vector<std::string> HelpTopics;  // every topic help was opened at
    std::vector<std::string> Announcements;
    bool NewsHeld = false;  // HoldNews, as last set
    std::map<std::string, std::string> LabelTexts;
    int BoardChanges = 0;
    std::vector<std::pair<int, int>> PointerCrossings;
    std::map<std::string, std::string> AccessibleNames;
    // The move list: every ShowMoveList call in order, and the rows and the current row last set.
    std::vector<bool> MoveListShown;
    std::vector<MoveListRow> MoveListRows;
    int MoveListCurrent = -1;
    int MoveListUpdates = 0;
    // Every program started, in order; an empty path is refused as the real platform would.
    std::vector<std::shared_ptr<ScriptedChild>> Children;
    // The window of the opponent's thinking: how often it was opened and where, what it got
    // (every update, oldest first), what was said of it, and the clipboard's text.
    struct ThinkingWindowState {
        int Opened = 0;
        std::optional<WindowPlace> OpenedAt;
        ThinkingWindowEvents Events;
        bool Shown = false;
        std::vector<ThinkingContent> Updates;
        std::vector<std::string> Lines;  // every line it holds now, as it would show them
        std::optional<WindowPlace> Place;
    } ThinkingWindow;
    std::vector<std::string> ThinkingSaid;
    std::vector<std::vector<LineMark>> BoardMarks;  // every set of marks given, oldest first
    std::optional<std::string> TextClipboard;
    int TextSaveDialogs = 0;
    // The bytes ProgramText was given, and its answer; empty: the lenient UTF-8 of the bytes.
    std::function<std::string(std::string_view)> ProgramTextReader;

    // The single-shot timers not fired yet, by the tick they are due at.
    std::multimap<std::uint32_t, std::function<void()>> Timers;

    // Lets `ms` milliseconds pass: the tick count goes on, and the timers due meanwhile fire in
    // the order they are due, each at its own tick.
    void Advance(std::uint32_t ms) {
        const std::uint32_t until = Tick + ms;
        while (!Timers.empty() && static_cast<std::int32_t>(Timers.begin()->first - until) <= 0) {
            const auto first = Timers.begin();
            if (static_cast<std::int32_t>(first->first - Tick) > 0) Tick = first->first;
            auto callback = std::move(first->second);
            Timers.erase(first);
            callback();
        }
        Tick = until;
    }

    using Platform::MessageDlg;
    MsgButton MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& helpTopic) override {
        Messages.push_back({text, type, buttons, helpTopic});
        if (DuringMessage) DuringMessage(Messages.back());
        if (!Answers.empty()) {
            MsgButton b = Answers.front();
            Answers.pop_front();
            return b;
        }
        if (buttons & MbOk) return MsgButton::Ok;
        if (buttons & MbYes) return MsgButton::Yes;
        return MsgButton::Cancel;
    }
    std::uint32_t GetTickCount() override { return Tick; }
    void Delay(std::uint32_t ms) override {
        Delays.push_back(ms);
        if (DuringDelay) DuringDelay(ms);
    }
    ScreenPoint GetCursorPos() override { return Cursor; }
    void SetCursorPos(ScreenPoint p) override {
        Cursor = p;
        CursorMoves.push_back(p);
    }
    void Beep() override { ++Beeps; }
    WindowFrame GetWindowFrame() override { return Frame; }
    void SetWindowColor(TColor c) override { WindowColor = c; }
    void MinimizeApplication() override { ++Minimized; }
    void CloseMainWindow() override { ++Closed; }
    void SetTimerEnabled(bool on) override { TimerEnabled = on; }
    void RepaintBoard() override { ++Repaints; }
    void CopyToClipboard(const Bitmap& picture) override { Clipboard = picture; }
    void SetBoardFrame(BoardSurface* frame, int margin) override {
        CoordinatesFrame = frame;
        FrameMargin = margin;
    }
    void SetStatusColors(TColor human, TColor computer) override {
        HumanColor = human;
        ComputerColor = computer;
    }
    void SetSizeText(const std::string& t) override { SizeText = t; }
    void SetElapsedText(const std::string& t) override { ElapsedText = t; }
    void SetFace(const Bitmap& strip, int numGlyphs) override {
        Face = &strip;
        FaceGlyphs = numGlyphs;
    }
    bool EditNumber(const std::string&, const std::string&, std::string& text) override {
        NumberDialogTexts.push_back(text);
        const auto answer = Next(NumberAnswers);
        if (answer) text = *answer;
        return answer.has_value();
    }
    bool ChooseOpponent(OpponentContent& state, const OpponentTester& test) override {
        OpponentDialogs.push_back(state);
        if (DuringOpponentDialog) DuringOpponentDialog(state, test);
        const auto answer = Next(OpponentAnswers);
        if (answer) state = *answer;
        return answer.has_value();
    }
    std::optional<std::size_t> ChooseItem(const std::string& caption, const std::string& prompt,
                                          const std::vector<std::string>& items) override {
        ItemLists.push_back({caption, prompt, items});
        return Next(ItemAnswers);
    }
    bool ChooseColor(TColor& color) override {
        const auto answer = Next(ColorAnswers);
        if (answer) color = *answer;
        return answer.has_value();
    }
    std::optional<std::string> OpenFileName() override {
        ++OpenDialogs;
        return Next(OpenAnswers);
    }
    std::optional<SaveFileChoice> SaveFileName() override {
        ++SaveDialogs;
        return Next(SaveAnswers);
    }
    std::string OwnExecutablePath() override { return ExecutablePath; }
    void RunDesktopTool(const std::vector<std::string>& arguments) override {
        ToolRuns.push_back(arguments);
    }
    std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& arguments,
                                                    ChildProcessEvents events) override {
        if (arguments.empty()) return nullptr;
        auto child = std::make_shared<ScriptedChild>();
        child->Arguments = arguments;
        child->Events = std::move(events);
        Children.push_back(child);
        struct Process : ChildProcess {
            std::shared_ptr<ScriptedChild> Child;
            ~Process() override { End(); }
            void Write(std::string_view bytes) override {
                if (!Child->Ended) Child->Written += bytes;
            }
            void End() override { Child->Ended = true; }
        };
        auto process = std::make_unique<Process>();
        process->Child = child;
        return process;
    }
    void SingleShot(std::uint32_t ms, std::function<void()> callback) override {
        Timers.emplace(Tick + ms, std::move(callback));
    }
    std::string ApplicationTitle() override { return Title; }
    void ShowAboutBox(const AboutBoxContent& box,
                      const std::function<void()>& bitBtn1Click) override {
        AboutBoxes.push_back(box);
        if (DuringAboutBox) DuringAboutBox(bitBtn1Click);
    }
    void ShowSlikiceBox(const SlikiceBoxContent& box) override { SlikiceBoxes.push_back(box); }
    void ShowLicenseBox(const LicenseContent& box) override { LicenseBoxes.push_back(box); }
    bool ShowHelpTopic(const std::string& topic) override {
        HelpTopics.push_back(topic);
        return true;
    }

    void BoardChanged() override { ++BoardChanges; }
    void PointerOnCrossing(int x, int y) override { PointerCrossings.emplace_back(x, y); }
    void Announce(const std::string& text) override {
        Announcements.push_back(text);
        held_ = NewsHeld ? held_ + 1 : 0;
    }
    void HoldNews(bool held) override {
        NewsHeld = held;
        if (!held) held_ = 0;
    }
    bool SayingNews() override { return StillSaying || NewsHeld; }
    void SetLabelText(const std::string& control, const std::string& text) override {
        LabelTexts[control] = text;
    }
    // The announcements a screen reader has been given so far: those still held back are not.
    std::vector<std::string> Told() const {
        const std::size_t told = Announcements.size() - std::min(held_, Announcements.size());
        return {Announcements.begin(), Announcements.begin() + static_cast<long>(told)};
    }
    void SetAccessibleName(const std::string& control, const std::string& text) override {
        AccessibleNames[control] = text;
    }
    void ShowMoveList(bool shown) override { MoveListShown.push_back(shown); }
    void SetMoveList(const std::vector<MoveListRow>& rows, int current) override {
        MoveListRows = rows;
        MoveListCurrent = current;
        ++MoveListUpdates;
    }

    void ShowThinkingWindow(const std::optional<WindowPlace>& place,
                            ThinkingWindowEvents events) override {
        ++ThinkingWindow.Opened;
        ThinkingWindow.OpenedAt = place;
        ThinkingWindow.Events = std::move(events);
        ThinkingWindow.Shown = true;
        if (!ThinkingWindow.Place)
            ThinkingWindow.Place = place.value_or(WindowPlace{8, 8, 400, 500});
    }
    bool ThinkingWindowShown() override { return ThinkingWindow.Shown; }
    void SetThinking(const ThinkingContent& content) override {
        ThinkingWindow.Updates.push_back(content);
        if (content.Restart) ThinkingWindow.Lines.clear();
        ThinkingWindow.Lines.insert(ThinkingWindow.Lines.end(), content.NewLines.begin(),
                                    content.NewLines.end());
        const std::size_t most = ThinkingContent::MaxLines;
        if (ThinkingWindow.Lines.size() > most)
            ThinkingWindow.Lines.erase(ThinkingWindow.Lines.begin(),
                                       ThinkingWindow.Lines.end() - static_cast<long>(most));
    }
    std::optional<WindowPlace> ThinkingWindowPlace() override { return ThinkingWindow.Place; }
    void AnnounceThinking(const std::string& text) override { ThinkingSaid.push_back(text); }
    void SetBoardMarks(const std::vector<LineMark>& marks) override { BoardMarks.push_back(marks); }
    void CopyTextToClipboard(const std::string& text) override { TextClipboard = text; }
    std::optional<std::string> SaveTextFileName() override {
        ++TextSaveDialogs;
        return Next(TextSaveAnswers);
    }
    std::string ProgramText(std::string_view bytes) override {
        return ProgramTextReader ? ProgramTextReader(bytes) : Platform::ProgramText(bytes);
    }

    // The next scripted answer of a dialog; nothing (Cancel) once the script has run out.
    template <class Answer>
    static std::optional<Answer> Next(std::deque<std::optional<Answer>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }

    // The screen position of board pixel (x, y) under `frame`.
    ScreenPoint ScreenOf(int x, int y) const {
        return {Frame.Left + Frame.BoardLeft + x,
                Frame.Top + (Frame.Height - Frame.ClientHeight) + Frame.BoardTop + y};
    }

private:
    std::size_t held_ = 0;  // how many of the last announcements wait behind a hold
};

}  // namespace quintrix
