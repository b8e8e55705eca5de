// A help page as a screen reader reads it: the reader's text and the page's accessible object.
#include "platform/qt/help/HelpPageAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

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

}  // namespace

QAccessibleInterface* MakeHelpPageAccessible(QTextBrowser* browser) {
    return new HelpPageAccessible(browser);
}

int HelpReaderOffset(QTextBrowser* browser, int position) {
    auto* page = dynamic_cast<HelpPageAccessible*>(QAccessible::queryAccessibleInterface(browser));
    return page ? page->Reader().ReaderOffset(position) : position;
}

}  // namespace quintrix
