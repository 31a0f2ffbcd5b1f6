/*
 * Presents PopularNumber rows as a four-column table under one heading row: the place, computed
 * from the row's position, the stored number, its digit orders and an empty spare column. data()
 * answers only the display and alignment roles, and an index rowAt finds no row for gives an empty
 * value.
 */
#include "master/PopularNumberListModel.h"

namespace tally {

namespace {

QString shownText(const PopularNumber& number, int row, int column)
{
    switch (column) {
    case PopularNumberListModel::Place:
        // The place is the position plus one, so it follows list order, not the key.
        return QString::number(row + 1);
    case PopularNumberListModel::Number:
        return number.number;
    case PopularNumberListModel::Orders:
        return number.orders;
    default:
        return {};
    }
}

} // namespace

int PopularNumberListModel::columnCount(const QModelIndex& parent) const
{
    // A flat list: child indexes have no columns.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PopularNumberListModel::data(const QModelIndex& index, int role) const
{
    const PopularNumber* number = rowAt(index);
    if (!number)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(*number, index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The spare column is left-aligned and vertically centred; the others are centred both
        // ways.
        return static_cast<int>(index.column() == Spare ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    default:
        return {};
    }
}

HeaderCell PopularNumberListModel::headerCell(int, int column) const
{
    switch (column) {
    case Place:
        return {QStringLiteral("ลำดับ")};
    case Number:
        return {QStringLiteral(" เลขตรง")};
    case Orders:
        return {QStringLiteral("เลขโต๊ด")};
    case Spare:
        return {QStringLiteral(" ")};
    default:
        return {};
    }
}

} // namespace tally
