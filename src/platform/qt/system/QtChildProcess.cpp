// The child processes, their guard, their pipes, and the reaper that sees them end. They are
// started with a plain fork rather than through QProcess: QProcess suspends this program until
// its child execs, and the guard is a child that never does.
#include "platform/qt/system/QtChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <list>
#include <mutex>

#include "platform/qt/system/ProcessGuard.h"
#include "platform/qt/system/WineStart.h"

namespace quintrix {

namespace {

// One of a program's output streams: read in pieces of at most PieceSize, so that a program
// that floods it costs a bounded buffer, and closed at will, so that a program told to end
// cannot keep the game reading.
class OutputPipe {
public:
    static constexpr std::size_t PieceSize = 64 * 1024;

    OutputPipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        read_ = ends[0];
        write_ = ends[1];
        ::fcntl(read_, F_SETFL, ::fcntl(read_, F_GETFL) | O_NONBLOCK);
    }
    ~OutputPipe() {
        Close();
        CloseWriteEnd();
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    bool IsValid() const { return read_ >= 0; }
    // The end the program writes to; this program closes its own copy once the program runs.
    int WriteEnd() const { return write_; }
    void CloseWriteEnd() {
        if (write_ >= 0) ::close(write_);
        write_ = -1;
    }

    // Hands every piece that arrives to `pieces`, from the event loop, until the pipe ends.
    void Listen(std::function<void(std::string_view)> pieces) {
        pieces_ = std::move(pieces);
        if (notifier_ || read_ < 0) return;
        notifier_ = new QSocketNotifier(read_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                         [this] { ReadPiece(); });
    }

    // What is waiting in the pipe, up to `limit` bytes, without waiting for more.
    std::string Rest(std::size_t limit) {
        std::string rest;
        char buffer[PieceSize];
        while (read_ >= 0 && rest.size() < limit) {
            const ssize_t got = ::read(read_, buffer, std::min(sizeof buffer, limit - rest.size()));
            if (got > 0) {
                rest.append(buffer, static_cast<std::size_t>(got));
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                if (got == 0) Close();
                break;
            }
        }
        return rest;
    }

    void Close() {
        if (notifier_) {
            notifier_->setEnabled(false);
            // This may run inside the notifier's own signal.
            notifier_->deleteLater();
            notifier_ = nullptr;
        }
        if (read_ >= 0) ::close(read_);
        read_ = -1;
    }

private:
    void ReadPiece() {
        char buffer[PieceSize];
        const ssize_t got = ::read(read_, buffer, sizeof buffer);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) {
            Close();
            return;
        }
        // The handler may end this pipe or give it another handler: it runs from a copy, and
        // nothing of this object is touched afterwards.
        const auto pieces = pieces_;
        if (pieces) pieces(std::string_view(buffer, static_cast<std::size_t>(got)));
    }

    int read_ = -1;
    int write_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(std::string_view)> pieces_;
};

// The program's standard input: what the program does not take at once waits here, and goes
// when the pipe has room, without holding up the game.
class InputPipe {
public:
    InputPipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        read_ = ends[0];
        write_ = ends[1];
        ::fcntl(write_, F_SETFL, ::fcntl(write_, F_GETFL) | O_NONBLOCK);
    }
    ~InputPipe() {
        CloseReadEnd();
        CloseNow();
    }
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;

    bool IsValid() const { return write_ >= 0; }
    int ReadEnd() const { return read_; }
    void CloseReadEnd() {
        if (read_ >= 0) ::close(read_);
        read_ = -1;
    }

    void Write(std::string_view bytes) {
        if (write_ < 0 || closing_) return;
        pending_.append(bytes);
        Flush();
    }
    // The program sees the end of its input once what waits has gone.
    void Close() {
        closing_ = true;
        Flush();
    }

private:
    void Flush() {
        while (write_ >= 0 && !pending_.empty()) {
            const ssize_t put = ::write(write_, pending_.data(), pending_.size());
            if (put > 0) {
                pending_.erase(0, static_cast<std::size_t>(put));
            } else if (put < 0 && errno == EINTR) {
                continue;
            } else if (put < 0 && errno == EAGAIN) {
                if (!notifier_) {
                    notifier_ = new QSocketNotifier(write_, QSocketNotifier::Write);
                    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                                     [this] { Flush(); });
                }
                notifier_->setEnabled(true);
                return;
            } else {
                // The program closed its input: what it does not read is dropped.
                pending_.clear();
            }
        }
        if (notifier_) notifier_->setEnabled(false);
        if (closing_) CloseNow();
    }
    void CloseNow() {
        if (notifier_) {
            notifier_->setEnabled(false);
            notifier_->deleteLater();
            notifier_ = nullptr;
        }
        if (write_ >= 0) ::close(write_);
        write_ = -1;
        pending_.clear();
    }

    int read_ = -1;
    int write_ = -1;
    bool closing_ = false;
    std::string pending_;
    QSocketNotifier* notifier_ = nullptr;
};

// The end of a started process, seen through the event loop (a pidfd, or a look now and then
// on a kernel without them), and waited for in the reaper's last moments.
class ProcessExit {
public:
    explicit ProcessExit(pid_t pid) : pid_(pid) {
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (pidfd_ >= 0) {
            notifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read);
            QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                             [this] { Check(); });
        } else {
            timer_ = new QTimer;
            QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Check(); });
            timer_->start(50);
        }
    }
    ~ProcessExit() {
        Quiet();
        if (pidfd_ >= 0) ::close(pidfd_);
    }
    ProcessExit(const ProcessExit&) = delete;
    ProcessExit& operator=(const ProcessExit&) = delete;

    pid_t Pid() const { return pid_; }
    bool Ended() { return Reap(); }
    // How it ended, as waitpid tells it.
    int Status() const { return status_; }
    void Listen(std::function<void()> ended) { ended_ = std::move(ended); }
    // Waits up to `ms` for the end; true once it has come.
    bool WaitFor(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!Reap()) {
            const auto left = deadline.remainingTime();
            if (left <= 0) return false;
            if (pidfd_ >= 0) {
                pollfd wait{pidfd_, POLLIN, 0};
                ::poll(&wait, 1, static_cast<int>(left));
            } else {
                ::usleep(10000);
            }
        }
        return true;
    }

private:
    bool Reap() {
        if (reaped_) return true;
        int status = 0;
        const pid_t got = ::waitpid(pid_, &status, WNOHANG);
        if (got == pid_ || (got < 0 && errno == ECHILD)) {
            reaped_ = true;
            status_ = status;
            Quiet();
        }
        return reaped_;
    }
    void Check() {
        if (!Reap()) return;
        // The handler may end this object: it runs from a copy.
        const auto ended = ended_;
        if (ended) ended();
    }
    // No more calls from the event loop; this may run inside one of them.
    void Quiet() {
        if (notifier_) {
            notifier_->setEnabled(false);
            notifier_->deleteLater();
            notifier_ = nullptr;
        }
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
            timer_ = nullptr;
        }
    }

    pid_t pid_;
    int pidfd_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<void()> ended_;
};

// A lock on a program's private folder, held while the folder is in use, so that a game that
// starts later can tell the folder of a running game from one that a killed game left behind.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) {
        fd_ = ::open(QFile::encodeName(folder).constData(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace

// A started program: its guard's end, its pipes, and the folder it runs in.
struct ProcessReaper::Ending {
    // Destroyed in reverse order: the folder is removed before its lock is let go.
    std::unique_ptr<FolderLock> Lock;
    std::unique_ptr<QTemporaryDir> Folder;
    InputPipe Input;
    OutputPipe Output;
    OutputPipe Errors;
    // Where the program, when it cannot be exec'd, writes the errno.
    OutputPipe StartError;
    // The guard: the process this program forked, between it and the program itself.
    std::unique_ptr<ProcessExit> Guard;
    QDeadlineTimer Grace;
    // The context of the timers that concern this process.
    QObject Context;
};

struct ProcessReaper::State {
    std::list<std::unique_ptr<Ending>> Endings;

    // The guard ends the program and everything under it, then itself.
    static void Stop(Ending& ending) {
        if (ending.Guard && !ending.Guard->Ended()) ::kill(ending.Guard->Pid(), SIGTERM);
    }
    // Removes `ending` once its guard has exited, which it does only when everything under it
    // has ended.
    void Finished(Ending* ending) {
        for (auto it = Endings.begin(); it != Endings.end(); ++it) {
            if (it->get() != ending) continue;
            Endings.erase(it);
            return;
        }
    }
};

ProcessReaper::ProcessReaper() : state_(std::make_shared<State>()) {}

ProcessReaper::~ProcessReaper() {
    for (auto& ending : state_->Endings) {
        ProcessExit& guard = *ending->Guard;
        guard.Listen(nullptr);
        if (guard.WaitFor(static_cast<int>(std::max<qint64>(0, ending->Grace.remainingTime()))))
            continue;
        State::Stop(*ending);
        if (guard.WaitFor(1000)) continue;
        // A guard that could not end what it holds; what is left still ends when this
        // program's lifeline closes.
        ::kill(guard.Pid(), SIGKILL);
        guard.WaitFor(1000);
    }
}

int ProcessReaper::Pending() const {
    return static_cast<int>(state_->Endings.size());
}

void ProcessReaper::Adopt(std::unique_ptr<Ending> ending) {
    Ending* raw = ending.get();
    raw->Input.Close();
    // What it still writes is read and dropped, up to a limit; then its output is closed.
    for (OutputPipe* pipe : {&raw->Output, &raw->Errors}) {
        auto left = std::make_shared<std::size_t>(EndingOutputLimit);
        pipe->Listen([pipe, left](std::string_view bytes) {
            if (bytes.size() >= *left)
                pipe->Close();
            else
                *left -= bytes.size();
        });
    }
    if (!raw->Guard || raw->Guard->Ended()) return;
    std::weak_ptr<State> weak = state_;
    state_->Endings.push_back(std::move(ending));
    raw->Guard->Listen([weak, raw] {
        if (const auto state = weak.lock()) state->Finished(raw);
    });
    QTimer::singleShot(ChildProcess::EndGraceMs, &raw->Context, [raw] { State::Stop(*raw); });
}

namespace {

// The pipe whose write end only this program keeps open, unused, until it ends; both ends
// close on exec, so no started program keeps the write end. {-1, -1} when none could be made.
struct LifelinePipe {
    int ReadEnd = -1;
    int WriteEnd = -1;
};
LifelinePipe Lifeline() {
    static const LifelinePipe pipe = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return LifelinePipe{};
        return LifelinePipe{ends[0], ends[1]};
    }();
    return pipe;
}

// The program as the child finds it from its own working folder: a path with a slash is taken
// from this program's folder, a bare name from the PATH; one that is not there stays as given,
// and fails to start.
QString ProgramPath(const std::string& program) {
    const QString given = QString::fromStdString(program);
    if (given.contains('/')) return QFileInfo(given).absoluteFilePath();
    const QString found = QStandardPaths::findExecutable(given);
    return found.isEmpty() ? given : found;
}

// The program's standard error, line by line on ours, each line under the program's name, its
// control bytes escaped, a long line cut, and no more than MaxLinesPerSecond lines a second, so
// that a program that floods it does not flood the terminal too.
class ErrorLines {
public:
    static constexpr std::size_t MaxLine = 1000;
    static constexpr int MaxLinesPerSecond = 200;

    explicit ErrorLines(std::string name) : name_(std::move(name)) { second_.start(); }
    void Feed(std::string_view bytes) {
        for (const char c : bytes) {
            if (c == '\n') {
                Flush();
            } else if (line_.size() < MaxLine) {
                line_.push_back(c);
            } else {
                cut_ = true;
            }
        }
    }
    // The line not ended yet, at the program's end.
    void Finish() {
        if (!line_.empty() || cut_) Flush();
    }

private:
    void Flush() {
        if (second_.elapsed() >= 1000) {
            second_.restart();
            shown_ = 0;
        }
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        if (shown_ < MaxLinesPerSecond)
            std::fprintf(stderr, "%s: %s%s\n", name_.c_str(), EscapeControlBytes(line_).c_str(),
                         cut_ ? " ..." : "");
        else if (shown_ == MaxLinesPerSecond)
            std::fprintf(stderr, "%s: (more of its standard error left out)\n", name_.c_str());
        ++shown_;
        line_.clear();
        cut_ = false;
    }

    std::string name_;
    std::string line_;
    bool cut_ = false;
    QElapsedTimer second_;
    int shown_ = 0;
};

std::string ProgramName(const std::string& program) {
    const std::string name = QFileInfo(QString::fromStdString(program)).fileName().toStdString();
    return EscapeControlBytes(name.empty() ? program : name);
}

class QtChildProcess : public ChildProcess {
public:
    QtChildProcess(const std::vector<std::string>& arguments, ChildProcessEvents events,
                   ProcessReaper& reaper)
        : events_(std::move(events)), reaper_(reaper), errorLines_(ProgramName(arguments[0])) {
        // A program that goes away while the game writes to it must not take the game along.
        static std::once_flag ignorePipe;
        std::call_once(ignorePipe, [] { ::signal(SIGPIPE, SIG_IGN); });

        ending_ = std::make_unique<ProcessReaper::Ending>();
        Ending& ending = *ending_;
        ending.Folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/" +
                                                        ProgramFolderPrefix() + "XXXXXX");
        StartPlan plan;
        if (ending.Folder->isValid()) {
            ending.Lock = std::make_unique<FolderLock>(ending.Folder->path());
            plan.Folder = QFile::encodeName(ending.Folder->path()).toStdString();
        }
        plan.Path = QFile::encodeName(ProgramPath(arguments[0])).toStdString();
        plan.Arguments = arguments;
        PlanWindowsStart(plan);
        for (std::string& argument : plan.Arguments)
            plan.Argv.push_back(argument.data());
        plan.Argv.push_back(nullptr);
        for (std::string& entry : plan.Environment)
            plan.Envp.push_back(entry.data());
        if (!plan.Envp.empty()) plan.Envp.push_back(nullptr);
        StartWineServer(plan);
        plan.Input = ending.Input.ReadEnd();
        plan.Output = ending.Output.WriteEnd();
        plan.Errors = ending.Errors.WriteEnd();
        plan.StartError = ending.StartError.WriteEnd();
        plan.Lifeline = Lifeline().ReadEnd;

        ending.Output.Listen([this](std::string_view bytes) {
            // The handler may end this object, so it runs from a copy, and nothing of this
            // object is touched afterwards.
            const auto handler = events_.Output;
            if (handler) handler(bytes);
        });
        ending.Errors.Listen([this](std::string_view bytes) {
            errorLines_.Feed(bytes);
            // As for the output: the handler may end this object.
            const auto handler = events_.ErrorOutput;
            if (handler) handler(bytes);
        });

        const bool pipes = ending.Input.IsValid() && ending.Output.IsValid() &&
                           ending.Errors.IsValid() && ending.StartError.IsValid();
        const pid_t guard = pipes ? ::fork() : -1;
        if (guard == 0) RunGuardedChild(plan);
        const int error = errno;
        ending.Input.CloseReadEnd();
        ending.Output.CloseWriteEnd();
        ending.Errors.CloseWriteEnd();
        ending.StartError.CloseWriteEnd();
        if (guard < 0) {
            const std::string why = std::strerror(error);
            QTimer::singleShot(0, &context_,
                               [this, why] { ReportEnd("could not be started (" + why + ")"); });
            return;
        }
        ending.Guard = std::make_unique<ProcessExit>(guard);
        ending.Guard->Listen([this] { Exited(); });
    }

    ~QtChildProcess() override {
        *alive_ = false;
        End();
    }

    void Write(std::string_view bytes) override {
        if (ending_) ending_->Input.Write(bytes);
    }

    void End() override {
        if (!ending_) return;
        ending_->Grace = QDeadlineTimer(EndGraceMs);
        reaper_.Adopt(std::move(ending_));
    }

private:
    using Ending = ProcessReaper::Ending;

    void Exited() {
        const int status = ending_->Guard->Status();
        int error = 0;
        const std::string startError = ending_->StartError.Rest(sizeof error);
        if (startError.size() == sizeof error) {
            std::memcpy(&error, startError.data(), sizeof error);
            ReportEnd("could not be started (" + std::string(std::strerror(error)) + ")");
        } else if (WIFSIGNALED(status)) {
            ReportEnd(ExitText(true, WTERMSIG(status)));
        } else {
            ReportEnd(ExitText(false, WEXITSTATUS(status)));
        }
    }

    void ReportEnd(const std::string& how) {
        if (reported_) return;
        reported_ = true;
        // What it wrote last before it ended: the guard has ended every writer by now, so
        // what is left is what the pipes hold.
        const std::string rest = ending_->Output.Rest(ProcessReaper::EndingOutputLimit);
        errorLines_.Feed(ending_->Errors.Rest(ProcessReaper::EndingOutputLimit));
        errorLines_.Finish();
        const std::shared_ptr<bool> alive = alive_;
        const auto output = events_.Output;
        const auto ended = events_.Ended;
        if (!rest.empty() && output) output(rest);
        // The output's handler may have ended this object.
        if (*alive && ended) ended(how);
    }

    ChildProcessEvents events_;
    ProcessReaper& reaper_;
    std::unique_ptr<Ending> ending_;
    ErrorLines errorLines_;
    bool reported_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QObject context_;
};

}  // namespace

std::unique_ptr<ChildProcess> StartQtChildProcess(const std::vector<std::string>& arguments,
                                                  ChildProcessEvents events,
                                                  ProcessReaper& reaper) {
    if (arguments.empty()) return nullptr;
    return std::make_unique<QtChildProcess>(arguments, std::move(events), reaper);
}

QString ProgramFolderPrefix() {
    return QCoreApplication::applicationName() + "-program-";
}

void RemoveFoldersOfEndedGames(const QString& tempFolder) {
    const QString prefix = ProgramFolderPrefix();
    const QStringList names =
        QDir(tempFolder)
            .entryList({prefix + "??????"},
                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = tempFolder + "/" + name;
        struct stat facts {};
        if (::lstat(QFile::encodeName(path).constData(), &facts) != 0) continue;
        if (!S_ISDIR(facts.st_mode) || facts.st_uid != ::getuid()) continue;
        // A running game holds the lock on each of its folders.
        const FolderLock lock(path);
        if (lock.Held()) QDir(path).removeRecursively();
    }
}

}  // namespace quintrix
