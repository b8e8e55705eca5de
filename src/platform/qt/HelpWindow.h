// The help window: the program's own help pages in a text browser, with Back, Forward and
// Contents. It is not modal: the game goes on beside it, and it is reused while it stays open.
#pragma once

#include <QWidget>
#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace quintrix {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // `beside` is the window the help first opens next to, where the screen has room.
    explicit HelpWindow(QWidget* beside = nullptr);

    // Shows `topic` and brings the window to the front. For a topic that does not exist the
    // window shows the contents and the result is false.
    bool ShowTopic(const std::string& topic);

    QTextBrowser* Browser() const { return browser_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* ForwardButton() const { return forward_; }
    QPushButton* ContentsButton() const { return contents_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Follow(const QUrl& link);
    void Present();
    void Place();

    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
    QWidget* beside_;
    bool placed_ = false;
};

}  // namespace quintrix
