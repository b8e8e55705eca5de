// Tests of the single-instance lock.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "platform/qt/SingleInstance.h"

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

}  // namespace

}  // namespace quintrix
