// The real start-up sequence in this process, refused because this process already holds the
// one-instance lock: the refusal is shown and the settings file is left as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/startup/Startup.h"
#include "platform/qt/system/SingleInstance.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

QString shownText;
// Made before the program's lock and so removed after it is let go, at the end of the process.
const TempFolder folder;

// Runs as the program's QApplication is built: this process becomes the running instance, and
// the boxes that appear are read and answered. A watchdog ends the event loop should the
// program start after all.
void BeTheRunningInstance() {
    PreviousInstanceRunning("Quintrix");
    auto* answerer = new QTimer(qApp);
    QObject::connect(answerer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerer->start(10);
    QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
}
Q_COREAPP_STARTUP_FUNCTION(BeTheRunningInstance)

// The user's folders inside `folder`, for the program started next.
void UsePrivateFolders() {
    const std::filesystem::path runtime = folder.Path() / "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.Folders().ConfigHome.c_str(), 1);
    setenv("XDG_DATA_HOME", folder.Folders().DataHome.c_str(), 1);
    setenv("HOME", folder.Path().c_str(), 1);
}

TEST(SecondInstance, IsRefusedAndLeavesTheSettingsFileAsItWas) {
    UsePrivateFolders();
    const std::filesystem::path file = folder.Folders().SettingsFile();
    // A write would change this: GridSize 4 is written back as 5, and the other keys added.
    const std::string before = "[Quintrix]\nGridSize=4\n";
    WriteBytes(file, before);

    char name[] = "quintrix";
    char* argv[] = {name, nullptr};
    int argc = 1;
    EXPECT_EQ(RunQuintrix(argc, argv), 0);
    EXPECT_EQ(shownText.toStdString(), "Quintrix\nis already running.");
    EXPECT_EQ(ReadBytes(file), before);
}

// This process holds the lock but listens on no socket, as a copy of the game from before the
// hand-over did: a file named on the second start is not lost in silence.
TEST(SecondInstance, AFileTheRunningCopyDoesNotTakeBringsTheRefusal) {
    UsePrivateFolders();
    char name[] = "quintrix";
    char game[] = "/nowhere/saved.qtx";
    char* argv[] = {name, game, nullptr};
    int argc = 2;
    EXPECT_EQ(RunQuintrix(argc, argv), 0);
    EXPECT_EQ(shownText.toStdString(), "Quintrix\nis already running.");
}

}  // namespace
}  // namespace quintrix
