// The child processes on QProcess, and the reaper that sees them end.
#include "platform/qt/QtChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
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
        process.setChildProcessModifier([parent] {
            // Its own group, so that ending it ends whatever it started; and killed when this
            // program dies in any way, even one that runs no code of ours.
            ::setpgid(0, 0);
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
        process.start(QString::fromStdString(arguments.front()), list, QIODevice::ReadWrite);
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
