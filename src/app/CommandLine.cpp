// Reading the command line.
#include "app/CommandLine.h"

#include "storage/OpponentSettings.h"

namespace quintrix {

// Walks the parameters once from left to right and gathers the game file, the opponent and the
// turn time, turning unusable input into lines of text in Problems and not into an exception. The
// first parameter that is neither option ends the walk, so options have to come before the game
// file.
CommandLine ParseCommandLine(const std::vector<std::string>& params) {
    CommandLine line;
    for (std::size_t i = 0; i < params.size() && !line.GameFile; ++i) {
        const std::string& param = params[i];
        const bool hasValue = i + 1 < params.size();
        if (param == "--opponent" || param == "--turn-time") {
            if (!hasValue) {
                line.Problems.push_back(param + " needs a value");
                break;
            }
            // Taking the value moves i along as well, so the loop does not read it again as a game
            // file.
            const std::string& value = params[++i];
            if (param == "--opponent") {
                line.Opponent = value;
            } else if (const auto ms = TurnTimeOf(value)) {
                line.TurnTime = *ms;
            } else {
                line.Problems.push_back("\"" + value + "\" is an invalid time per move (" +
                                        std::to_string(MinTurnTime) + " to " +
                                        std::to_string(MaxTurnTime) + " ms) and is ignored");
            }
        } else {
            line.GameFile = param;
        }
    }
    return line;
}

}  // namespace quintrix
