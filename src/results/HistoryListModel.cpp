/*
 * Presents HistoryRow entries as a table of seven columns: the six texts from historyCells and an
 * empty filler column. Amounts are right-aligned and the filler is left-aligned. Headings come
 * from kHistoryHeadings on a single header row, and the filler has none.
 */
#include "results/HistoryListModel.h"

namespace tally {

namespace {

// The amounts stand to the right, the day and the numbers in the middle.
Qt::Alignment alignmentOf(int column)
{
    switch (column) {
    case HistoryListModel::Payout:
    case HistoryListModel::Profit:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HistoryListModel::Filler:
        return Qt::AlignLeft | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

int HistoryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    const HistoryRow* closed = rowAt(index);
    if (!closed)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The filler shows nothing; every other column indexes historyCells, whose six entries run
        // Day to Profit.
        return index.column() == Filler ? QString()
                                        : historyCells(*closed)[static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return static_cast<int>(alignmentOf(index.column()));
    default:
        return {};
    }
}

HeaderCell HistoryListModel::headerCell(int headerRow, int column) const
{
    // Only header row 0 has cells, and only over the six real columns; anything else gets an empty
    // cell.
    if (headerRow != 0 || column < 0 || column >= Filler)
        return {};
    return {kHistoryHeadings[static_cast<size_t>(column)], 1, alignmentOf(column)};
}

} // namespace tally
