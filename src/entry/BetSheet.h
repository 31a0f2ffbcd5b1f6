#pragma once

#include "data/BetCategory.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace tally {

// A line an accepted entry writes: the number as it goes into the grid and its amount.
struct BetLine {
    BetCategory category;
    QString number;
    qint64 amount = 0;
    bool operator==(const BetLine&) const = default;
};

// One row of a category grid.
struct SheetRow {
    QString number;
    qint64 amount = 0;
    bool operator==(const SheetRow&) const = default;
};

// The sheet: the lines keyed for one customer and not yet saved, one ordered list per category.
// Index 0 is the top row of the grid (row 1); new numbers go on top.
class BetSheet {
public:
    const QList<SheetRow>& rows(BetCategory category) const;

    // Adds the amount to the row of that number text, which keeps its place, or inserts a new
    // row on top. Returns the index of the row found, or -1 when the row is new.
    int addBetLine(BetCategory category, const QString& number, qint64 amount);
    // Writes the lines of one accepted entry, in their order.
    void apply(const std::vector<BetLine>& lines);
    // Removes one row; false when there is no such row.
    bool removeLine(BetCategory category, int index);
    void clear();
    bool isEmpty() const;

    qint64 total(BetCategory category) const;
    qint64 topTotal() const;    // 3up, 3tod, 2up, 2tod, runup
    qint64 bottomTotal() const; // 3down, 2down, rundown
    qint64 grandTotal() const;

private:
    QList<SheetRow>& grid(BetCategory category);
    qint64 sideTotal(Side side) const;
    std::array<QList<SheetRow>, 8> grids_;
};

// What `sheetFigures` shows for a sheet: the bottom tab (tab 0) and top tab (tab 1) captions and
// the grand total box.
struct SheetFigures {
    QString bottomCaption;
    QString topCaption;
    QString grandTotal;
};
SheetFigures sheetFigures(const BetSheet& sheet);

// The discount amount box: the sheet's grand total at the customer's percentage.
QString discountText(qint64 grandTotal, qint64 percent);

} // namespace tally
