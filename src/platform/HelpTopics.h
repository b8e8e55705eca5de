// The help pages' topics: the three the Help menu opens by name, and the topic of every help
// context number. A topic is a page ("rules") or a place on a page ("game_menu#hint").
#pragma once

#include <span>
#include <string>

namespace quintrix {

constexpr const char* HelpContentsTopic = "contents";
constexpr const char* HelpRulesTopic = "rules";
constexpr const char* HelpHowToPlayTopic = "how_to_play";

struct HelpTopicRow {
    int HelpContext;
    const char* Topic;
};

std::span<const HelpTopicRow> HelpTopicTable();

// The topic of a help context number, or "" when it has none (0 among them).
std::string HelpTopicOf(int helpContext);

// A topic split into its page and the place on it ("" for the top of the page).
struct HelpPlace {
    std::string Page;
    std::string Anchor;
};
HelpPlace HelpPlaceOf(const std::string& topic);

}  // namespace quintrix
