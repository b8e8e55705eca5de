// Shared pieces of the Qt platform tests: a form that records what the window tells it, a small
// menu, a fixture with a shown main window, and a helper that answers a modal window from a
// polling timer, with a watchdog that closes a window nobody answers; a stand-in game window
// for the windows placed beside it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/Menu.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/QtEvents.h"

namespace quintrix {

// The free room of the primary screen.
inline QRect ScreenRoom() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}
// Shows `game`, standing in for the game's window, at `frame`; true once it is on the screen.
inline bool ShowGameAt(QWidget& game, const QRect& frame) {
    game.setGeometry(frame);
    game.show();
    return QTest::qWaitForWindowExposed(&game);
}
// A game's frame in `room` with no room for a window beside it on either side: 50 pixels free
// on its left and 100 on its right.
inline QRect WideGameFrame(const QRect& room) {
    return QRect(room.left() + 50, room.top() + 20, room.width() - 150, 100);
}

class RecordingForm : public FormEvents {
public:
    void FormShow() override { Record("FormShow"); }
    void FormClose() override { Record("FormClose"); }
    void BoardMouseDown(int x, int y) override {
        Record("MouseDown " + std::to_string(x) + "," + std::to_string(y));
    }
    void BoardMouseMove(int x, int y) override {
        Record("MouseMove " + std::to_string(x) + "," + std::to_string(y));
    }
    void BoardClick() override {
        Record("Click");
        if (OnClick) OnClick();
    }
    void ButtonStartGameClick() override { Record("ButtonStartGameClick"); }
    void Timer1Timer() override { ++Ticks; }
    void AppIdle() override {
        ++IdleCalls;
        if (QApplication::activeModalWidget()) ++IdleCallsInModal;
        if (OnIdle) OnIdle();
    }
    void AppException(const std::string& message) override { Exceptions.push_back(message); }
    void MoveListRowChosen(int row) override {
        Record("MoveListRowChosen " + std::to_string(row));
        if (OnRowChosen) OnRowChosen(row);
    }

    void Record(const std::string& entry) { Log.push_back(entry); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : Log)
            n += e == entry;
        return n;
    }

    std::vector<std::string> Log;
    std::vector<std::string> Exceptions;
    int Ticks = 0;
    int IdleCalls = 0;
    int IdleCallsInModal = 0;
    std::function<void()> OnIdle;
    std::function<void()> OnClick;
    std::function<void(int row)> OnRowChosen;
};

// A small menu with the features the window must carry: separators, shortcuts, a hidden item, a
// hidden menu, a submenu with an opening handler, check marks and a handler that throws.
inline std::unique_ptr<MenuItem> Item(const char* name, const char* caption,
                                      const char* shortcut = "", int help = 0,
                                      const char* topic = "") {
    auto item = std::make_unique<MenuItem>();
    item->Name = name;
    item->Caption = caption;
    item->ShortCut = shortcut;
    item->HelpContext = help;
    item->HelpTopic = topic;
    return item;
}

inline void BuildTestMenu(MainMenu& menu, RecordingForm& form, bool& markLast) {
    auto logs = [&form](MenuItem& item) {
        item.OnClick = [&form, name = item.Name] { form.Record(name); };
        return &item;
    };
    MenuItem& game = menu.Root().Add(Item("Game1", "&Game"));
    logs(game.Add(Item("New1", "&New", "F2", 20, "game_menu#new")));
    game.Add(Item("N1", "-"));
    logs(game.Add(Item("Hint1", "&Hint", "H", 21, "game_menu#hint")));
    MenuItem& boom = game.Add(Item("Boom1", "&Boom", "", 26));
    boom.OnClick = [] { throw std::runtime_error("boom"); };
    MenuItem& odd = game.Add(Item("Odd1", "&Odd"));
    odd.OnClick = [] { throw 42; };
    logs(game.Add(Item("Escape1", "Escape", "Esc")))->Visible = false;

    MenuItem& edit = menu.Root().Add(Item("Edit1", "&Edit"));
    logs(edit.Add(Item("Undomove1", "&Undo move", "BkSp", 30, "edit_menu#undo")));
    logs(edit.Add(Item("Copy1", "&Copy", "Ctrl+C", 31, "edit_menu#copy")));

    MenuItem& moves = menu.Root().Add(Item("Moves1", "&Moves"));
    moves.Visible = false;
    for (auto [name, caption, key] : {std::tuple{"Left1", "Left", "Left"},
                                      {"Right1", "Right", "Right"},
                                      {"LeftUp1", "Left-Up", "Home"},
                                      {"RightUp1", "Right-Up", "PgUp"},
                                      {"RightDown1", "Right-Down", "PgDn"},
                                      {"Placestone1", "Place stone", "Enter"},
                                      {"Placestone2", "Place stone", "Space"}}) {
        logs(moves.Add(Item(name, caption, key)));
    }

    MenuItem& options = menu.Root().Add(Item("Option1", "&Options"));
    MenuItem& interface = options.Add(Item("Interface1", "&Interface"));
    MenuItem* mark = &interface.Add(
        Item("Marklaststone1", "&Mark last stone", "", 120, "options_interface#mark_last_stone"));
    interface.OnClick = [&form, &markLast, mark] {
        form.Record("Interface1");
        mark->Checked = markLast;
    };
    MenuItem& delay = interface.Add(
        Item("Computersdelay1", "Computer's &delay", "", 71, "options_interface#delay"));
    delay.OnClick = [&delay] { delay.Checked = !delay.Checked; };
}

// Answers the next modal window with `answer`, polled every 10 ms. The watchdog stays armed
// until the answered window has closed: a window still open after `watchdogMs`, unanswered or
// left open by its answer, fails the test with its name, is closed, and the answerer reports a
// timeout. The watchdog never blocks: it closes the top modal window and looks again shortly,
// so that each nested modal loop unwinds on its own.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<bool(QWidget* modal)> answer, int watchdogMs = 3000)
        : answer_(std::move(answer)), watchdogMs_(watchdogMs) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { CloseLeftOpen(); });
        watchdog_.start(watchdogMs);
    }
    bool Answered() const { return answered_; }
    bool TimedOut() const { return timedOut_; }

private:
    static constexpr int MaxWatchdogCloses = 20;

    void Poll() {
        if (!answered_) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !answer_(modal)) return;
            answered_ = true;
            answeredWindow_ = modal;
        }
        if (!answeredWindow_ || !answeredWindow_->isVisible()) {
            poll_.stop();
            watchdog_.stop();
        }
    }

    static std::string NameOf(QWidget* window) {
        return std::string(window->metaObject()->className()) + " \"" +
               window->windowTitle().toStdString() + "\"";
    }

    void CloseLeftOpen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!timedOut_) {
            // Closed since the last look: the answer did its work in time.
            if (answered_ && (!answeredWindow_ || !answeredWindow_->isVisible())) {
                poll_.stop();
                return;
            }
            timedOut_ = true;
            poll_.stop();
            if (answered_) {
                ADD_FAILURE() << "the answer left " << NameOf(answeredWindow_) << " open for "
                              << watchdogMs_ << " ms; the watchdog closes the modal windows";
            } else {
                ADD_FAILURE() << "no modal window was answered in " << watchdogMs_ << " ms"
                              << (modal ? "; the watchdog closed " + NameOf(modal) : "");
            }
        }
        if (!modal) return;
        if (++closes_ > MaxWatchdogCloses) {
            ADD_FAILURE() << "modal windows keep opening; the watchdog gave up at "
                          << NameOf(modal);
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        watchdog_.start(10);
    }

    std::function<bool(QWidget*)> answer_;
    int watchdogMs_;
    QTimer poll_;
    QTimer watchdog_;
    QPointer<QWidget> answeredWindow_;
    bool answered_ = false;
    bool timedOut_ = false;
    int closes_ = 0;
};

// A shown, active main window over a recording form and the test menu.
class QtWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTestMenu(menu_, form_, markLast_);
        platform_ = std::make_unique<QtPlatform>("Quintrix Test");
        platform_->CreateMainWindow(form_, menu_, board_);
        platform_->ShowMainWindow();
        window_ = platform_->MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        ASSERT_TRUE(RunEventsUntil([this] { return form_.Count("FormShow") == 1; }));
        form_.Log.clear();
    }
    void TearDown() override { platform_.reset(); }

    template <typename T>
    T* Child(const char* name) const {
        return window_->findChild<T*>(name);
    }

    RecordingForm form_;
    MainMenu menu_;
    Bitmap board_{393, 392, Pixel(0x00808000)};
    bool markLast_ = false;
    std::unique_ptr<QtPlatform> platform_;
    QWidget* window_ = nullptr;
};

}  // namespace quintrix
