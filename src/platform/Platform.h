// What the program asks of the windowing system, as one interface: message boxes, the clock,
// the pointer, the timer, the clipboard, the status line controls, the modal dialogs and help.
// The Qt window implements it for real; tests use a scripted stand-in that answers the boxes and
// dialogs and records what was shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/Bitmap.h"
#include "draw/BoardSurface.h"
#include "draw/Color.h"
#include "draw/ScreenPoint.h"
#include "draw/WindowFrame.h"
#include "platform/ChildProcess.h"
#include "platform/DialogContent.h"
#include "platform/MoveList.h"
#include "platform/ProgramText.h"
#include "platform/ThinkingContent.h"

namespace quintrix {

// The topic of the help's contents page, where the help window goes when asked for a topic it
// does not have, and whose page its Contents button shows.
constexpr const char* HelpContentsTopic = "contents";

enum class MsgType { Warning, Error, Information, Confirmation, Plain };

enum class MsgButton { None, Ok, Cancel, Yes, No, Help };

// Sets of buttons, combined with |.
using MsgButtons = unsigned;
constexpr MsgButtons MbOk = 1;
constexpr MsgButtons MbCancel = 2;
constexpr MsgButtons MbYes = 4;
constexpr MsgButtons MbNo = 8;
constexpr MsgButtons MbHelp = 16;

// What Save As was given: the full path, and whether the Gomocup record filter was chosen.
struct SaveFileChoice {
    // Implicit, so that a path alone stands for the saved-game filter.
    SaveFileChoice(std::string name, bool gomocupRecord = false)
        : Name(std::move(name)), GomocupRecord(gomocupRecord) {}
    std::string Name;
    bool GomocupRecord = false;
    bool operator==(const SaveFileChoice&) const = default;
};

// The handlers the window calls; the main window object implements them.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void FormShow() = 0;
    virtual void FormClose() = 0;
    virtual void BoardMouseDown(int x, int y) = 0;  // any button
    virtual void BoardMouseMove(int x, int y) = 0;
    virtual void BoardClick() = 0;  // left press and release over the board
    virtual void ButtonStartGameClick() = 0;
    virtual void Timer1Timer() = 0;
    virtual void AppIdle() = 0;
    // An exception escaped a handler; `message` is its text.
    virtual void AppException(const std::string& message) = 0;

    // What a screen reader reads of the board, asked only while one listens: the crossings along
    // each side, the words for crossing (x, y) (x from the left, y from the top, from 1) and the
    // names of column x and of the row on line y.
    virtual int AccessibleGridSize() { return 0; }
    virtual std::string AccessibleCellName(int /*x*/, int /*y*/) { return {}; }
    virtual std::string AccessibleColumnName(int /*x*/) { return {}; }
    virtual std::string AccessibleRowName(int /*y*/) { return {}; }

    // The player chose row `row` (from 0, the first move) of the move list: by a click or by
    // Enter on it.
    virtual void MoveListRowChosen(int /*row*/) {}
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; Plain carries the application title as its caption and no icon.
    // A Help button opens `helpTopic` ("" for none) and leaves the box open.
    virtual MsgButton MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                 const std::string& helpTopic) = 0;
    // A help context number is not a topic: the caller looks its topic up. (Without this, a 0
    // would compile as a null string and fail only when the box is shown.)
    MsgButton MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         int helpContext) = delete;

    // The application's title, as the main window and the About and licence boxes show it.
    virtual std::string ApplicationTitle() = 0;

    // Milliseconds since some fixed moment, wrapping at 32 bits.
    virtual std::uint32_t GetTickCount() = 0;
    // Waits `ms` milliseconds and handles no message meanwhile: input made during the wait
    // arrives afterwards, in order.
    virtual void Delay(std::uint32_t ms) = 0;
    virtual ScreenPoint GetCursorPos() = 0;
    virtual void SetCursorPos(ScreenPoint p) = 0;
    virtual void Beep() = 0;

    virtual WindowFrame GetWindowFrame() = 0;
    virtual void SetWindowColor(TColor color) = 0;
    virtual void MinimizeApplication() = 0;
    virtual void CloseMainWindow() = 0;

    // The clock timer Timer1 (100 ms).
    virtual void SetTimerEnabled(bool enabled) = 0;

    // Shows the board picture on the screen now, before the handler goes on.
    virtual void RepaintBoard() = 0;
    virtual void CopyToClipboard(const Bitmap& picture) = 0;

    // The status line.
    virtual void SetStatusColors(TColor human, TColor computer) = 0;
    virtual void SetSizeText(const std::string& text) = 0;
    virtual void SetElapsedText(const std::string& text) = 0;
    // The face button's picture: `numGlyphs` faces of 24 x 24 side by side; face 1 shows when
    // up, face 3 while held down. Light grey (0x00C0C0C0) is transparent.
    virtual void SetFace(const Bitmap& strip, int numGlyphs) = 0;
    // The same, with `drawAt` giving the strip drawn for a screen of another device pixel ratio
    // (square faces of the strip's height side by side), so that a scaled screen shows the faces
    // drawn at its own resolution. A platform that does not scale shows `strip`.
    using FaceDrawer = std::function<Bitmap(double ratio)>;
    virtual void SetScalableFace(const Bitmap& strip, int numGlyphs, const FaceDrawer& drawAt) {
        (void)drawAt;
        SetFace(strip, numGlyphs);
    }

    // The number-entry dialog: shows `text` fully selected; true on OK, with `text` as typed.
    virtual bool EditNumber(const std::string& caption, const std::string& prompt,
                            std::string& text) = 0;
    // The opponent dialog, modal: true on OK with `state` as the player left it. Its Test
    // button calls `test`.
    virtual bool ChooseOpponent(OpponentContent& state, const OpponentTester& test) = 0;
    // A modal list of `items` under `prompt`, to pick one of: its index on OK, nothing on Cancel.
    // A platform without one picks nothing.
    virtual std::optional<std::size_t> ChooseItem(const std::string& /*caption*/,
                                                  const std::string& /*prompt*/,
                                                  const std::vector<std::string>& /*items*/) {
        return std::nullopt;
    }
    // The colour dialog; true when confirmed, with `color` the choice.
    virtual bool ChooseColor(TColor& color) = 0;
    // The file dialogs; the chosen full path (and for Save As the filter), or nothing on cancel.
    virtual std::optional<std::string> OpenFileName() = 0;
    virtual std::optional<SaveFileChoice> SaveFileName() = 0;

    // The full path of the program's own executable file.
    virtual std::string OwnExecutablePath() = 0;
    // Starts one of the desktop's tools, arguments[0] looked up on PATH, with the argument list
    // (no shell), and returns at once: the window keeps painting and answering while the tool
    // works. A tool that is not installed is skipped.
    virtual void RunDesktopTool(const std::vector<std::string>& arguments) = 0;
    // Starts arguments[0] with the argument list (no shell) in a private temporary folder; it
    // and every process it makes end with this program, however it ends. Null when it cannot
    // be tried.
    virtual std::unique_ptr<ChildProcess> StartChildProcess(
        const std::vector<std::string>& arguments, ChildProcessEvents events) = 0;
    // Calls `callback` once from the event loop, `ms` milliseconds from now, to the millisecond:
    // never before, and late only by what the loop is busy with.
    virtual void SingleShot(std::uint32_t ms, std::function<void()> callback) = 0;

    // The About box, modal and centred; its "&How do we look like..." button runs
    // `bitBtn1Click` while the box stays open below.
    virtual void ShowAboutBox(const AboutBoxContent& box,
                              const std::function<void()>& bitBtn1Click) = 0;
    // The authors' picture window, modal, above the About box.
    virtual void ShowSlikiceBox(const SlikiceBoxContent& box) = 0;
    // The licence window, modal and centred.
    virtual void ShowLicenseBox(const LicenseContent& box) = 0;

    // Opens the help window (or brings it to the front) at `topic`: true when the topic exists;
    // otherwise the window shows the contents (HelpContentsTopic) and the result is false.
    virtual bool ShowHelpTopic(const std::string& topic) = 0;

    // For screen readers; a platform without one ignores these. The words themselves come from
    // FormEvents::AccessibleCellName and its neighbours.
    // Stones were placed or taken, or the board got a new size.
    virtual void BoardChanged() {}
    // The keyboard pointer now stands on crossing (x, y).
    virtual void PointerOnCrossing(int /*x*/, int /*y*/) {}
    // What just happened on the board, for a screen reader to say.
    virtual void Announce(const std::string& /*text*/) {}
    // While held, what is announced waits, and is said together with what comes next once the
    // hold ends: the player's move with an opponent program's reply a moment later, which would
    // otherwise replace it before a screen reader has read it. A move of the pointer or a
    // message box ends the hold.
    virtual void HoldNews(bool /*held*/) {}
    // Whether a screen reader is still saying the news told last, as far as can be told; false
    // when none listens.
    virtual bool SayingNews() { return false; }
    // The text of the status line's label called `controlName`.
    virtual void SetLabelText(const std::string& /*controlName*/, const std::string& /*text*/) {}
    // The accessible name of the status line control called `controlName`.
    virtual void SetAccessibleName(const std::string& /*controlName*/,
                                   const std::string& /*text*/) {}

    // The coordinates around the board: `frame`, `margin` pixels wider than the board picture on
    // every side, is shown with the board in its middle, the window growing by the margin; none
    // (nullptr) shows the board alone, the window exactly as designed. The board's pixels and
    // positions stay the board picture's either way.
    virtual void SetBoardFrame(BoardSurface* /*frame*/, int /*margin*/) {}

    // The move list beside the board. While it is shown the window is wider by the list's width;
    // hidden, the window is exactly as without it. A platform without one ignores these.
    virtual void ShowMoveList(bool /*shown*/) {}
    // Its rows, one a stone in playing order, with row `current` highlighted (-1 for none) and
    // scrolled into view.
    virtual void SetMoveList(const std::vector<MoveListRow>& /*rows*/, int /*current*/) {}

    // The window of the opponent's thinking, not modal and kept between uses; a platform
    // without one ignores these. Opens it (or brings it to the front), at `place` when given,
    // else beside the main window.
    virtual void ShowThinkingWindow(const std::optional<WindowPlace>& /*place*/,
                                    ThinkingWindowEvents /*events*/) {}
    virtual bool ThinkingWindowShown() { return false; }
    virtual void SetThinking(const ThinkingContent& /*content*/) {}
    // Where the window stood when last shown; nothing while it has never been.
    virtual std::optional<WindowPlace> ThinkingWindowPlace() { return std::nullopt; }
    // Marks drawn over the board's picture, not into it; none: the board as it is.
    virtual void SetBoardMarks(const std::vector<LineMark>& /*marks*/) {}
    // A summary for a screen reader to say when it is done with what it says now.
    virtual void AnnounceThinking(const std::string& /*text*/) {}
    // The clipboard's text.
    virtual void CopyTextToClipboard(const std::string& /*text*/) {}
    // The file dialog for a text file; the chosen full path, or nothing on cancel.
    virtual std::optional<std::string> SaveTextFileName() { return std::nullopt; }
    // A line an opponent program printed as UTF-8: as it is when it is UTF-8, else read in the
    // legacy code page such programs use where the platform knows it, else repaired.
    virtual std::string ProgramText(std::string_view bytes) { return LenientUtf8(bytes); }
};

}  // namespace quintrix
