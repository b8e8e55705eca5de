// The menu built from the command table: its shape and the items' bindings.
#include <map>
#include <set>

#include "app/CommandTable.h"
#include "app/FormFixture.h"

namespace quintrix {

namespace {

TEST_F(FormTest, Menu_TopLevelMenusInOrderWithMovesHidden) {
    std::vector<std::string> names;
    for (const auto& item : form->Menu().Root().Items)
        names.push_back(item->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Game1", "Edit1", "Moves1", "Option1", "Help1"}));
    EXPECT_FALSE(form->Item("Moves1").Visible);
    EXPECT_FALSE(form->Item("Escape1").Visible);
    EXPECT_FALSE(form->Item("Lineswidth1").Visible);
}

TEST_F(FormTest, Menu_EveryShortcutBelongsToOneItemOnly) {
    std::map<std::string, std::string> owners;
    form->Menu().ForEach([&](const MenuItem& item) {
        if (item.ShortCut.empty()) return;
        EXPECT_TRUE(owners.emplace(item.ShortCut, item.Name).second)
            << item.ShortCut << " on " << item.Name << " and " << owners[item.ShortCut];
    });
    EXPECT_EQ(owners.size(), 16u);
}

TEST_F(FormTest, Menu_PlaceStoneItemsShareTheirHandler) {
    form->StartGame();
    const struct {
        const char* item;
        int x;
    } presses[] = {{"Placestone1", 3}, {"Placestone2", 4}};
    for (const auto& press : presses) {
        auto [x, y] = PixelOf(press.x, 3);
        platform.cursor = platform.ScreenOf(x, y);
        form->Item(press.item).Click();
    }
    EXPECT_EQ(game().MoveList[1], 303);
    EXPECT_EQ(game().MoveList[3], 403);
}

TEST(CommandTable, ParentsComeBeforeTheirChildren) {
    std::set<std::string> seen{""};
    for (const CommandRow& row : CommandTable()) {
        EXPECT_TRUE(seen.count(row.parent)) << row.name;
        EXPECT_TRUE(seen.insert(row.name).second) << "duplicate " << row.name;
    }
}

}  // namespace

}  // namespace quintrix
