// Start-up through the program's own start-up sequence on the offscreen platform: a saved game
// named on the command line (names with spaces, non-ASCII letters and bytes that are not UTF-8
// all open), the window icon the program carries inside itself, and two runs in one process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/Main.h"
#include "app/startup/Startup.h"
#include "support/FileBytes.h"
#include "support/SavedGameBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

struct Loaded {
    bool Shown = false;
    bool Running = false;
    std::uint16_t GridSize = 0;
    std::uint8_t Centre = 0;
};

// The user's folders, for the program started next, inside `folder`.
void UsePrivateFolders(const TempFolder& folder) {
    for (const char* sub : {"runtime", "config", "home"})
        std::filesystem::create_directories(folder.Path() / sub);
    std::filesystem::permissions(folder.Path() / "runtime", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (folder.Path() / "runtime").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder.Path() / "data").c_str(), 1);
    ::setenv("HOME", (folder.Path() / "home").c_str(), 1);
}

// Runs the program on `file` with private user folders until its first game is set up.
Loaded StartWith(const TempFolder& folder, const std::string& file) {
    UsePrivateFolders(folder);
    std::string program = "quintrix", name = file;
    char* argv[] = {program.data(), name.data(), nullptr};
    Loaded loaded;
    RunQuintrix(2, argv, [&loaded](QtPlatform&, TFormMain& form) {
        loaded.Shown = true;
        auto* poll = new QTimer(qApp);
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(poll, &QTimer::timeout, [&loaded, &form, poll, clock] {
            if (!form.Game.GameRunning && clock->elapsed() < 3000) return;
            loaded.Running = form.Game.GameRunning;
            loaded.GridSize = form.Game.GridSize;
            loaded.Centre = form.Game.BoardCells.at(6, 6);
            poll->stop();
            delete clock;
            QApplication::quit();
        });
        poll->start(10);
    });
    return loaded;
}

class StartupWithFile : public testing::TestWithParam<const char*> {};

TEST_P(StartupWithFile, LoadsTheGameInPlaceOfANewOne) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / GetParam();
    WriteBytes(file, Words({SignatureQT, SignatureX, 11, 0, 2, 2, 1, 0, 0, 606}));
    const Loaded loaded = StartWith(folder, file.string());
    ASSERT_TRUE(loaded.Shown);
    EXPECT_TRUE(loaded.Running);
    EXPECT_EQ(loaded.GridSize, 11) << "the saved 11 x 11 game, not a new 19 x 19 one";
    EXPECT_EQ(loaded.Centre, 1);
}

INSTANTIATE_TEST_SUITE_P(Names, StartupWithFile,
                         testing::Values("my saved game.qtx", "partie à deux é.QTX",
                                         "latin1 caf\xe9.qtx"),
                         [](const auto& info) {
                             return std::string(info.index == 0   ? "Spaces"
                                                : info.index == 1 ? "NonAscii"
                                                                  : "NotUtf8Bytes");
                         });

// The window icon as the started program has it: its sizes, and its picture at each.
struct WindowIcon {
    QList<QSize> Sizes;
    std::vector<QImage> Pictures;
};

WindowIcon StartedIcon(const TempFolder& folder) {
    UsePrivateFolders(folder);
    std::string program = "quintrix";
    char* argv[] = {program.data(), nullptr};
    WindowIcon shown;
    RunQuintrix(1, argv, [&shown](QtPlatform&, TFormMain&) {
        const QIcon icon = QApplication::windowIcon();
        shown.Sizes = icon.availableSizes();
        for (const QSize& size : shown.Sizes)
            shown.Pictures.push_back(
                icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QApplication::quit();
    });
    return shown;
}

TEST(StartupIcon, TheWindowIconIsEveryDrawnSizeOfTheProgramsIcon) {
    TempFolder folder;
    const WindowIcon icon = StartedIcon(folder);
    const QList<QSize> sizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    ASSERT_EQ(icon.Sizes, sizes);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int side = sizes[i].width();
        const QString file =
            QStringLiteral(QUINTRIX_ICONS_DIR "/%1x%1/org.quintrix.Quintrix.png").arg(side);
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull()) << file.toStdString();
        EXPECT_EQ(icon.Pictures[static_cast<std::size_t>(i)], drawn)
            << "the " << side << " pixel icon";
    }
}

std::vector<QString> captured;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured.push_back(message);
}

// The program hands Qt's messages back to the handler it found when it ends: a second run in
// the same process used to take its own handler for the one before and pass every message on to
// itself without end.
TEST(StartupTwice, QtMessagesGoBackToTheHandlerFromBeforeAfterEachRun) {
    captured.clear();
    qInstallMessageHandler(Capture);
    for (const char* run : {"first run", "second run"}) {
        TempFolder folder;  // one each, so the second run finds no lock of the first
        UsePrivateFolders(folder);
        std::string program = "quintrix";
        char* argv[] = {program.data(), nullptr};
        RunQuintrix(1, argv, [run](QtPlatform&, TFormMain&) {
            qWarning("%s", run);
            QApplication::quit();
        });
        EXPECT_EQ(qInstallMessageHandler(Capture), &Capture) << "after the " << run;
    }
    qInstallMessageHandler(nullptr);
    EXPECT_NE(std::find(captured.begin(), captured.end(), "first run"), captured.end());
    EXPECT_NE(std::find(captured.begin(), captured.end(), "second run"), captured.end());
}

}  // namespace
}  // namespace quintrix
