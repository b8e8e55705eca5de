// The menu built from the command table: its shape and the items' bindings.
#include <map>
#include <set>

#include "app/CommandTable.h"
#include "app/FormFixture.h"

namespace quintrix {

namespace {

TEST_F(FormTest, Menu_TopLevelMenusInOrderWithMovesHidden) {
    std::vector<std::string> names;
    // Hidden items are collected too, which is why Moves1 appears in the list below although it is
    // not visible.
    for (const auto& item : Form->Menu().Root().Items)
        names.push_back(item->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Game1", "Edit1", "Moves1", "Option1", "Help1"}));
    EXPECT_FALSE(Form->Item("Moves1").Visible);
    EXPECT_FALSE(Form->Item("Escape1").Visible);
    EXPECT_FALSE(Form->Item("Lineswidth1").Visible);
}

TEST_F(FormTest, Menu_EveryShortcutBelongsToOneItemOnly) {
    std::map<std::string, std::string> owners;
    Form->Menu().ForEach([&](const MenuItem& item) {
        if (item.ShortCut.empty()) return;
        // emplace keeps the first owner and reports false for a second one, so the failure text
        // can name both items.
        EXPECT_TRUE(owners.emplace(item.ShortCut, item.Name).second)
            << item.ShortCut << " on " << item.Name << " and " << owners[item.ShortCut];
    });
    // The total catches a shortcut that was dropped, which the uniqueness check alone would let
    // through.
    EXPECT_EQ(owners.size(), 21u);
}

TEST_F(FormTest, Menu_PlaceStoneItemsShareTheirHandler) {
    Form->StartGame();
    const struct {
        const char* Item;
        int X;
    } presses[] = {{"Placestone1", 3}, {"Placestone2", 4}};
    for (const auto& press : presses) {
        auto [x, y] = PixelOf(press.X, 3);
        // The click carries no position, so the cursor must be over the crossing beforehand.
        Platform.Cursor = Platform.ScreenOf(x, y);
        Form->Item(press.Item).Click();
    }
    // Crossing (3, 3) is code 303. The second press is move 3, as the computer's reply takes move
    // 2.
    EXPECT_EQ(Game().MoveList[1], 303);
    EXPECT_EQ(Game().MoveList[3], 403);
}

TEST(CommandTable, ParentsComeBeforeTheirChildren) {
    std::set<std::string> seen{""};
    for (const CommandRow& row : CommandTable()) {
        // The parent is looked up before the row's own name is added, so a row naming itself as
        // parent fails too.
        EXPECT_TRUE(seen.count(row.Parent)) << row.Name;
        EXPECT_TRUE(seen.insert(row.Name).second) << "duplicate " << row.Name;
    }
}

}  // namespace

}  // namespace quintrix
