// A stand-in opponent program built for Windows, run through Wine in the tests: it plays the
// first free point, and as standin-crash.exe it dies of an access violation when asked for its
// second move, mid-game. Only the standard library, so that the cross compiler builds it.
#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <utility>

namespace {

// The mode comes from the program's file name: "standin-crash.exe" gives "crash", and a name
// without the prefix gives "good".
std::string ModeOf(std::string name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const std::string prefix = "standin-";
    if (name.rfind(prefix, 0) != 0) return "good";
    name = name.substr(prefix.size());
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

int main(int /*argc*/, char** argv) {
    const std::string mode = ModeOf(argv[0]);
    int size = 0;
    int asked = 0;
    std::set<std::pair<int, int>> taken;
    const auto move = [&] {
        // The count runs for the life of the process; neither START nor RESTART sets it back.
        if (++asked == 2 && mode == "crash") {
            // Replies already written must leave before the crash. The pointer is volatile so that
            // the compiler keeps the write to address 0.
            std::fflush(stdout);
            *static_cast<volatile int*>(nullptr) = 1;
        }
        // Row by row from the top: with 0,0 taken the answer is 1,0. The insert both tests the
        // point and claims it for this stone.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (taken.insert({x, y}).second) {
                    // endl also flushes, without which the move could sit in the buffer while the
                    // other side waits for it.
                    std::cout << x << "," << y << std::endl;
                    return;
                }
        std::cout << "0,0" << std::endl;
    };
    const auto take = [&](const std::string& point) {
        const auto comma = point.find(',');
        // stoi stops at the first character that is no digit, so a board line "7,8,1" gives 7 and
        // 8 and its third field is ignored.
        if (comma != std::string::npos)
            taken.insert({std::stoi(point), std::stoi(point.substr(comma + 1))});
    };
    bool inBoard = false;
    for (std::string line; std::getline(std::cin, line);) {
        // Lines may end in CR LF; a CR left on would make "DONE" or "BEGIN" compare unequal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inBoard) {
            if (line == "DONE") {
                inBoard = false;
                move();
            } else {
                take(line);
            }
        } else if (line.rfind("START ", 0) == 0) {
            size = std::stoi(line.substr(6));
            taken.clear();
            std::cout << "OK" << std::endl;
        } else if (line == "RESTART") {
            taken.clear();
            std::cout << "OK" << std::endl;
        } else if (line.rfind("TAKEBACK ", 0) == 0) {
            const std::string point = line.substr(9);
            const auto comma = point.find(',');
            taken.erase({std::stoi(point), std::stoi(point.substr(comma + 1))});
            std::cout << "OK" << std::endl;
        } else if (line == "BEGIN") {
            move();
        } else if (line.rfind("TURN ", 0) == 0) {
            take(line.substr(5));
            move();
        } else if (line == "BOARD") {
            taken.clear();
            // BOARD gets no answer of its own: the points follow, and the move comes after DONE.
            inBoard = true;
        } else if (line == "ABOUT") {
            std::cout << "name=\"standin-" << mode << "\", version=\"1\"" << std::endl;
        } else if (line == "END") {
            return 0;
        }
    }
    return 0;
}
