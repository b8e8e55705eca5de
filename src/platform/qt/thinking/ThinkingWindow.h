// The window of the opponent's thinking: the summary of the move under way, those of the last
// moves, and the log of what the program printed about itself, with Copy, Save... and Close. It
// is not modal: the game goes on beside it, and it is reused while the program runs.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/ThinkingContent.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quintrix {

class ThinkingWindow : public QWidget {
    Q_OBJECT

public:
    // `beside` is the window it first opens next to, where the screen has room.
    explicit ThinkingWindow(QWidget* beside = nullptr);

    // Shows the window and brings it to the front: at `place` the first time when it is given
    // and lies on a screen, else beside the main window.
    void Present(const std::optional<WindowPlace>& place, ThinkingWindowEvents events);
    void SetContent(const ThinkingContent& content);
    // Tells a screen reader of `text` as news of the summary, which it reads when it is done
    // with what it says: the window does not take the focus for it.
    void Announce(const std::string& text);
    // Where it stands; nothing before it was first shown.
    std::optional<WindowPlace> Place() const;

    QLabel* Summary() const { return summary_; }
    QPlainTextEdit* Moves() const { return moves_; }
    QPlainTextEdit* Log() const { return log_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CloseButton() const { return close_; }
    QCheckBox* ShowLineBox() const { return showLine_; }
    // Called whenever the window closes.
    void SetClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceFirst(const std::optional<WindowPlace>& place);

    QLabel* summary_;
    QPlainTextEdit* moves_;
    QPlainTextEdit* log_;
    QPushButton* copy_;
    QPushButton* save_;
    QPushButton* close_;
    QCheckBox* showLine_;
    std::function<void()> closed_;
    QWidget* beside_;
    ThinkingWindowEvents events_;
    QString movesShown_;
    bool placed_ = false;
};

}  // namespace quintrix
