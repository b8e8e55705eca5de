// The help context numbers of the menu and of the message boxes, and the topic each one opens.
#include "platform/HelpTopics.h"

namespace quintrix {

namespace {

// clang-format off
constexpr HelpTopicRow Rows[] = {
    {10,  "register_extension#question"},
    {20,  "game_menu#new"},
    {21,  "game_menu#hint"},
    {22,  "game_menu#autoplay"},
    {23,  "game_menu#open"},
    {24,  "game_menu#save_as"},
    {25,  "game_menu#exit"},
    {30,  "edit_menu#undo"},
    {31,  "edit_menu#copy"},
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
    {71,  "options_interface#delay"},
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
};
// clang-format on

}  // namespace

// The span views the constant table itself, which has static storage, so it stays valid for the
// whole run and the caller frees nothing.
std::span<const HelpTopicRow> HelpTopicTable() {
    return Rows;
}

// Scans the table from the top and returns the first match, so a number must stay unique: a second
// row with the same one would never be reached. 62 gives "opponent_program"; 63, a gap in the
// numbering, gives "".
std::string HelpTopicOf(int helpContext) {
    // 0 is the default HelpContext of a MenuItem, meaning no help, so it is answered before any
    // row is looked at.
    if (helpContext == 0) return {};
    for (const HelpTopicRow& row : Rows) {
        if (row.HelpContext == helpContext) return row.Topic;
    }
    return {};
}

// Splits at the first '#', which goes to neither part: "game_menu#hint" gives page "game_menu" and
// anchor "hint". The page is not checked against the table.
HelpPlace HelpPlaceOf(const std::string& topic) {
    const std::size_t hash = topic.find('#');
    // Needed before the split below: npos + 1 wraps to 0, so "rules" would come back with "rules"
    // as its anchor too.
    if (hash == std::string::npos) return {topic, {}};
    // A '#' at the very end is fine: substr may start at the string's length and gives an empty
    // anchor.
    return {topic.substr(0, hash), topic.substr(hash + 1)};
}

}  // namespace quintrix
