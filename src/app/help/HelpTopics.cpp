// The help context numbers that belong to no command, and the look-up of a number's topic in
// the command table and here.
#include "app/help/HelpTopics.h"

#include "app/CommandTable.h"

namespace quintrix {

namespace {

// clang-format off
constexpr HelpTopicRow OwnRows[] = {
    {10,  "register_extension#question"},  // the Help button of the extension question
};
// clang-format on

}  // namespace

std::vector<HelpTopicRow> HelpTopicTable() {
    std::vector<HelpTopicRow> rows;
    for (const CommandRow& row : CommandTable()) {
        if (row.HelpContext != 0) rows.push_back({row.HelpContext, row.HelpTopic});
    }
    rows.insert(rows.end(), std::begin(OwnRows), std::end(OwnRows));
    return rows;
}

std::string HelpTopicOf(int helpContext) {
    if (helpContext == 0) return {};
    for (const HelpTopicRow& row : HelpTopicTable()) {
        if (row.HelpContext == helpContext) return row.Topic;
    }
    return {};
}

}  // namespace quintrix
