// pbrain-quintrix: the computer player as a console brain for gomoku tournament managers.
//
// Usage: pbrain-quintrix [--seed N] | --help | --version
// Commands come one per line on standard input and replies go to standard output. --seed
// fixes the random generator, so that scripted sessions repeat move for move.
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Random.h"
#include "pbrain/Brain.h"
#include "pbrain/BrainArguments.h"

namespace quintrix {

int RunBrain(int argc, char** argv) {
    const BrainArguments arguments =
        ParseBrainArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    switch (arguments.Action) {
        case BrainAction::ShowUsage:
            std::cout << BrainUsage();
            return 0;
        case BrainAction::ShowVersion:
            std::cout << BrainVersionText();
            return 0;
        case BrainAction::Refuse:
            std::cerr << "pbrain-quintrix: " << arguments.Problem << '\n' << BrainUsage();
            return BadBrainArgumentsStatus;
        case BrainAction::Run:
            break;
    }
    const std::optional<std::uint64_t> seed = arguments.Seed;

    // A manager that closes our output must not kill the brain with SIGPIPE; the write fails
    // instead and the loop below stops. Windows has no such signal: there the write just fails.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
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
