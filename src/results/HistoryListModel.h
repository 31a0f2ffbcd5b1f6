#pragma once

#include "data/ListModel.h"
#include "results/History.h"

namespace tally {

// The closed draws as the history lists them, a row per draw (its key in the typed row), under the
// columns' headings; a narrow empty column closes the row.
class HistoryListModel final : public RowListModel<HistoryRow> {
    Q_OBJECT
public:
    // The first six in the order of kHistoryHeadings.
    enum Column { Day, Top, Bottom3, Bottom2, Payout, Profit, Filler, ColumnCount };

    using RowListModel::RowListModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    HeaderCell headerCell(int headerRow, int column) const override;
};

} // namespace tally
