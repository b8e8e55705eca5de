// Tests of the single-instance lock.
#include <QCoreApplication>
#include <QProcess>

#include "QtTestSupport.h"

namespace quintrix {

namespace {

// Asks a second process of this test program whether an instance of `name` runs.
int ProbeFromAnotherProcess(const QString& name) {
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {"--instance-probe", name});
    if (!probe.waitForFinished(10000)) return -1;
    return probe.exitCode();
}

TEST(SingleInstance, FirstTakesTheLockAndLaterAttemptsFindItTaken) {
    EXPECT_FALSE(PreviousInstanceRunning("QuintrixLockTest"));
    EXPECT_TRUE(PreviousInstanceRunning("QuintrixLockTest"));
    EXPECT_EQ(ProbeFromAnotherProcess("QuintrixLockTest"), 1);
}

TEST(SingleInstance, AnotherProgramsNameIsFree) {
    EXPECT_EQ(ProbeFromAnotherProcess("QuintrixOtherName"), 0);
}

}  // namespace

}  // namespace quintrix
