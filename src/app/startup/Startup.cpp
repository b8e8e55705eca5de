// The start-up sequence: settings first (also in an instance that is then refused), one instance
// only, then the main window and the event loop.
#include "app/startup/Startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>

#include "app/Main.h"
#include "app/help/HelpPictureDrawing.h"
#include "app/startup/CommandLine.h"
#include "app/startup/SessionPlatform.h"
#include "game/Random.h"
#include "platform/qt/system/EndSignals.h"
#include "platform/qt/system/QtChildProcess.h"
#include "platform/qt/system/SingleInstance.h"
#include "platform/qt/window/QtPlatform.h"
#include "storage/Settings.h"
#include "storage/UserFolders.h"

namespace quintrix {

namespace {

DesktopSession session;
DisplayFacts displayFacts;
QtMessageHandler qtMessages = nullptr;

bool WaylandPluginInstalled() {
    for (const QString& folder : QCoreApplication::libraryPaths())
        if (!QDir(folder + "/platforms").entryList({"libqwayland*"}, QDir::Files).isEmpty())
            return true;
    return false;
}

DisplayFacts FindDisplayFacts(int argc, char* argv[]) {
    DisplayFacts facts;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            facts.PlatformArgument = true;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    const std::filesystem::path socket = WaylandSocket(session, runtimeDir ? runtimeDir : "");
    facts.WaylandSocketExists = !socket.empty() && std::filesystem::exists(socket, error);
    facts.WaylandPluginInstalled = WaylandPluginInstalled();
    return facts;
}

// Qt ends the program when no platform could start, with advice to reinstall it; this says
// what is really missing before it does.
void TellWhatTheWindowNeeds(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtFatalMsg && message.contains("no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "%s\n", FailedDisplayAdvice(session, displayFacts).c_str());
        std::abort();
    }
    if (qtMessages) qtMessages(type, context, message);
}

// The icon in every size the build put into the program's resources (one folder NxN each),
// smallest first.
QIcon CarriedIcon() {
    QStringList folders = QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs);
    const auto side = [](const QString& folder) { return folder.section('x', 0, 0).toInt(); };
    std::sort(folders.begin(), folders.end(),
              [&](const QString& a, const QString& b) { return side(a) < side(b); });
    QIcon icon;
    for (const QString& folder : folders)
        icon.addFile(QStringLiteral(":/icons/%1/org.quintrix.Quintrix.png").arg(folder));
    return icon;
}

// Qt's messages pass through TellWhatTheWindowNeeds while the program runs and go back to the
// handler from before when it ends, so a second run in one process does not hand them on to
// itself for ever.
class WindowAdviceOnQtMessages {
public:
    WindowAdviceOnQtMessages() { qtMessages = qInstallMessageHandler(TellWhatTheWindowNeeds); }
    ~WindowAdviceOnQtMessages() {
        qInstallMessageHandler(qtMessages);
        qtMessages = nullptr;
    }
    WindowAdviceOnQtMessages(const WindowAdviceOnQtMessages&) = delete;
    WindowAdviceOnQtMessages& operator=(const WindowAdviceOnQtMessages&) = delete;
};

// Files that second starts handed over, opened one at a time as Game, Open opens one: only once
// the first game is set up, never inside another handler's box (a modal loop: the file waits
// until the box is answered), and with the window raised to show them.
class HandedFiles {
public:
    HandedFiles(QtPlatform& platform, TFormMain& form) : platform_(platform), form_(form) {
        pump_.setInterval(50);
        QObject::connect(&pump_, &QTimer::timeout, [this] { OpenNext(); });
    }

    void Arrived(const std::string& file) {
        pending_.push_back(file);
        RaiseWindow();
        pump_.start();
    }

    // The first game is set up: handed files may open from now on.
    void Ready() {
        ready_ = true;
        if (!pending_.empty()) pump_.start();
    }

private:
    void RaiseWindow() {
        QWidget* window = platform_.MainWindow();
        if (!window || !window->isVisible()) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }

    void OpenNext() {
        if (!ready_ || opening_ || QApplication::activeModalWidget()) return;
        QWidget* window = platform_.MainWindow();
        if (pending_.empty() || !window || !window->isVisible()) {
            pending_.clear();
            pump_.stop();
            return;
        }
        const std::string file = pending_.front();
        pending_.pop_front();
        opening_ = true;
        platform_.RunGuarded([&] { form_.GameReadFromFile(file); });
        opening_ = false;
    }

    QtPlatform& platform_;
    TFormMain& form_;
    QTimer pump_;
    std::deque<std::string> pending_;
    bool ready_ = false;
    bool opening_ = false;
};

}  // namespace

int RunQuintrix(int argc, char* argv[], const ShownHook& whenShown) {
    // Read before anything looks for a display, so that --help and a mistyped option are
    // answered in any terminal.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.Action) {
        case CommandLineAction::ShowUsage:
            std::fputs(Usage().c_str(), stdout);
            return 0;
        case CommandLineAction::ShowVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case CommandLineAction::Refuse:
            for (const std::string& problem : line.Problems)
                std::fprintf(stderr, "quintrix: %s\n", problem.c_str());
            std::fputs(Usage().c_str(), stderr);
            return BadCommandLineStatus;
        case CommandLineAction::Play:
            break;
    }
    session = DesktopSession::FromEnvironment();
    displayFacts = FindDisplayFacts(argc, argv);
    if (const std::string advice = MissingDisplayAdvice(session, displayFacts); !advice.empty()) {
        std::fprintf(stderr, "%s\n", advice.c_str());
        return 1;
    }
    const WindowAdviceOnQtMessages windowAdvice;
    // Only the environment can steer Qt's platform before the application exists; a -platform
    // argument still overrides it.
    const std::string platformName = PlatformForSession(session);
    if (!platformName.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platformName));

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // An end signal leaves every event loop, modal ones included, so that the handler that
    // opened a box finishes first; the window then closes below as it closes for the player.
    // Made before the window and the platform, it outlives them: a second signal while they end
    // changes nothing.
    const EndSignals endSignals([](int) { QCoreApplication::exit(0); });
    // The desktop matches the window to its menu entry by this name, and shows the icon that
    // the program carries inside itself when no icon theme is installed.
    QGuiApplication::setDesktopFileName("org.quintrix.Quintrix");
    QApplication::setWindowIcon(CarriedIcon());
    const std::string title = "Quintrix";

    const UserFolders folders = UserFolders::FromEnvironment();
    const Settings settings = LoadSettings(folders.SettingsFile());
    QApplication::setApplicationName(QString::fromStdString(title));

    QtPlatform platform(title);
    if (PreviousInstanceRunning(title)) {
        // A file named here goes to the copy that runs, which opens it; the refusal is for a
        // start with nothing to open, or one the running copy did not answer.
        std::error_code error;
        if (line.GameFile) {
            const std::filesystem::path file = std::filesystem::absolute(*line.GameFile, error);
            if (!error && HandFileToRunningInstance(title, file.string())) return 0;
        }
        platform.MessageDlg(title + "\nis already running.", MsgType::Information, MbOk, "");
        return 0;
    }
    // What the opponent programs of a game that was killed or crashed left behind: their
    // folders in the temporary folder, which the system may not clear for weeks.
    RemoveFoldersOfEndedGames(QDir::tempPath());

    // The parameters as the bytes they came in (Qt has taken out its own options by now): a
    // file name is opened by those bytes, whatever the locale makes of them.
    std::vector<std::string> params(argv + 1, argv + argc);

    ClockSeededRandom random;
    TFormMain form(platform, random, folders, settings, std::move(params));
    platform.SetHelpPictures(HelpPictureAt);
    platform.CreateMainWindow(form, form.Menu(), form.Surface());
    platform.RunGuarded([&] { form.FormCreate(); });
    platform.ShowMainWindow();
    HandedFiles handed(platform, form);
    // Only the lock's holder may replace a socket file left by a killed copy.
    std::optional<FileHandOver> handOver;
    if (HoldsInstanceLock(title))
        handOver.emplace(title, [&handed](const std::string& file) { handed.Arrived(file); });
    // After the first game, which the window's first showing has queued already.
    QTimer::singleShot(0, [&handed] { handed.Ready(); });
    if (whenShown) QTimer::singleShot(0, [&] { whenShown(platform, form); });
    QApplication::exec();
    platform.CloseMainWindow();
    return 0;
}

}  // namespace quintrix
