// Tests of the help that F1 finds for a menu item: its own number and topic, or those of the
// nearest item above it that has a number.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Menu.h"

namespace quintrix {
namespace {

std::unique_ptr<MenuItem> Numbered(const char* name, int help, const char* topic = "") {
    auto item = std::make_unique<MenuItem>();
    item->Name = name;
    item->Caption = name;
    item->HelpContext = help;
    item->HelpTopic = topic;
    return item;
}

TEST(MenuHelpContext, ItemWithoutANumberTakesTheNearestOneAbove) {
    MainMenu menu;
    MenuItem& options = menu.Root().Add(Numbered("Option1", 0));
    MenuItem& colors = options.Add(Numbered("Colors1", 80, "colors"));
    MenuItem& custom = colors.Add(Numbered("Shades1", 0));
    MenuItem& deep = custom.Add(Numbered("Dark1", 0));
    MenuItem& own = custom.Add(Numbered("Grid1", 81, "grid"));
    MenuItem& lonely = options.Add(Numbered("Stones1", 0));

    EXPECT_EQ(HelpContextOf(own), 81);     // its own number first
    EXPECT_EQ(HelpContextOf(custom), 80);  // its parent's
    EXPECT_EQ(HelpContextOf(deep), 80);    // two levels up
    EXPECT_EQ(HelpContextOf(lonely), 0);   // no item above has one
    EXPECT_EQ(HelpContextOf(options), 0);

    EXPECT_EQ(HelpTopicOf(own), "grid");
    EXPECT_EQ(HelpTopicOf(custom), "colors");
    EXPECT_EQ(HelpTopicOf(deep), "colors");
    EXPECT_EQ(HelpTopicOf(lonely), "");
    EXPECT_EQ(HelpTopicOf(options), "");
}

// The topic goes with the number that F1 finds: a topic left on an item without a number is
// not used, so that the number alone decides, as it does for the help context.
TEST(MenuHelpContext, TheTopicIsThatOfTheNumberFound) {
    MainMenu menu;
    MenuItem& colors = menu.Root().Add(Numbered("Colors1", 80, "colors"));
    MenuItem& stray = colors.Add(Numbered("Stray1", 0, "stray"));
    EXPECT_EQ(HelpTopicOf(stray), "colors");
}

}  // namespace
}  // namespace quintrix
