// The guard and the program's side of the fork. All of it runs in a child forked from this
// program, which has threads, and the guard never execs: it may make only system calls (no
// allocation, no locks, no stdio).
#include "platform/qt/system/ProcessGuard.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quintrix {

namespace {

// Collects the children that have ended, noting the program's status; false once the guard has
// no child left.
bool ReapChildren(pid_t program, int& status, bool& programEnded) {
    for (;;) {
        int childStatus = 0;
        const pid_t pid = ::waitpid(-1, &childStatus, WNOHANG);
        if (pid > 0) {
            if (pid == program) {
                status = childStatus;
                programEnded = true;
            }
            continue;
        }
        if (pid == 0) return true;
        if (errno == EINTR) continue;
        return false;
    }
}

// Kills every child of the guard, as the kernel lists them; -1 when it cannot list them.
int KillChildren() {
    const int fd = ::open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    int found = 0;
    long pid = 0;
    const auto killNumber = [&] {
        if (pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            ++found;
        }
        pid = 0;
    };
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9')
                pid = pid * 10 + (buffer[i] - '0');
            else
                killNumber();
        }
    }
    killNumber();
    ::close(fd);
    return found;
}

// Ends every process under the guard. The program and whatever it made that stayed in its
// group go first; each process the guard kills hands its own children to the guard (it is
// their subreaper), and the next round kills those, until none is left.
void EndDescendants(int notices, pid_t program, int& status, bool& programEnded) {
    if (!programEnded) ::kill(-program, SIGKILL);
    for (int round = 0; round < 250; ++round) {
        const int found = KillChildren();
        if (found < 0 && !programEnded) ::kill(program, SIGKILL);
        if (!ReapChildren(program, status, programEnded)) return;
        pollfd wait{notices, POLLIN, 0};
        ::poll(&wait, 1, 20);
        signalfd_siginfo info;
        while (notices >= 0 && ::read(notices, &info, sizeof info) == sizeof info) {
        }
    }
}

// Ends the guard as the program ended, so that QProcess reports the program's own status: its
// exit code, or the signal that killed it (without a core dump of the guard).
[[noreturn]] void ExitAs(int status, bool programEnded) {
    if (programEnded && WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
    const int signal = programEnded && WIFSIGNALED(status) ? WTERMSIG(status) : SIGKILL;
    ::prctl(PR_SET_DUMPABLE, 0);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    ::sigaction(signal, &plain, nullptr);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::kill(::getpid(), signal);
    ::_exit(128 + signal);
}

// An entry as getdents64 gives it.
struct DirectoryEntry {
    ino64_t Inode;
    off64_t Next;
    unsigned short Length;
    unsigned char Type;
    char Name[1];
};

// Removes everything inside the open folder `folder`, down to `depth` levels. Entries removed
// while the folder is read may make a pass miss some, so it reads again while it removes any.
void RemoveInside(int folder, int depth) {
    if (depth <= 0) return;
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(folder, 0, SEEK_SET);
        alignas(8) char buffer[4096];
        for (;;) {
            const long got = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer);
            if (got <= 0) break;
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                at += entry->Length;
                const char* name = entry->Name;
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
                if (::unlinkat(folder, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (errno != EISDIR) continue;
                const int inner =
                    ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0) continue;
                RemoveInside(inner, depth - 1);
                ::close(inner);
                if (::unlinkat(folder, name, AT_REMOVEDIR) == 0) removed = true;
            }
        }
    }
}

// The program's private folder, once this program is gone and cannot remove it itself.
void RemoveFolder(const char* path) {
    if (!path || !path[0]) return;
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    RemoveInside(folder, 32);
    ::close(folder);
    ::rmdir(path);
}

// Waits until the program ends, this program asks for the end (SIGTERM), or this program is
// gone, which the lifeline tells however it ended, a crash or a kill included; then ends
// everything under it and exits. When this program is gone, the guard also removes the
// program's folder, which this program would have removed.
[[noreturn]] void Guard(pid_t program, int lifeline, const sigset_t& watched, const char* folder) {
    const int notices = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    int status = 0;
    bool programEnded = false;
    bool gameGone = false;
    for (;;) {
        pollfd wake[2] = {{lifeline, POLLIN, 0}, {notices, POLLIN, 0}};
        // Without a signal descriptor the program's end is looked for now and then.
        const int ready = ::poll(wake, 2, notices >= 0 ? -1 : 100);
        if (ready < 0 && errno != EINTR) break;
        bool end = false;
        if (wake[0].revents != 0) {
            char byte;
            const ssize_t got = ::read(lifeline, &byte, 1);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) gameGone = end = true;
        }
        signalfd_siginfo info;
        while (notices >= 0 && ::read(notices, &info, sizeof info) == sizeof info)
            if (info.ssi_signo == SIGTERM) end = true;
        if (!ReapChildren(program, status, programEnded) || programEnded) end = true;
        if (end) break;
    }
    EndDescendants(notices, program, status, programEnded);
    if (gameGone) RemoveFolder(folder);
    ExitAs(status, programEnded);
}

[[noreturn]] void FailStart(int startError) {
    const int error = errno;
    if (startError >= 0) {
        ssize_t put;
        do {
            put = ::write(startError, &error, sizeof error);
        } while (put < 0 && errno == EINTR);
    }
    ::_exit(127);
}

}  // namespace

[[noreturn]] void RunGuardedChild(const StartPlan& plan) {
    if (::dup2(plan.Input, STDIN_FILENO) < 0 || ::dup2(plan.Output, STDOUT_FILENO) < 0 ||
        ::dup2(plan.Errors, STDERR_FILENO) < 0)
        FailStart(plan.StartError);
    if (!plan.Folder.empty() && ::chdir(plan.Folder.c_str()) != 0) FailStart(plan.StartError);
    // A group of its own: the keys that signal the game's group in a terminal do not reach it.
    ::setpgid(0, 0);
    sigset_t watched;
    sigset_t before;
    ::sigemptyset(&watched);
    ::sigaddset(&watched, SIGCHLD);
    ::sigaddset(&watched, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &watched, &before);
    // Every process the program leaves behind, whatever session it moved to, becomes the
    // guard's own child once its parent is gone.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t guard = ::getpid();
    const pid_t program = ::fork();
    if (program < 0) FailStart(plan.StartError);
    if (program == 0) {
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        // This program ignores SIGPIPE; the program gets the default.
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &plain, nullptr);
        // Its own group, so that what it starts without leaving the group ends with it at once.
        ::setpgid(0, 0);
        // It never outlives the guard.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != guard) ::_exit(127);
        ::execve(plan.Path.c_str(), plan.Argv.data(),
                 plan.Envp.empty() ? environ : plan.Envp.data());
        FailStart(plan.StartError);
    }
    // The guard keeps nothing open but the lifeline: neither the program's standard streams,
    // nor the pipe of the start error, nor the lifeline's write end, which an earlier fork
    // handed down.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (const int signal : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU})
        ::sigaction(signal, &ignore, nullptr);
    ::prctl(PR_SET_DUMPABLE, 0);
    const int lifeline = plan.Lifeline;
    const bool closed =
        (lifeline <= 0 || ::close_range(0, static_cast<unsigned>(lifeline) - 1, 0) == 0) &&
        ::close_range(static_cast<unsigned>(lifeline) + 1, ~0U, 0) == 0;
    // A kernel without close_range: one by one, as far as descriptors usually go.
    if (!closed)
        for (int fd = 0; fd < 65536; ++fd)
            if (fd != lifeline) ::close(fd);
    Guard(program, lifeline, watched, plan.Folder.c_str());
}

}  // namespace quintrix
