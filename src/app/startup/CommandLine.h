// The program's command line: `quintrix [--opponent PROGRAM [--turn-time MS]] [GAME.qtx]`, or
// `quintrix --help | -h | --version`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintrix {

// What the command line asks the program to do.
enum class CommandLineAction {
    Play,         // open the window (with the game file, if any)
    ShowUsage,    // print Usage() to standard output and exit 0
    ShowVersion,  // print VersionText() to standard output and exit 0
    Refuse,       // print the problem and Usage() to standard error and exit 2
};

struct CommandLine {
    CommandLineAction Action = CommandLineAction::Play;
    std::optional<std::string> GameFile;  // the first parameter that is no option
    std::optional<std::string> Opponent;  // the opponent program for this run
    std::optional<std::uint32_t> TurnTime;
    // What could not be used, one line each, for standard error.
    std::vector<std::string> Problems;
};

// The exit status of a start refused for its command line.
constexpr int BadCommandLineStatus = 2;

// The parameters after the program's name; anything after the game file is ignored. Qt's own
// options (-platform NAME, -style=NAME, ...) are passed over, so that the line can be read
// before the application exists as well as after Qt has taken them out. Any other parameter
// that begins with '-' is an unknown option: the action is then Refuse, with the reason in
// Problems.
CommandLine ParseCommandLine(const std::vector<std::string>& params);

// The synopsis and the options, as the manual page lists them.
std::string Usage();
// "quintrix VERSION".
std::string VersionText();

}  // namespace quintrix
