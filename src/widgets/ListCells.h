#pragma once

#include <QHash>

#include <functional>
#include <vector>

class QHeaderView;
class QPainter;
class QStyleOptionViewItem;

namespace tally {

// What the cells of every list share: their sizes in the lists' units, their texts drawn whole,
// and the room a column of figures borrows from a neighbour.

// The room a header cell keeps free at either side of its text, in pixels.
inline constexpr int kHeaderTextPadding = 3;

// A row height unit is one point (1/72 inch at the screen's logical DPI).
int rowHeightPixels(double points);
// A column width unit is 120 twips, about one character of the lists' font. A fixed size keeps the
// columns that windows size from their list's width filling that width whatever face stands in.
double columnUnitPixels();

// The width a data cell's text is drawn in: the style's text rectangle less the margin it keeps
// on either side of the text.
int cellTextRoom(const QStyleOptionViewItem& option);
// A cell's text is drawn whole: never elided, and in a smaller font when the cell is too narrow.
void fitCellText(QStyleOptionViewItem& option);
// The same where the width the text has is known: `room` pixels.
void fitCellText(QStyleOptionViewItem& option, int room);
// A cell that holds one line of text and nothing beside it: no icon, check box, wrapping, focus
// frame or editing.
bool isTextAlone(const QStyleOptionViewItem& option);
// Draws such a cell as the style draws an item of a view (its panel, then its text between the
// margins), its text whole within `room` pixels as fitCellText() fits it. Where the text fits,
// it is laid out once: the style lays it out four times, and fitting measures it once more.
void paintTextCell(QPainter* painter, const QStyleOptionViewItem& option, int room);
// True when paintTextCell draws the cell as the style draws it once fitted, in each state a list's
// cell takes (selected or not, under the mouse or not). A style sheet may style the items its own
// way; this asks the style, by drawing the cell both ways, rather than guessing from the sheet.
bool paintTextCellMatchesStyle(const QStyleOptionViewItem& option, int room);

// What a data cell's width gives to other than its text: the grid line and the style's margins.
// `view` is the view's own option for its items (initViewItemOption).
int dataCellMargins(QStyleOptionViewItem view, int rowHeight, bool showGrid);

// Where a header cell joined across `span` columns from `first` stands in the header's
// viewport: the left edge and width of its shown sections; width 0 when all are hidden.
struct SpannedSections {
    int left = -1;
    int width = 0;
};
SpannedSections spannedSections(const QHeaderView& header, int first, int span);

// A column of figures that may widen into its lender column.
struct Lending {
    int lender;
    int figure;
};

// Adds the lending unless it is known already; true when it was added.
bool addLending(std::vector<Lending>& lendings, int lender, int figure);

// The pixels each column of the lendings gains (above 0) or gives (below 0): a figure column whose
// widest text needs more than its width takes what it lacks from its lender, as far as the
// lender's own widest text leaves room. Lendings of columns from `columnCount` on are passed over.
// `needs` holds each column's widest text with its margins: every figure column's, and the
// lender's of a figure column that lacks room (no other lender's is read); `baseWidth` gives a
// column's width as set, 0 for a hidden column.
QHash<int, int> lentWidths(const std::vector<Lending>& lendings, int columnCount,
                           const QHash<int, int>& needs, const std::function<int(int)>& baseWidth);

} // namespace tally
