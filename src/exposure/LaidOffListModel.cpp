/*
 * Presents one side's LaidOffList as a three-column table. setList swaps in the whole list through
 * a model reset. data and reportTexts both format cells through the static text helper, so the
 * print matches the view. headerCell lays out the three header rows: the title spans every column,
 * and the total spans the number and amount columns.
 */
#include "exposure/LaidOffListModel.h"

#include "data/Money.h"

namespace tally {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

LaidOffListModel::LaidOffListModel(Side side, QObject* parent)
    : ListModel(parent)
    , list_{side, {}, 0}
{
}

void LaidOffListModel::setList(const LaidOffList& list)
{
    // The whole list is replaced inside one reset, so attached views re-read every row.
    beginResetModel();
    list_ = list;
    endResetModel();
}

LaidOffListTexts LaidOffListModel::reportTexts() const
{
    LaidOffListTexts texts;
    texts.total = laidOffTotalText(list_);
    texts.rows.reserve(static_cast<size_t>(list_.rows.size()));
    for (const LaidOffRow& shown : list_.rows)
        texts.rows.push_back({text(shown, Kind), text(shown, Number), text(shown, Amount)});
    return texts;
}

int LaidOffListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int LaidOffListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString LaidOffListModel::text(const LaidOffRow& row, int column)
{
    switch (column) {
    case Kind:
        return row.kind;
    case Number:
        return row.number;
    case Amount:
        // Only the amount is formatted; the kind and the number show as stored.
        return formatMoney(row.amount);
    default:
        return {};
    }
}

QVariant LaidOffListModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes from another model or out of range before rows[index.row()] is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(list_.rows[index.row()], index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(index.column() == Amount ? kRight : Qt::AlignCenter);
    default:
        return {};
    }
}

HeaderCell LaidOffListModel::headerCell(int headerRow, int column) const
{
    switch (headerRow) {
    case TitleRow:
        // The title sits in the Kind cell and spans all ColumnCount columns; the cells it covers
        // return an empty HeaderCell.
        return column == Kind ? HeaderCell{laidOffTitle(list_.side), ColumnCount, Qt::AlignCenter, true}
                              : HeaderCell{};
    case TotalRow:
        if (column == Kind)
            return {QStringLiteral("รวมเงิน")};
        // The total starts at Number and spans two columns, covering Amount as well.
        return column == Number ? HeaderCell{laidOffTotalText(list_), 2, kRight} : HeaderCell{};
    case HeadingRow:
        if (column == Kind)
            return {QStringLiteral("ประเภท")};
        // The Amount heading is right-aligned, like the figures under it.
        return column == Number ? HeaderCell{QStringLiteral("เลข")} : HeaderCell{QStringLiteral("บาท"), 1, kRight};
    default:
        return {};
    }
}

} // namespace tally
