#pragma once

#include "data/BetCategory.h"
#include "data/ListRoles.h"

namespace tally {

// A list of one bet category, as the review and bet entry show one: the number and the amount,
// under three header rows: the category's title in bold across both columns, "รวมเงิน" with the
// list's total, and the headings "เลข" and "บาท". The number is centred, the amount on the right.
// The models of such lists take their columns and header rows from here.
struct CategoryListLayout {
    enum Column { Number, Amount, ColumnCount };
    enum HeaderRow { TitleRow, TotalRow, HeadingRow, HeaderRowCount };
};

HeaderCell categoryListHeaderCell(BetCategory category, int headerRow, int column, const QString& total);
Qt::Alignment categoryListAlignment(int column);

} // namespace tally
