// The thinking window on Qt Widgets. The log is a plain text view that keeps as many lines as the
// game's own log and is given each batch of lines in one piece, so a chatty program costs one
// layout per batch, not one per line.
#include "platform/qt/thinking/ThinkingWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

QString Joined(const std::vector<std::string>& lines, std::size_t from = 0) {
    QString text;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (i > from) text += '\n';
        text += QString::fromStdString(lines[i]);
    }
    return text;
}

QPlainTextEdit* ReadOnlyText(QWidget* parent, const char* name, const char* accessibleName) {
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setAccessibleName(accessibleName);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

}  // namespace

ThinkingWindow::ThinkingWindow(QWidget* beside) : QWidget(nullptr, Qt::Window), beside_(beside) {
    setObjectName("ThinkingWindow");
    setWindowTitle("Opponent's thinking");
    // An open window does not keep the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(DesignFont(13, false));
    resize(520, 560);

    summary_ = new QLabel(this);
    summary_->setObjectName("ThinkingSummary");
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setFont(DesignFont(13, true));
    summary_->setMinimumHeight(3 * summary_->fontMetrics().lineSpacing());
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A screen reader knows the summary by the name of the last move's, which changes once a
    // move and is read as a change of name, in its turn, without the focus moving; the text
    // shown follows every report.
    summary_->setAccessibleName("Summary");

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    moves_ = ReadOnlyText(this, "ThinkingMoves", "Last moves");
    moves_->setFont(fixed);
    moves_->setMaximumBlockCount(0);
    moves_->setFixedHeight(6 * moves_->fontMetrics().lineSpacing() + 12);
    log_ = ReadOnlyText(this, "ThinkingLog", "Log");
    log_->setFont(fixed);
    log_->setMaximumBlockCount(ThinkingContent::MaxLines);

    copy_ = new QPushButton("&Copy", this);
    copy_->setObjectName("ThinkingCopy");
    save_ = new QPushButton("&Save...", this);
    save_->setObjectName("ThinkingSave");
    close_ = new QPushButton("Close", this);
    close_->setObjectName("ThinkingClose");
    for (QPushButton* button : {copy_, save_, close_})
        button->setAutoDefault(false);
    showLine_ = new QCheckBox("Show the expected &line on the board", this);
    showLine_->setObjectName("ThinkingShowLine");

    auto* movesLabel = new QLabel("Last moves:", this);
    movesLabel->setBuddy(moves_);
    auto* logLabel = new QLabel("Log:", this);
    logLabel->setBuddy(log_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(summary_);
    layout->addWidget(movesLabel);
    layout->addWidget(moves_);
    layout->addWidget(logLabel);
    layout->addWidget(log_, 1);
    layout->addWidget(showLine_);
    layout->addLayout(buttons);

    connect(copy_, &QPushButton::clicked, this, [this] {
        if (events_.Copy) events_.Copy();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (events_.Save) events_.Save();
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Only the player's own clicks: SetContent sets the box without a word to the game.
    connect(showLine_, &QCheckBox::clicked, this, [this](bool checked) {
        if (events_.ShowLine) events_.ShowLine(checked);
    });
}

void ThinkingWindow::Present(const std::optional<WindowPlace>& place, ThinkingWindowEvents events) {
    events_ = std::move(events);
    if (!placed_) {
        PlaceFirst(place);
        placed_ = true;
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void ThinkingWindow::SetContent(const ThinkingContent& content) {
    QString summary = QString::fromStdString(content.Note);
    const QString current = QString::fromStdString(content.Current);
    if (!current.isEmpty()) summary += (summary.isEmpty() ? "" : "\n") + current;
    if (summary.isEmpty()) summary = "The program has said nothing of its thinking yet.";
    if (summary_->text() != summary) summary_->setText(summary);
    if (showLine_->isChecked() != content.ShowLine) showLine_->setChecked(content.ShowLine);

    const QString moves = Joined(content.Moves);
    if (moves != movesShown_) {
        movesShown_ = moves;
        moves_->setPlainText(moves);
    }

    if (content.Restart) log_->clear();
    if (content.NewLines.empty()) return;
    QScrollBar* bar = log_->verticalScrollBar();
    const bool atEnd = content.Restart || bar->value() == bar->maximum();
    // More lines than the view keeps: only those it would keep are given to it.
    const std::size_t most = ThinkingContent::MaxLines;
    const std::size_t from = content.NewLines.size() > most ? content.NewLines.size() - most : 0;
    log_->appendPlainText(Joined(content.NewLines, from));
    if (atEnd) bar->setValue(bar->maximum());
}

void ThinkingWindow::Announce(const std::string& text) {
    summary_->setAccessibleName(QString::fromStdString(text));
    QAccessibleEvent event(summary_, QAccessible::NameChanged);
    RaiseAccessibleEvent(&event);
}

std::optional<WindowPlace> ThinkingWindow::Place() const {
    if (!placed_) return std::nullopt;
    const QRect frame = frameGeometry();
    return WindowPlace{frame.left(), frame.top(), width(), height()};
}

// Where it stood, when that lies on a screen now; otherwise beside the game, so that the board
// stays in sight: to its right if the screen has room there, else to its left, else mid-screen.
void ThinkingWindow::PlaceFirst(const std::optional<WindowPlace>& place) {
    if (place) {
        const QRect wanted(place->Left, place->Top, place->Width, place->Height);
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect room = screen->availableGeometry();
            // Enough of its top on the screen to take it by the title bar.
            const QRect top(wanted.left(), wanted.top(), wanted.width(), 40);
            if (room.intersected(top).width() >= 100 && room.intersected(top).height() >= 20) {
                resize(std::min(place->Width, room.width()),
                       std::min(place->Height, room.height()));
                move(place->Left, place->Top);
                return;
            }
        }
    }
    PlaceBeside(this, beside_, NoRoomBeside::Centre);
}

void ThinkingWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (closed_) closed_();
}

void ThinkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quintrix
