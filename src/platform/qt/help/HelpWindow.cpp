// The help window over the pages in the program's resources. Links between pages are followed
// inside the window; nothing is ever handed to a browser or fetched from the network.
#include "platform/qt/help/HelpWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/help/HelpPictureHandler.h"
#include "platform/qt/help/HelpResources.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

// A help page's text as a screen reader gets it. Qt hands a reader the document's own
// characters: a picture as an object character with nothing behind it, a table as its cells
// between frame marks, each cell a line of its own. Here a picture reads as its alt text and a
// table row as one line, its cells joined ("F2: New game"), and every offset the reader is given
// or gives maps to the document's place.
class ReaderText {
public:
    void Build(const QTextDocument& doc) {
        text_.clear();
        docToReader_.assign(doc.characterCount() + 1, 0);
        readerToDoc_.clear();
        rows_.clear();
        int rowStart = 0;
        const QTextTable* lastTable = nullptr;
        int lastRow = -1;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextTable* table = QTextCursor(block).currentTable();
            const int row = table ? table->cellAt(block.position()).row() : -1;
            if (block != doc.begin()) {
                const bool sameRow = table && table == lastTable && row == lastRow;
                if (!sameRow) {
                    if (lastTable) rows_.push_back({rowStart, int(text_.size())});
                    Add(QStringLiteral("\n"), block.position() - 1);
                    rowStart = int(text_.size());
                } else {
                    Add(QStringLiteral(": "), block.position() - 1);
                }
            } else {
                rowStart = 0;
            }
            lastTable = table;
            lastRow = row;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString part = fragment.text();
                for (int i = 0; i < part.size(); ++i) {
                    const int at = fragment.position() + i;
                    if (part[i] == QChar::ObjectReplacementCharacter &&
                        fragment.charFormat().isImageFormat()) {
                        const QString alt =
                            fragment.charFormat().property(QTextFormat::ImageAltText).toString();
                        Add("Picture: " + (alt.isEmpty() ? QString("no description") : alt), at);
                    } else if (part[i] == QChar::LineSeparator) {
                        Add(QStringLiteral("\n"), at);
                    } else {
                        Add(QString(part[i]), at);
                    }
                }
            }
        }
        if (lastTable) rows_.push_back({rowStart, int(text_.size())});
        // The end, and any place no character above stood for, reads as the reader offset of the
        // character before it.
        const int end = doc.characterCount() - 1;
        readerToDoc_.push_back(std::max(0, end));
        int last = 0;
        for (int p = 0; p < int(docToReader_.size()); ++p) {
            if (p > 0 && docToReader_[p] == 0 && !covered_.contains(p)) docToReader_[p] = last;
            last = docToReader_[p];
        }
        docToReader_[std::max(0, end)] = int(text_.size());
        covered_.clear();
    }

    const QString& Text() const { return text_; }
    int ReaderOffset(int docPosition) const {
        if (docToReader_.empty()) return 0;
        return docToReader_[std::clamp(docPosition, 0, int(docToReader_.size()) - 1)];
    }
    int DocPosition(int readerOffset) const {
        if (readerToDoc_.empty()) return 0;
        return readerToDoc_[std::clamp(readerOffset, 0, int(readerToDoc_.size()) - 1)];
    }
    // The table row around `offset`, if it lies in one.
    bool RowAt(int offset, int& start, int& end) const {
        for (const auto& [rowStart, rowEnd] : rows_) {
            if (offset >= rowStart && offset < rowEnd) {
                start = rowStart;
                end = rowEnd;
                return true;
            }
        }
        return false;
    }

private:
    void Add(const QString& part, int docPosition) {
        if (docPosition >= 0 && docPosition < int(docToReader_.size())) {
            docToReader_[docPosition] = int(text_.size());
            covered_.insert(docPosition);
        }
        for (int i = 0; i < part.size(); ++i)
            readerToDoc_.push_back(docPosition);
        text_ += part;
    }

    QString text_;
    std::vector<int> docToReader_;
    std::vector<int> readerToDoc_;
    std::vector<std::pair<int, int>> rows_;
    QSet<int> covered_;
};

// The page's accessible object: a read-only text as Qt makes it, with the reader's text above.
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpPageAccessible(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::StaticText) {}

    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }

    const ReaderText& Reader() const {
        const QTextDocument* doc = Browser()->document();
        const auto key =
            std::make_tuple(Browser()->source(), doc->revision(), doc->characterCount(), doc);
        if (!built_ || key != key_) {
            reader_.Build(*doc);
            key_ = key;
            built_ = true;
        }
        return reader_;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Reader().Text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Browser()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = Reader().ReaderOffset(cursor.selectionStart());
        *endOffset = Reader().ReaderOffset(cursor.selectionEnd());
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Reader().DocPosition(startOffset));
        cursor.setPosition(Reader().DocPosition(endOffset), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override {
        return Reader().ReaderOffset(Browser()->textCursor().position());
    }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Reader().DocPosition(position));
        Browser()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        return Reader().Text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int start, end;
        LineAt(offset, start, end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int start, end;
        LineAt(offset, start, end);
        const int count = characterCount();
        int next = end;
        while (next < count && Reader().Text()[next] == '\n')
            ++next;
        if (next >= count) {
            *startOffset = *endOffset = count;
            return {};
        }
        return textAtOffset(next, type, startOffset, endOffset);
    }
    // A line is a line as the page shows it, but a table row is one line, and a picture its alt
    // text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        LineAt(offset, *startOffset, *endOffset);
        return text(*startOffset, *endOffset);
    }
    int characterCount() const override { return int(Reader().Text().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Reader().DocPosition(offset));
        const QRect place = Browser()->cursorRect(cursor);
        return QRect(Browser()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Browser()->viewport()->mapFromGlobal(point);
        return Reader().ReaderOffset(Browser()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Reader().DocPosition(startIndex));
        Browser()->setTextCursor(cursor);
        Browser()->ensureCursorVisible();
    }
    // No attributes: the whole text is one run of them, which a reader splits lines by.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    void LineAt(int offset, int& start, int& end) const {
        const ReaderText& reader = Reader();
        const QString& all = reader.Text();
        offset = std::clamp(offset, 0, int(all.size()));
        // A caret at a line's end (the arrows leave it there below a longer line) is on that line.
        if (offset > 0 && (offset == int(all.size()) || all[offset] == '\n') &&
            all[offset - 1] != '\n')
            --offset;
        if (reader.RowAt(offset, start, end)) {
            if (end < int(all.size()) && all[end] == '\n') ++end;
            return;
        }
        // The shown line around the document's place, widened to whole pictures.
        const int position = reader.DocPosition(offset);
        const QTextBlock block = Browser()->document()->findBlock(position);
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(position - block.position()) : QTextLine();
        if (line.isValid() && offset < int(all.size()) && all[offset] != '\n') {
            const int lineStart = block.position() + line.textStart();
            start = reader.ReaderOffset(lineStart);
            end = reader.ReaderOffset(lineStart + line.textLength());
            // With the line's end, as a reader takes a line's last character for its break.
            if (end < int(all.size()) && all[end] == '\n') ++end;
            if (start <= offset && offset < std::max(end, start + 1)) return;
        }
        // Else the paragraph.
        start = offset;
        while (start > 0 && all[start - 1] != '\n')
            --start;
        end = offset;
        while (end < int(all.size()) && all[end] != '\n')
            ++end;
        if (end < int(all.size())) ++end;
    }

    mutable ReaderText reader_;
    mutable bool built_ = false;
    mutable std::tuple<QUrl, int, int, const QTextDocument*> key_;
};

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
        titlePending_ = false;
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

    // A page was asked for: when the page next takes the focus with its window (not by Tab,
    // which reads the page whole), it says where it opened, however it was opened.
    void ExpectFocus() { titlePending_ = true; }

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

    void focusInEvent(QFocusEvent* event) override {
        QTextBrowser::focusInEvent(event);
        if (!titlePending_ || event->reason() == Qt::TabFocusReason ||
            event->reason() == Qt::BacktabFocusReason)
            return;
        titlePending_ = false;
        QMetaObject::invokeMethod(
            this, [this] { TellPage(source()); }, Qt::QueuedConnection);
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
        auto* page = dynamic_cast<HelpPageAccessible*>(QAccessible::queryAccessibleInterface(this));
        const int offset =
            page ? page->Reader().ReaderOffset(cursor.selectionStart()) : cursor.selectionStart();
        QAccessibleTextCursorEvent event(this, offset);
        RaiseAccessibleEvent(&event);
    }

    bool titlePending_ = false;
};

// The page, and the window as a frame with its title, as the main window is: a screen reader's
// title command reads it.
QAccessibleInterface* HelpPageFactory(const QString& className, QObject* object) {
    // The page declares no meta-object of its own, so Qt names it by its base class.
    if (className == QLatin1String("QTextBrowser")) {
        if (auto* browser = dynamic_cast<HelpBrowser*>(object))
            return new HelpPageAccessible(browser);
    }
    if (className == QLatin1String("quintrix::HelpWindow")) {
        if (auto* window = qobject_cast<HelpWindow*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* beside) : QWidget(nullptr, Qt::Window), beside_(beside) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(HelpPageFactory);
        return true;
    }();
    (void)factoryInstalled;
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
    static_cast<HelpBrowser*>(browser_)->ExpectFocus();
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
