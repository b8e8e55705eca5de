// The Help menu against the scripted platform: the topics it opens, every help context of the
// command table and the topic F1 opens on each menu item, the About box with its pictures, and
// the licence window.
#include <set>

#include "app/CommandTable.h"
#include "app/FormFixture.h"
#include "app/dialogs/AuthorPictures.h"
#include "app/help/HelpTopics.h"

namespace quintrix {
namespace {

// One row per help context number of the menu, so that a new item without a topic fails by
// name.
class CommandHelpContext : public testing::TestWithParam<CommandRow> {};

TEST_P(CommandHelpContext, HasAHelpTopic) {
    EXPECT_NE(HelpTopicOf(GetParam().HelpContext), "");
}

std::vector<CommandRow> NumberedRows() {
    std::vector<CommandRow> rows;
    for (const CommandRow& row : CommandTable()) {
        if (row.HelpContext != 0) rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(MenuItems, CommandHelpContext, testing::ValuesIn(NumberedRows()),
                         [](const testing::TestParamInfo<CommandRow>& info) {
                             return std::string(info.param.Name);
                         });

TEST(HelpContexts, TheTableHoldsOnlyNumbersThatSomethingUses) {
    std::set<int> used{10};  // the Help button of the extension question
    for (const CommandRow& row : CommandTable())
        used.insert(row.HelpContext);
    for (const HelpTopicRow& row : HelpTopicTable())
        EXPECT_TRUE(used.count(row.HelpContext)) << row.HelpContext << " " << row.Topic;
    EXPECT_NE(HelpTopicOf(10), "");
}

using HelpMenu = FormTest;

// The menu the window builds carries, on every item, the topic of the number F1 finds for it
// (its own or that of the nearest item above with one), items without any number none.
TEST_F(HelpMenu, F1OnEveryItemFindsTheTopicOfItsHelpContext) {
    int numbered = 0;
    Form->Menu().ForEach([&numbered](const MenuItem& item) {
        const int context = HelpContextOf(item);
        EXPECT_EQ(HelpTopicOf(item), HelpTopicOf(context)) << item.Name << " " << context;
        if (context != 0) ++numbered;
    });
    EXPECT_GE(numbered, 40);
    EXPECT_EQ(HelpTopicOf(Form->Item("Hint1")), "game_menu#hint");
    EXPECT_EQ(HelpTopicOf(Form->Item("Left1")), "");  // the hidden Moves menu has no help
}

TEST_F(HelpMenu, TheThreeHelpItemsOpenTheirTopics) {
    Form->Item("Contents1").Click();
    Form->Item("Rulesofthegame1").Click();
    Form->Item("Howtoplay1").Click();
    EXPECT_EQ(Platform.HelpTopics, (std::vector<std::string>{"contents", "rules", "how_to_play"}));
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(HelpMenu, AboutBoxIsMadeOnceAndItsCaptionRebuiltAtEveryShowing) {
    Form->Item("About1").Click();
    const TFormAboutBox* first = Form->FormAboutBox.get();
    ASSERT_NE(first, nullptr);
    Platform.Title = "Quintrix Two";
    Form->Item("About1").Click();
    EXPECT_EQ(Form->FormAboutBox.get(), first);

    ASSERT_EQ(Platform.AboutBoxes.size(), 2u);
    EXPECT_EQ(Platform.AboutBoxes[0].Caption, "About Quintrix");
    EXPECT_EQ(Platform.AboutBoxes[0].ProductName, "Quintrix");
    EXPECT_EQ(Platform.AboutBoxes[1].Caption, "About Quintrix Two");
    EXPECT_EQ(Platform.AboutBoxes[1].ProductName, "Quintrix Two");
    EXPECT_EQ(Platform.AboutBoxes[1].Version, "Version: \xC3\x9F 18.8.1996");
}

TEST_F(HelpMenu, AboutBoxNamesTheAuthorsAndTheirParts) {
    Form->Item("About1").Click();
    ASSERT_EQ(Platform.AboutBoxes.size(), 1u);
    const AboutBoxContent& box = Platform.AboutBoxes[0];
    EXPECT_EQ(box.Authors[0].Name, "The Quintrix authors");
    EXPECT_EQ(box.Authors[0].Parts,
              (std::vector<std::string>{"MS-Windows application", "Help file", "Distribution"}));
    EXPECT_EQ(box.Authors[0].AddressLines[0], "https://quintrix.org/");
    EXPECT_EQ(box.Authors[1].Parts, (std::vector<std::string>{"Computer playing algorithms",
                                                              "Human brain simulating :-)"}));
    for (const AuthorPanel& author : box.Authors) {
        EXPECT_FALSE(author.Name.empty());
        for (const std::string& line : author.AddressLines)
            EXPECT_FALSE(line.empty()) << author.Name;
    }
}

TEST_F(HelpMenu, PicturesButtonOpensOnePictureWindowAboveTheBox) {
    int openAboutBoxes = 0;
    Platform.DuringAboutBox = [&](const std::function<void()>& bitBtn1Click) {
        ++openAboutBoxes;
        bitBtn1Click();
        bitBtn1Click();
    };
    Form->Item("About1").Click();
    ASSERT_EQ(openAboutBoxes, 1);
    ASSERT_EQ(Platform.SlikiceBoxes.size(), 2u);
    const TSlikiceBox* pictures = Form->FormAboutBox->SlikiceBox.get();
    ASSERT_NE(pictures, nullptr);

    Form->Item("About1").Click();
    EXPECT_EQ(Form->FormAboutBox->SlikiceBox.get(), pictures) << "made once, then kept";

    const SlikiceBoxContent& shown = Platform.SlikiceBoxes[0];
    EXPECT_EQ(shown.Names[0], Platform.AboutBoxes[0].Authors[0].Name);
    EXPECT_EQ(shown.Names[1], Platform.AboutBoxes[0].Authors[1].Name);
    for (const Bitmap& portrait : shown.Portraits) {
        EXPECT_EQ(portrait.Width(), PortraitWidth);
        EXPECT_EQ(portrait.Height(), PortraitHeight);
    }
    EXPECT_NE(shown.Portraits[0], shown.Portraits[1]);
}

TEST_F(HelpMenu, LicenseWindowIsMadeOnceAndShowsTheTerms) {
    Form->Item("License1").Click();
    const TFormLicense* first = Form->FormLicense.get();
    Platform.Title = "Quintrix Two";
    Form->Item("License1").Click();
    EXPECT_EQ(Form->FormLicense.get(), first);

    ASSERT_EQ(Platform.LicenseBoxes.size(), 2u);
    EXPECT_EQ(Platform.LicenseBoxes[0].Caption, "Quintrix license");
    EXPECT_EQ(Platform.LicenseBoxes[1].Caption, "Quintrix Two license");
    const LicenseContent& terms = Platform.LicenseBoxes[0];
    EXPECT_NE(terms.Label1.find("MIT License"), std::string::npos);
    EXPECT_NE(terms.Label1.find("LICENSE"), std::string::npos);
    EXPECT_NE(terms.Label2.find("without warranty"), std::string::npos);
}

}  // namespace
}  // namespace quintrix
