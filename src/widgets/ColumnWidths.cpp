/*
 * Records each column's base width and which figure columns may borrow from which lenders;
 * settle() then measures what those lendings need and turns it into pixels moved between columns.
 * lend() and forget() clear the settled mark, and need() keeps each measurement until forget().
 */
#include "widgets/ColumnWidths.h"

#include <algorithm>

namespace tally {

void ColumnWidths::setBase(int column, int pixels)
{
    base_[column] = std::max(0, pixels);
}

bool ColumnWidths::lend(int lenderColumn, int figureColumn)
{
    // A column cannot lend to itself, and a negative index names no column.
    if (lenderColumn < 0 || figureColumn < 0 || lenderColumn == figureColumn)
        return false;
    const bool known = std::any_of(lendings_.begin(), lendings_.end(), [&](const Lending& lending) {
        return lending.lender == lenderColumn && lending.figure == figureColumn;
    });
    if (known)
        return false;
    lendings_.push_back({lenderColumn, figureColumn});
    settled_ = false;
    return true;
}

bool ColumnWidths::isLending(int column) const
{
    return std::any_of(lendings_.begin(), lendings_.end(), [column](const Lending& lending) {
        return lending.lender == column || lending.figure == column;
    });
}

void ColumnWidths::forget()
{
    needs_.clear();
    settled_ = false;
}

int ColumnWidths::need(int column, const MeasureNeed& measureNeed)
{
    auto known = needs_.constFind(column);
    if (known == needs_.constEnd()) {
        ++measurements_;
        known = needs_.insert(column, measureNeed(column));
    }
    return *known;
}

QList<int> ColumnWidths::settle(int columnCount, const MeasureNeed& measureNeed)
{
    QHash<int, int> lent;
    QHash<int, int> spare; // per lender: what its base leaves beside its own widest text
    for (const Lending& lending : lendings_) {
        if (lending.lender >= columnCount || lending.figure >= columnCount)
            continue;
        const int figureBase = base(lending.figure);
        // A hidden figure (base 0) lacks nothing; a figure with base 60 whose text needs 75 lacks
        // 15.
        const int lacking = figureBase > 0 ? need(lending.figure, measureNeed) - figureBase : 0;
        // Figures that fit borrow nothing: their lender's texts then need no reading, which
        // spares a long list of names.
        if (lacking <= 0)
            continue;
        const int lenderBase = base(lending.lender);
        // The spare is worked out once per lender, so figures sharing a lender draw on one pool:
        // base 100 and need 80 give 20, and a first figure lacking 15 leaves 5 for the next.
        if (!spare.contains(lending.lender))
            spare[lending.lender] = lenderBase > 0 ? std::max(0, lenderBase - need(lending.lender, measureNeed)) : 0;
        const int taken = std::min(lacking, spare[lending.lender]);
        spare[lending.lender] -= taken;
        lent[lending.lender] -= taken;
        lent[lending.figure] += taken;
    }
    settled_ = true;
    QList<int> changed;
    for (const Lending& lending : lendings_) {
        for (const int column : {lending.lender, lending.figure}) {
            // Only columns whose gain differs from the last settle are reported, each once.
            if (lent.value(column) != lent_.value(column) && !changed.contains(column))
                changed << column;
        }
    }
    lent_ = lent;
    return changed;
}

} // namespace tally
