// The platform's part of the window of the opponent's thinking: the window itself, made at its
// first use and kept, the text clipboard, the log's file dialog and the reading of what programs
// print.
#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/dialogs/ModalWindows.h"
#include "platform/qt/thinking/ProgramTextDecoder.h"
#include "platform/qt/thinking/ThinkingWindow.h"
#include "platform/qt/window/MainWindow.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

void QtPlatform::ShowThinkingWindow(const std::optional<WindowPlace>& place,
                                    ThinkingWindowEvents events) {
    if (!thinking_) {
        thinking_ = std::make_unique<ThinkingWindow>(window_.get());
        // Its marks on the board go with it.
        thinking_->SetClosedHandler([this] { SetBoardMarks({}); });
    }
    // The buttons run the game's handlers as the menus do: guarded, the menus synced after.
    ThinkingWindowEvents guarded;
    if (events.Copy) guarded.Copy = [this, copy = events.Copy] { RunGuarded(copy, false); };
    if (events.Save) guarded.Save = [this, save = events.Save] { RunGuarded(save, false); };
    if (events.ShowLine)
        guarded.ShowLine = [this, show = events.ShowLine](bool shown) {
            RunGuarded([&] { show(shown); }, false);
        };
    thinking_->Present(place, std::move(guarded));
}

bool QtPlatform::ThinkingWindowShown() {
    return thinking_ && thinking_->isVisible();
}

void QtPlatform::SetThinking(const ThinkingContent& content) {
    if (thinking_) thinking_->SetContent(content);
}

std::optional<WindowPlace> QtPlatform::ThinkingWindowPlace() {
    return thinking_ ? thinking_->Place() : std::nullopt;
}

void QtPlatform::SetBoardMarks(const std::vector<LineMark>& marks) {
    if (board_) board_->SetMarks(marks);
}

void QtPlatform::AnnounceThinking(const std::string& text) {
    if (!ThinkingWindowShown()) return;
    thinking_->Announce(text);
    // A player at the board hears it as the board's news, which a reader says with the
    // pointer's crossing once the handler is done; one in the thinking window hears the summary
    // change its name.
    if (!thinking_->isActiveWindow() && window_ && window_->isActiveWindow()) Announce(text);
}

void QtPlatform::CopyTextToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::string> QtPlatform::SaveTextFileName() {
    return modals_->SaveTextFileName(thinking_ ? static_cast<QWidget*>(thinking_.get())
                                               : window_.get());
}

std::string QtPlatform::ProgramText(std::string_view bytes) {
    return DecodeProgramText(bytes);
}

}  // namespace quintrix
