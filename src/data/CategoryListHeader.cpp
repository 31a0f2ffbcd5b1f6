#include "data/CategoryListHeader.h"

namespace tally {

HeaderCell categoryListHeaderCell(BetCategory category, int headerRow, int column, const QString& total)
{
    const bool number = column == CategoryNumberColumn;
    const Qt::Alignment alignment = categoryListAlignment(column);
    switch (headerRow) {
    case CategoryTitleRow:
        return number ? HeaderCell{categoryInfo(category).label, CategoryColumnCount, Qt::AlignCenter, true}
                      : HeaderCell{};
    case CategoryTotalRow:
        return HeaderCell{number ? QStringLiteral("รวมเงิน") : total, 1, alignment};
    case CategoryHeadingRow:
        return HeaderCell{number ? QStringLiteral("เลข") : QStringLiteral("บาท"), 1, alignment};
    default:
        return {};
    }
}

Qt::Alignment categoryListAlignment(int column)
{
    return column == CategoryNumberColumn ? Qt::Alignment(Qt::AlignCenter)
                                          : Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace tally
