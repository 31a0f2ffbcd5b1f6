/*
 * Answers, per header row and column, what a category list's header cell shows and how it is
 * aligned. The title sits in the number column spanning both columns, and the amount column's
 * title cell stays empty.
 */
#include "data/CategoryListHeader.h"

namespace tally {

HeaderCell categoryListHeaderCell(BetCategory category, int headerRow, int column, const QString& total)
{
    const bool number = column == CategoryListLayout::Number;
    const Qt::Alignment alignment = categoryListAlignment(column);
    // Any row past HeadingRow yields an empty cell.
    switch (headerRow) {
    case CategoryListLayout::TitleRow:
        return number ? HeaderCell{categoryInfo(category).label, CategoryListLayout::ColumnCount,
                                   Qt::AlignCenter, true}
                      : HeaderCell{};
    case CategoryListLayout::TotalRow:
        return HeaderCell{number ? QStringLiteral("รวมเงิน") : total, 1, alignment};
    case CategoryListLayout::HeadingRow:
        return HeaderCell{number ? QStringLiteral("เลข") : QStringLiteral("บาท"), 1, alignment};
    default:
        return {};
    }
}

Qt::Alignment categoryListAlignment(int column)
{
    // Only the number column is centred.
    return column == CategoryListLayout::Number ? Qt::Alignment(Qt::AlignCenter)
                                                : Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace tally
