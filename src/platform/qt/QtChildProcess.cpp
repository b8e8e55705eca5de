// The child processes on QProcess, and the reaper that sees them end.
#include "platform/qt/QtChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <list>

namespace quintrix {

// A process told to end, with the folder it ran in.
struct ProcessReaper::Ending {
    std::unique_ptr<QProcess> Process;
    std::unique_ptr<QTemporaryDir> Folder;
    qint64 Group = 0;
    QDeadlineTimer Grace;
};

struct ProcessReaper::State {
    std::list<std::unique_ptr<Ending>> Endings;

    static void KillGroup(const Ending& ending) {
        if (ending.Group > 0) ::kill(static_cast<pid_t>(-ending.Group), SIGKILL);
    }
    // Removes `ending` once its process has exited; what is left of its group goes with it.
    void Finished(Ending* ending) {
        for (auto it = Endings.begin(); it != Endings.end(); ++it) {
            if (it->get() != ending) continue;
            KillGroup(*ending);
            // Deleted from the event loop: this may run inside the process's own signal.
            ending->Process.release()->deleteLater();
            Endings.erase(it);
            return;
        }
    }
};

ProcessReaper::ProcessReaper() : state_(std::make_shared<State>()) {}

ProcessReaper::~ProcessReaper() {
    for (auto& ending : state_->Endings) {
        QProcess& process = *ending->Process;
        QObject::disconnect(&process, nullptr, nullptr, nullptr);
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(
                static_cast<int>(std::max<qint64>(0, ending->Grace.remainingTime())));
        State::KillGroup(*ending);
        if (process.state() != QProcess::NotRunning) process.waitForFinished(1000);
    }
}

int ProcessReaper::Pending() const {
    return static_cast<int>(state_->Endings.size());
}

void ProcessReaper::Adopt(std::unique_ptr<Ending> ending) {
    Ending* raw = ending.get();
    QProcess* process = raw->Process.get();
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    process->closeWriteChannel();
    std::weak_ptr<State> weak = state_;
    state_->Endings.push_back(std::move(ending));
    if (process->state() == QProcess::NotRunning) {
        state_->Finished(raw);
        return;
    }
    QObject::connect(process, &QProcess::finished, process, [weak, raw] {
        if (const auto state = weak.lock()) state->Finished(raw);
    });
    QTimer::singleShot(ChildProcess::EndGraceMs, process, [weak, raw] {
        if (const auto state = weak.lock()) State::KillGroup(*raw);
    });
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

class QtChildProcess : public ChildProcess {
public:
    QtChildProcess(const std::vector<std::string>& arguments, ChildProcessEvents events,
                   ProcessReaper& reaper)
        : events_(std::move(events)), reaper_(reaper) {
        ending_ = std::make_unique<ProcessReaper::Ending>();
        ending_->Process = std::make_unique<QProcess>();
        ending_->Folder = std::make_unique<QTemporaryDir>();
        QProcess& process = *ending_->Process;
        // What the program says on its standard error goes to ours, as it comes.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (ending_->Folder->isValid()) process.setWorkingDirectory(ending_->Folder->path());
        const pid_t parent = ::getpid();
        const LifelinePipe lifeline = Lifeline();
        process.setChildProcessModifier([parent, lifeline] {
            // Only calls that are safe between fork and exec. Its own group, so that ending it
            // ends whatever it started.
            ::setpgid(0, 0);
            // The guard: a watchdog in the group waits on a pipe that only this program holds
            // open for writing, and kills the whole group when it reads the end of it, which
            // happens however this program ends, a crash or a kill included.
            if (lifeline.ReadEnd >= 0 && ::fork() == 0) {
                // It keeps nothing open but the pipe: neither the program's standard streams
                // nor the pipe on which Qt learns that the program has started.
                const unsigned keep = static_cast<unsigned>(lifeline.ReadEnd);
                if (keep > 0) ::close_range(0, keep - 1, 0);
                ::close_range(keep + 1, ~0U, 0);
                char byte;
                ssize_t got;
                while ((got = ::read(lifeline.ReadEnd, &byte, 1)) != 0) {
                    if (got < 0 && errno != EINTR) ::_exit(0);  // nothing to watch
                }
                ::kill(0, SIGKILL);
                ::_exit(0);
            }
            // And the program itself goes with this one in any case.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
        });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            const QByteArray bytes = ending_->Process->readAllStandardOutput();
            // The handler may end this object, so it runs from a copy, and nothing of this
            // object is touched afterwards.
            const auto output = events_.Output;
            if (output) output(std::string_view(bytes.constData(), bytes.size()));
        });
        QObject::connect(&process, &QProcess::finished, &process,
                         [this](int code, QProcess::ExitStatus status) {
                             ReportEnd(ExitText(status == QProcess::CrashExit, code));
                         });
        QObject::connect(&process, &QProcess::errorOccurred, &process,
                         [this](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart) return;
                             ReportEnd("could not be started (" +
                                       ending_->Process->errorString().toStdString() + ")");
                         });
        QStringList list;
        for (std::size_t i = 1; i < arguments.size(); ++i)
            list << QString::fromStdString(arguments[i]);
        process.start(ProgramPath(arguments.front()), list, QIODevice::ReadWrite);
        ending_->Group = process.processId();
    }

    ~QtChildProcess() override {
        *alive_ = false;
        End();
    }

    void Write(std::string_view bytes) override {
        if (ending_) ending_->Process->write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void End() override {
        if (!ending_) return;
        ending_->Grace = QDeadlineTimer(EndGraceMs);
        reaper_.Adopt(std::move(ending_));
    }

private:
    void ReportEnd(const std::string& how) {
        if (reported_) return;
        reported_ = true;
        // Read what it wrote last before it ended.
        const QByteArray rest = ending_->Process->readAllStandardOutput();
        const std::shared_ptr<bool> alive = alive_;
        const auto output = events_.Output;
        const auto ended = events_.Ended;
        if (!rest.isEmpty() && output) output(std::string_view(rest.constData(), rest.size()));
        // The output's handler may have ended this object.
        if (*alive && ended) ended(how);
    }

    ChildProcessEvents events_;
    ProcessReaper& reaper_;
    std::unique_ptr<ProcessReaper::Ending> ending_;
    bool reported_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ChildProcess> StartQtChildProcess(const std::vector<std::string>& arguments,
                                                  ChildProcessEvents events,
                                                  ProcessReaper& reaper) {
    if (arguments.empty()) return nullptr;
    return std::make_unique<QtChildProcess>(arguments, std::move(events), reaper);
}

}  // namespace quintrix
