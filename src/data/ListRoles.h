#pragma once

#include <QString>
#include <Qt>

namespace tally {

// What the program's list models answer besides Qt's own roles. A list model gives each cell its
// shown text (Qt::DisplayRole, already formatted: money through formatMoney) and its alignment
// (Qt::TextAlignmentRole); the roles below carry what the list view draws or what a window reads
// of a row. A model holds no colours or fonts: the view turns these values into its look.
enum ListRole : int {
    // data(): true on a cell that shows a popular number, paid at half rate; the view tints it.
    PopularRole = Qt::UserRole + 1,
    // data(): the caption of a push button that fills the cell; no value for any other cell.
    ButtonCaptionRole,
    // headerData(any column, Qt::Horizontal): how many header rows stand above the columns, 1 to 3.
    HeaderRowCountRole,
    // headerData(any column, Qt::Horizontal): the list's title and its total as a screen reader
    // names and describes the list (ListModel::titleRow(), totalRow()); empty where it has none.
    ListTitleRole,
    ListTotalRole,
    // data(): true on a cell that holds a name. A name too wide for its cell is read from its
    // start, as large as stays readable, and cut at the cell's end; its whole text stays the
    // cell's. Every other cell is a figure, drawn whole however small that makes it.
    NameRole,
    // The first of the header cells' roles; ask them through headerRole().
    HeaderCellRoles = Qt::UserRole + 64,
};

// Up to three header rows stand above the columns: e.g. a title, a total and the columns' headings.
inline constexpr int kMaxHeaderRows = 3;

// What the list view asks of a header cell: headerData(column, Qt::Horizontal,
// headerRole(part, headerRow)), header row 0 being the top one.
enum class HeaderPart {
    Text,      // QString
    Span,      // int: how many columns the cell joins from its own rightwards, 1 or more
    Alignment, // int, a Qt::Alignment: centred where the model gives none
    Bold,      // bool
};
inline constexpr int kHeaderPartCount = 4;

constexpr int headerRole(HeaderPart part, int headerRow)
{
    return HeaderCellRoles + static_cast<int>(part) * kMaxHeaderRows + headerRow;
}

// One cell of a header row. A cell covered by the span of a cell to its left is not drawn.
struct HeaderCell {
    QString text;
    int span = 1;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool bold = false;
};

} // namespace tally
