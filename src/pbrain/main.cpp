// pbrain-quintrix: the computer player as a console brain for gomoku tournament managers.
//
// Usage: pbrain-quintrix [--seed N]
// Commands come one per line on standard input and replies go to standard output. --seed
// fixes the random generator, so that scripted sessions repeat move for move.
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/Random.h"
#include "pbrain/Protocol.h"

namespace quintrix {

namespace {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

int RunBrain(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) {
            seed = ParseSeed(argv[++i]);
            if (seed) continue;
        }
        std::cerr << "usage: pbrain-quintrix [--seed N]\n";
        return 2;
    }

    // A manager that closes our output must not kill the brain with SIGPIPE; the write fails
    // instead and the loop below stops.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);

    ClockSeededRandom random = seed ? ClockSeededRandom(*seed) : ClockSeededRandom();
    Brain brain(random);
    std::string line;
    while (!brain.Ended() && ReadProtocolLine(std::cin, line)) {
        for (const std::string& reply : brain.HandleLine(line))
            std::cout << reply << '\n';
        std::cout.flush();
        if (!std::cout) break;
    }
    return 0;
}

}  // namespace quintrix

int main(int argc, char** argv) {
    return quintrix::RunBrain(argc, argv);
}
