// The main window's window of the opponent's thinking: the program's reports as they arrive, in
// a log of bounded size, shown a batch at a time however fast the program talks, with Copy and
// Save of the log.
#include <algorithm>

#include "app/Main.h"
#include "platform/ChildProcess.h"
#include "storage/AtomicFile.h"

namespace quintrix {

namespace {

// The window gets at most this many updates a second, each with all that came meanwhile, so a
// program that chatters does not keep it (or the board beside it) repainting.
constexpr std::uint32_t ThinkingUpdateMs = 100;
// A screen reader hears a new summary at most this often; the latest waits for its turn.
constexpr std::uint32_t ThinkingSayMs = 3000;
// How often a summary looks again whether the reader is done with its news.
constexpr std::uint32_t ThinkingPoliteMs = 250;

constexpr const char* BuiltInNote =
    "The built-in player does not report its thinking. Choose an opponent program with "
    "Options, Game, Opponent program to see here what it thinks.";

}  // namespace

// ---- The opponent's thinking ----

void TFormMain::Opponentsthinking1Click() {
    std::optional<WindowPlace> place;
    if (ThinkingWindow.Placed)
        place = WindowPlace{ThinkingWindow.Left, ThinkingWindow.Top, ThinkingWindow.Width,
                            ThinkingWindow.Height};
    ThinkingWindowEvents events;
    events.Copy = [this] { CopyThinking(); };
    events.Save = [this] { SaveThinking(); };
    events.ShowLine = [this](bool shown) { ThinkingShowLine(shown); };
    platform_.ShowThinkingWindow(place, std::move(events));
    // The window takes the board's marks with it when it closes.
    marksShown_.clear();
    ShowThinking(true);
}

void TFormMain::OpponentThought(std::string_view line) {
    // Whatever the bytes, the log holds UTF-8 text with no control character in it.
    thinking_.Add(EscapeControlBytes(platform_.ProgramText(line)));
    ShowThinkingSoon(ThinkingUpdateMs);
}

void TFormMain::ShowThinkingSoon(std::uint32_t ms) {
    if (thinkingDue_ || !platform_.ThinkingWindowShown()) return;
    thinkingDue_ = true;
    const std::weak_ptr<TFormMain*> weak = self_;
    platform_.SingleShot(ms, [weak] {
        const auto self = weak.lock();
        if (!self || !*self) return;
        (*self)->thinkingDue_ = false;
        (*self)->ShowThinking(false);
    });
}

void TFormMain::ShowThinking(bool restart) {
    if (!platform_.ThinkingWindowShown()) return;
    ThinkingContent content;
    if (!UseOpponent()) content.Note = BuiltInNote;
    content.Current = thinking_.CurrentSummary();
    if (content.Current.empty() && !thinking_.Moves().empty())
        content.Current = thinking_.Moves().front();
    content.Moves.assign(thinking_.Moves().begin(), thinking_.Moves().end());
    // Lines that left the log before the window saw them are gone for it too.
    const std::uint64_t from =
        restart ? thinking_.FirstIndex() : std::max(thinkingShownTo_, thinking_.FirstIndex());
    const auto& lines = thinking_.Lines();
    content.NewLines.assign(lines.begin() + static_cast<long>(from - thinking_.FirstIndex()),
                            lines.end());
    content.Restart = restart;
    content.ShowLine = ThinkingWindow.ShowLine;
    thinkingShownTo_ = thinking_.NextIndex();
    platform_.SetThinking(content);
    ShowLineMarks();

    SayThinking();
}

void TFormMain::SayThinking() {
    // A screen reader hears the summary of each move, politely and not too often; the window's
    // own updates do not wait for it.
    if (summaryDue_ || thinking_.Moves().empty() || thinking_.Moves().front() == summarySaid_)
        return;
    const std::uint32_t now = platform_.GetTickCount();
    const std::uint32_t since = now - summarySaidAt_;
    const bool tooSoon = summaryEverSaid_ && since < ThinkingSayMs;
    // Polite: what the reader is saying (the program's move, most often) is not cut short.
    if (tooSoon || platform_.SayingNews()) {
        summaryDue_ = true;
        const std::weak_ptr<TFormMain*> weak = self_;
        platform_.SingleShot(tooSoon ? ThinkingSayMs - since : ThinkingPoliteMs, [weak] {
            const auto self = weak.lock();
            if (!self || !*self) return;
            (*self)->summaryDue_ = false;
            if ((*self)->platform_.ThinkingWindowShown()) (*self)->SayThinking();
        });
        return;
    }
    summarySaid_ = thinking_.Moves().front();
    summarySaidAt_ = now;
    summaryEverSaid_ = true;
    platform_.AnnounceThinking(summarySaid_);
}

void TFormMain::ThinkingShowLine(bool shown) {
    ThinkingWindow.ShowLine = shown;
    ShowLineMarks();
}

void TFormMain::ShowLineMarks() {
    std::vector<LineMark> marks;
    if (ThinkingWindow.ShowLine && UseOpponent() && platform_.ThinkingWindowShown()) {
        const std::vector<BoardPoint> line = thinking_.ExpectedLine();
        for (std::size_t i = 0; i < line.size(); ++i) {
            const BoardPoint p = line[i];
            // A point already taken is no move the program can still expect.
            if (!OnGrid(p.X, p.Y) || Game.BoardCells.at(p.X, p.Y) != EmptyCell) continue;
            marks.push_back(
                {RoundPixel(p.X * StepX()), RoundPixel(p.Y * StepY()), static_cast<int>(i) + 1});
        }
    }
    if (marks == marksShown_) return;
    marksShown_ = marks;
    platform_.SetBoardMarks(marks);
}

void TFormMain::CopyThinking() {
    platform_.CopyTextToClipboard(thinking_.Text());
}

void TFormMain::SaveThinking() {
    const auto name = platform_.SaveTextFileName();
    if (!name) return;
    if (!WriteFileAtomically(*name, thinking_.Text(), MissingFolders::Refuse))
        platform_.MessageDlg("The log could not be saved to \"" + *name + "\".", MsgType::Error,
                             MbOk, "");
}

}  // namespace quintrix
