// The help window: the program's own help pages in a text browser, with Back, Forward and
// Contents. It is not modal: the game goes on beside it, and it is reused while it stays open.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "draw/Bitmap.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace quintrix {

// The pictures of the help pages that the program draws itself: the picture shown as a file
// name ("board_play.png") at a device pixel ratio; an empty bitmap for any other file.
using HelpPictureSource = std::function<Bitmap(const std::string& file, double ratio)>;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // `beside` is the window the help first opens next to, where the screen has room.
    explicit HelpWindow(QWidget* beside = nullptr);

    // Shows `topic` and brings the window to the front. For a topic that does not exist the
    // window shows the contents and the result is false.
    bool ShowTopic(const std::string& topic);

    // Where the pages' own pictures are drawn again on a scaled screen; without it the help
    // shows its files as they are.
    void SetPictureSource(HelpPictureSource pictures);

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
