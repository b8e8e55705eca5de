// The move list's rows as an item model, one row a stone in playing order, with the row of the
// move shown. New rows are compared with the old ones and only what differs is announced, so a
// step through a long game changes nothing but the current row.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "platform/MoveList.h"

namespace quintrix {

class MoveListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The whole list: rows that stayed as they were are left alone, the rest announced as
    // changed, added or taken away.
    void SetRows(const std::vector<MoveListRow>& rows);
    const std::vector<MoveListRow>& Rows() const { return rows_; }
    const MoveListRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    // The row of the move shown, -1 for none (and for a row the list does not have).
    void SetCurrent(int row);
    int Current() const { return current_; }

    // What a screen reader says of a row: its fields that are not empty, comma-separated
    // ("12, K9, Human, 00:00:03").
    static QString SpokenRow(const MoveListRow& row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<MoveListRow> rows_;
    int current_ = -1;
};

}  // namespace quintrix
