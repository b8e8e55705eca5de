// Tests of the help topic table and of the help context that F1 finds for a menu item.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/HelpTopics.h"
#include "platform/Menu.h"

namespace quintrix {
namespace {

// Checks how a help number leads to a place in the help. HelpTopicOf gives the topic listed for a
// number in HelpTopicTable, or "" when there is none, and HelpPlaceOf splits a topic at '#' into
// page and anchor. For a menu item, HelpContextOf starts at the item itself and climbs through its
// parents until it meets a number other than 0.
TEST(HelpTopics, ContextWithoutATopicHasNone) {
    EXPECT_EQ(HelpTopicOf(0), "");
    EXPECT_EQ(HelpTopicOf(11), "");
    EXPECT_EQ(HelpTopicOf(-20), "");
}

TEST(HelpTopics, EveryContextIsListedOnceWithATopicOfItsOwn) {
    std::set<int> contexts;
    std::set<std::string> topics;
    for (const HelpTopicRow& row : HelpTopicTable()) {
        // In a menu, 0 means that the item has no number of its own, so it cannot also stand for a
        // topic.
        EXPECT_NE(row.HelpContext, 0);
        // The second member of insert's result is false when the value was already in the set.
        EXPECT_TRUE(contexts.insert(row.HelpContext).second) << row.HelpContext << " twice";
        EXPECT_TRUE(topics.insert(row.Topic).second) << row.Topic << " twice";
        EXPECT_EQ(HelpTopicOf(row.HelpContext), row.Topic);
    }
}

TEST(HelpTopics, TopicSplitsIntoPageAndPlace) {
    struct Case {
        const char* topic;
        const char* page;
        const char* anchor;
    };
    // The anchor is empty both without a '#' and with nothing after it.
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

std::unique_ptr<MenuItem> Numbered(const char* name, int help) {
    auto item = std::make_unique<MenuItem>();
    item->Name = name;
    item->Caption = name;
    item->HelpContext = help;
    return item;
}

TEST(MenuHelpContext, ItemWithoutANumberTakesTheNearestOneAbove) {
    MainMenu menu;
    // Add returns the item it was given, so that children can be added to it in turn.
    MenuItem& options = menu.Root().Add(Numbered("Option1", 0));
    MenuItem& colors = options.Add(Numbered("Colors1", 80));
    MenuItem& custom = colors.Add(Numbered("Shades1", 0));
    MenuItem& deep = custom.Add(Numbered("Dark1", 0));
    MenuItem& own = custom.Add(Numbered("Grid1", 81));
    MenuItem& lonely = options.Add(Numbered("Stones1", 0));

    EXPECT_EQ(HelpContextOf(own), 81);     // its own number first
    EXPECT_EQ(HelpContextOf(custom), 80);  // its parent's
    EXPECT_EQ(HelpContextOf(deep), 80);    // two levels up
    EXPECT_EQ(HelpContextOf(lonely), 0);   // no item above has one
    EXPECT_EQ(HelpContextOf(options), 0);
}

}  // namespace
}  // namespace quintrix
