// The move list's rows, told to the views a change at a time.
#include "platform/qt/movelist/MoveListModel.h"

#include <QStringList>
#include <algorithm>

namespace quintrix {

// Brings the stored rows in line with a new list, first announcing changes among the positions
// both lists have, then adding or removing rows at the end. Rows are matched by position, so one
// dropped from the middle shows as changes after it and a removal at the tail. Setting the current
// row emits no signal, so the view has to be told separately.
void MoveListModel::SetRows(const std::vector<MoveListRow>& rows) {
    const int oldCount = static_cast<int>(rows_.size());
    const int newCount = static_cast<int>(rows.size());
    const int kept = std::min(oldCount, newCount);
    // The rows both lists have: only the span from the first to the last that differs.
    int first = 0;
    while (first < kept &&
           rows_[static_cast<std::size_t>(first)] == rows[static_cast<std::size_t>(first)])
        ++first;
    // From A B C D to A X C Y, first is 1 and last 3, so the unchanged C is announced too. Equal
    // lists leave last below first, and nothing is emitted.
    int last = kept - 1;
    while (last >= first &&
           rows_[static_cast<std::size_t>(last)] == rows[static_cast<std::size_t>(last)])
        --last;
    if (first <= last) {
        std::copy(rows.begin() + first, rows.begin() + last + 1, rows_.begin() + first);
        emit dataChanged(index(first), index(last));
    }
    if (newCount > oldCount) {
        // The range is inclusive and must be announced before the rows change: 3 rows growing to 5
        // insert 3 to 4.
        beginInsertRows({}, oldCount, newCount - 1);
        rows_.insert(rows_.end(), rows.begin() + oldCount, rows.end());
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        rows_.resize(static_cast<std::size_t>(newCount));
        endRemoveRows();
    }
    // A current row that was cut off becomes none; otherwise its number stays.
    if (current_ >= newCount) current_ = -1;
}

void MoveListModel::SetCurrent(int row) {
    current_ = row >= 0 && row < rowCount() ? row : -1;
}

QString MoveListModel::SpokenRow(const MoveListRow& row) {
    QStringList fields;
    for (const std::string* field : {&row.Number, &row.Crossing, &row.Who, &row.Time}) {
        if (!field->empty()) fields.push_back(QString::fromStdString(*field));
    }
    return fields.join(QStringLiteral(", "));
}

int MoveListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MoveListModel::data(const QModelIndex& index, int role) const {
    // Checked here because Row() throws for a row out of range.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return SpokenRow(Row(index.row()));
        default:
            return {};
    }
}

Qt::ItemFlags MoveListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace quintrix
