// A stand-in opponent program for the tests, far simpler than a real one: it plays the first
// free point and misbehaves in the way its name says. Started as standin-MODE (a link to this
// program), with MODE one of:
//   good        answers every command at once
//   slow        thinks 300 ms over every move
//   late        thinks 3100 ms over every move: just too long for 2000 ms per move
//   silent      takes START and then never answers
//   crash       dies of a segmentation fault when asked for a move
//   flood       prints 20000 MESSAGE lines before every move
//   garbage     answers moves with bytes that are no move
//   ignore-end  ignores END, SIGTERM and SIGINT, and leaves a child of its own behind
//   keeper      writes "kept" into standin-kept.txt in the folder INFO folder names
//   only15      plays only on 15 x 15: any other START is answered with ERROR
// When QUINTRIX_STANDIN_PIDS names a file, it writes there its process id, its child's (or 0)
// and its working folder, one per line, and then a line "asked" for every move it is asked for.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>

namespace {

std::string ModeOf(const char* argv0) {
    std::string name = argv0;
    name = name.substr(name.rfind('/') + 1);
    const std::string prefix = "standin-";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : "good";
}

struct Board {
    int Size = 0;
    std::set<std::pair<int, int>> Taken;

    std::string Move() {
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if (Taken.insert({x, y}).second) return std::to_string(x) + "," + std::to_string(y);
        return "0,0";
    }
    void Take(const std::string& point) {
        const auto comma = point.find(',');
        if (comma == std::string::npos) return;
        Taken.insert({std::atoi(point.c_str()), std::atoi(point.c_str() + comma + 1)});
    }
};

}  // namespace

int main(int /*argc*/, char** argv) {
    const std::string mode = ModeOf(argv[0]);
    pid_t child = 0;
    if (mode == "ignore-end") {
        signal(SIGTERM, SIG_IGN);
        signal(SIGINT, SIG_IGN);
        child = fork();
        if (child == 0) {
            for (;;)
                pause();
        }
    }
    if (const char* pids = std::getenv("QUINTRIX_STANDIN_PIDS")) {
        char cwd[4096] = "";
        if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
        std::ofstream(pids) << getpid() << "\n" << child << "\n" << cwd << "\n";
    }
    if (mode == "crash") {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    }

    Board board;
    std::string line;
    bool inBoard = false;
    auto answerMove = [&] {
        if (const char* pids = std::getenv("QUINTRIX_STANDIN_PIDS"))
            std::ofstream(pids, std::ios::app) << "asked\n";
        if (mode == "silent" || mode == "ignore-end-silent") return;
        if (mode == "crash") {
            signal(SIGSEGV, SIG_DFL);
            raise(SIGSEGV);
        }
        if (mode == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (mode == "late") std::this_thread::sleep_for(std::chrono::milliseconds(3100));
        if (mode == "flood")
            for (int i = 0; i < 20000; ++i)
                std::cout << "MESSAGE still thinking about the next move, line " << i << "\r\n";
        if (mode == "garbage") {
            std::cout << "\x01\x02 zzz\r\n" << std::flush;
            return;
        }
        std::cout << board.Move() << "\r\n" << std::flush;
    };
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = line.substr(0, line.find(' '));
        const std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
        if (inBoard) {
            if (line == "DONE") {
                inBoard = false;
                answerMove();
            } else {
                board.Take(line);
            }
        } else if (word == "START" && mode == "only15" && std::atoi(rest.c_str()) != 15) {
            std::cout << "ERROR only 15x15 is supported\r\n" << std::flush;
        } else if (word == "START") {
            board = Board{std::atoi(rest.c_str()), {}};
            std::cout << "OK\r\n" << std::flush;
        } else if (word == "INFO" && mode == "keeper" && rest.rfind("folder ", 0) == 0) {
            std::ofstream(rest.substr(7) + "/standin-kept.txt") << "kept\n";
        } else if (word == "RESTART") {
            board.Taken.clear();
            std::cout << "OK\r\n" << std::flush;
        } else if (word == "BEGIN") {
            answerMove();
        } else if (word == "TURN") {
            board.Take(rest);
            answerMove();
        } else if (word == "BOARD") {
            board.Taken.clear();
            inBoard = true;
        } else if (word == "TAKEBACK") {
            const auto comma = rest.find(',');
            board.Taken.erase({std::atoi(rest.c_str()), std::atoi(rest.c_str() + comma + 1)});
            std::cout << "OK\r\n" << std::flush;
        } else if (word == "ABOUT") {
            std::cout << "name=\"standin-" << mode << "\", version=\"1.0\"\r\n" << std::flush;
        } else if (word == "END") {
            if (mode != "ignore-end") return 0;
        }
    }
    if (mode == "ignore-end")
        for (;;)
            pause();
    return 0;
}
