#pragma once

#include "widgets/ListCells.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

class QHeaderView;
class QStyleOptionViewItem;
class QTableWidget;
class QTableWidgetItem;

namespace tally {

namespace grid_detail {
class GridTable;
class GridHeader;
class GridDelegate;
} // namespace grid_detail

// Horizontal alignment codes: 0 left, 1 right, 2 centred.
enum class HAlign { Left = 0, Right = 1, Center = 2 };

// Normal: single cells are selected and cells that are not locked can be edited.
// ReadOnlyRows: the user selects one whole row at a time and cannot type into any cell.
enum class OperationMode { Normal = 0, ReadOnlyRows = 3 };

// The spreadsheet grid of every list and entry page.
//
// Addressing: data cells are columns 1..maxCols(), rows 1..maxRows(). Column 0 is the key column
// (width 0 hides it; its cells hold texts like any other). Above the data stand one or three
// header rows, addressed kTitleRow (-1000), kTotalRow (-999) and kHeadingRow (-998); with fewer
// header rows only the first of these exist. They stay in place when the data scrolls and share the columns'
// widths. In the formatting calls row -1 (kAll) is the whole column: every data row now and every
// row added later (a cell formatted on its own afterwards keeps its own value); column -1 is
// every data column. Calls on cells that do not exist do nothing.
//
// Units: a column width unit is 120 twips, about one character of the lists' font; a row height
// unit is one point (1/72 inch at the screen's logical DPI).
class SpreadGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTitleRow = -1000;
    static constexpr int kTotalRow = -999;
    static constexpr int kHeadingRow = -998;
    static constexpr int kAll = -1;

    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // 0 empties the grid; after setting n, rows 1 to n exist (new rows are empty).
    int maxRows() const;
    void setMaxRows(int rows);
    int maxCols() const;
    void setMaxCols(int cols);
    // 1 to 3.
    int colHeaderRows() const { return static_cast<int>(header_.size()); }
    void setColHeaderRows(int rows);
    OperationMode operationMode() const { return mode_; }
    void setOperationMode(OperationMode mode);

    // The current cell, which the operations below without a column and row act on.
    int col() const { return col_; }
    void setCol(int col) { col_ = col; }
    int row() const { return row_; }
    void setRow(int row) { row_ = row; }
    QString text() const { return text(col_, row_); }
    void setText(const QString& text) { setText(col_, row_, text); }
    void setAlignment(HAlign align) { setAlignment(col_, row_, align); }
    void setBold(bool bold) { setBold(col_, row_, bold); }
    void setBackColor(const QColor& color) { setBackColor(col_, row_, color); }
    void setForeColor(const QColor& color) { setForeColor(col_, row_, color); }
    void setLock(bool locked) { setLock(col_, row_, locked); }

    // A cell's text is read back exactly as it was set.
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);
    HAlign alignment(int col, int row) const; // data cells start left, header cells centred
    void setAlignment(int col, int row, HAlign align);
    bool isBold(int col, int row) const;
    void setBold(int col, int row, bool bold);
    QColor backColor(int col, int row) const; // invalid: the grid's own colour
    void setBackColor(int col, int row, const QColor& color);
    QColor foreColor(int col, int row) const;
    void setForeColor(int col, int row, const QColor& color);
    // A locked cell cannot be edited (in OperationMode::Normal; nothing can in ReadOnlyRows).
    bool isLocked(int col, int row) const;
    void setLock(int col, int row, bool locked);
    // A push button with the caption fills the cell; pressing it emits buttonClicked(col, row).
    // A null caption takes the button away. Button cells are never edited.
    QString buttonCaption(int col, int row) const;
    void setButton(int col, int row, const QString& caption);

    // Joins cols x rows cells from (col, row). Row 0 is the current row when that is a header
    // row, else the title row; header cells join across columns only.
    void addCellSpan(int col, int row, int cols, int rows);

    double colWidth(int col) const;
    void setColWidth(int col, double width); // 0 hides the column
    // Lets a column of figures widen into its lender column: when the widest text of the figure
    // column needs more than its width, the lender gives up what it lacks, as far as the lender's
    // own widest text leaves room. colWidth() keeps the widths as set; the pixels move.
    void lendWidth(int lenderCol, int figureCol);
    double rowHeight(int row) const;
    void setRowHeight(int row, double height); // row -1: every row, header rows included

    // A cell's text is drawn whole, never cut or elided: where the cell is narrower than its
    // text, in a smaller size of its font. The width the text has there, in pixels, and the font.
    int textRoom(int col, int row) const;
    QFont shownFont(int col, int row) const;

    // The row the user (or setSelection) last made active; 0 when none.
    int activeRow() const;
    // Selects the cells (whole rows in ReadOnlyRows), makes row1 the active row and scrolls to it.
    void setSelection(int col1, int row1, int col2, int row2);

    // The first data row from firstRow (0: row 1) to lastRow (-1: the last row) whose text in the column
    // equals the text exactly, else -1. Header rows never match. Flags: 0, the one search used.
    int searchCol(int col, int firstRow, int lastRow, const QString& text, int flags = 0) const;

    // Inserts count empty rows before the row; the row count stays, so the last count rows fall
    // off the end: callers raise the row count first.
    void insertRows(int row, int count);

    // The inner table and its header, for layout and tests; cells go through the grid's calls.
    QTableWidget* table() const;
    QHeaderView* header() const;

signals:
    void clicked(int col, int row);
    void doubleClicked(int col, int row);
    void buttonClicked(int col, int row);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class grid_detail::GridTable;
    friend class grid_detail::GridHeader;
    friend class grid_detail::GridDelegate;

    using Formats = QHash<int, QVariant>;
    struct HeaderCell {
        QString text;
        Formats formats;
        int span = 1;
    };

    bool isHeaderRow(int row) const;
    bool isDataRow(int row) const { return row >= 1 && row <= maxRows(); }
    HeaderCell* headerCell(int col, int row);
    const HeaderCell* headerCell(int col, int row) const;
    QTableWidgetItem* existingItem(int col, int row) const;
    QStyleOptionViewItem shownCell(int col, int row) const;
    QTableWidgetItem* item(int col, int row);
    void forEachColumn(int col, const std::function<void(int)>& work) const;
    QVariant format(int col, int row, int role) const;
    void setFormat(int col, int row, int role, const QVariant& value);
    int headerHeightPixels() const;
    double widthUnitPixels() const;
    int baseWidthPixels(int col) const;
    void applyColWidth(int col);
    bool isLendingCol(int col) const;
    int cellNeed(int col, int row, const QString& text) const;
    int dataCellMargins() const;
    int columnNeed(int col) const;
    void noteNeed(int col, int before, int after);
    void refreshNeeds();
    void settleLending();
    void headerChanged();

    grid_detail::GridTable* table_;
    grid_detail::GridHeader* headerView_;
    std::vector<std::vector<HeaderCell>> header_; // [header row][column]
    std::vector<double> headerHeights_;           // per header row
    std::vector<Formats> columnFormats_;          // row -1 formats per column
    std::vector<double> colWidths_;
    std::vector<Lending> lendings_;
    QHash<int, int> needs_; // per lending column: the pixels its widest text needs
    QHash<int, int> lent_;  // per lending column: the pixels it gained (or gave, below 0)
    mutable int dataCellMargins_ = -1;
    double rowHeight_;
    OperationMode mode_ = OperationMode::ReadOnlyRows;
    int col_ = 0;
    int row_ = 0;
};

} // namespace tally
