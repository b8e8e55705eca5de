// The help window over the pages in the program's resources. Links between pages are followed
// inside the window; nothing is ever handed to a browser or fetched from the network.
#include "platform/qt/HelpWindow.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/Platform.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/DialogLook.h"
#include "platform/qt/HelpPages.h"
#include "platform/qt/HelpPictureHandler.h"

namespace quintrix {

namespace {

// The page's text, read by keys as well as by the mouse: the arrows move a caret through it
// line by line, Tab and Shift+Tab go from link to link and Enter follows the one reached, H and
// Shift+H go to the next and the previous heading. A screen reader is told where the caret went
// each time, so it reads the line of the link or the heading reached.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    }

    HelpPictureSource Pictures;

    // On a new page, the caret goes to the place asked for (the heading that holds the
    // address's anchor), else to the page's first heading (its title), so that a screen reader
    // says where the page opened. Selecting the title for a place further down would also
    // scroll the place out of sight.
    void TellPage(const QUrl& page) {
        if (!hasFocus()) return;
        const QString anchor = page.fragment();
        QTextBlock title;
        for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
            if (!anchor.isEmpty() && HoldsAnchor(block, anchor)) {
                SelectBlock(block);
                return;
            }
            if (!title.isValid() && block.blockFormat().headingLevel() != 0) {
                title = block;
                if (anchor.isEmpty()) break;
            }
        }
        if (title.isValid()) SelectBlock(title);
    }

protected:
    // On a screen of more device pixels than the design, a picture the program draws itself is
    // drawn again at the screen's ratio and shown pixel for pixel, as the game's window shows
    // its board; the files in the help are the designed pictures, which would come out
    // enlarged and uneven.
    QVariant loadResource(int type, const QUrl& name) override {
        const double ratio = devicePixelRatioF();
        if (type == QTextDocument::ImageResource && Pictures && ratio != 1) {
            const Bitmap picture = Pictures(name.fileName().toStdString(), ratio);
            if (picture.Width() > 0 && picture.Height() > 0) {
                QImage image = ImageOf(picture);
                image.setDevicePixelRatio(ratio);
                return image;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }

    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        if (moved && hasFocus()) TellCaret();
        return moved;
    }

    void keyPressEvent(QKeyEvent* event) override {
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (event->key() == Qt::Key_H &&
            (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            GoToHeading(modifiers == Qt::NoModifier);
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }

private:
    // The next (or previous) heading, if there is one.
    void GoToHeading(bool next) {
        const QTextBlock here = textCursor().block();
        for (QTextBlock block = next ? here.next() : here.previous(); block.isValid();
             block = next ? block.next() : block.previous()) {
            if (block.blockFormat().headingLevel() == 0) continue;
            SelectBlock(block);
            return;
        }
    }

    static bool HoldsAnchor(const QTextBlock& block, const QString& anchor) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
        return false;
    }

    // The heading (or the line of an anchor) is selected, as a link reached by Tab is: a screen
    // reader reads a selection made by any key, where it reads a bare caret move only after the
    // arrows.
    void SelectBlock(const QTextBlock& block) {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        ensureCursorVisible();
        TellCaret();
    }

    void TellCaret() {
        const QTextCursor cursor = textCursor();
        QAccessibleTextCursorEvent event(this, cursor.selectionStart());
        QAccessible::updateAccessibility(&event);
    }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* beside) : QWidget(nullptr, Qt::Window), beside_(beside) {
    setObjectName("HelpWindow");
    setWindowTitle("Quintrix Help");
    // An open help window does not keep the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Pages are read at length: the regular face, larger than the dialogs' bold one.
    setFont(DesignFont(13, false));
    resize(620, 540);

    back_ = new QPushButton("&Back", this);
    back_->setObjectName("Back");
    forward_ = new QPushButton("&Forward", this);
    forward_->setObjectName("Forward");
    contents_ = new QPushButton("&Contents", this);
    contents_->setObjectName("Contents");
    for (QPushButton* button : {back_, forward_, contents_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({":/help"});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { ShowTopic(HelpContentsTopic); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
    // The address comes with the signal: source() still gives the one before while it is sent.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QString("Quintrix Help") : "Quintrix Help: " + title);
        static_cast<HelpBrowser*>(browser_)->TellPage(page);
    });
    // F1 here, as in the main window, opens the contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ShowTopic(HelpContentsTopic); });
}

void HelpWindow::SetPictureSource(HelpPictureSource pictures) {
    static_cast<HelpBrowser*>(browser_)->Pictures = std::move(pictures);
    browser_->document()->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                            new HelpPictureHandler(browser_));
}

bool HelpWindow::ShowTopic(const std::string& topic) {
    const bool exists = HelpTopicExists(topic);
    Present();
    const QUrl url = HelpUrlOf(exists ? topic : std::string(HelpContentsTopic));
    if (browser_->source() != url) browser_->setSource(url);
    return exists;
}

void HelpWindow::Follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    // Only the program's own pages open; any other address is left alone.
    if (target.scheme() != "qrc") return;
    browser_->setSource(target);
}

void HelpWindow::Present() {
    if (!placed_) {
        Place();
        placed_ = true;
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Beside the game, so that the board stays in sight while the player reads: to the right of
// the window if the screen has room there, else to its left; on a screen too narrow for both,
// against the edge of the screen on the side with more room, covering as little as it can.
void HelpWindow::Place() {
    QScreen* screen = beside_ ? beside_->screen() : nullptr;
    if (!beside_ || !beside_->isVisible() || !screen) {
        CentreOnScreen(this);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect game = beside_->frameGeometry();
    const int gap = 8;
    const int top =
        std::clamp(game.top(), room.top(), std::max(room.top(), room.bottom() - height()));
    const int spaceRight = room.right() - game.right();
    const int spaceLeft = game.left() - room.left();
    if (spaceRight >= gap + width()) {
        move(game.right() + gap, top);
    } else if (spaceLeft >= gap + width()) {
        move(game.left() - gap - width(), top);
    } else if (spaceRight >= spaceLeft) {
        move(std::max(room.left(), room.right() - width()), top);
    } else {
        move(room.left(), top);
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quintrix
