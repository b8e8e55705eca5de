// Reading the command line.
#include "app/startup/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "storage/OpponentSettings.h"

#ifndef QUINTRIX_VERSION
// Stands in when the build defines no version. It must be a string literal or convert to a string,
// as VersionText appends it.
#define QUINTRIX_VERSION "0.0.0"
#endif

namespace quintrix {

namespace {

// The options QApplication and its platform plugins take out of the command line themselves,
// written with one dash or two; those with a value also as NAME=VALUE.
constexpr std::array<std::string_view, 12> QtOptionsWithValue = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry"};
// Known only in the form NAME=VALUE: "-dialogs=x" is passed over, but a bare "-dialogs" is refused
// as unknown.
constexpr std::array<std::string_view, 3> QtOptionsOnlyWithEquals = {"qmljsdebugger", "dialogs",
                                                                     "fontengine"};
constexpr std::array<std::string_view, 2> QtFlags = {"reverse", "widgetcount"};

// The size is a template parameter so that one search serves tables of different lengths. Names
// must match exactly, letter case included.
template <std::size_t N>
bool Among(const std::array<std::string_view, N>& options, std::string_view name) {
    return std::find(options.begin(), options.end(), name) != options.end();
}

// The option's name without its one or two leading dashes, "" for a parameter that is none.
std::string_view OptionName(std::string_view param) {
    // A lone "-" is too short to be an option. "--" passes this test but leaves an empty name.
    if (param.size() < 2 || param[0] != '-') return {};
    param.remove_prefix(param[1] == '-' ? 2 : 1);
    return param;
}

// How many parameters a Qt option at `param` takes up (itself and its value), 0 when it is none.
std::size_t QtOptionLength(std::string_view param) {
    // For example "-platform" gives 2, "--platform=xcb" 1, "-reverse" 1 and "-foo" 0.
    const std::string_view name = OptionName(param);
    if (name.empty()) return 0;
    // Only the first "=" separates name and value, so the value may contain more of them.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        const std::string_view before = name.substr(0, equals);
        return Among(QtOptionsWithValue, before) || Among(QtOptionsOnlyWithEquals, before) ? 1 : 0;
    }
    if (Among(QtFlags, name)) return 1;
    return Among(QtOptionsWithValue, name) ? 2 : 0;
}

}  // namespace

// Reads from left to right, and the first parameter that settles the action ends the reading:
// "--help" before an unknown option shows the usage, after it the start is refused. The program's
// own options are compared whole, so "--opponent=x" is unknown.
CommandLine ParseCommandLine(const std::vector<std::string>& params) {
    CommandLine line;
    for (std::size_t i = 0; i < params.size() && !line.GameFile; ++i) {
        const std::string& param = params[i];
        const bool hasValue = i + 1 < params.size();
        if (param == "--help" || param == "-h") {
            line.Action = CommandLineAction::ShowUsage;
            return line;
        }
        if (param == "--version") {
            line.Action = CommandLineAction::ShowVersion;
            return line;
        }
        if (param == "--opponent" || param == "--turn-time") {
            if (!hasValue) {
                // A missing value is only reported: the action stays Play.
                line.Problems.push_back(param + " needs a value");
                break;
            }
            // The next parameter is the value whatever it looks like, even with a leading dash.
            // When an option is repeated, the last usable value counts.
            const std::string& value = params[++i];
            if (param == "--opponent") {
                line.Opponent = value;
            } else if (const auto ms = TurnTimeOf(value)) {
                line.TurnTime = *ms;
            } else {
                // TurnTime keeps what it had, so a bad value does not stop the start.
                line.Problems.push_back("\"" + value + "\" is an invalid time per move (" +
                                        std::to_string(MinTurnTime) + " to " +
                                        std::to_string(MaxTurnTime) + " ms) and is ignored");
            }
        } else if (const std::size_t qt = QtOptionLength(param)) {
            // The loop's own step passes the option, this one its value: in "-platform xcb
            // game.qtx" i goes from 0 to 1, then to 2. A missing value just ends the loop.
            i += qt - 1;
        } else if (param.size() > 1 && param[0] == '-') {
            line.Action = CommandLineAction::Refuse;
            // Replaces problems noted earlier, leaving the reason for the refusal alone.
            line.Problems = {"unknown option " + param};
            return line;
        } else {
            // A lone "-" and an empty parameter land here too. Once this is set, the loop
            // condition stops the reading.
            line.GameFile = param;
        }
    }
    return line;
}

// The limits come from the same constants as the message about an invalid time, so the two texts
// agree.
std::string Usage() {
    return "usage: quintrix [--opponent program [--turn-time ms]] [saved-game]\n"
           "       quintrix --help | -h | --version\n"
           "\n"
           "Five in a row against the computer; a saved game or a Gomocup record named on the\n"
           "command line is opened in place of a new game.\n"
           "\n"
           "  --opponent program  let the program play the computer's side for this run\n"
           "  --turn-time ms      the program's time per move in milliseconds, " +
           std::to_string(MinTurnTime) + " to " + std::to_string(MaxTurnTime) +
           "\n"
           "  --help, -h          print this help and exit\n"
           "  --version           print the version and exit\n";
}

std::string VersionText() {
    return std::string("quintrix ") + QUINTRIX_VERSION + "\n";
}

}  // namespace quintrix
