// The whole program in its real window on the offscreen platform: the menu bar item by item, the
// keyboard commands of the hidden menus, the status line at start, and a game played by keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/CommandTable.h"
#include "app/Main.h"
#include "app/help/HelpTopics.h"
#include "app/qt/ProgramWindow.h"
#include "platform/qt/help/HelpResources.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

namespace {

// The menu bar as a player sees it: each visible menu's entries in order, with their shortcuts.
struct Entry {
    // The name MenuOf looks the menu up by. Rows that share it form one menu, in the order they
    // stand here, so a row moved within its menu changes what the test expects.
    const char* Menu;
    // The text as QAction holds it, with the & before its access key; "-" stands for a separator
    // line.
    const char* Caption;
    const char* Shortcut;  // as QKeySequence prints it
};

// clang-format off
const Entry VisibleEntries[] = {
    {"Game1", "&New", "F2"}, {"Game1", "-", ""}, {"Game1", "&Hint", "H"},
    {"Game1", "A&utoplay", ""}, {"Game1", "&Review", ""}, {"Game1", "-", ""},
    {"Game1", "&Open...", ""},
    {"Game1", "Save &As...", ""}, {"Game1", "-", ""}, {"Game1", "E&xit", ""},
    {"Edit1", "&Undo move", "Backspace"}, {"Edit1", "&Redo move", "Ctrl+Y"},
    {"Edit1", "&Copy", "Ctrl+C"},
    {"Review1", "&First move", "Ctrl+Home"}, {"Review1", "&Previous move", "Ctrl+Left"},
    {"Review1", "&Next move", "Ctrl+Right"}, {"Review1", "&Last move", "Ctrl+End"},
    {"Review1", "-", ""}, {"Review1", "Play from &here", ""},
    {"Option1", "&Game", ""}, {"Option1", "&Interface", ""}, {"Option1", "-", ""},
    {"Option1", "Register QTX &extension...", ""},
    {"Game2", "&Skill", ""}, {"Game2", "&Grid size", ""}, {"Game2", "&Who starts?", ""},
    {"Game2", "-", ""}, {"Game2", "&Opponent program...", ""},
    {"Game2", "Opponent's &thinking...", ""},
    {"Skill1", "&Beginner", ""}, {"Skill1", "&Intermediate", ""}, {"Skill1", "&Expert", ""},
    {"Skill1", "&Master", ""},
    {"Gridsize1", "&Original", ""}, {"Gridsize1", "&Largest", ""}, {"Gridsize1", "&Medium", ""},
    {"Gridsize1", "&Smallest", ""}, {"Gridsize1", "&Custom...", ""},
    {"Whostarts1", "&Human", ""}, {"Whostarts1", "&Computer", ""},
    {"Interface1", "Computer's &delay", ""}, {"Interface1", "&Move list", ""},
    {"Interface1", "&Stones", ""}, {"Interface1", "&Colors", ""},
    {"Interface1", "Show c&oordinates", ""}, {"Interface1", "&What Esc key does?", ""},
    {"Stones1", "&Mark last stone", ""}, {"Stones1", "&Humanize stones", ""},
    {"Stones1", "&Bang the board!", ""}, {"Stones1", "&Straighten stones", ""},
    {"Stones1", "Show move &numbers", ""},
    {"Colors1", "&Default", ""}, {"Colors1", "-", ""}, {"Colors1", "&Grid lines...", ""},
    {"Colors1", "'&Black' stones...", ""}, {"Colors1", "'&White' stones...", ""},
    {"Colors1", "Wi&nner's marks...", ""}, {"Colors1", "B&oard...", ""},
    {"WhatEsckeydoes1", "E&xits", ""}, {"WhatEsckeydoes1", "Mi&nimizes", ""},
    {"WhatEsckeydoes1", "N&othing", ""},
    {"Help1", "&Contents", "F1"}, {"Help1", "Rules of the &game", ""},
    {"Help1", "&How to play?", ""}, {"Help1", "-", ""}, {"Help1", "&License...", ""},
    {"Help1", "&About...", ""},
};
// clang-format on

TEST_F(ProgramWindow, MenuBarShowsEveryItemWithItsCaptionAndShortcut) {
    // Holds the top-level menus alone. Menus such as Skill1 or Colors1 are not among them, so the
    // second half of the test finds each by name instead.
    QStringList bar;
    for (QAction* a : platform_->MenuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Game", "&Edit", "&Options", "&Help"}));

    // Both maps have one shape, so each menu is compared as a whole list: an entry that is
    // missing, extra, renamed or out of order fails. A menu with no row in the table is not looked
    // at.
    std::map<std::string, std::vector<std::pair<QString, QString>>> expected, actual;
    for (const Entry& e : VisibleEntries)
        expected[e.Menu].emplace_back(e.Caption, e.Shortcut);
    for (const auto& [menuName, entries] : expected) {
        QMenu* menu = platform_->MenuOf(menuName);
        ASSERT_NE(menu, nullptr) << menuName;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible()) continue;
            // A separator is written as "-" whatever its own text, to match the table.
            actual[menuName].emplace_back(a->isSeparator() ? "-" : a->text(),
                                          a->shortcut().toString());
        }
        // When a menu has no visible entry, the lookup makes an empty list here, which then
        // differs from the expected one.
        EXPECT_EQ(actual[menuName], entries) << menuName;
    }
}

TEST_F(ProgramWindow, HiddenCommandsAreNotShown) {
    // These loops also read invisible actions, unlike the test above, so the captions must be
    // absent from the menus altogether and not merely hidden.
    for (QAction* a : platform_->MenuBar()->actions())
        EXPECT_NE(a->text(), "&Moves") << "the Moves menu stays out of the bar";
    for (QAction* a : platform_->MenuOf("Game1")->actions())
        EXPECT_NE(a->text(), "Escape");
    for (QAction* a : platform_->MenuOf("Interface1")->actions())
        EXPECT_NE(a->text(), "&Lines width...");
}

TEST_F(ProgramWindow, HelpContextsOfTheCommands) {
    // Escape1 and Left1 have 0, the number that RowsWithHelp takes as having no help page.
    const std::pair<const char*, int> contexts[] = {{"New1", 20},
                                                    {"Hint1", 21},
                                                    {"Autoplay1", 22},
                                                    {"Open1", 23},
                                                    {"SaveAs1", 24},
                                                    {"Exit1", 25},
                                                    {"Undomove1", 30},
                                                    {"Copy1", 31},
                                                    {"Beginner1", 40},
                                                    {"Intermediate1", 41},
                                                    {"Expert1", 42},
                                                    {"Master1", 43},
                                                    {"Original1", 50},
                                                    {"Largest1", 51},
                                                    {"Medium1", 52},
                                                    {"Smallest1", 53},
                                                    {"Custom1", 54},
                                                    {"Human1", 60},
                                                    {"Computer1", 61},
                                                    {"Computersdelay1", 71},
                                                    {"Default1", 80},
                                                    {"Gridlines1", 81},
                                                    {"Blackstones1", 82},
                                                    {"Whitestones1", 83},
                                                    {"Winnersmarks1", 84},
                                                    {"Board1", 85},
                                                    {"Exits1", 90},
                                                    {"Minimizes1", 91},
                                                    {"Nothing1", 92},
                                                    {"RegisterQTXextension1", 100},
                                                    {"Contents1", 110},
                                                    {"Rulesofthegame1", 111},
                                                    {"Howtoplay1", 112},
                                                    {"License1", 113},
                                                    {"About1", 114},
                                                    {"Marklaststone1", 120},
                                                    {"Humanizestones1", 121},
                                                    {"Bangtheboard1", 122},
                                                    {"Straightenstones1", 123},
                                                    {"Escape1", 0},
                                                    {"Left1", 0}};
    for (auto [name, context] : contexts)
        EXPECT_EQ(form_->Item(name).HelpContext, context) << name;
    EXPECT_TRUE(platform_->ActionOf("Master1")->isChecked());
}

TEST_F(ProgramWindow, StatusLineAtStart) {
    EXPECT_EQ(Label("LabelVelikost"), "19x19");
    EXPECT_EQ(Label("LabelElapsedTime"), "00:00:00");
    EXPECT_EQ(Label("WhoLabel"), "Human");
    EXPECT_EQ(Label("Label2"), "Computer");
}

TEST_F(ProgramWindow, ClockTicksWhileTheGameRuns) {
    // 61000 ms is 61 s, so the label has to pass through 00:01:01. It is read again and again
    // while events run, because the text changes only as the window's own events are handled.
    form_->Game.StartTick -= 61000;  // as if the game had begun a minute ago
    ASSERT_TRUE(
        RunEventsUntil([this] { return Label("LabelElapsedTime") == "00:01:01"; }, WindowWaitMs));
}

TEST_F(ProgramWindow, KeyboardPlay_ArrowsThenEnterPlacesTheStone) {
    // A known starting point: one step right and one down from (10, 10) must end on (11, 11).
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Right);
    QTest::keyClick(window_, Qt::Key_Down);
    EXPECT_EQ(QCursor::pos(), ScreenOf(11, 11));
    QTest::keyClick(window_, Qt::Key_Return);
    // A move is stored as one number, one coordinate in the hundreds and the other in the units:
    // 11 and 11 give 1111.
    EXPECT_EQ(form_->Game.MoveList[1], 1111);
    // MoveNumber is the number of the next move. It starts at 1, the human's stone makes it 2 and
    // the reply 3, so the human's next stone lands in MoveList[3].
    EXPECT_EQ(form_->Game.MoveNumber, 3) << "the computer has replied";
    // Home takes the pointer to the middle of the 19 x 19 board, (10, 10), and Space plays there
    // as Enter does; the 1010 below shows both at once.
    QTest::keyClick(window_, Qt::Key_Home);
    QTest::keyClick(window_, Qt::Key_Space);
    EXPECT_EQ(form_->Game.MoveList[3], 1010);
}

// Ctrl with an arrow, Home or End steps through the moves; the same keys without it still move
// the pointer, on the board and in the window alike.
TEST_F(ProgramWindow, CtrlArrowsStepThroughTheMovesAndPlainArrowsMoveThePointer) {
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    // Two moves must be on the board, or the counts of shown moves below would mean nothing.
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    // The same keys go to the window and then to the board. The second pass needs the first to
    // leave the review at the last move, which its Ctrl+End does.
    for (QWidget* target : {static_cast<QWidget*>(window_), platform_->Board()}) {
        // Set again on each pass, because the plain Left at the end of the first one leaves the
        // pointer at (9, 10).
        QCursor::setPos(ScreenOf(10, 10));
        QTest::keyClick(target, Qt::Key_Left, Qt::ControlModifier);
        // From the two moves played, one step back shows 1; Ctrl+Home then shows 0, and Ctrl+Right
        // brings it to 1 again.
        EXPECT_EQ(form_->ShownMoves(), 1);
        EXPECT_EQ(QCursor::pos(), ScreenOf(10, 10)) << "the pointer stays";
        QTest::keyClick(target, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(form_->ShownMoves(), 0);
        QTest::keyClick(target, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(form_->ShownMoves(), 1);
        // During a review the clock's label tells the place in the game instead of the time.
        EXPECT_EQ(Label("LabelElapsedTime"), "Move 1 of 2");
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        // Reaching the last move ends the review by itself, so the plain arrow that follows acts
        // on the live game.
        EXPECT_FALSE(form_->Reviewing());
        QTest::keyClick(target, Qt::Key_Left);
        EXPECT_EQ(QCursor::pos(), ScreenOf(9, 10));
        EXPECT_FALSE(form_->Reviewing());
    }
}

// With no screen reader listening there is nothing to wait for: Esc minimizes at once, and the
// game goes on where it was.
TEST_F(ProgramWindow, EscMinimizesAtOnceWithoutAScreenReader) {
    // With a screen reader active this test would be about another case, so it stops here instead
    // of giving a misleading result.
    ASSERT_FALSE(QAccessible::isActive());
    QTest::keyClick(window_, Qt::Key_Escape);
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_EQ(form_->Game.MoveNumber, 1);
}

TEST_F(ProgramWindow, KeypadEnterAndBackspace) {
    QCursor::setPos(ScreenOf(4, 4));
    // Qt has two Enter keys: Key_Enter is the one on the keypad, Key_Return the main one used in
    // the other tests.
    QTest::keyClick(window_, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form_->Game.MoveNumber, 3);
    QTest::keyClick(window_, Qt::Key_Backspace);
    // One Backspace takes back the computer's reply and the human's stone together, from 3 to 1,
    // so that it is the human's turn again.
    EXPECT_EQ(form_->Game.MoveNumber, 1);
}

TEST_F(ProgramWindow, ShortcutF2StartsANewGame) {
    QCursor::setPos(ScreenOf(4, 4));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    QTest::keyClick(window_, Qt::Key_F2);
    EXPECT_EQ(form_->Game.MoveNumber, 1);
}

TEST_F(ProgramWindow, MouseClickPlaysAndBoardShowsThePicture) {
    QWidget* board = platform_->Board();
    // Grid point (7, 7) in the board widget's own pixels: the index times the step in each
    // direction, rounded. The click and the pixel read below share it, so the pixel lies in the
    // middle of the stone.
    const QPoint at(RoundPixel(7 * form_->StepX()), RoundPixel(7 * form_->StepY()));
    QTest::mouseClick(board, Qt::LeftButton, {}, at);
    EXPECT_EQ(form_->Game.MoveList[1], 707);
    ASSERT_TRUE(RunEventsUntil(
        [&] {
            // The board is grabbed anew on each try, since the stone may be painted only after
            // some events. The mask drops the alpha byte that QImage::pixel puts on top, leaving
            // red, green and blue to compare.
            const QImage shown = board->grab().toImage();
            return (shown.pixel(at) & 0xFFFFFF) == PixelOf(form_->Colors.BlackColor).Rgb;
        },
        WindowWaitMs));
}

// The three ways the window closes; each writes the options as they stand, once.
enum class CloseBy { Exit, CloseButton, EscWhenItExits };

// ProgramWindow already brings the gtest base class, so only the parameter part is added;
// TestWithParam would bring that base in a second time.
class ClosingWindow : public ProgramWindow, public testing::WithParamInterface<CloseBy> {};

TEST_P(ClosingWindow, WritesTheSettingsOnce) {
    const std::filesystem::path file = folder_.Folders().SettingsFile();
    // Without this the Esc case would not close the window, as Esc minimizes it at the start.
    // Together with the delay below it also gives the file two changed options to show.
    platform_->ActionOf("Exits1")->trigger();
    platform_->ActionOf("Computersdelay1")->trigger();
    switch (GetParam()) {
        case CloseBy::Exit:
            platform_->ActionOf("Exit1")->trigger();
            break;
        case CloseBy::CloseButton:
            window_->close();
            break;
        case CloseBy::EscWhenItExits:
            QTest::keyClick(window_, Qt::Key_Escape);
            break;
    }
    EXPECT_FALSE(window_->isVisible());
    // Read back from the disk, so the test sees what the next start would load and not the options
    // still in memory.
    const Settings written = LoadSettings(file);
    EXPECT_EQ(written.EscAction, 0);
    EXPECT_TRUE(written.ComputerDelay);
    // A second close of the closed window writes nothing more.
    std::filesystem::remove(file);
    window_->close();
    // The file was removed just before the second close, so finding it here would mean it had been
    // written again.
    EXPECT_FALSE(std::filesystem::exists(file));
}

std::string CloseName(const testing::TestParamInfo<CloseBy>& info) {
    switch (info.param) {
        case CloseBy::Exit:
            return "Exit";
        case CloseBy::CloseButton:
            return "CloseButton";
        case CloseBy::EscWhenItExits:
            return "EscWhenItExits";
    }
    // Reached only by a value outside the enum; it gives the function a return on that path too.
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingWindow,
                         testing::Values(CloseBy::Exit, CloseBy::CloseButton,
                                         CloseBy::EscWhenItExits),
                         CloseName);

TEST_F(ProgramWindow, ARefusedSettingsWriteIsShownAndTheWindowStillCloses) {
    const std::filesystem::path file = folder_.Folders().SettingsFile();
    // Only the parent of the settings folder is made. An ordinary file then takes the folder's own
    // name, so nothing can be created below it, whatever the user's rights.
    std::filesystem::create_directories(file.parent_path().parent_path());
    std::ofstream(file.parent_path()) << "a file where the folder should be";
    QString shown;
    QTimer answerer;
    // The box holds up the trigger below until it is answered, so the answer has to come from a
    // timer that runs inside the box's own event loop. The text is taken before the click closes
    // it.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerer.start(10);
    platform_->ActionOf("Exit1")->trigger();
    EXPECT_EQ(shown.toStdString(),
              "Unable to write to " + file.string() + "\nYou should report this as a bug!");
    EXPECT_FALSE(window_->isVisible());
}

// Every help context number of the command table opens a page, at a place on it, that the
// program carries: one case per menu item, so a new item without help fails by name.
class CommandHelpPage : public testing::TestWithParam<CommandRow> {};

TEST_P(CommandHelpPage, OpensAPlaceThatExists) {
    const std::string topic = HelpTopicOf(GetParam().HelpContext);
    ASSERT_NE(topic, "");
    // A topic can name a place on a page after a #, as "game_menu#hint" does, so the place is
    // asked for along with the page.
    EXPECT_TRUE(HelpTopicExists(topic)) << topic;
}

// Runs while gtest registers its tests, before the first of them starts, so it cannot count on a
// window or anything else a fixture sets up.
std::vector<CommandRow> RowsWithHelp() {
    std::vector<CommandRow> rows;
    for (const CommandRow& row : CommandTable()) {
        if (row.HelpContext != 0) rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(MenuItems, CommandHelpPage, testing::ValuesIn(RowsWithHelp()),
                         [](const testing::TestParamInfo<CommandRow>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique and made of letters, digits and underscores; gtest stops at
                             // registration otherwise.
                             return std::string(info.param.Name);
                         });

QUrl ShownHelpPage(QtPlatform& platform) {
    // With no help window the URL is empty, so a comparison in a test fails plainly instead of
    // following a null pointer.
    return platform.Help() ? platform.Help()->Browser()->source() : QUrl();
}

TEST_F(ProgramWindow, F1OpensTheContents) {
    QTest::keyClick(window_, Qt::Key_F1);
    ASSERT_NE(platform_->Help(), nullptr);
    EXPECT_TRUE(platform_->Help()->isVisible());
    EXPECT_EQ(ShownHelpPage(*platform_), HelpUrlOf("contents"));
}

TEST_F(ProgramWindow, HelpMenuItemsOpenTheirTopics) {
    // Each topic differs from the one before it, so an item that did nothing would leave the
    // earlier page showing and fail.
    const std::pair<const char*, const char*> items[] = {
        {"Rulesofthegame1", "rules"}, {"Howtoplay1", "how_to_play"}, {"Contents1", "contents"}};
    for (const auto& [item, topic] : items) {
        platform_->ActionOf(item)->trigger();
        EXPECT_EQ(ShownHelpPage(*platform_), HelpUrlOf(topic)) << item;
    }
}

TEST_F(ProgramWindow, F1OnAHighlightedMenuItemOpensThatItemsTopic) {
    struct Case {
        const char* Menu;
        const char* Item;
        const char* Topic;
    };
    const Case cases[] = {{"Game1", "Hint1", "game_menu#hint"},
                          {"Colors1", "Winnersmarks1", "options_interface#winners_marks"},
                          {"Help1", "About1", "help_menu#about"}};
    for (const Case& c : cases) {
        QMenu* menu = platform_->MenuOf(c.Menu);
        // Unlike exec, popup returns at once, which lets the test go on and press keys in the open
        // menu.
        menu->popup(window_->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << c.Item;
        // This highlights the item without triggering it. F1 alone opens the contents page, so the
        // item's own topic below proves that the highlight was used.
        menu->setActiveAction(platform_->ActionOf(c.Item));
        QTest::keyClick(menu, Qt::Key_F1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.Item << ": the menu closes";
        // The page is waited for, as it may open only after the menu has closed and further events
        // have run.
        EXPECT_TRUE(RunEventsUntil([&] { return ShownHelpPage(*platform_) == HelpUrlOf(c.Topic); },
                                   WindowWaitMs))
            << c.Item;
    }
    EXPECT_EQ(form_->FormAboutBox, nullptr) << "F1 on About... opened help, not the box";
}

TEST_F(ProgramWindow, AboutAndLicenseOpenFromTheMenuAndClose) {
    // Closes each box with Esc once it shows; a box still open after 3 s is closed and fails.
    QStringList titles;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&titles] {
        QWidget* modal = QApplication::activeModalWidget();
        // A box can be the active modal one before it is on the screen; the next tick, 10 ms
        // later, tries again.
        if (!modal || !modal->isVisible()) return;
        titles << modal->windowTitle();
        // If Esc failed to close the box, the next tick would add its title a second time and the
        // comparison of the titles would fail.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    poll.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    watchdog.start(3000);
    // The trigger returns once its box has closed, so About is over before License opens and the
    // titles come in this order.
    platform_->ActionOf("About1")->trigger();
    platform_->ActionOf("License1")->trigger();
    EXPECT_EQ(titles, (QStringList{"About Quintrix", "Quintrix license"}));
    // The boxes stay in existence after closing, which is why a null FormAboutBox in the test
    // above shows that the box was never opened.
    EXPECT_NE(form_->FormAboutBox, nullptr);
    EXPECT_NE(form_->FormLicense, nullptr);
}

}  // namespace

}  // namespace quintrix
