// The Qt platform: the main window, its status line and the services behind Platform.
#include "platform/qt/window/QtPlatform.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QObject>
#include <QTimer>
#include <exception>
#include <utility>

#include "platform/qt/board/BoardAccessible.h"
#include "platform/qt/board/BoardFrame.h"
#include "platform/qt/board/BoardNews.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/dialogs/ModalWindows.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/DialogLook.h"
#include "platform/qt/movelist/MoveListModel.h"
#include "platform/qt/movelist/MoveListView.h"
#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusLine.h"
#include "platform/qt/system/QtChildProcess.h"
#include "platform/qt/thinking/ThinkingWindow.h"
#include "platform/qt/window/IdleNotifier.h"
#include "platform/qt/window/MainWindow.h"
#include "platform/qt/window/MenuBinder.h"

namespace quintrix {

namespace {

QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
TColor ToTColor(const QColor& c) {
    return MakeColor(c.red(), c.green(), c.blue());
}

}  // namespace

QtPlatform::QtPlatform(const std::string& applicationTitle)
    : title_(QString::fromStdString(applicationTitle)),
      modals_(std::make_unique<ModalWindows>()),
      moveRows_(std::make_unique<MoveListModel>()),
      timer1_(std::make_unique<QTimer>()),
      news_(std::make_unique<BoardNews>([this] { return GetTickCount(); }, AccessibleEventsHeard)),
      timerContext_(std::make_unique<QObject>()),
      reaper_(std::make_unique<ProcessReaper>()) {
    timer1_->setInterval(100);
    QObject::connect(timer1_.get(), &QTimer::timeout, [this] {
        // A tick only sets the clock's text: the menu stays as it is.
        if (form_) RunGuarded([this] { form_->Timer1Timer(); }, false);
    });
}

QtPlatform::~QtPlatform() {
    delete hiddenList_.data();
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
        if (news_->FocusArrived())
            QMetaObject::invokeMethod(
                board_, [this] { news_->FocusSettled(); }, Qt::QueuedConnection);
    };
    board_->SetReader(&form);
    modals_->SetOwner(window_.get(), board_);
    news_->Attach({.Say =
                       [this](const QString& news) {
                           board_->SetLastSaid(news);
                           NotifyBoardSaid(board_);
                       },
                   .Focus = [this] { NotifyBoardFocus(board_); },
                   .After =
                       [this](int ms, std::function<void()> then) {
                           QTimer::singleShot(ms, window_.get(), std::move(then));
                       },
                   .Released = [this] { AfterHandler(false); }});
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
    news_->SayAnnounced();
    news_->TellFocus();
    // The form draws into the bitmap without telling anyone, as into an image control that
    // repaints itself when its canvas changes; the picture's count of drawings tells whether it
    // did.
    if (board_) board_->UpdateIfChanged();
    if (boardFrame_) boardFrame_->UpdateIfChanged();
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
    const QString news = news_->SayBeforeModal();
    if (!news.isEmpty()) NotifyBoardPointerMoved(board_);
    return modals_->Message(
        title_, text, type, buttons, [this, helpTopic] { ShowHelpIfAny(helpTopic); }, news);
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
    // The news that the window goes is told on the board's cell, and the window goes once a
    // screen reader has had the time to say it: it reads nothing of a deactivated window.
    const int wait = news_->SayBeforeWindowGoes(QAccessible::isActive());
    if (wait == 0) {
        window_->showMinimized();
        return;
    }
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
    return modals_->EditNumber(caption, prompt, text);
}

bool QtPlatform::ChooseOpponent(OpponentContent& state, const OpponentTester& test) {
    return modals_->ChooseOpponent(state, test);
}

std::optional<std::size_t> QtPlatform::ChooseItem(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::vector<std::string>& items) {
    return modals_->ChooseItem(caption, prompt, items);
}

bool QtPlatform::ChooseColor(TColor& color) {
    QRgb chosen = ToQColor(color).rgb();
    if (!modals_->ChooseColor(chosen)) return false;
    color = ToTColor(QColor(chosen));
    return true;
}

std::optional<std::string> QtPlatform::OpenFileName() {
    return modals_->OpenFileName();
}

std::optional<SaveFileChoice> QtPlatform::SaveFileName() {
    return modals_->SaveFileName();
}

std::string QtPlatform::ApplicationTitle() {
    return title_.toStdString();
}

QWidget* QtPlatform::AboutBox() const {
    return modals_->AboutBox();
}
QWidget* QtPlatform::SlikiceBox() const {
    return modals_->SlikiceBox();
}
QWidget* QtPlatform::LicenseBox() const {
    return modals_->LicenseBox();
}
OpponentDialog* QtPlatform::OpponentBox() const {
    return modals_->OpponentBox();
}

void QtPlatform::ShowAboutBox(const AboutBoxContent& box,
                              const std::function<void()>& bitBtn1Click) {
    // The box's own button runs a handler of the program: guarded like every other one.
    modals_->ShowAboutBox(box, [this, bitBtn1Click] {
        if (bitBtn1Click) RunGuarded(bitBtn1Click);
    });
}

void QtPlatform::ShowSlikiceBox(const SlikiceBoxContent& box) {
    modals_->ShowSlikiceBox(box);
}

void QtPlatform::ShowLicenseBox(const LicenseContent& box) {
    modals_->ShowLicenseBox(box);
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
    news_->PointerMoved();
}

void QtPlatform::Announce(const std::string& text) {
    news_->Announce(text);
}

void QtPlatform::HoldNews(bool held) {
    news_->Hold(held);
}

bool QtPlatform::SayingNews() {
    return news_->Saying();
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
