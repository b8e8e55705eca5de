// The main of the Qt test programs: a QApplication on the offscreen platform with non-native
// dialogs, and private runtime, config, home and temporary folders so that no test touches the
// user's own or leaves anything behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/qt/system/SingleInstance.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

namespace {

// A 0700 folder under the temp folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quintrix-qt-XXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
        chmod(path_.c_str(), 0700);
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::string Sub(const char* name) const {
        const std::string sub = path_ + "/" + name;
        std::filesystem::create_directories(sub);
        chmod(sub.c_str(), 0700);
        return sub;
    }

private:
    std::string path_;
};

// The offscreen platform warns about window features it lacks; that is expected here.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int RunTests(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A child started by the single-instance test asks for the lock in its parent's folders.
    if (argc == 3 && std::strcmp(argv[1], "--instance-probe") == 0) {
        QApplication app(argc, argv);
        return PreviousInstanceRunning(argv[2]) ? 1 : 0;
    }
    // Static, so that it outlives the lock that the single-instance test keeps to the end.
    static TempFolder temp;
    setenv("XDG_RUNTIME_DIR", temp.Sub("runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", temp.Sub("config").c_str(), 1);
    setenv("HOME", temp.Sub("home").c_str(), 1);
    // What the tests and the programs they start put into the temporary folder goes here too.
    setenv("TMPDIR", temp.Sub("tmp").c_str(), 1);

    qInstallMessageHandler(QuietOffscreenWarnings);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace quintrix

int main(int argc, char** argv) {
    return quintrix::RunTests(argc, argv);
}
