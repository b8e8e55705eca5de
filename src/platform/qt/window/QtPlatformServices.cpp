// The Qt platform's services beside the window: the clock and the timers, the pointer, the beep
// and the clipboard, and the programs it starts.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/system/QtChildProcess.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

std::uint32_t QtPlatform::GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QtPlatform::Delay(std::uint32_t ms) {
    // Sleeping rather than spinning: the event loop stays blocked all the same, so the window
    // queues the player's input and delivers it afterwards, but no core is held busy meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ScreenPoint QtPlatform::GetCursorPos() {
    // Over the board, positions are those of the board picture, whatever the screen's scale.
    const QPoint p = board_ ? board_->PictureOnScreen(QCursor::pos()) : QCursor::pos();
    return {p.x(), p.y()};
}

void QtPlatform::SetCursorPos(ScreenPoint p) {
    const QPoint picture(p.X, p.Y);
    QCursor::setPos(board_ ? board_->ScreenOfPicture(picture) : picture);
}

void QtPlatform::Beep() {
    QApplication::beep();
}

void QtPlatform::CopyToClipboard(const Bitmap& picture) {
    QGuiApplication::clipboard()->setImage(ImageOf(picture));
}

std::string QtPlatform::OwnExecutablePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

void QtPlatform::RunDesktopTool(const std::vector<std::string>& arguments) {
    // Detached, so the window goes on painting and answering while the tool works, and no
    // finished tool is left for this process to reap.
    if (arguments.empty()) return;
    QStringList rest;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
        rest.push_back(QString::fromStdString(*argument));
    QProcess::startDetached(QString::fromStdString(arguments.front()), rest);
}

std::unique_ptr<ChildProcess> QtPlatform::StartChildProcess(
    const std::vector<std::string>& arguments, ChildProcessEvents events) {
    // The program's events run as the window's own handlers do.
    ChildProcessEvents guarded;
    if (events.Output)
        guarded.Output = [this, output = std::move(events.Output)](std::string_view bytes) {
            RunGuarded([&] { output(bytes); });
        };
    if (events.ErrorOutput)
        guarded.ErrorOutput = [this, output = std::move(events.ErrorOutput)](
                                  std::string_view bytes) { RunGuarded([&] { output(bytes); }); };
    if (events.Ended)
        guarded.Ended = [this, ended = std::move(events.Ended)](const std::string& how) {
            RunGuarded([&] { ended(how); });
        };
    return StartQtChildProcess(arguments, std::move(guarded), *reaper_);
}

void QtPlatform::SingleShot(std::uint32_t ms, std::function<void()> callback) {
    // A precise timer: Qt's default for two seconds and more is a coarse one, which may wake
    // up to 5 % early or late, and a deadline of a few seconds would be kept 150 ms late.
    QTimer::singleShot(static_cast<int>(ms), Qt::PreciseTimer, timerContext_.get(),
                       [this, callback = std::move(callback)] { RunGuarded(callback); });
}

}  // namespace quintrix
