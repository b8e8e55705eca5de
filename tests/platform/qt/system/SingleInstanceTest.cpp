// Tests of the single-instance lock and of the channel beside it that hands a running instance
// a file.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/system/SingleInstance.h"

namespace quintrix {

namespace {

struct ProbeResult {
    int ExitCode = -1;  // 1: another instance runs, 0: this one may start
    QString Errors;
};

// Asks a second process of this test program whether an instance of `name` runs, with the
// runtime and temporary folders set to `folder` when one is given.
ProbeResult ProbeFromAnotherProcess(const QString& name, const QString& folder = {}) {
    QProcess probe;
    if (!folder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", folder);
        environment.insert("TMPDIR", folder);
        probe.setProcessEnvironment(environment);
    }
    probe.start(QCoreApplication::applicationFilePath(), {"--instance-probe", name});
    if (!probe.waitForFinished(10000)) {
        probe.kill();
        probe.waitForFinished();
        return {};
    }
    return {probe.exitCode(), QString::fromLocal8Bit(probe.readAllStandardError())};
}

TEST(SingleInstance, FirstTakesTheLockAndLaterAttemptsFindItTaken) {
    EXPECT_FALSE(PreviousInstanceRunning("QuintrixLockTest"));
    EXPECT_TRUE(PreviousInstanceRunning("QuintrixLockTest"));
    EXPECT_EQ(ProbeFromAnotherProcess("QuintrixLockTest").ExitCode, 1);
}

TEST(SingleInstance, AnotherProgramsNameIsFree) {
    EXPECT_EQ(ProbeFromAnotherProcess("QuintrixOtherName").ExitCode, 0);
}

// Regression: with no folder to put the lock in, the program said it was already running when no
// other copy ran, and ended.
struct NoLockCase {
    const char* Name;
    // Makes the folder that the runtime and temporary folders point at, inside `temp`.
    QString (*Make)(const QTemporaryDir& temp);
};

void PrintTo(const NoLockCase& c, std::ostream* os) {
    *os << c.Name;
}

QString RegularFile(const QTemporaryDir& temp) {
    QFile file(temp.filePath("file"));
    if (!file.open(QIODevice::WriteOnly)) return {};
    return file.fileName();
}

// The superuser writes in any folder whatever its mode; the process file system takes no new
// files from anyone.
QString UnwritableFolder(const QTemporaryDir& temp) {
    if (geteuid() == 0) return "/proc";
    const QString folder = temp.filePath("readonly");
    if (!QDir().mkdir(folder) || chmod(QFile::encodeName(folder).constData(), 0500) != 0) return {};
    return folder;
}

class SingleInstanceWithoutLock : public ::testing::TestWithParam<NoLockCase> {};

TEST_P(SingleInstanceWithoutLock, StartsAndSaysWhyThereIsNoGuard) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = GetParam().Make(temp);
    ASSERT_FALSE(folder.isEmpty());
    const ProbeResult probe = ProbeFromAnotherProcess("QuintrixNoLock", folder);
    EXPECT_EQ(probe.ExitCode, 0);
    EXPECT_TRUE(
        probe.Errors.contains("QuintrixNoLock: starting without a single-instance guard: "
                              "cannot create " +
                              folder + "/QuintrixNoLock.lock"))
        << probe.Errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, SingleInstanceWithoutLock,
                         ::testing::Values(NoLockCase{"AFile", RegularFile},
                                           NoLockCase{"NotWritable", UnwritableFolder}),
                         [](const ::testing::TestParamInfo<NoLockCase>& info) {
                             return std::string(info.param.Name);
                         });

// The running instance's end of the channel in this thread, and a second start's end in a thread
// of its own (it waits for the answer, which needs this thread's event loop).
struct HandOverRun {
    std::vector<std::string> Received;
    bool Taken = false;
};

template <typename Client>
HandOverRun RunHandOver(const std::string& name, Client client) {
    HandOverRun run;
    const FileHandOver handOver(name,
                                [&run](const std::string& file) { run.Received.push_back(file); });
    EXPECT_TRUE(handOver.Listening());
    std::atomic<bool> done = false;
    std::thread second([&] {
        run.Taken = client();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
    // What the instance does with the last bytes it read.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return run;
}

std::string SocketOf(const std::string& name) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString() + "/" +
           name + ".socket";
}

// Sends `bytes` over a plain connection to the channel of `name` and closes it; true when any
// answer came back.
bool SendRaw(const std::string& name, const std::string& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = SocketOf(name);
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    ::shutdown(fd, SHUT_WR);
    char answer = 0;
    timeval wait{6, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const bool answered = ::read(fd, &answer, 1) == 1;
    ::close(fd);
    return answered;
}

TEST(FileHandOver, AnAbsoluteNameArrivesByteForByte) {
    // A space, a line break and bytes that are no UTF-8: file names are bytes.
    const std::string file = "/home/player/saved games/a\nb \xff\xfe.qtx";
    const HandOverRun run = RunHandOver("QuintrixHandOverBytes", [&] {
        return HandFileToRunningInstance("QuintrixHandOverBytes", file);
    });
    EXPECT_TRUE(run.Taken);
    EXPECT_EQ(run.Received, std::vector<std::string>{file});
}

TEST(FileHandOver, ARelativeNameIsNotSent) {
    const HandOverRun run = RunHandOver("QuintrixHandOverRelative", [] {
        return HandFileToRunningInstance("QuintrixHandOverRelative", "saved.qtx");
    });
    EXPECT_FALSE(run.Taken);
    EXPECT_TRUE(run.Received.empty());
}

struct HostileCase {
    const char* Name;
    std::string Bytes;
};

class FileHandOverHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(FileHandOverHostile, IsDroppedUnanswered) {
    const HandOverRun run = RunHandOver("QuintrixHandOverHostile", [] {
        return SendRaw("QuintrixHandOverHostile", GetParam().Bytes);
    });
    EXPECT_FALSE(run.Taken) << "answered";
    EXPECT_TRUE(run.Received.empty()) << run.Received.front();
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FileHandOverHostile,
    ::testing::Values(HostileCase{"NoEnd", "/a/b.qtx"},
                      HostileCase{"RelativeName", std::string("b.qtx\0", 6)},
                      HostileCase{"Empty", std::string("\0", 1)},
                      HostileCase{"TwoNames", std::string("/a.qtx\0/b.qtx\0", 14)},
                      HostileCase{"TooLong", "/" + std::string(MaxHandedFileName + 10, 'a') +
                                                 std::string("\0", 1)}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Name); });

TEST(FileHandOver, NoRunningInstanceTakesNothing) {
    EXPECT_FALSE(HandFileToRunningInstance("QuintrixHandOverNobody", "/a.qtx"));
}

TEST(FileHandOver, AFileInPlaceOfTheSocketIsNotWrittenTo) {
    const std::string path = SocketOf("QuintrixHandOverFake");
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(HandFileToRunningInstance("QuintrixHandOverFake", "/a.qtx"));
    QFile file(QString::fromStdString(path));
    EXPECT_EQ(file.size(), 0);
    file.remove();
}

}  // namespace

}  // namespace quintrix
