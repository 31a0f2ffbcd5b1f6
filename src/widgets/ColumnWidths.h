#pragma once

#include <QHash>
#include <QList>

#include <functional>
#include <vector>

namespace tally {

// The room a header cell keeps free at either side of its text, in pixels.
inline constexpr int kHeaderTextPadding = 3;

// Why each column of a list is as wide as it is.
//
// A column is as wide as its window sets it: its base width. A column of figures may widen into a
// neighbour, its lender: when the figures' widest text needs more than the base width, the lender
// gives up what the figures lack, as far as the lender's own widest text leaves room. Texts are
// shown whole (a cut figure is a wrong figure): one that still lacks room is drawn in a smaller
// size of its font (wholeTextFont).
//
// What a column needs (its widest text with its margins) is measured once per fill: forget()
// drops it when the rows or the look change, and settle() measures only what the lendings ask
// for: a figure column always, its lender only when the figures lack room.
class ColumnWidths {
public:
    // The pixels the column's widest text needs, its margins included.
    using MeasureNeed = std::function<int(int column)>;

    // A column's width as its window sets it, in pixels; 0 hides it.
    void setBase(int column, int pixels);
    int base(int column) const { return base_.value(column); }

    // The figure column may widen into the lender column. False when known already.
    bool lend(int lenderColumn, int figureColumn);
    bool hasLendings() const { return !lendings_.empty(); }
    bool isLending(int column) const;

    // The rows or the look changed: what was measured no longer holds.
    void forget();
    bool isSettled() const { return settled_; }
    // Measures what the lendings need of the first `columnCount` columns, once until forget(),
    // and lends. Returns the columns whose width changed.
    QList<int> settle(int columnCount, const MeasureNeed& measureNeed);

    // The column's width as drawn: its base, plus what it borrowed or less what it lent.
    int width(int column) const { return base(column) + lent_.value(column); }

    // Columns measured since the list was made: each is one reading of a column's texts.
    int measurements() const { return measurements_; }

private:
    struct Lending {
        int lender;
        int figure;
    };

    int need(int column, const MeasureNeed& measureNeed);

    QHash<int, int> base_;
    std::vector<Lending> lendings_;
    QHash<int, int> needs_; // per column measured this fill
    QHash<int, int> lent_;  // per lending column: the pixels it gained (or gave, below 0)
    bool settled_ = false;
    int measurements_ = 0;
};

} // namespace tally
