/*
 * Presents risk rows to the list view: four text columns formatted by RiskRow's own methods, two
 * button columns whose captions come through ButtonCaptionRole, and a single header row.
 */
#include "exposure/RiskListModel.h"

namespace tally {

int RiskListModel::columnCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent index has no columns.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RiskListModel::data(const QModelIndex& index, int role) const
{
    const RiskRow* row = rowAt(index);
    if (!row)
        return {};
    const int column = index.column();
    // The button columns give only a caption; their display text falls to the default case and
    // stays empty.
    if (role == ButtonCaptionRole && (column == Check || column == LayOff))
        return column == Check ? kCheckNumberButton : kLayOffNumberButton;
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Kind:
        return row->kind();
    case Number:
        return row->number;
    case Stake:
        return row->stakeText();
    case Figure:
        return row->riskText();
    default:
        return {};
    }
}

HeaderCell RiskListModel::headerCell(int headerRow, int column) const
{
    // Only header row 0 has text.
    if (headerRow != 0)
        return {};
    switch (column) {
    case Kind:
        return {kRiskKindHeading};
    case Number:
        return {kRiskNumberHeading};
    case Stake:
        return {kRiskStakeHeading};
    case Figure:
        return {kRiskFigureHeading, 1, Qt::AlignRight | Qt::AlignVCenter};
    case Check:
    case LayOff:
        return {kRiskButtonHeading};
    default:
        return {};
    }
}

} // namespace tally
