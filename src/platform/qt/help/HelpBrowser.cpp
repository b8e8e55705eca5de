// The help window's page, read by keys.
#include "platform/qt/help/HelpBrowser.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include "platform/qt/help/HelpPageAccessible.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/BitmapImage.h"

namespace quintrix {

namespace {

// Anchors belong to the character formats, so each fragment of the block has to be looked through.
bool HoldsAnchor(const QTextBlock& block, const QString& anchor) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
    return false;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void HelpBrowser::TellPage(const QUrl& page) {
    // Without the focus titlePending_ stays set, so that focusInEvent can still tell the page
    // later.
    if (!hasFocus()) return;
    titlePending_ = false;
    const QString anchor = page.fragment();
    QTextBlock title;
    // One pass serves both searches: a block with the anchor ends it at once, while the first
    // heading is kept in case the anchor is never found. Without an anchor the first heading is
    // enough. A page with neither leaves the caret alone.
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

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const double ratio = devicePixelRatioF();
    if (type == QTextDocument::ImageResource && Pictures && ratio != 1) {
        const Bitmap picture = Pictures(name.fileName().toStdString(), ratio);
        // An empty bitmap means there is no drawn picture to use, and the file is loaded instead.
        if (picture.Width() > 0 && picture.Height() > 0) {
            QImage image = ImageOf(picture);
            // The ratio keeps the picture's laid-out size: 200 pixels at a ratio of 2 take up 100
            // units.
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    // Arriving by Tab leaves titlePending_ set, so a later focus of another kind still tells the
    // page.
    if (!titlePending_ || event->reason() == Qt::TabFocusReason ||
        event->reason() == Qt::BacktabFocusReason)
        return;
    titlePending_ = false;
    // Queued so that it follows the handling of the focus event; source() is read only then,
    // giving the page shown at that moment.
    QMetaObject::invokeMethod(
        this, [this] { TellPage(source()); }, Qt::QueuedConnection);
}

bool HelpBrowser::focusNextPrevChild(bool next) {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    // The move may have taken the focus to another widget, and then this page's caret is not news.
    if (moved && hasFocus()) TellCaret();
    return moved;
}

void HelpBrowser::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored; H with Ctrl or Alt still goes to the base class.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        GoToHeading(modifiers == Qt::NoModifier);
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpBrowser::GoToHeading(bool next) {
    // The search starts beyond the caret's own block, so pressing H on a heading moves off it.
    // With no heading left that way, the caret stays.
    const QTextBlock here = textCursor().block();
    for (QTextBlock block = next ? here.next() : here.previous(); block.isValid();
         block = next ? block.next() : block.previous()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        SelectBlock(block);
        return;
    }
}

void HelpBrowser::SelectBlock(const QTextBlock& block) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    TellCaret();
}

void HelpBrowser::TellCaret() {
    const QTextCursor cursor = textCursor();
    // After SelectBlock the caret itself is at the block's end, so the selection's start is told.
    // It is converted because the reader's text counts pictures and table rows differently from
    // the document.
    QAccessibleTextCursorEvent event(this, HelpReaderOffset(this, cursor.selectionStart()));
    RaiseAccessibleEvent(&event);
}

}  // namespace quintrix
