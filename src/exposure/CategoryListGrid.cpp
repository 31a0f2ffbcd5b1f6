/*
 * CategoryListGrid shows one category's exposure list in a SpreadGrid and keeps the list as plain
 * data in list_. setupList empties the data and redraws the three header rows. showList calls
 * setupList first, then writes each list row into the grid, starting at grid row 1, with the
 * category's codes in hidden columns. numberAt reads back from list_ and reportTexts reads back
 * from the cells.
 */
#include "exposure/CategoryListGrid.h"

#include "data/Money.h"

namespace tally {

namespace {

constexpr int kNumberCol = 1;
constexpr int kAmountCol = 2;

} // namespace

CategoryListGrid::CategoryListGrid(BetCategory category, QWidget* parent)
    : SpreadGrid(parent)
{
    // The category is set before setupList because setupList rebuilds list_ from it and uses it
    // for the title.
    list_.category = category;
    setupList();
}

void CategoryListGrid::setupList()
{
    // The category is kept and everything else is emptied.
    list_ = CategoryExposure{list_.category, {}, 0, 0};
    setMaxRows(0);
    setMaxCols(4);
    setColHeaderRows(3);
    setOperationMode(OperationMode::ReadOnlyRows);
    // Columns 0, 3 and 4 are hidden by zero width but still hold the codes that writeRow writes.
    for (const int hidden : {0, 3, 4})
        setColWidth(hidden, 0);
    // The title spans two columns from the number column, across both visible columns.
    addCellSpan(kNumberCol, kTitleRow, 2, 1);
    setBold(kNumberCol, kTitleRow, true);
    setText(kNumberCol, kTitleRow, categoryInfo(list_.category).label);
    setText(kNumberCol, kTotalRow, QStringLiteral("รวมเงิน"));
    setText(kAmountCol, kTotalRow, QStringLiteral("0"));
    setAlignment(kAmountCol, kTotalRow, HAlign::Right);
    setText(kNumberCol, kHeadingRow, QStringLiteral("เลข"));
    setText(kAmountCol, kHeadingRow, QStringLiteral("บาท"));
    setAlignment(kAmountCol, kHeadingRow, HAlign::Right);
    setAlignment(kAmountCol, kAll, HAlign::Right);
    setAlignment(kNumberCol, kAll, HAlign::Center);
    setRowHeight(kAll, 18);
    lendWidth(kNumberCol, kAmountCol);
}

void CategoryListGrid::showList(const CategoryExposure& list)
{
    // setupList clears any previous list first; list_ is assigned after it, because setupList
    // overwrites list_.
    setupList();
    list_ = list;
    // rowCount() now counts the new list's rows.
    setMaxRows(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        writeRow(r + 1, list_.rows[r]);
    setText(kAmountCol, kTotalRow, listTotalText(list_));
}

void CategoryListGrid::writeRow(int row, const ExposureRow& shown)
{
    const CategoryInfo& info = categoryInfo(list_.category);
    setText(0, row, QString::number(info.numType));
    setText(kNumberCol, row, shown.number);
    setText(kAmountCol, row, formatMoney(shown.shownAmount));
    setText(3, row, QString::number(info.num23));
    setText(4, row, info.updown ? QStringLiteral("True") : QStringLiteral("False"));
    // Only a popular number's number cell is tinted; its amount cell is not.
    if (shown.popular)
        setBackColor(kNumberCol, row, kHalfRateTint);
}

std::optional<ReviewedNumber> CategoryListGrid::numberAt(int row) const
{
    // Rows are 1-based here. With three rows, 1 to 3 give a number, and 0 or 4 give nullopt.
    if (row < 1 || row > rowCount())
        return std::nullopt;
    return ReviewedNumber::of(list_.category, list_.rows[row - 1].number);
}

ExposureListTexts CategoryListGrid::reportTexts() const
{
    ExposureListTexts texts;
    // The texts are read back from the cells, so the report prints exactly what the grid shows.
    texts.total = text(kAmountCol, kTotalRow);
    for (int r = 1; r <= maxRows(); ++r)
        texts.rows.push_back({text(kNumberCol, r), text(kAmountCol, r)});
    return texts;
}

} // namespace tally
