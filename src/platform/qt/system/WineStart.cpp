// The plan of a start through Wine: Wine's path and argument, and the environment it gets.
#include "platform/qt/system/WineStart.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/WindowsProgram.h"

extern char** environ;

namespace quintrix {

void PlanWindowsStart(StartPlan& plan) {
    if (!IsWindowsProgram(plan.Path)) return;
    const std::string wine = FindWine();
    if (wine.empty()) return;
    plan.Arguments.insert(plan.Arguments.begin(), wine);
    // Wine finds the program by the path the game resolved, from the program's private folder.
    plan.Arguments[1] = plan.Path;
    plan.Path = wine;
    plan.Environment.clear();
    std::string overrides = "WINEDLLOVERRIDES=";
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "WINEDEBUG=", 10) == 0) continue;
        if (std::strncmp(*entry, "WINEDLLOVERRIDES=", 17) == 0) {
            overrides = std::string(*entry) + ";";
            continue;
        }
        plan.Environment.emplace_back(*entry);
    }
    plan.Environment.emplace_back("WINEDEBUG=-all");
    // A program that crashes just ends: Wine's debugger would write its report on the
    // program's output, which the game reads as answers, or hold the end up with a dialog.
    plan.Environment.push_back(overrides + "winedbg.exe=d");
}

void StartWineServer(const StartPlan& plan) {
    if (plan.Envp.empty() || plan.Arguments.size() < 2 || plan.Path != FindWine()) return;
    // The server of the same Wine: the one Wine itself is told to use, else the one beside it;
    // another Wine's would refuse its programs.
    std::string server;
    if (const char* chosen = std::getenv("WINESERVER"); chosen && chosen[0])
        server = chosen;
    else
        server = std::filesystem::path(plan.Path).parent_path() / "wineserver";
    if (::access(server.c_str(), X_OK) != 0) return;
    const std::string prefix = CurrentWinePrefix();
    if (prefix.empty()) return;
    // The server starts only in a prefix that is there; Wine fills an empty one in as a new one.
    std::error_code error;
    std::filesystem::create_directories(prefix, error);
    std::string name = "wineserver";
    char* argv[] = {name.data(), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A session of its own and nothing of the game's: no terminal, no pipe, no lock.
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::close_range(3, ~0U, 0);
        ::execve(server.c_str(), argv, plan.Envp.data());
        ::_exit(127);
    }
    if (pid < 0) return;
    // The server goes to the background as soon as it is ready, in moments; one that does not
    // is left to the program's own Wine to deal with.
    for (int waited = 0; waited < 200; ++waited) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid || (got < 0 && errno != EINTR)) return;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace quintrix
