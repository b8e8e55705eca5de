// Tests of the help window: topics open where they should, the window is reused, Back, Forward
// and Contents work, F1 in a menu opens the highlighted item's topic, and a message box's Help
// button opens its topic while the box stays open. The pages themselves are tested with the
// program's help content, in tests/app/help.
#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <cstring>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/help/HelpResources.h"
#include "platform/qt/help/HelpWindow.h"

namespace quintrix {
namespace {

using Help = QtWindowTest;

QUrl Page(const char* topic) {
    return HelpUrlOf(topic);
}

// The help window open at its contents with the keys going to its page, as a reader uses it;
// null if it did not get there.
QTextBrowser* ContentsWithTheKeyboard(QtPlatform& platform) {
    platform.ShowHelpTopic("contents");
    HelpWindow* help = platform.Help();
    if (help == nullptr || !QTest::qWaitForWindowActive(help)) return nullptr;
    help->Browser()->setFocus();
    return help->Browser()->hasFocus() ? help->Browser() : nullptr;
}

TEST(HelpPages, TopicSplitsIntoPageAndPlace) {
    struct Case {
        const char* topic;
        const char* page;
        const char* anchor;
    };
    const Case cases[] = {
        {"rules", "rules", ""},
        {"game_menu#hint", "game_menu", "hint"},
        {"page#", "page", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const HelpPlace place = HelpPlaceOf(c.topic);
        EXPECT_EQ(place.Page, c.page) << c.topic;
        EXPECT_EQ(place.Anchor, c.anchor) << c.topic;
    }
}

TEST(HelpPages, MissingPagesAndPlacesDoNotExist) {
    for (const char* topic : {"", "no_such_page", "rules#no_such_place", "#new"})
        EXPECT_FALSE(HelpTopicExists(topic)) << topic;
}

TEST_F(Help, TopicOpensInOneWindowThatIsReused) {
    EXPECT_EQ(platform_->Help(), nullptr) << "made at its first use";
    EXPECT_TRUE(platform_->ShowHelpTopic("rules"));
    HelpWindow* help = platform_->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(help->Browser()->source(), Page("rules"));
    EXPECT_TRUE(help->windowTitle().contains("Rules of the game"));

    EXPECT_TRUE(platform_->ShowHelpTopic("game_menu#hint"));
    EXPECT_EQ(platform_->Help(), help);
    EXPECT_EQ(help->Browser()->source(), Page("game_menu#hint"));

    help->close();
    EXPECT_TRUE(platform_->ShowHelpTopic("edit_menu#copy"));
    EXPECT_EQ(platform_->Help(), help);
    EXPECT_TRUE(help->isVisible()) << "a closed help window opens again";
    EXPECT_EQ(help->Browser()->source(), Page("edit_menu#copy"));
}

TEST_F(Help, UnknownTopicShowsTheContentsAndSaysSo) {
    EXPECT_FALSE(platform_->ShowHelpTopic("no_such_topic"));
    ASSERT_NE(platform_->Help(), nullptr);
    EXPECT_EQ(platform_->Help()->Browser()->source(), Page("contents"));
}

TEST_F(Help, BackForwardAndContentsFindTheWay) {
    platform_->ShowHelpTopic("rules");
    HelpWindow* help = platform_->Help();
    EXPECT_FALSE(help->BackButton()->isEnabled());
    platform_->ShowHelpTopic("edit_menu#undo");
    ASSERT_TRUE(help->BackButton()->isEnabled());
    help->BackButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("rules"));
    ASSERT_TRUE(help->ForwardButton()->isEnabled());
    help->ForwardButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("edit_menu#undo"));
    help->ContentsButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("contents"));
}

TEST_F(Help, LinksOpenTheirPageAndOtherAddressesAreLeftAlone) {
    platform_->ShowHelpTopic("contents");
    HelpWindow* help = platform_->Help();
    emit help->Browser()->anchorClicked(QUrl("options_game.html#custom"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#custom"));
    emit help->Browser()->anchorClicked(QUrl("#who_starts"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#who_starts"));
    emit help->Browser()->anchorClicked(QUrl("https://quintrix.org/"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#who_starts"));
}

// The page read by keys, as a screen reader's user does: each key selects what it reached (a
// reader reads a selection, not a bare caret move made by a letter key), and Enter on a link opens
// its page with the page's title selected.
TEST_F(Help, KeysGoFromHeadingToHeadingAndFromLinkToLink) {
    QTextBrowser* browser = ContentsWithTheKeyboard(*platform_);
    ASSERT_NE(browser, nullptr) << "the help window active, its page taking the keys";
    struct Step {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
    };
    const Step steps[] = {
        {"H, the first heading after the title", Qt::Key_H, Qt::NoModifier, "Getting started"},
        {"H again, the next heading", Qt::Key_H, Qt::NoModifier, "The commands"},
        {"Shift+H, the heading before", Qt::Key_H, Qt::ShiftModifier, "Getting started"},
        {"Tab, the first link after it", Qt::Key_Tab, Qt::NoModifier, "Rules of the game"},
        {"Tab again, the next link", Qt::Key_Tab, Qt::NoModifier, "How to play"},
        {"Shift+Tab, the link before", Qt::Key_Backtab, Qt::ShiftModifier, "Rules of the game"},
        {"Tab, the next link again", Qt::Key_Tab, Qt::NoModifier, "How to play"},
        {"Enter, the linked page's title", Qt::Key_Return, Qt::NoModifier, "How to play"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(browser, static_cast<Qt::Key>(step.key), step.modifiers);
        EXPECT_EQ(browser->textCursor().selectedText().trimmed().toStdString(), step.selected)
            << step.what;
    }
    EXPECT_EQ(browser->source(), Page("how_to_play"));
    // Past the last heading H stays where it is.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(browser, Qt::Key_H);
    EXPECT_EQ(browser->textCursor().selectedText().toStdString(), "What the window shows");
    EXPECT_EQ(browser->source(), Page("how_to_play"));
}

// With the help window in use, a topic further down a page opens with its own heading selected
// and in sight, not the page's title (the caret on the title used to scroll the place away).
TEST_F(Help, APlaceOnAPageOpensWithItsHeadingSelectedWhileTheWindowIsInUse) {
    QTextBrowser* browser = ContentsWithTheKeyboard(*platform_);
    ASSERT_NE(browser, nullptr) << "the help window active, its page taking the keys";
    struct Case {
        const char* topic;
        const char* selected;
    };
    const Case cases[] = {
        {"game_menu#exit", "Exit"},
        {"game_menu#hint", "Hint (H)"},
        {"options_interface", "Options, Interface"},
        {"options_interface#bang_the_board", "Bang the board!: as if someone knocked the table"},
        {"rules", "Rules of the game"},
    };
    for (const Case& c : cases) {
        platform_->ShowHelpTopic(c.topic);
        ASSERT_EQ(browser->source(), Page(c.topic));
        const std::string selected = browser->textCursor().selectedText().trimmed().toStdString();
        EXPECT_EQ(selected.substr(0, std::strlen(c.selected)), c.selected) << c.topic;
        const QRect caret = browser->cursorRect();
        EXPECT_TRUE(browser->viewport()->rect().contains(caret.center())) << c.topic;
    }
}

// What a screen reader gets of the page it is shown.
QAccessibleTextInterface* PageText(HelpWindow* help) {
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(help->Browser());
    return page ? page->textInterface() : nullptr;
}

// The line around `offset` without its break or trailing blank; a reader drops a line's last
// character as its break, so a whole line must end in one.
std::string LineAt(QAccessibleTextInterface* text, int offset) {
    int start = 0, end = 0;
    const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line, text->text(start, end));
    if (!line.endsWith('\n') && !line.endsWith(' ') && end != text->characterCount())
        ADD_FAILURE() << "the line runs to its break: " << line.toStdString();
    return line.trimmed().toStdString();
}

TEST_F(Help, APictureReadsAsItsAltTextAndNoMarksAreRead) {
    platform_->ShowHelpTopic("rules");
    QAccessibleTextInterface* text = PageText(platform_->Help());
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    const int picture = all.indexOf("Picture: A game under way; the last stone carries a ring");
    ASSERT_GE(picture, 0) << all.toStdString();
    EXPECT_EQ(LineAt(text, picture + 3), "Picture: A game under way; the last stone carries a ring")
        << "the picture's line is its alt text";
    for (QChar mark : {QChar(QChar::ObjectReplacementCharacter), QChar(0xFDD0), QChar(0xFDD1)})
        EXPECT_FALSE(all.contains(mark)) << std::hex << int(mark.unicode());
}

TEST_F(Help, AKeysTableRowReadsAsKeyAndMeaningAndDownReadsTheNextRow) {
    QTextBrowser* browser = ContentsWithTheKeyboard(*platform_);
    ASSERT_NE(browser, nullptr) << "the help window active, its page taking the keys";
    QAccessibleTextInterface* text = PageText(platform_->Help());
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    const int row = all.indexOf("F2: start a new game");
    ASSERT_GE(row, 0) << all.toStdString();
    EXPECT_EQ(LineAt(text, row + 1), "F2: start a new game");
    EXPECT_EQ(LineAt(text, row + 8), "F2: start a new game") << "from its meaning";
    // The caret on the row's key; Down goes to the next row, which is read whole.
    text->setCursorPosition(row);
    EXPECT_EQ(text->cursorPosition(), row);
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_EQ(LineAt(text, text->cursorPosition()), "Backspace: take back your last move");
    // A long paragraph reads line by line as shown, each line whole.
    const int paragraph = all.indexOf("Quintrix is five in a row");
    ASSERT_GE(paragraph, 0);
    const std::string first = LineAt(text, paragraph);
    EXPECT_EQ(all.mid(paragraph, int(first.size())).toStdString(), first);
}

// Down through a paragraph reads each line as the page shows it, the last one too.
TEST_F(Help, EachShownLineOfAParagraphReadsAlone) {
    platform_->ShowHelpTopic("rules");
    HelpWindow* help = platform_->Help();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QAccessibleTextInterface* text = PageText(help);
    ASSERT_NE(text, nullptr);
    const QTextDocument* doc = help->Browser()->document();
    const QTextBlock block = doc->find("Quintrix is played").block();
    ASSERT_TRUE(block.isValid());
    const QTextLayout* layout = block.layout();
    ASSERT_GT(layout->lineCount(), 1) << "a paragraph of several lines";
    const QString all = text->text(0, text->characterCount());
    const int paragraph = all.indexOf("Quintrix is played");
    int shownSoFar = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const std::string shown =
            block.text().mid(line.textStart(), line.textLength()).trimmed().toStdString();
        EXPECT_EQ(LineAt(text, paragraph + line.textStart()), shown)
            << "line " << i << " from its start";
        EXPECT_EQ(LineAt(text, paragraph + line.textStart() + line.textLength() - 1), shown)
            << "line " << i << " from its end";
        shownSoFar += line.textLength();
    }
    EXPECT_EQ(shownSoFar, block.length() - 1);
    // The caret at the paragraph's very end, where Down leaves it below a longer line.
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    EXPECT_EQ(LineAt(text, paragraph + block.length() - 1),
              block.text().mid(last.textStart(), last.textLength()).trimmed().toStdString());
}

TEST_F(Help, TheWindowIsAFrameWithItsTitle) {
    platform_->ShowHelpTopic("rules");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(platform_->Help());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Quintrix Help: Rules of the game");
}

// A page asked for from the game's menu, while the help window stood behind with its page
// holding the keys, is read from its title once the window comes to the front.
TEST_F(Help, APageOpenedFromTheGameSelectsItsTitleWhenTheWindowComesBack) {
    QTextBrowser* browser = ContentsWithTheKeyboard(*platform_);
    ASSERT_NE(browser, nullptr) << "the help window active, its page taking the keys";
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    platform_->ShowHelpTopic("how_to_play");
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform_->Help()));
    EXPECT_TRUE(RunEventsUntil([browser] {
        return browser->textCursor().selectedText() == "How to play";
    })) << "selected: "
        << browser->textCursor().selectedText().toStdString();
}

TEST(HelpWindowPlace, OpensBesideTheGameWhereTheScreenHasRoom) {
    const QRect room = ScreenRoom();
    QWidget game;
    ASSERT_TRUE(ShowGameAt(game, QRect(room.left() + 10, room.top() + 20, 100, 100)));
    HelpWindow help(&game);
    ASSERT_LE(game.frameGeometry().right() + 8 + help.width(), room.right())
        << "the test needs a screen with room on the right";
    help.ShowTopic("rules");
    EXPECT_EQ(help.pos().x(), game.frameGeometry().right() + 8);
    EXPECT_FALSE(help.frameGeometry().intersects(game.frameGeometry()));
}

// Wider than the room beside the game on either side: against the edge with more room, covering
// as little of the game as it can.
TEST(HelpWindowPlace, OnANarrowScreenStandsAgainstTheRoomierEdge) {
    const QRect room = ScreenRoom();
    QWidget game;
    ASSERT_TRUE(ShowGameAt(game, WideGameFrame(room)));
    HelpWindow help(&game);
    ASSERT_GT(help.width() + 8, room.right() - game.frameGeometry().right())
        << "the test needs a window wider than the room beside the game";
    help.ShowTopic("rules");
    EXPECT_EQ(help.pos().x(), room.right() - help.width());
}

TEST_F(Help, HelpWindowDoesNotKeepTheProgramRunning) {
    platform_->ShowHelpTopic("contents");
    EXPECT_FALSE(platform_->Help()->testAttribute(Qt::WA_QuitOnClose));
    window_->close();
    EXPECT_FALSE(platform_->Help()->isVisible()) << "closing the main window closes the help";
}

// Opens `menuName` as a popup with `itemName` highlighted and presses F1 on it.
void PressF1On(QtPlatform& platform, QWidget* window, const char* menuName, const char* itemName) {
    QMenu* menu = platform.MenuOf(menuName);
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(platform.ActionOf(itemName));
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_FALSE(menu->isVisible()) << "the menu closes first";
}

TEST_F(Help, F1OnAHighlightedMenuItemOpensItsTopic) {
    PressF1On(*platform_, window_, "Game1", "Hint1");
    ASSERT_TRUE(RunEventsUntil([this] { return platform_->Help() != nullptr; }));
    EXPECT_TRUE(platform_->Help()->isVisible());
    EXPECT_EQ(platform_->Help()->Browser()->source(), Page("game_menu#hint"));
    EXPECT_TRUE(form_.Log.empty()) << "F1 did not also run the item";
}

TEST_F(Help, F1OnAnItemWithoutANumberOrAboveOneOpensNothing) {
    PressF1On(*platform_, window_, "Option1", "Interface1");
    RunEventsFor(50);
    EXPECT_EQ(platform_->Help(), nullptr);
}

// Boom1 has a help context number that no topic belongs to.
TEST_F(Help, F1OnAnItemWhoseNumberHasNoTopicOpensNothing) {
    PressF1On(*platform_, window_, "Game1", "Boom1");
    RunEventsFor(50);
    EXPECT_EQ(platform_->Help(), nullptr);
    EXPECT_TRUE(form_.Log.empty()) << "F1 did not also run the item";
}

// A window whose menu has a numbered submenu with an item of no number of its own.
TEST(HelpMenuTree, F1OnAnItemWithoutANumberOpensItsParentsTopic) {
    RecordingForm form;
    MainMenu menu;
    MenuItem& options = menu.Root().Add(Item("Option1", "&Options"));
    MenuItem& colors =
        options.Add(Item("Colors1", "&Colors", "", 80, "options_interface#default_colors"));
    colors.Add(Item("Pastel1", "&Pastel")).OnClick = [&form] { form.Record("Pastel1"); };
    Bitmap board(393, 392, Pixel(0x00808000));
    QtPlatform platform("Quintrix Test");
    platform.CreateMainWindow(form, menu, board);
    platform.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.MainWindow()));

    PressF1On(platform, platform.MainWindow(), "Colors1", "Pastel1");
    ASSERT_TRUE(RunEventsUntil([&platform] { return platform.Help() != nullptr; }));
    EXPECT_EQ(platform.Help()->Browser()->source(), Page("options_interface#default_colors"));
    EXPECT_EQ(form.Count("Pastel1"), 0) << "F1 did not also run the item";
}

TEST_F(Help, HelpButtonOpensTheTopicAndTheBoxStaysOpen) {
    bool boxStayedOpen = false;
    QUrl shown;
    QUrl afterContents;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        box->button(QMessageBox::Help)->click();
        RunEventsFor(20);
        boxStayedOpen = box->isVisible();
        if (HelpWindow* help = platform_->Help()) {
            shown = help->Browser()->source();
            // The help can be used while the box waits for its answer: a click that comes
            // through the window system, where a modal box would block it.
            QPushButton* contents = help->ContentsButton();
            const QPoint at = contents->mapTo(help, contents->rect().center());
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, at);
            RunEventsFor(20);
            afterContents = help->Browser()->source();
        }
        box->button(QMessageBox::No)->click();
        return true;
    });
    const MsgButton answer =
        platform_->MessageDlg("Do you want to register QTX file extension?", MsgType::Confirmation,
                              MbYes | MbNo | MbHelp, "register_extension#question");
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_EQ(shown, Page("register_extension#question"));
    EXPECT_EQ(afterContents, Page("contents"));
    EXPECT_EQ(answer, MsgButton::No);
}

}  // namespace
}  // namespace quintrix
