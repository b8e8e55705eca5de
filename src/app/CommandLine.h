// The program's command line: `quintrix [--opponent PROGRAM [--turn-time MS]] [GAME.qtx]`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintrix {

struct CommandLine {
    std::optional<std::string> GameFile;  // the first parameter that is no option
    std::optional<std::string> Opponent;  // the opponent program for this run
    std::optional<std::uint32_t> TurnTime;
    // What could not be used, one line each, for standard error.
    std::vector<std::string> Problems;
};

// The parameters after the program's name; anything after the game file is ignored.
CommandLine ParseCommandLine(const std::vector<std::string>& params);

}  // namespace quintrix
