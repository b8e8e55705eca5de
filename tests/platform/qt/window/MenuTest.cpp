// Tests of the menu bar built from the menu model: structure, shortcuts (also of hidden entries),
// check marks, opening handlers, exceptions and the F1 hook.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtTestSupport.h"

namespace quintrix {

namespace {

using Menus = QtWindowTest;

// Keeps the order of the actions, so comparing the lists checks the order of the entries as well
// as which ones are there.
QStringList Names(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << action->objectName();
    return names;
}

TEST_F(Menus, BarHoldsTheShownMenusAndItemsWithCaptions) {
    // Moves1 is hidden in the model at this point and so is absent; a later test makes it visible.
    EXPECT_EQ(Names(platform_->MenuBar()->actions()), (QStringList{"Game1", "Edit1", "Option1"}));
    QMenu* game = platform_->MenuOf("Game1");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->title(), "&Game");
    EXPECT_EQ(game->objectName(), "Game1");
    // The hidden item Escape1 is left out of its menu.
    EXPECT_EQ(Names(game->actions()), (QStringList{"New1", "N1", "Hint1", "Boom1", "Odd1"}));
    EXPECT_TRUE(platform_->ActionOf("N1")->isSeparator());
    EXPECT_EQ(platform_->ActionOf("New1")->text(), "&New");
    // A submenu's entry is the action that QMenu itself owns, so there is one action for both and
    // not a copy to keep in step.
    EXPECT_EQ(platform_->ActionOf("Interface1"), platform_->MenuOf("Interface1")->menuAction());
}

TEST_F(Menus, ActionsCarryTheirShortcuts) {
    struct Case {
        const char* Item;
        QList<QKeySequence> Keys;
    };
    // Qt treats Return and the keypad's Enter as different keys, so Placestone1 needs both. Boom1
    // has none, which tests the opposite case: it must not be on the window either.
    const Case cases[] = {
        {"New1", {QKeySequence(Qt::Key_F2)}},
        {"Undomove1", {QKeySequence(Qt::Key_Backspace)}},
        {"Copy1", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"Escape1", {QKeySequence(Qt::Key_Escape)}},
        {"Placestone1", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {"Hint1", {QKeySequence(Qt::Key_H)}},
        {"Boom1", {}},
    };
    for (const Case& c : cases) {
        QAction* action = platform_->ActionOf(c.Item);
        ASSERT_NE(action, nullptr) << c.Item;
        EXPECT_EQ(action->shortcuts(), c.Keys) << c.Item;
        // Every shortcut also lives on the window itself, so hidden entries keep theirs.
        EXPECT_EQ(window_->actions().contains(action), !c.Keys.isEmpty()) << c.Item;
    }
}

TEST_F(Menus, ShortcutsOfHiddenEntriesAndShownOnesFire) {
    struct Press {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Item;
    };
    // The keypad's Enter is sent with KeypadModifier, as a real keyboard does, and must still
    // match a shortcut that was set without it.
    const Press presses[] = {
        {Qt::Key_Left, Qt::NoModifier, "Left1"},  // item of the hidden menu
        {Qt::Key_Right, Qt::NoModifier, "Right1"},
        {Qt::Key_Home, Qt::NoModifier, "LeftUp1"},
        {Qt::Key_PageUp, Qt::NoModifier, "RightUp1"},
        {Qt::Key_PageDown, Qt::NoModifier, "RightDown1"},
        {Qt::Key_Return, Qt::NoModifier, "Placestone1"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Placestone1"},
        {Qt::Key_Space, Qt::NoModifier, "Placestone2"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape1"},  // hidden item
        {Qt::Key_F2, Qt::NoModifier, "New1"},
        {Qt::Key_H, Qt::NoModifier, "Hint1"},
        {Qt::Key_Backspace, Qt::NoModifier, "Undomove1"},
        {Qt::Key_C, Qt::ControlModifier, "Copy1"},
    };
    for (const Press& press : presses) {
        form_.Log.clear();
        QTest::keyClick(window_, press.Key, press.Modifiers);
        // The log must hold exactly this one entry, so a shortcut that fires twice or sets off
        // another item fails as well as one that does nothing.
        EXPECT_EQ(form_.Log, (std::vector<std::string>{press.Item})) << press.Item;
    }
}

TEST_F(Menus, ShortcutKeysAreNotSwallowedByAClickedButton) {
    // A click would give the button the focus if its policy allowed it, and a focused button takes
    // Space as a press. Space must place a stone here instead of starting another game.
    QTest::mouseClick(platform_->StartButton(), Qt::LeftButton);
    form_.Log.clear();
    QTest::keyClick(window_, Qt::Key_Space);
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"Placestone2"}));
}

TEST_F(Menus, CheckMarksFollowTheModelAfterAHandler) {
    QAction* delay = platform_->ActionOf("Computersdelay1");
    EXPECT_FALSE(delay->isChecked());
    // trigger runs the item's handler as a click would. Both the model and the action are checked
    // afterwards, because a mark changed in only one of them would leave the menu wrong.
    delay->trigger();
    EXPECT_TRUE(menu_.Find("Computersdelay1")->Checked);
    EXPECT_TRUE(delay->isChecked());
    delay->trigger();
    EXPECT_FALSE(delay->isChecked());
}

TEST_F(Menus, SubmenuHandlerRunsWhenItOpensAndItsMarksShow) {
    // Set before the menu opens, so that the mark can appear only if the opening handler brings it
    // up to date.
    markLast_ = true;
    QMenu* interface = platform_->MenuOf("Interface1");
    // popup returns without waiting for a choice, unlike exec, so the checks can run while the
    // menu is open.
    interface->popup(window_->mapToGlobal(QPoint(20, 20)));
    EXPECT_EQ(form_.Count("Interface1"), 1);
    EXPECT_TRUE(platform_->ActionOf("Marklaststone1")->isChecked());
    interface->close();
}

TEST_F(Menus, ModelChangesOutsideAHandlerShowAfterSync) {
    // These assignments change only the model; the actions on screen follow when SyncMenu is
    // called.
    menu_.Find("Escape1")->Visible = true;
    menu_.Find("Moves1")->Visible = true;
    menu_.Find("Hint1")->Enabled = false;
    menu_.Find("New1")->Caption = "&Fresh";
    platform_->SyncMenu();
    EXPECT_TRUE(platform_->MenuOf("Game1")->actions().contains(platform_->ActionOf("Escape1")));
    // Moves1 takes its place between Edit1 and Option1 and is not added at the end, so syncing
    // must keep the model's order.
    EXPECT_EQ(Names(platform_->MenuBar()->actions()),
              (QStringList{"Game1", "Edit1", "Moves1", "Option1"}));
    EXPECT_FALSE(platform_->ActionOf("Hint1")->isEnabled());
    EXPECT_EQ(platform_->ActionOf("New1")->text(), "&Fresh");
    QTest::keyClick(window_, Qt::Key_H);
    EXPECT_TRUE(form_.Log.empty());  // a disabled item's shortcut does nothing
}

TEST_F(Menus, ExceptionInAHandlerReachesAppExceptionAndTheProgramGoesOn) {
    platform_->ActionOf("Boom1")->trigger();
    platform_->ActionOf("Odd1")->trigger();
    // The two items throw differently: the first report carries the exception's own text, the
    // second a general one.
    EXPECT_EQ(form_.Exceptions, (std::vector<std::string>{"boom", "Unknown error"}));
    QTest::keyClick(window_, Qt::Key_F2);
    // The throwing items left nothing in the log, so New1 stands alone and shows that shortcuts
    // still work.
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"New1"}));
}

TEST_F(Menus, F1InAnOpenMenuReportsTheHighlightedItemsHelpTopic) {
    std::vector<std::string> topics;
    platform_->SetMenuHelpHandler([&topics](const std::string& topic) { topics.push_back(topic); });
    QMenu* game = platform_->MenuOf("Game1");
    game->popup(window_->mapToGlobal(QPoint(10, 10)));
    // The menu has to be on screen before an entry is highlighted and the key is sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    game->setActiveAction(platform_->ActionOf("Hint1"));
    QTest::keyClick(game, Qt::Key_F1);
    EXPECT_FALSE(game->isVisible());
    // The topic may arrive only after the menu has closed, so the test runs the event loop until
    // it does.
    ASSERT_TRUE(RunEventsUntil([&topics] { return !topics.empty(); }));
    EXPECT_EQ(topics, (std::vector<std::string>{"game_menu#hint"}));
    EXPECT_TRUE(form_.Log.empty());  // F1 did not also run an item
}

}  // namespace

}  // namespace quintrix
