// The move list: its header, its rows and the keys and clicks that choose one.
#include "platform/qt/movelist/MoveListView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <array>

#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/DevicePixels.h"
#include "platform/qt/look/DialogLook.h"
#include "platform/qt/movelist/MoveListModel.h"

namespace quintrix {

namespace {

// The classic list's colours, whatever the desktop's theme: black on white, the highlighted row
// white on navy.
const QColor FieldColour(0xFF, 0xFF, 0xFF);
const QColor TextColour(0x00, 0x00, 0x00);
const QColor HighlightColour(0x00, 0x00, 0x80);
const QColor HighlightTextColour(0xFF, 0xFF, 0xFF);

struct Column {
    int Left;
    int Width;
    Qt::Alignment Align;
};

// The four columns across a row `width` wide: the number right-aligned, the crossing, who, and
// the time kept at the right edge; who takes what is left.
std::array<Column, 4> Columns(int width) {
    constexpr int Number = 26;
    constexpr int Crossing = 38;
    constexpr int Time = 56;
    constexpr int Gap = 4;
    const int timeLeft = width - Gap - Time;
    const int whoLeft = Gap + Number + Gap + Crossing + Gap;
    return {{{Gap, Number, Qt::AlignRight | Qt::AlignVCenter},
             {Gap + Number + Gap, Crossing, Qt::AlignLeft | Qt::AlignVCenter},
             {whoLeft, std::max(0, timeLeft - Gap - whoLeft), Qt::AlignLeft | Qt::AlignVCenter},
             {timeLeft, Time, Qt::AlignRight | Qt::AlignVCenter}}};
}

const std::array<const char*, 4> Headings = {"No.", "Move", "Who", "Time"};

void DrawFields(QPainter& painter, const QRect& row, const std::array<QString, 4>& fields) {
    const auto columns = Columns(row.width());
    const QFontMetrics metrics(painter.font());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const QRect cell(row.left() + columns[k].Left, row.top(), columns[k].Width, row.height());
        painter.drawText(cell, static_cast<int>(columns[k].Align),
                         metrics.elidedText(fields[k], Qt::ElideRight, cell.width()));
    }
}

// Paints a row from the model's fields, so that the columns line up under the header.
class MoveRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* model = static_cast<const MoveListModel*>(index.model());
        const MoveListRow& row = model->Row(index.row());
        const bool highlighted = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, highlighted ? HighlightColour : FieldColour);
        painter->setPen(highlighted ? HighlightTextColour : TextColour);
        painter->setFont(option.font);
        DrawFields(*painter, option.rect,
                   {QString::fromStdString(row.Number), QString::fromStdString(row.Crossing),
                    QString::fromStdString(row.Who), QString::fromStdString(row.Time)});
        if (option.state & QStyle::State_HasFocus) {
            // The keyboard's place: a dotted line, as the classic lists draw it.
            QPen dotted(highlighted ? HighlightTextColour : TextColour, 0, Qt::DotLine);
            painter->setPen(dotted);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), MoveListView::RowHeight};
    }
};

bool ChoosingKey(const QKeyEvent* key) {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
           key->key() == Qt::Key_Space;
}

// The keys the list answers itself, before the window's shortcuts see them: the ones that
// choose and the ones that move in the list. Left and Right do nothing here, rather than move
// the board's pointer out of sight. Keys with Ctrl or Alt stay the window's.
bool ListKey(const QKeyEvent* key) {
    if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return ChoosingKey(key);
    }
}

}  // namespace

MoveRows::MoveRows(QWidget* parent) : QListView(parent) {
    setObjectName("MoveListRows");
    setAccessibleName("Move list");
    setProperty("classicFace", "field");
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that the columns stand under their headings from the first row on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setFont(DesignFont(11, false));
    QPalette palette = ClassicPalette();
    palette.setColor(QPalette::Base, FieldColour);
    setPalette(palette);
    setItemDelegate(new MoveRowDelegate(this));
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && OnRowChosen) OnRowChosen(index.row());
    });
}

bool MoveRows::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && ListKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void MoveRows::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Qt tells a screen reader only that the list got the focus, and the reader names the list
    // and its length but not the row the keyboard is on: the row follows, once Qt is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !currentIndex().isValid()) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            RaiseAccessibleEvent(&focus);
        },
        Qt::QueuedConnection);
}

void MoveRows::keyPressEvent(QKeyEvent* event) {
    if (ChoosingKey(event)) {
        event->accept();
        if (currentIndex().isValid() && OnRowChosen) OnRowChosen(currentIndex().row());
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags MoveRows::selectionCommand(const QModelIndex&,
                                                               const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

MoveListView::MoveListView(MoveListModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("MoveList");
    setProperty("classicFace", "grey");
    setPalette(ClassicPalette());
    setAutoFillBackground(true);
    setFont(DesignFont());
    rows_ = new MoveRows(this);
    rows_->setModel(&model_);
    rows_->OnRowChosen = [this](int row) {
        if (OnRowChosen) OnRowChosen(row);
        // The highlight stays on the move shown, whatever the choice made of it.
        ShowCurrent();
    };
    KeepClassicLook(this);
}

void MoveListView::ShowCurrent() {
    QItemSelectionModel* selection = rows_->selectionModel();
    const int current = model_.Current();
    if (current < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = model_.index(current);
    if (!selection->isSelected(index))
        selection->select(index, QItemSelectionModel::ClearAndSelect);
    // The keyboard goes on from the move shown.
    if (rows_->currentIndex() != index)
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    rows_->scrollTo(index);
}

void MoveListView::resizeEvent(QResizeEvent*) {
    // A one-pixel lowered edge round it all, the header along the top inside it.
    rows_->setGeometry(1, 1 + HeaderHeight, width() - 2, height() - 2 - HeaderHeight);
}

QRect MoveListView::HeadingRect(int column) const {
    // Each heading a button over its column, from where the one before it ends; the last
    // reaches over the scroll bar.
    const auto columns = Columns(rows_->viewport()->width());
    const auto k = static_cast<std::size_t>(column);
    const int left = k == 0 ? 1 : 1 + columns[k].Left - 2;
    const int right = k + 1 < columns.size() ? 1 + columns[k + 1].Left - 2 : width() - 1;
    return {left, 1, right - left, HeaderHeight};
}

int MoveListView::ColumnTextWidth(int column) const {
    return Columns(rows_->viewport()->width())[static_cast<std::size_t>(column)].Width;
}

void MoveListView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels pixels(painter);
    const QPalette classic = ClassicPalette();
    pixels.Bevel(pixels.Of(rect()), classic.color(QPalette::Dark), classic.color(QPalette::Light));
    const auto columns = Columns(rows_->viewport()->width());
    painter.setFont(font());
    painter.setPen(TextColour);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const QRect cell = HeadingRect(static_cast<int>(k));
        pixels.Bevel(pixels.Of(cell), classic.color(QPalette::Light),
                     classic.color(QPalette::Dark));
        painter.drawText(QRect(1 + columns[k].Left, 1, columns[k].Width, HeaderHeight),
                         static_cast<int>(columns[k].Align), Headings[k]);
    }
}

}  // namespace quintrix
