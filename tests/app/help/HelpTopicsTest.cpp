// Tests of the help topic of every help context number: the numbers that belong to no command,
// and those of the command table, pinned so that no number opens another topic unnoticed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/CommandTable.h"
#include "app/help/HelpTopics.h"

namespace quintrix {
namespace {

// Compares three lists of help numbers: the rows of HelpTopicTable, the rows of CommandTable, and
// PinnedTopics, written out here by hand. HelpTopicOf is the lookup under test, and an empty
// string from it means that a number has no topic. Some tests check the program's tables against
// themselves, the others against the pinned list, so a number added, dropped or given another
// topic must be changed in PinnedTopics as well. No state is shared between the tests.
TEST(HelpTopics, ContextWithoutATopicHasNone) {
    EXPECT_EQ(HelpTopicOf(0), "");
    EXPECT_EQ(HelpTopicOf(11), "");
    EXPECT_EQ(HelpTopicOf(-20), "");
}

// An insert into a set reports false when the value is already there, so a repeated number or
// topic fails at its second row and is named. Zero is barred because a command row uses it for
// having no help.
TEST(HelpTopics, EveryContextIsListedOnceWithATopicOfItsOwn) {
    std::set<int> contexts;
    std::set<std::string> topics;
    for (const HelpTopicRow& row : HelpTopicTable()) {
        EXPECT_NE(row.HelpContext, 0);
        EXPECT_TRUE(contexts.insert(row.HelpContext).second) << row.HelpContext << " twice";
        EXPECT_TRUE(topics.insert(row.Topic).second) << row.Topic << " twice";
        EXPECT_EQ(HelpTopicOf(row.HelpContext), row.Topic);
    }
}

// Every help context number the program asks for and the topic it opens, as the help has
// always had them.
// clang-format off
const HelpTopicRow PinnedTopics[] = {
    {10,  "register_extension#question"},
    {20,  "game_menu#new"},
    {21,  "game_menu#hint"},
    {22,  "game_menu#autoplay"},
    {23,  "game_menu#open"},
    {24,  "game_menu#save_as"},
    {25,  "game_menu#exit"},
    {26,  "game_menu#first_move"},
    {27,  "game_menu#previous_move"},
    {28,  "game_menu#next_move"},
    {29,  "game_menu#last_move"},
    {30,  "edit_menu#undo"},
    {31,  "edit_menu#copy"},
    {32,  "edit_menu#redo"},
    {33,  "game_menu#play_from_here"},
    {40,  "options_game#beginner"},
    {41,  "options_game#intermediate"},
    {42,  "options_game#expert"},
    {43,  "options_game#master"},
    {50,  "options_game#original"},
    {51,  "options_game#largest"},
    {52,  "options_game#medium"},
    {53,  "options_game#smallest"},
    {54,  "options_game#custom"},
    {60,  "options_game#human"},
    {61,  "options_game#computer"},
    {62,  "opponent_program"},
    {63,  "opponent_thinking"},
    {71,  "options_interface#delay"},
    {72,  "options_interface#move_list"},
    {73,  "options_interface#show_coordinates"},
    {80,  "options_interface#default_colors"},
    {81,  "options_interface#grid_lines"},
    {82,  "options_interface#black_stones"},
    {83,  "options_interface#white_stones"},
    {84,  "options_interface#winners_marks"},
    {85,  "options_interface#board_color"},
    {90,  "options_interface#esc_exits"},
    {91,  "options_interface#esc_minimizes"},
    {92,  "options_interface#esc_nothing"},
    {100, "register_extension"},
    {110, "help_menu#contents"},
    {111, "help_menu#rules"},
    {112, "help_menu#how_to_play"},
    {113, "help_menu#license"},
    {114, "help_menu#about"},
    {120, "options_interface#mark_last_stone"},
    {121, "options_interface#humanize_stones"},
    {122, "options_interface#bang_the_board"},
    {123, "options_interface#straighten_stones"},
    {124, "options_interface#show_move_numbers"},
};
// clang-format on

class PinnedHelpTopic : public testing::TestWithParam<HelpTopicRow> {};

TEST_P(PinnedHelpTopic, OpensTheSameTopic) {
    EXPECT_EQ(HelpTopicOf(GetParam().HelpContext), GetParam().Topic);
}

// The name is built from the number, giving Context_10 for the first row. Test names must be
// unique, so a number may stand only once in PinnedTopics.
INSTANTIATE_TEST_SUITE_P(Contexts, PinnedHelpTopic, testing::ValuesIn(PinnedTopics),
                         [](const testing::TestParamInfo<HelpTopicRow>& info) {
                             return "Context_" + std::to_string(info.param.HelpContext);
                         });

// Comparing whole maps catches a difference in either direction: a number the program gained, one
// it lost, and one whose topic changed.
TEST(HelpTopics, TheProgramAsksForThePinnedNumbersAndNoOthers) {
    std::map<int, std::string> pinned;
    for (const HelpTopicRow& row : PinnedTopics)
        pinned[row.HelpContext] = row.Topic;
    std::map<int, std::string> asked;
    for (const HelpTopicRow& row : HelpTopicTable())
        asked[row.HelpContext] = row.Topic;
    for (const CommandRow& row : CommandTable()) {
        // Commands without help carry 0 and would otherwise add a number that is not pinned. The
        // topic comes from the lookup, so a command whose number is unknown there shows up with an
        // empty one.
        if (row.HelpContext != 0) asked[row.HelpContext] = HelpTopicOf(row.HelpContext);
    }
    EXPECT_EQ(asked, pinned);
}

// A command's topic is the one in its own row, and a row without a number has no topic.
TEST(HelpTopics, ACommandsTopicIsInItsRow) {
    for (const CommandRow& row : CommandTable()) {
        if (row.HelpContext == 0) {
            EXPECT_STREQ(row.HelpTopic, "") << row.Name;
        } else {
            // The conversion to std::string makes this compare the text; two plain C strings would
            // be compared by address.
            EXPECT_NE(std::string(row.HelpTopic), "") << row.Name;
            EXPECT_EQ(HelpTopicOf(row.HelpContext), row.HelpTopic) << row.Name;
        }
    }
}

}  // namespace
}  // namespace quintrix
