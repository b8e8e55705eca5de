// The Qt platform: the main window, its status line and the services behind Platform.
#include "platform/qt/window/QtPlatform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "draw/BoardPictureSize.h"
#include "platform/qt/board/BoardAccessible.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/EditNumberDialog.h"
#include "platform/qt/dialogs/LicenseDialog.h"
#include "platform/qt/dialogs/MessageBox.h"
#include "platform/qt/dialogs/NameOnlyIconProvider.h"
#include "platform/qt/dialogs/OpponentDialog.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/look/DialogLook.h"
#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusLine.h"
#include "platform/qt/system/QtChildProcess.h"
#include "platform/qt/thinking/ThinkingWindow.h"
#include "platform/qt/window/IdleNotifier.h"
#include "platform/qt/window/MainWindow.h"
#include "platform/qt/window/MenuBinder.h"

namespace quintrix {

namespace {

// How long a screen reader takes to say the focused cell and the news that the window goes,
// per character, as espeak-ng speaks at its default rate ("J12, empty." and the 43 characters of
// the news take 5 s). A reader stops speaking the moment the window is deactivated, so the window
// stays that long when one is listening.
constexpr int SpeechMsPerCharacter = 90;
constexpr int CellNameCharacters = 12;
// The longest that news waits behind a hold.
constexpr int HoldLimitMs = 2000;

// Hands the keyboard back to the board when a modal window closes, so that the first thing a
// screen reader then says is where the pointer is. A window manager gives the main window back
// its activation by itself; without one (a bare X server) the focus would stay on the closed box
// and the game's shortcuts would stop answering.
class RefocusAfterModal {
public:
    RefocusAfterModal(QWidget* window, QWidget* board) : window_(window), board_(board) {}
    ~RefocusAfterModal() {
        if (!window_ || !window_->isVisible() || QApplication::activeModalWidget()) return;
        window_->activateWindow();
        if (board_) board_->setFocus(Qt::OtherFocusReason);
    }
    RefocusAfterModal(const RefocusAfterModal&) = delete;
    RefocusAfterModal& operator=(const RefocusAfterModal&) = delete;

private:
    QWidget* window_;
    QWidget* board_;
};

constexpr int ClientWidth = BoardPictureWidth;
constexpr int ClientHeight = BoardPictureHeight + StatusLine::Height;

QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
TColor ToTColor(const QColor& c) {
    return MakeColor(c.red(), c.green(), c.blue());
}

}  // namespace

QtPlatform::QtPlatform(const std::string& applicationTitle)
    : title_(QString::fromStdString(applicationTitle)),
      timer1_(std::make_unique<QTimer>()),
      timerContext_(std::make_unique<QObject>()),
      reaper_(std::make_unique<ProcessReaper>()) {
    timer1_->setInterval(100);
    QObject::connect(timer1_.get(), &QTimer::timeout, [this] {
        // A tick only sets the clock's text: the menu stays as it is.
        if (form_) RunGuarded([this] { form_->Timer1Timer(); }, false);
    });
}

QtPlatform::~QtPlatform() {
    help_.reset();
    thinking_.reset();
    idle_.reset();
    timer1_.reset();
    window_.reset();
}

void QtPlatform::CreateMainWindow(FormEvents& form, MainMenu& menu, const Bitmap& board) {
    plainBoard_ = std::make_unique<PlainBoardSurface>(board);
    CreateMainWindow(form, menu, *plainBoard_);
}

void QtPlatform::CreateMainWindow(FormEvents& form, MainMenu& menu, BoardSurface& board) {
    form_ = &form;
    window_ = std::make_unique<quintrix::MainWindow>();
    window_->setWindowTitle(title_);
    // A minimized window is named by its icon text: without a window manager it stays on the
    // screen, and a screen reader would read it without a name.
    window_->setWindowIconText(title_);
    window_->setFont(DesignFont());
    window_->OnFirstShow = [this] { RunGuarded([this] { form_->FormShow(); }); };
    window_->OnClose = [this] {
        timer1_->stop();
        if (help_) help_->close();
        RunGuarded([this] { form_->FormClose(); });
    };

    client_ = new QWidget(window_.get());
    client_->setObjectName("Client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    window_->setCentralWidget(client_);

    board_ = new BoardWidget(board, client_);
    board_->setObjectName("Board");
    board_->move(0, 0);
    // The pointer's press and moves only note where it is: the menu stays as it is.
    board_->OnMouseDown = [this](int x, int y) {
        RunGuarded([this, x, y] { form_->BoardMouseDown(x, y); }, false);
    };
    board_->OnMouseMove = [this](int x, int y) {
        RunGuarded([this, x, y] { form_->BoardMouseMove(x, y); }, false);
    };
    board_->OnClick = [this] { RunGuarded([this] { form_->BoardClick(); }); };
    // The widget's own focus, which Qt tells a screen reader after this, names only the board:
    // the pointer's cell follows it.
    board_->OnFocusIn = [this] {
        focusNews_ = true;
        if (focusInPending_) return;
        focusInPending_ = true;
        QMetaObject::invokeMethod(
            board_,
            [this] {
                focusInPending_ = false;
                TellFocus();
            },
            Qt::QueuedConnection);
    };
    board_->SetReader(&form);
    InstallBoardAccessibility();

    status_.Build(client_);
    QObject::connect(status_.StartButton(), &QAbstractButton::clicked,
                     [this] { RunGuarded([this] { form_->ButtonStartGameClick(); }); });

    menus_ = new MenuBinder(menu, window_->menuBar(), window_.get(),
                            [this](const std::function<void()>& handler) { RunGuarded(handler); });
    menus_->SetHelpHandler([this](const std::string& topic) { ShowHelpIfAny(topic); });

    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);

    idle_ = std::make_unique<IdleNotifier>([this] {
        if (form_ && window_ && !window_->HasClosed()) RunGuarded([this] { form_->AppIdle(); });
    });
    ApplyWindowColor();
}

void QtPlatform::ApplyWindowColor() {
    if (!client_) return;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(windowColor_));
    client_->setPalette(palette);
}

void QtPlatform::ShowMainWindow() {
    if (!window_) return;
    SyncMenu();
    window_->adjustSize();
    CentreOnScreen(window_.get());
    window_->show();
    window_->raise();
    window_->activateWindow();
    board_->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::SyncMenu() {
    if (menus_) menus_->Sync();
}

void QtPlatform::RunGuarded(const std::function<void()>& handler) {
    RunGuarded(handler, true);
}

void QtPlatform::RunGuarded(const std::function<void()>& handler, bool menuMayChange) {
    try {
        handler();
    } catch (const std::exception& e) {
        // The form's report of an error may change anything.
        menuMayChange = true;
        ReportException(e.what());
    } catch (...) {
        menuMayChange = true;
        ReportException("Unknown error");
    }
    AfterHandler(menuMayChange);
}

void QtPlatform::ReportException(const std::string& message) {
    if (!form_) return;
    try {
        form_->AppException(message);
    } catch (...) {
        // The report itself failed; nothing may cross the event loop, and there is no one left
        // to tell.
    }
}

void QtPlatform::AfterHandler(bool menuMayChange) {
    if (menuMayChange) SyncMenu();
    SayAnnounced();
    TellFocus();
    // The form draws into the bitmap without telling anyone, as into an image control that
    // repaints itself when its canvas changes; the picture's count of drawings tells whether it
    // did.
    if (board_) board_->UpdateIfChanged();
}

void QtPlatform::SetMenuHelpHandler(std::function<void(const std::string&)> handler) {
    if (menus_) menus_->SetHelpHandler(std::move(handler));
}

QWidget* QtPlatform::MainWindow() const {
    return window_.get();
}
QWidget* QtPlatform::Board() const {
    return board_;
}
QAbstractButton* QtPlatform::StartButton() const {
    return status_.StartButton();
}
QMenuBar* QtPlatform::MenuBar() const {
    return window_ ? window_->menuBar() : nullptr;
}
QAction* QtPlatform::ActionOf(const std::string& itemName) const {
    return menus_ ? menus_->ActionOf(itemName) : nullptr;
}
QMenu* QtPlatform::MenuOf(const std::string& itemName) const {
    return menus_ ? menus_->MenuOf(itemName) : nullptr;
}

MsgButton QtPlatform::MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                 const std::string& helpTopic) {
    // The box takes the focus at once, before a screen reader has read the news on the board:
    // the box says it instead, and the board's cell does not keep it for later.
    newsHeld_ = false;
    const QString news = announced_;
    SayAnnounced();
    if (!news.isEmpty()) NotifyBoardPointerMoved(board_);
    const RefocusAfterModal refocus(window_.get(), board_);
    return RunMessageBox(
        window_.get(), title_, text, type, buttons, [this, helpTopic] { ShowHelpIfAny(helpTopic); },
        news);
}

std::uint32_t QtPlatform::GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QtPlatform::Delay(std::uint32_t ms) {
    // Sleeping rather than spinning: the event loop stays blocked all the same, so the window
    // queues the player's input and delivers it afterwards, but no core is held busy meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ScreenPoint QtPlatform::GetCursorPos() {
    // Over the board, positions are those of the board picture, whatever the screen's scale.
    const QPoint p = board_ ? board_->PictureOnScreen(QCursor::pos()) : QCursor::pos();
    return {p.x(), p.y()};
}

void QtPlatform::SetCursorPos(ScreenPoint p) {
    const QPoint picture(p.X, p.Y);
    QCursor::setPos(board_ ? board_->ScreenOfPicture(picture) : picture);
}

void QtPlatform::Beep() {
    QApplication::beep();
}

WindowFrame QtPlatform::GetWindowFrame() {
    WindowFrame frame;
    if (!window_) return frame;
    const QRect outer = window_->frameGeometry();
    const QPoint client = client_->mapToGlobal(QPoint(0, 0));
    const QPoint board = board_->mapToGlobal(QPoint(0, 0));
    frame.Left = outer.x();
    frame.Top = outer.y();
    frame.Height = outer.height();
    // Everything between the window's top edge and the client area (title bar, menu bar) counts
    // above the client area, and the left frame goes into the board's left, so that the board's
    // origin comes out exactly where it lies on the screen.
    frame.ClientHeight = outer.height() - (client.y() - outer.y());
    frame.BoardLeft = board.x() - outer.x();
    frame.BoardTop = board.y() - client.y();
    return frame;
}

void QtPlatform::SetWindowColor(TColor color) {
    windowColor_ = color;
    ApplyWindowColor();
}

void QtPlatform::MinimizeApplication() {
    if (!window_) return;
    newsHeld_ = false;
    if (!QAccessible::isActive() || announced_.isEmpty()) {
        announced_.clear();
        window_->showMinimized();
        return;
    }
    // The news that the window goes is told on the board's cell, and the window goes once a
    // screen reader has had the time to say it: it reads nothing of a deactivated window.
    const auto wait =
        static_cast<int>(announced_.size() + CellNameCharacters) * SpeechMsPerCharacter;
    SayAnnounced();
    TellFocus();
    QTimer::singleShot(wait, window_.get(), [this] {
        if (window_) window_->showMinimized();
    });
}

void QtPlatform::CloseMainWindow() {
    if (window_) window_->close();
}

void QtPlatform::SetTimerEnabled(bool enabled) {
    if (!enabled) {
        timer1_->stop();
    } else if (!timer1_->isActive()) {
        timer1_->start();
    }
}

void QtPlatform::RepaintBoard() {
    if (board_) board_->RepaintIfChanged();
}

void QtPlatform::CopyToClipboard(const Bitmap& picture) {
    QGuiApplication::clipboard()->setImage(ImageOf(picture));
}

void QtPlatform::SetStatusColors(TColor human, TColor computer) {
    status_.SetColors(ToQColor(human), ToQColor(computer));
}

void QtPlatform::SetSizeText(const std::string& text) {
    status_.SetSizeText(QString::fromStdString(text));
}

void QtPlatform::SetElapsedText(const std::string& text) {
    status_.SetElapsedText(QString::fromStdString(text));
}

void QtPlatform::SetFace(const Bitmap& strip, int numGlyphs) {
    status_.SetFace(strip, numGlyphs);
}

void QtPlatform::SetScalableFace(const Bitmap& strip, int numGlyphs, const FaceDrawer& drawAt) {
    status_.SetFace(strip, numGlyphs, drawAt);
}

bool QtPlatform::EditNumber(const std::string& caption, const std::string& prompt,
                            std::string& text) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!editNumber_) editNumber_ = new EditNumberDialog(window_.get());
    QString value = QString::fromStdString(text);
    if (!editNumber_->Run(QString::fromStdString(caption), QString::fromStdString(prompt), value))
        return false;
    text = value.toStdString();
    return true;
}

bool QtPlatform::ChooseOpponent(OpponentContent& state, const OpponentTester& test) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!opponentDialog_) opponentDialog_ = new OpponentDialog(window_.get());
    return opponentDialog_->Run(state, test);
}

bool QtPlatform::ChooseColor(TColor& color) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!colorDialog_) colorDialog_ = new ColorDialog(window_.get());
    QRgb chosen = ToQColor(color).rgb();
    if (!colorDialog_->Run(chosen)) return false;
    color = ToTColor(QColor(chosen));
    return true;
}

NameOnlyIconProvider* QtPlatform::FileIcons() {
    if (!fileIcons_) fileIcons_ = std::make_unique<NameOnlyIconProvider>();
    return fileIcons_.get();
}

namespace {

const QString SavedGameFilter = QStringLiteral("Quintrix files (*.qtx)");
const QString GomocupRecordFilter = QStringLiteral("Gomocup record (*.psq)");

QString SuffixOfFilter(const QString& filter) {
    return filter == GomocupRecordFilter ? QStringLiteral("psq") : QStringLiteral("qtx");
}

// The name field's list of completions is a window of its own, which the dialog's closing on
// Enter leaves up over the board; it goes with the dialog.
void HideCompletionsOnClose(QFileDialog* dialog) {
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            if (QAbstractItemView* list = completer->popup()) list->hide();
    });
}

}  // namespace

std::optional<std::string> QtPlatform::OpenFileName() {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!openDialog_) {
        openDialog_ = new QFileDialog(window_.get());
        openDialog_->setOption(QFileDialog::DontUseNativeDialog);
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::ExistingFile);
        // Listing a folder must never read the files in it (see NameOnlyIconProvider).
        openDialog_->setIconProvider(FileIcons());
        // Both spellings, since this file system tells them apart and older copies wrote .QTX.
        openDialog_->setNameFilters(
            {"Quintrix file (*.qtx *.QTX)", "Gomocup record (*.psq *.PSQ)", "All files (*)"});
        openDialog_->setDefaultSuffix("qtx");
        HideCompletionsOnClose(openDialog_);
    }
    if (!lastOpenName_.isEmpty()) openDialog_->selectFile(lastOpenName_);
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    lastOpenName_ = openDialog_->selectedFiles().first();
    return lastOpenName_.toStdString();
}

std::optional<SaveFileChoice> QtPlatform::SaveFileName() {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(window_.get());
        saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setFileMode(QFileDialog::AnyFile);
        saveDialog_->setIconProvider(FileIcons());
        HideCompletionsOnClose(saveDialog_);
        saveDialog_->setNameFilters({SavedGameFilter, GomocupRecordFilter});
        // The dialog adds the suffix before it asks about replacing a file, so the question
        // names the file that will be written; it follows the kind of file chosen.
        saveDialog_->setDefaultSuffix("qtx");
        QObject::connect(saveDialog_, &QFileDialog::filterSelected, saveDialog_,
                         [dialog = saveDialog_](const QString& filter) {
                             dialog->setDefaultSuffix(SuffixOfFilter(filter));
                         });
    }
    if (!lastSaveName_.isEmpty()) saveDialog_->selectFile(lastSaveName_);
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    const QString filter = saveDialog_->selectedNameFilter();
    QString name = saveDialog_->selectedFiles().first();
    if (QFileInfo(name).suffix().isEmpty()) name += "." + SuffixOfFilter(filter);
    lastSaveName_ = name;
    return SaveFileChoice(name.toStdString(), filter == GomocupRecordFilter);
}

std::string QtPlatform::OwnExecutablePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

void QtPlatform::RunDesktopTool(const std::vector<std::string>& arguments) {
    // Detached, so the window goes on painting and answering while the tool works, and no
    // finished tool is left for this process to reap.
    if (arguments.empty()) return;
    QStringList rest;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
        rest.push_back(QString::fromStdString(*argument));
    QProcess::startDetached(QString::fromStdString(arguments.front()), rest);
}

std::unique_ptr<ChildProcess> QtPlatform::StartChildProcess(
    const std::vector<std::string>& arguments, ChildProcessEvents events) {
    // The program's events run as the window's own handlers do.
    ChildProcessEvents guarded;
    if (events.Output)
        guarded.Output = [this, output = std::move(events.Output)](std::string_view bytes) {
            RunGuarded([&] { output(bytes); });
        };
    if (events.ErrorOutput)
        guarded.ErrorOutput = [this, output = std::move(events.ErrorOutput)](
                                  std::string_view bytes) { RunGuarded([&] { output(bytes); }); };
    if (events.Ended)
        guarded.Ended = [this, ended = std::move(events.Ended)](const std::string& how) {
            RunGuarded([&] { ended(how); });
        };
    return StartQtChildProcess(arguments, std::move(guarded), *reaper_);
}

void QtPlatform::SingleShot(std::uint32_t ms, std::function<void()> callback) {
    // A precise timer: Qt's default for two seconds and more is a coarse one, which may wake
    // up to 5 % early or late, and a deadline of a few seconds would be kept 150 ms late.
    QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, timerContext_.get(),
                       [this, callback = std::move(callback)] { RunGuarded(callback); });
}

std::string QtPlatform::ApplicationTitle() {
    return title_.toStdString();
}

QWidget* QtPlatform::AboutBox() const {
    return aboutBox_;
}
QWidget* QtPlatform::SlikiceBox() const {
    return slikiceBox_;
}
QWidget* QtPlatform::LicenseBox() const {
    return licenseBox_;
}

void QtPlatform::ShowAboutBox(const AboutBoxContent& box,
                              const std::function<void()>& bitBtn1Click) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!aboutBox_) aboutBox_ = new AboutBoxDialog(window_.get());
    // The box's own button runs a handler of the program: guarded like every other one.
    aboutBox_->Run(box, [this, bitBtn1Click] {
        if (bitBtn1Click) RunGuarded(bitBtn1Click);
    });
}

void QtPlatform::ShowSlikiceBox(const SlikiceBoxContent& box) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!slikiceBox_) {
        // Made over the About box, so that it stands above it and closes back to it.
        QWidget* parent = aboutBox_ ? static_cast<QWidget*>(aboutBox_) : window_.get();
        slikiceBox_ = new SlikiceBoxDialog(parent);
    }
    slikiceBox_->Run(box);
}

void QtPlatform::ShowLicenseBox(const LicenseContent& box) {
    const RefocusAfterModal refocus(window_.get(), board_);
    if (!licenseBox_) licenseBox_ = new LicenseDialog(window_.get());
    licenseBox_->Run(box);
}

bool QtPlatform::ShowHelpTopic(const std::string& topic) {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(window_.get());
        help_->SetPictureSource(helpPictures_);
    }
    return help_->ShowTopic(topic);
}

void QtPlatform::ShowHelpIfAny(const std::string& topic) {
    if (!topic.empty()) ShowHelpTopic(topic);
}

void QtPlatform::BoardChanged() {
    NotifyBoardCellsChanged(board_);
}

void QtPlatform::PointerOnCrossing(int x, int y) {
    if (!board_) return;
    board_->SetPointerCrossing(x, y);
    NotifyBoardPointerMoved(board_);
    focusNews_ = true;
    // The player moves on: what waited is said with the new crossing.
    newsHeld_ = false;
}

void QtPlatform::Announce(const std::string& text) {
    if (!announced_.isEmpty()) announced_ += announced_.endsWith('.') ? " " : ". ";
    announced_ += QString::fromStdString(text);
}

void QtPlatform::HoldNews(bool held) {
    newsHeld_ = held;
    if (!held || !window_) return;
    // Whatever the game forgot to let go is said all the same, a moment late.
    const unsigned hold = ++holdNumber_;
    QTimer::singleShot(HoldLimitMs, window_.get(), [this, hold] {
        if (!newsHeld_ || hold != holdNumber_) return;
        newsHeld_ = false;
        AfterHandler(false);
    });
}

bool QtPlatform::SayingNews() {
    if (newsHeld_) return true;
    if (!AccessibleEventsHeard()) return false;
    return GetTickCount() - saidAt_ < saidMs_;
}

void QtPlatform::SayAnnounced() {
    if (newsHeld_ || announced_.isEmpty() || !board_) return;
    board_->SetLastSaid(announced_);
    saidAt_ = GetTickCount();
    saidMs_ =
        static_cast<std::uint32_t>(announced_.size() + CellNameCharacters) * SpeechMsPerCharacter;
    announced_.clear();
    NotifyBoardSaid(board_);
    focusNews_ = true;
}

void QtPlatform::TellFocus() {
    if (newsHeld_ || !focusNews_ || focusInPending_ || !board_) return;
    focusNews_ = false;
    NotifyBoardFocus(board_);
}

void QtPlatform::SetLabelText(const std::string& controlName, const std::string& text) {
    if (!window_) return;
    QLabel* label = window_->findChild<QLabel*>(QString::fromStdString(controlName));
    const QString shown = QString::fromStdString(text);
    if (label && label->text() != shown) label->setText(shown);
}

void QtPlatform::SetAccessibleName(const std::string& controlName, const std::string& text) {
    if (!window_) return;
    QWidget* control = window_->findChild<QWidget*>(QString::fromStdString(controlName));
    const QString name = QString::fromStdString(text);
    if (control && control->accessibleName() != name) control->setAccessibleName(name);
}

}  // namespace quintrix
