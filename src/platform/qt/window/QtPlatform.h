// The platform layer on Qt 6 Widgets: the main window with its menu bar, board picture and status
// line, the modal boxes and dialogs, the clock timer, the idle notification and the clipboard.
//
// Every call from Qt into the form or into a menu handler goes through one guard: an escaping
// exception goes to FormEvents::AppException, and afterwards every menu action is synced from the
// menu model, since handlers change it freely (all but the clock's tick and the pointer's press
// and moves), and the board is scheduled for a repaint when its picture was drawn on.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/Bitmap.h"
#include "draw/BoardPictureSize.h"
#include "draw/BoardSurface.h"
#include "platform/Menu.h"
#include "platform/Platform.h"
#include "platform/qt/statusline/StatusLine.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QTimer;
class QWidget;

namespace quintrix {

class BoardNews;
class BoardWidget;
class BoardFrame;
class ModalWindows;
class MoveListModel;
class MoveListView;
class IdleNotifier;
class MainWindow;
class MenuBinder;
class HelpWindow;
class OpponentDialog;
class ProcessReaper;
class ThinkingWindow;

class QtPlatform : public Platform {
public:
    // Call after the QApplication exists.
    explicit QtPlatform(const std::string& applicationTitle);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // Builds the main window: the menu bar from `menu`, the board picture showing `board` 1:1
    // (drawn at the screen's own resolution on a scaled screen), the status line; binds every
    // event to `form`. `form`, `menu` and `board` must outlive
    // this object.
    void CreateMainWindow(FormEvents& form, MainMenu& menu, BoardSurface& board);
    // The same with a fixed picture, which a scaled screen shows enlarged.
    void CreateMainWindow(FormEvents& form, MainMenu& menu, const Bitmap& board);
    // Shows the main window centred on the screen. form.FormShow() runs once, from the event
    // loop, right after the window first appears.
    void ShowMainWindow();

    // Copies the menu model into the menu bar; done after every handler that can change it, call
    // it after changing the model outside one (such as in FormCreate).
    void SyncMenu();
    // Runs `handler` as the window runs its own handlers: guarded, then the menu synced.
    void RunGuarded(const std::function<void()>& handler);
    // F1 pressed while a menu is open: the menus close, then `handler` gets the help topic of
    // the highlighted item's help context (or of the nearest item above it that has one), ""
    // for none. By default the help window opens at that topic, and nothing opens for "".
    void SetMenuHelpHandler(std::function<void(const std::string& topic)> handler);

    // The window and its parts, for tests and for dialogs that need a parent.
    QWidget* MainWindow() const;
    QWidget* Board() const;
    // The coordinates' frame shown around the board, none while they are off.
    BoardSurface* ShownBoardFrame() const { return shownFrame_; }
    QAbstractButton* StartButton() const;
    QMenuBar* MenuBar() const;
    QAction* ActionOf(const std::string& itemName) const;
    QMenu* MenuOf(const std::string& itemName) const;
    QTimer* Timer1() const { return timer1_.get(); }
    // The program's own windows once made (nullptr before their first use).
    QWidget* AboutBox() const;
    QWidget* SlikiceBox() const;
    QWidget* LicenseBox() const;
    OpponentDialog* OpponentBox() const;
    HelpWindow* Help() const { return help_.get(); }
    // The move list beside the board while it is shown (nullptr while it is hidden).
    MoveListView* MoveList() const { return moveList_; }
    // Where the help window draws the pages' pictures on a scaled screen (HelpWindow.h).
    void SetHelpPictures(std::function<Bitmap(const std::string& file, double ratio)> pictures) {
        helpPictures_ = std::move(pictures);
    }

    // Platform.
    using Platform::MessageDlg;
    MsgButton MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& helpTopic) override;
    std::uint32_t GetTickCount() override;
    void Delay(std::uint32_t ms) override;
    ScreenPoint GetCursorPos() override;
    void SetCursorPos(ScreenPoint p) override;
    void Beep() override;
    WindowFrame GetWindowFrame() override;
    void SetWindowColor(TColor color) override;
    void MinimizeApplication() override;
    void CloseMainWindow() override;
    void SetTimerEnabled(bool enabled) override;
    void RepaintBoard() override;
    void CopyToClipboard(const Bitmap& picture) override;
    void SetBoardFrame(BoardSurface* frame, int margin) override;
    void SetStatusColors(TColor human, TColor computer) override;
    void SetSizeText(const std::string& text) override;
    void SetElapsedText(const std::string& text) override;
    void SetFace(const Bitmap& strip, int numGlyphs) override;
    void SetScalableFace(const Bitmap& strip, int numGlyphs, const FaceDrawer& drawAt) override;
    bool EditNumber(const std::string& caption, const std::string& prompt,
                    std::string& text) override;
    bool ChooseColor(TColor& color) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<SaveFileChoice> SaveFileName() override;
    std::string OwnExecutablePath() override;
    void RunDesktopTool(const std::vector<std::string>& arguments) override;
    bool ChooseOpponent(OpponentContent& state, const OpponentTester& test) override;
    std::optional<std::size_t> ChooseItem(const std::string& caption, const std::string& prompt,
                                          const std::vector<std::string>& items) override;
    std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& arguments,
                                                    ChildProcessEvents events) override;
    void SingleShot(std::uint32_t ms, std::function<void()> callback) override;
    std::string ApplicationTitle() override;
    void ShowAboutBox(const AboutBoxContent& box,
                      const std::function<void()>& bitBtn1Click) override;
    void ShowSlikiceBox(const SlikiceBoxContent& box) override;
    void ShowLicenseBox(const LicenseContent& box) override;
    bool ShowHelpTopic(const std::string& topic) override;
    void BoardChanged() override;
    void PointerOnCrossing(int x, int y) override;
    void Announce(const std::string& text) override;
    void HoldNews(bool held) override;
    bool SayingNews() override;
    void SetLabelText(const std::string& controlName, const std::string& text) override;
    void SetAccessibleName(const std::string& controlName, const std::string& text) override;
    void ShowMoveList(bool shown) override;
    void SetMoveList(const std::vector<MoveListRow>& rows, int current) override;

    // The window of the opponent's thinking (QtPlatformThinking.cpp).
    void ShowThinkingWindow(const std::optional<WindowPlace>& place,
                            ThinkingWindowEvents events) override;
    bool ThinkingWindowShown() override;
    void SetThinking(const ThinkingContent& content) override;
    std::optional<WindowPlace> ThinkingWindowPlace() override;
    void AnnounceThinking(const std::string& text) override;
    void SetBoardMarks(const std::vector<LineMark>& marks) override;
    void CopyTextToClipboard(const std::string& text) override;
    std::optional<std::string> SaveTextFileName() override;
    std::string ProgramText(std::string_view bytes) override;
    ThinkingWindow* Thinking() const { return thinking_.get(); }

private:
    // The client area without the coordinates' margin and the move list: the board over the
    // status line.
    static constexpr int ClientWidth = BoardPictureWidth;
    static constexpr int ClientHeight = BoardPictureHeight + StatusLine::Height;

    // Sizes the client area to the board (with the coordinates' margin while shown), the status
    // line below it and the move list to the right while shown.
    void LayOutClient();
    // The help at `topic`, from a menu's F1 or a message box's Help button; nothing for "".
    void ShowHelpIfAny(const std::string& topic);
    // The same, leaving the menu unsynced unless `menuMayChange`: for the handlers that only note
    // the pointer or set the clock's text.
    void RunGuarded(const std::function<void()>& handler, bool menuMayChange);
    void ReportException(const std::string& message);
    void AfterHandler(bool menuMayChange);
    void ApplyWindowColor();

    QString title_;
    FormEvents* form_ = nullptr;
    // The modal windows; it outlives the window, since the file dialogs in it use its icons.
    std::unique_ptr<ModalWindows> modals_;
    std::unique_ptr<quintrix::MainWindow> window_;
    QWidget* client_ = nullptr;
    BoardWidget* board_ = nullptr;
    // The move list's rows, kept while the list is hidden; the list itself exists only while it
    // is shown, so that a hidden list leaves nothing of itself in the window.
    std::unique_ptr<MoveListModel> moveRows_;
    MoveListView* moveList_ = nullptr;
    // A list hidden from one of its own clicks, waiting to be deleted: it goes with the platform
    // at the latest, before the rows it shows.
    QPointer<MoveListView> hiddenList_;
    BoardFrame* boardFrame_ = nullptr;  // the coordinates around the board, while shown
    BoardSurface* shownFrame_ = nullptr;
    int frameMargin_ = 0;  // the coordinates' margin on each side, while shown
    std::unique_ptr<PlainBoardSurface> plainBoard_;  // for a window given a fixed picture
    StatusLine status_;
    MenuBinder* menus_ = nullptr;
    std::unique_ptr<QTimer> timer1_;
    std::unique_ptr<IdleNotifier> idle_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<ThinkingWindow> thinking_;
    std::function<Bitmap(const std::string& file, double ratio)> helpPictures_;
    // What the handlers announced, handed to the board after every handler and before a modal
    // box.
    std::unique_ptr<BoardNews> news_;

    TColor windowColor_ = 0x00C0C0C0;  // given before the window exists, applied when it is built
    // The context of SingleShot's timers: a timer still pending when the platform is destroyed
    // dies with it, so its callback never runs on a platform that is gone.
    std::unique_ptr<QObject> timerContext_;
    // Destroyed first, as the last member: it waits for the programs the game started to end.
    std::unique_ptr<ProcessReaper> reaper_;
};

}  // namespace quintrix
