/*
 * CategoryListModel is the item-model form of one category's exposure list. It holds a copy of the
 * CategoryExposure, which setList replaces inside a model reset. data() serves the display text,
 * the alignment and PopularRole from that copy. The total comes through headerCell, which
 * reportTexts also reads, so the report and the header show the same text. Rows here are 0-based.
 */
#include "exposure/CategoryListModel.h"

#include "data/Money.h"

namespace tally {

CategoryListModel::CategoryListModel(BetCategory category, QObject* parent)
    : ListModel(parent)
    , list_{category, {}, 0, 0}
{
}

void CategoryListModel::setList(const CategoryExposure& list)
{
    // The reset brackets the assignment so views drop their old rows before the new list is read.
    beginResetModel();
    list_ = list;
    endResetModel();
}

std::optional<ReviewedNumber> CategoryListModel::numberAt(int row) const
{
    // Rows are 0-based here, with no header offset. With three rows, 0 to 2 are valid.
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return ReviewedNumber::of(category(), list_.rows[row].number);
}

ExposureListTexts CategoryListModel::reportTexts() const
{
    ExposureListTexts texts;
    // The total is taken from the same header cell the views show.
    texts.total = headerCell(TotalRow, Amount).text;
    texts.rows.reserve(static_cast<size_t>(list_.rows.size()));
    for (const ExposureRow& shown : list_.rows)
        texts.rows.push_back({text(shown, Number), text(shown, Amount)});
    return texts;
}

int CategoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int CategoryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CategoryListModel::text(const ExposureRow& row, int column)
{
    // This static helper is shared by data() and reportTexts(): the Number column gives the
    // number, and any other column the formatted shown amount.
    return column == Number ? row.number : formatMoney(row.shownAmount);
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ExposureRow& shown = list_.rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(shown, index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(categoryListAlignment(index.column()));
    case PopularRole:
        // PopularRole is true only in the Number column of a popular row, so only that cell is
        // tinted.
        return index.column() == Number && shown.popular;
    default:
        return {};
    }
}

std::optional<QList<int>> CategoryListModel::widestRows(int column) const
{
    // Only the Amount column reports its widest rows; every other column gives nullopt.
    if (column != Amount)
        return std::nullopt;
    return widestMoneyRows(list_.rows, &ExposureRow::shownAmount);
}

HeaderCell CategoryListModel::headerCell(int headerRow, int column) const
{
    return categoryListHeaderCell(category(), headerRow, column, listTotalText(list_));
}

} // namespace tally
