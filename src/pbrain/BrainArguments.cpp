// Reading the console engine's command line.
#include "pbrain/BrainArguments.h"

#include <charconv>

#ifndef QUINTRIX_VERSION
// Fallback for a build that defines no version. Brain.cpp has the same one for its ABOUT reply, so
// change both together or the two answers differ.
#define QUINTRIX_VERSION "0.0.0"
#endif

namespace quintrix {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value past 64 bits sets the error: 18446744073709551615 is accepted, 18446744073709551616
    // gives nothing instead of wrapping to 0.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

BrainArguments ParseBrainArguments(const std::vector<std::string_view>& arguments) {
    BrainArguments parsed;
    const auto refuse = [&parsed](std::string problem) {
        parsed.Action = BrainAction::Refuse;
        parsed.Problem = std::move(problem);
        return parsed;
    };
    // Read left to right, and the first argument that settles the action ends the loop: "--help
    // --foo" shows the usage, "--foo --help" is refused. With --seed given twice, the later number
    // wins.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.Action = BrainAction::ShowUsage;
            return parsed;
        }
        if (argument == "--version") {
            parsed.Action = BrainAction::ShowVersion;
            return parsed;
        }
        if (argument != "--seed") return refuse("unknown argument " + std::string(argument));
        if (i + 1 == arguments.size()) return refuse("--seed needs a number");
        // The next argument is taken as the value whatever it looks like, so "--seed --help" is
        // refused as a bad seed. The increment keeps the loop from reading it again as an option.
        const std::string_view value = arguments[++i];
        parsed.Seed = ParseSeed(value);
        if (!parsed.Seed)
            return refuse("\"" + std::string(value) +
                          "\" is no seed: a decimal number of 0 to 18446744073709551615");
    }
    return parsed;
}

// RunBrain also prints this right after a refusal's problem line, adding no line ending of its
// own.
std::string BrainUsage() {
    return "usage: pbrain-quintrix [--seed N]\n"
           "       pbrain-quintrix --help | -h | --version\n"
           "\n"
           "The Quintrix computer player for five-in-a-row tournament managers: commands on\n"
           "standard input, answers on standard output.\n"
           "\n"
           "  --seed N    seed the random generator with N (0 to 18446744073709551615)\n"
           "  --help, -h  print this help and exit\n"
           "  --version   print the version and exit\n";
}

std::string BrainVersionText() {
    return std::string("pbrain-quintrix ") + QUINTRIX_VERSION + "\n";
}

}  // namespace quintrix
