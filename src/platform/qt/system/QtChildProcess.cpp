// The child processes the game starts: the plan of each start made before the fork, the fork of
// its guard, its events, and its standard error relayed line by line. They are started with a
// plain fork rather than through QProcess: QProcess suspends this program until its child execs,
// and the guard is a child that never does.
#include "platform/qt/system/QtChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/qt/system/ProcessEnding.h"
#include "platform/qt/system/ProcessGuard.h"
#include "platform/qt/system/WineStart.h"

namespace quintrix {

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

}  // namespace quintrix
