// The help's topics: the two the Help menu opens by name besides the contents, and the topic
// of every help context number the program can ask for. A topic is a page ("rules") or a place
// on a page ("game_menu#hint"). A command's number and topic are written in its row of the
// command table; the table here holds only the numbers that belong to no command.
#pragma once

#include <string>
#include <vector>

namespace quintrix {

constexpr const char* HelpRulesTopic = "rules";
constexpr const char* HelpHowToPlayTopic = "how_to_play";

struct HelpTopicRow {
    int HelpContext;
    const char* Topic;
};

// Every help context number the program can ask for, with its topic: the command table's, in
// its order, then those that belong to no command.
std::vector<HelpTopicRow> HelpTopicTable();

// The topic of a help context number, or "" when it has none (0 among them).
std::string HelpTopicOf(int helpContext);

}  // namespace quintrix
