#pragma once

#include "data/ListModel.h"
#include "master/PopularNumbers.h"

namespace tally {

// The popular numbers of the settings window, newest first: a row per number with its place in
// the list, the number and every order of its digits, under one row of headings. The number's
// key (PK) stays in the typed row. The last column, headed " ", stays empty:
// it takes the width the others leave.
class PopularNumberListModel final : public RowListModel<PopularNumber> {
    Q_OBJECT
public:
    enum Column { Place, Number, Orders, Spare, ColumnCount };

    using RowListModel::RowListModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    HeaderCell headerCell(int headerRow, int column) const override;
};

} // namespace tally
