/*
 * Keeps one row list per bet category and sums those lists. Both accessors turn the category into
 * its array slot through categoryIndex, so grids_ holds the lists in the categories' order.
 * addBetLine merges a line into the row whose number text is the same, or else inserts a new row
 * on top; apply feeds an entry's lines through it in order. The totals walk the rows on every call
 * and nothing is cached. sheetFigures turns the totals into the tab captions and the grand total
 * text.
 */
#include "entry/BetSheet.h"

#include "data/Money.h"
#include "data/TabCaptions.h"

namespace tally {

const QList<SheetRow>& BetSheet::rows(BetCategory category) const
{
    return grids_[static_cast<size_t>(categoryIndex(category))];
}

QList<SheetRow>& BetSheet::grid(BetCategory category)
{
    return grids_[static_cast<size_t>(categoryIndex(category))];
}

// The search compares the exact number text, so "01" and "1" are different rows. Example: with
// rows [12:50, 34:20], adding 34 with 10 gives [12:50, 34:30] and returns 1; adding 56 with 5 then
// gives [56:5, 12:50, 34:30] and returns -1.
int BetSheet::addBetLine(BetCategory category, const QString& number, qint64 amount)
{
    QList<SheetRow>& rows = grid(category);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].number == number) {
            rows[i].amount += amount;
            return i;
        }
    }
    // Prepending shifts every existing row down by one, so any index taken before this call no
    // longer names the same row.
    rows.prepend(SheetRow{number, amount});
    return -1;
}

void BetSheet::apply(const std::vector<BetLine>& lines)
{
    for (const BetLine& line : lines)
        addBetLine(line.category, line.number, line.amount);
}

bool BetSheet::removeLine(BetCategory category, int index)
{
    QList<SheetRow>& rows = grid(category);
    // An out-of-range index, negative included, changes nothing.
    if (index < 0 || index >= rows.size())
        return false;
    rows.removeAt(index);
    return true;
}

void BetSheet::clear()
{
    for (auto& rows : grids_)
        rows.clear();
}

bool BetSheet::isEmpty() const
{
    for (const auto& rows : grids_) {
        if (!rows.isEmpty())
            return false;
    }
    return true;
}

qint64 BetSheet::total(BetCategory category) const
{
    qint64 sum = 0;
    for (const SheetRow& row : rows(category))
        sum += row.amount;
    return sum;
}

qint64 BetSheet::sideTotal(Side side) const
{
    qint64 sum = 0;
    // The side of each category comes from its CategoryInfo, not from the order of the grids.
    for (const CategoryInfo& info : betCategories()) {
        if (info.side == side)
            sum += total(info.category);
    }
    return sum;
}

qint64 BetSheet::topTotal() const
{
    return sideTotal(Side::Top);
}

qint64 BetSheet::bottomTotal() const
{
    return sideTotal(Side::Bottom);
}

qint64 BetSheet::grandTotal() const
{
    return topTotal() + bottomTotal();
}

SheetFigures sheetFigures(const BetSheet& sheet)
{
    SheetFigures figures;
    figures.bottomCaption = bottomTabCaption(sheet.bottomTotal());
    figures.topCaption = topTabCaption(sheet.topTotal());
    figures.grandTotal = formatMoney(sheet.grandTotal());
    return figures;
}

QString discountText(qint64 grandTotal, qint64 percent)
{
    // The percentage applies to the grand total of both sides together.
    return formatMoney(percentOf(grandTotal, percent));
}

} // namespace tally
