// The console engine's command line: `pbrain-quintrix [--seed N]`, or `--help` / `--version`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintrix {

enum class BrainAction {
    Run,          // play over standard input and output
    ShowUsage,    // print BrainUsage() to standard output and exit 0
    ShowVersion,  // print the version to standard output and exit 0
    Refuse,       // print Problem and BrainUsage() to standard error and exit 2
};

struct BrainArguments {
    BrainAction Action = BrainAction::Run;
    std::optional<std::uint64_t> Seed;
    std::string Problem;  // why the arguments were refused
};

// The exit status of a start refused for its arguments.
constexpr int BadBrainArgumentsStatus = 2;

// The arguments after the program's name.
BrainArguments ParseBrainArguments(const std::vector<std::string_view>& arguments);

// A decimal seed: any number of 0 to 2^64 - 1, digits only; nothing for anything else.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

std::string BrainUsage();
std::string BrainVersionText();

}  // namespace quintrix
