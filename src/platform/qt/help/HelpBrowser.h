// The help window's page: its text read by keys as well as by the mouse, the pictures drawn
// again on a scaled screen, and a screen reader told where the caret went.
#pragma once

#include <QTextBrowser>

#include "platform/qt/help/HelpWindow.h"

class QFocusEvent;
class QKeyEvent;
class QTextBlock;
class QUrl;
class QVariant;

namespace quintrix {

// The arrows move a caret through the text line by line, Tab and Shift+Tab go from link to link
// and Enter follows the one reached, H and Shift+H go to the next and the previous heading. A
// screen reader is told where the caret went each time, so it reads the line of the link or the
// heading reached.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent);

    HelpPictureSource Pictures;

    // On a new page, the caret goes to the place asked for (the heading that holds the
    // address's anchor), else to the page's first heading (its title), so that a screen reader
    // says where the page opened. Selecting the title for a place further down would also
    // scroll the place out of sight.
    void TellPage(const QUrl& page);

    // A page was asked for: when the page next takes the focus with its window (not by Tab,
    // which reads the page whole), it says where it opened, however it was opened.
    void ExpectFocus() { titlePending_ = true; }

protected:
    // On a screen of more device pixels than the design, a picture the program draws itself is
    // drawn again at the screen's ratio and shown pixel for pixel, as the game's window shows
    // its board; the files in the help are the designed pictures, which would come out
    // enlarged and uneven.
    QVariant loadResource(int type, const QUrl& name) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The next (or previous) heading, if there is one.
    void GoToHeading(bool next);
    // The heading (or the line of an anchor) is selected, as a link reached by Tab is: a screen
    // reader reads a selection made by any key, where it reads a bare caret move only after the
    // arrows.
    void SelectBlock(const QTextBlock& block);
    void TellCaret();

    bool titlePending_ = false;
};

}  // namespace quintrix
