/*
 * Holds one WinnerCheck, presents its winner rows as a flat table, and turns the same check into
 * the winners report's source. setCheck swaps the whole check inside a model reset, so views
 * rebuild instead of updating row by row. Cell texts come from winnerCell and winnerCells,
 * alignments from alignmentOf, and two custom roles flag a halved payout and the name column.
 */
#include "results/WinnerListModel.h"

#include "data/Money.h"

namespace tally {

namespace {

// The amounts stand to the right, every other column in the middle.
Qt::Alignment alignmentOf(int column)
{
    const bool amount = column == WinnerListModel::Stake || column == WinnerListModel::Payout;
    return amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
}

} // namespace

WinnerListModel::WinnerListModel(QObject* parent)
    : ListModel(parent)
{
}

void WinnerListModel::setCheck(const WinnerCheck& check)
{
    // The reset brackets the swap, so attached views drop every row of the old check before the
    // new one is read.
    beginResetModel();
    check_ = check;
    endResetModel();
}

WinnersReportSource WinnerListModel::reportSource() const
{
    WinnersReportSource source;
    // The report states which set of lines was checked; any source but LaidOff counts as the book.
    source.laidOffLines = check_.source == LineSource::LaidOff;
    source.totalPayout = check_.payoutText();
    source.rows.reserve(check_.rows.size());
    for (const WinnerRow& winner : check_.rows) {
        const auto cells = winnerCells(winner);
        // Cells go into the report in this order: kind, number, stake, payout, name, contact,
        // whatever order the model's own columns have.
        source.rows.push_back(
            {cells[Kind], cells[Number], cells[Stake], cells[Payout], cells[Name], cells[Contact]});
    }
    return source;
}

int WinnerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(check_.rows.size());
}

int WinnerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WinnerListModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, out-of-range and child indexes before row() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WinnerRow& winner = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return winnerCell(winner, index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(alignmentOf(index.column()));
    case PopularRole:
        // PopularRole is true only on the payout cell of a halved winner; NameRole is true on
        // every cell of the name column.
        return index.column() == Payout && winner.halved;
    case NameRole:
        return index.column() == Name;
    default:
        return {};
    }
}

std::optional<QList<int>> WinnerListModel::widestRows(int column) const
{
    // Only the two money columns name their widest rows; every other column returns nullopt.
    if (column == Stake)
        return widestMoneyRows(rows(), &WinnerRow::stake);
    if (column == Payout)
        return widestMoneyRows(rows(), &WinnerRow::payout);
    return std::nullopt;
}

HeaderCell WinnerListModel::headerCell(int headerRow, int column) const
{
    // Only header row 0 has cells, and only within the model's columns; anything else gets an
    // empty cell.
    if (headerRow != 0 || column < 0 || column >= ColumnCount)
        return {};
    return {kWinnerHeadings[static_cast<size_t>(column)], 1, alignmentOf(column)};
}

} // namespace tally
