/*
 * Exercises the SpreadGrid widget through Qt Test. The helpers lay a grid out like the entry
 * grids, fill and read back its body column, show it on screen, and send mouse clicks to cell
 * centres on the inner QTableWidget. Every test slot builds its own grid, so no state carries from
 * one test to the next. The `_data` slots supply rows that their paired slots read with QFETCH.
 * The tests cover cell text, bounds, the hidden key column, row insertion, column search,
 * alignment and format inheritance, clicks and selection, edit modes, button cells, the fixed
 * header, column widths, width borrowing, font step-down and row heights.
 */
#include "widgets/SpreadGrid.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace tally;

namespace {

// The entry grids' layout: key column, number and amount, three header rows.
void setUpEntryGrid(SpreadGrid& grid)
{
    // The body starts empty so that only header cells are formatted. fill and setMaxRows add body
    // rows afterwards.
    grid.setMaxRows(0);
    grid.setMaxCols(2);
    grid.setColHeaderRows(3);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    // A width of 0 hides the key column but keeps its texts, as keyColumnHidden checks.
    grid.setColWidth(0, 0);
    grid.setRow(SpreadGrid::kTitleRow);
    // The title row's cells are joined here; threeHeaderRowsStayPut grabs the widget to draw this
    // joined title.
    grid.addCellSpan(1, 0, 2, 1);
    // setRow and setCol choose a current cell. The following setBold, setText and setAlignment
    // calls act on it, so the row and column must be chosen first.
    grid.setCol(1);
    grid.setBold(true);
    grid.setText(QStringLiteral("3 ตัวตรง"));
    grid.setRow(SpreadGrid::kTotalRow);
    grid.setText(QStringLiteral("รวมเงิน"));
    grid.setCol(2);
    grid.setText(QStringLiteral("0"));
    grid.setAlignment(HAlign::Right);
    grid.setRow(SpreadGrid::kHeadingRow);
    grid.setCol(1);
    grid.setText(QStringLiteral("เลข"));
    grid.setCol(2);
    grid.setText(QStringLiteral("บาท"));
    grid.setAlignment(HAlign::Right);
    // With the row set to kAll, each alignment applies to the whole current column. Here that is
    // column 2 first, then column 1. columnAlignmentReachesLaterRows shows these settings carry
    // over to rows created later.
    grid.setRow(SpreadGrid::kAll);
    grid.setAlignment(HAlign::Right);
    grid.setCol(1);
    grid.setAlignment(HAlign::Center);
    // Heights are given in grid units rather than pixels; rowHeightsForEveryRow checks how they
    // scale.
    grid.setRowHeight(SpreadGrid::kAll, 18);
}

// Numbers top-down in column 1, as the entry grids show them.
void fill(SpreadGrid& grid, const QStringList& numbers)
{
    // The row count is raised first, because writes past maxRows are dropped. Body rows are
    // numbered from 1, so row r takes numbers[r - 1].
    grid.setMaxRows(static_cast<int>(numbers.size()));
    for (int r = 1; r <= grid.maxRows(); ++r)
        grid.setText(1, r, numbers[r - 1]);
}

// Reads only body rows 1 to maxRows of one column; header rows are left out.
QStringList column(const SpreadGrid& grid, int col)
{
    QStringList texts;
    for (int r = 1; r <= grid.maxRows(); ++r)
        texts << grid.text(col, r);
    return texts;
}

// Returns false if the window is never exposed, so callers wrap it in QVERIFY. Tests that need
// geometry or mouse events call this first.
bool shown(SpreadGrid& grid, int width, int height)
{
    grid.resize(width, height);
    grid.show();
    return QTest::qWaitForWindowExposed(&grid);
}

// An open in-place editor is detected as a QLineEdit child of the table.
bool editorOpen(const SpreadGrid& grid)
{
    return grid.table()->findChild<QLineEdit*>() != nullptr;
}

// Body row r is model row r - 1, while grid columns map straight to model columns, key column 0
// included. visualRect is in viewport coordinates, which is why clicks are sent to the viewport.
QPoint cellCentre(const SpreadGrid& grid, int col, int row)
{
    return grid.table()->visualRect(grid.table()->model()->index(row - 1, col)).center();
}

void click(const SpreadGrid& grid, int col, int row)
{
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row));
}

// A user's double click: the first click, then the second press that makes it double.
void doubleClick(const SpreadGrid& grid, int col, int row)
{
    click(grid, col, row);
    QTest::mouseDClick(grid.table()->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row));
}

} // namespace

class TestSpreadGrid : public QObject {
    Q_OBJECT
private slots:
    // The texts must come back unchanged. Leading zeros and a leading blank must survive, so cells
    // are not trimmed or turned into numbers. Header rows are reached through their row constants.
    void textIsReadBackExactly_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << 2 << 1 << QStringLiteral("1,250");
        QTest::newRow("leading zeros") << 1 << 2 << QStringLiteral("007");
        QTest::newRow("leading blank") << 1 << 1 << QStringLiteral(" สมชาย");
        QTest::newRow("key column") << 0 << 2 << QStringLiteral("12");
        QTest::newRow("title") << 1 << int(SpreadGrid::kTitleRow) << QStringLiteral("3 ตัวตรง");
        QTest::newRow("total") << 2 << int(SpreadGrid::kTotalRow) << QStringLiteral("1,250");
    }
    void textIsReadBackExactly()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        SpreadGrid grid;
        setUpEntryGrid(grid);
        // Two body rows make rows 1 and 2 valid for every data row.
        grid.setMaxRows(2);
        grid.setText(col, row, text);
        QCOMPARE(grid.text(col, row), text);
        // The same text must also be readable through the current-cell form of text().
        grid.setCol(col);
        grid.setRow(row);
        QCOMPARE(grid.text(), text);
    }

    // Without setColHeaderRows there is a single header row, so the total row does not exist.
    // Column 3 lies past maxCols, and row 2 lies past maxRows. Writes to any of them are dropped
    // and leave the row count unchanged.
    void cellsOutsideTheGridAreIgnored()
    {
        SpreadGrid grid;
        grid.setMaxCols(2); // one header row: -999 and -998 do not exist
        grid.setMaxRows(1);
        grid.setText(1, SpreadGrid::kTotalRow, QStringLiteral("x"));
        grid.setText(3, 1, QStringLiteral("x"));
        grid.setText(1, 2, QStringLiteral("x"));
        QCOMPARE(grid.text(1, SpreadGrid::kTotalRow), QString());
        QCOMPARE(grid.text(3, 1), QString());
        QCOMPARE(grid.maxRows(), 1);
    }

    // Column 0 keeps its text while hidden, and a nonzero width shows it again.
    void keyColumnHidden()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"12", "34"});
        grid.setText(0, 2, QStringLiteral("17"));
        QVERIFY(grid.table()->isColumnHidden(0));
        QVERIFY(!grid.table()->isColumnHidden(1));
        QCOMPARE(grid.text(0, 2), QStringLiteral("17"));
        grid.setColWidth(0, 5);
        QVERIFY(!grid.table()->isColumnHidden(0));
    }

    // The way a new number goes on top: raise the count, then move every row down one place.
    void insertOnTopAfterRaisingTheCount()
    {
        // insertRows shifts rows down without changing the count. Worked through: rows 33, 22, 11
        // with the count raised to 4 become an empty row 1 followed by 33, 22 and 11. The amount
        // 30 moves with its row, from row 1 to row 2.
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"33", "22", "11"});
        grid.setText(2, 1, QStringLiteral("30"));
        grid.setMaxRows(grid.maxRows() + 1);
        grid.insertRows(1, 1);
        QCOMPARE(grid.maxRows(), 4);
        QCOMPARE(column(grid, 1), QStringList({"", "33", "22", "11"}));
        QCOMPARE(grid.text(2, 2), QStringLiteral("30"));
        grid.setText(1, 1, QStringLiteral("44"));
        QCOMPARE(column(grid, 1), QStringList({"44", "33", "22", "11"}));
    }

    // Without raising the count, rows a, b, c with an insert at row 2 give a, empty, b. The last
    // row, c, is pushed past the count and lost.
    void insertKeepsTheCount()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"a", "b", "c"});
        grid.insertRows(2, 1);
        QCOMPARE(column(grid, 1), QStringList({"a", "", "b"}));
    }

    // In every data row, lastRow -1 searches to the last body row and a miss returns -1. Matching
    // is exact: 12, 012 and "012 " are all different texts. Header texts are never found. With a
    // lastRow of 2, row 3 is out of range.
    void searchCol_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("whole column") << 0 << -1 << QStringLiteral("22") << 3;
        QTest::newRow("first of two") << 0 << -1 << QStringLiteral("5") << 2;
        QTest::newRow("from a later row") << 3 << -1 << QStringLiteral("5") << 4;
        QTest::newRow("12 is not 012") << 0 << -1 << QStringLiteral("12") << -1;
        QTest::newRow("012 is not 12") << 0 << -1 << QStringLiteral("012 ") << -1;
        QTest::newRow("exact 012") << 0 << -1 << QStringLiteral("012") << 1;
        QTest::newRow("title never matches") << 0 << -1 << QStringLiteral("3 ตัวตรง") << -1;
        QTest::newRow("heading never matches") << 0 << -1 << QStringLiteral("เลข") << -1;
        QTest::newRow("beyond the last row") << 0 << 2 << QStringLiteral("22") << -1;
        QTest::newRow("not there") << 0 << -1 << QStringLiteral("99") << -1;
    }
    void searchCol()
    {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(QString, text);
        QFETCH(int, found);
        SpreadGrid grid;
        setUpEntryGrid(grid);
        // Column 1 holds 012, 5, 22 and 5 in rows 1 to 4. The duplicate 5 shows that the first
        // match in range wins, and that a later firstRow skips row 2.
        fill(grid, {"012", "5", "22", "5"});
        QCOMPARE(grid.searchCol(1, firstRow, lastRow, text, 0), found);
    }

    // Even with no body rows at all, the heading text is not found, and the result is -1.
    void emptyGridSearchFindsNothing()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        QCOMPARE(grid.searchCol(1, 0, -1, QStringLiteral("เลข"), 0), -1);
    }

    // Emptying the grid and growing it again must keep the column-wide alignments set up in
    // setUpEntryGrid. A column that does not exist reports Left.
    void columnAlignmentReachesLaterRows()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"1"});
        grid.setMaxRows(3);
        grid.setMaxRows(0);
        grid.setMaxRows(5);
        QCOMPARE(grid.alignment(2, 5), HAlign::Right);
        QCOMPARE(grid.alignment(1, 4), HAlign::Center);
        QCOMPARE(grid.alignment(SpreadGrid::kAll, 1), HAlign::Left); // no such column

        // A single-cell alignment overrides its column's. A later column-wide setting replaces the
        // override again.
        grid.setAlignment(2, 3, HAlign::Left); // one cell of its own
        QCOMPARE(grid.alignment(2, 3), HAlign::Left);
        grid.setAlignment(2, SpreadGrid::kAll, HAlign::Center); // the whole column again
        QCOMPARE(grid.alignment(2, 3), HAlign::Center);
        // Header cells keep their own alignment.
        QCOMPARE(grid.alignment(2, SpreadGrid::kHeadingRow), HAlign::Right);
        QCOMPARE(grid.alignment(1, SpreadGrid::kHeadingRow), HAlign::Center);
    }

    // With the current cell at column 1, row 2, the tint and the lock apply to that cell only. An
    // invalid QColor means the cell has no tint of its own.
    void formatsOfOneCell()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"12", "34"});
        const QColor tint(215, 159, 158);
        grid.setCol(1);
        grid.setRow(2);
        grid.setBackColor(tint);
        grid.setLock(true);
        QCOMPARE(grid.backColor(1, 2), tint);
        QVERIFY(!grid.backColor(1, 1).isValid());
        QVERIFY(grid.isLocked(1, 2));
        QVERIFY(!grid.isLocked(1, 1));
        QVERIFY(grid.isBold(1, SpreadGrid::kTitleRow));
        QVERIFY(!grid.isBold(1, 1));
        grid.setMaxRows(0);
        grid.setMaxRows(2);
        QVERIFY(!grid.backColor(1, 2).isValid()); // emptying the grid drops the tint
    }

    // activeRow is 0 while no row has been clicked or selected, even after rows exist.
    void activeRow()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        QVERIFY(shown(grid, 300, 400));
        QCOMPARE(grid.activeRow(), 0);
        fill(grid, {"11", "22", "33"});
        QCOMPARE(grid.activeRow(), 0);

        // A click emits clicked with the column and the 1-based row, and selects exactly one whole
        // row.
        QSignalSpy clicks(&grid, &SpreadGrid::clicked);
        click(grid, 2, 2);
        QCOMPARE(grid.activeRow(), 2);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), QVariantList({2, 2}));
        QCOMPARE(grid.table()->selectionModel()->selectedRows().size(), 1);

        // Selecting row 3 from column 1 to the last column makes it active. The selection model
        // reports it as row 2, because model rows count from 0.
        grid.setSelection(1, 3, grid.maxCols(), 3);
        QCOMPARE(grid.activeRow(), 3);
        QCOMPARE(grid.table()->selectionModel()->selectedRows().value(0).row(), 2);

        // Emptying the grid resets the active row to 0.
        grid.setMaxRows(0);
        QCOMPARE(grid.activeRow(), 0);
    }

    // In ReadOnlyRows mode a double click still emits doubleClicked with column and row. Typing
    // and F2 neither change the text nor open an editor.
    void doubleClickAndNoTyping()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        QVERIFY(shown(grid, 300, 400));
        fill(grid, {"11", "22"});
        QSignalSpy doubles(&grid, &SpreadGrid::doubleClicked);
        doubleClick(grid, 1, 2);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.first(), QVariantList({1, 2}));
        QTest::keyClicks(grid.table(), "9");
        QTest::keyClick(grid.table(), Qt::Key_F2);
        QCOMPARE(column(grid, 1), QStringList({"11", "22"}));
        QVERIFY(!editorOpen(grid));
    }

    // In Normal mode, cells can be edited unless they are locked. Locking with kAll covers every
    // row of column 1.
    void normalModeEditsOnlyUnlockedCells()
    {
        SpreadGrid grid;
        grid.setMaxCols(2);
        grid.setMaxRows(1);
        grid.setOperationMode(OperationMode::Normal);
        grid.setLock(1, SpreadGrid::kAll, true);
        QVERIFY(shown(grid, 300, 200));
        doubleClick(grid, 1, 1);
        QVERIFY(!editorOpen(grid));
        doubleClick(grid, 2, 1);
        QVERIFY(editorOpen(grid));
    }

    // The button caption and the colour are set with kAll before any rows exist, yet row 3 still
    // gets the caption. Columns without a button return a null caption.
    void buttonCells()
    {
        SpreadGrid grid;
        grid.setMaxCols(6);
        grid.setColWidth(0, 0);
        grid.setButton(5, SpreadGrid::kAll, QStringLiteral("ตรวจสอบเลข"));
        grid.setBackColor(5, SpreadGrid::kAll, QColor(192, 192, 192));
        grid.setMaxRows(3);
        QVERIFY(shown(grid, 600, 200));
        QCOMPARE(grid.buttonCaption(5, 3), QStringLiteral("ตรวจสอบเลข"));
        QVERIFY(grid.buttonCaption(4, 3).isNull());

        // Only a click on a button cell emits buttonClicked; the click in column 4 must not.
        QSignalSpy pressed(&grid, &SpreadGrid::buttonClicked);
        click(grid, 5, 2);
        click(grid, 4, 2);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first(), QVariantList({5, 2}));
        QVERIFY(!grid.grab().isNull()); // draws the buttons
    }

    // Two hundred rows let the view scroll far enough to move row 1 above the viewport. The three
    // header rows together are three body rows tall.
    void threeHeaderRowsStayPut()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        QVERIFY(shown(grid, 300, 300));
        QStringList numbers;
        for (int i = 0; i < 200; ++i)
            numbers << QString::number(i);
        fill(grid, numbers);

        QHeaderView* header = grid.header();
        const int rowPixels = grid.table()->rowHeight(0);
        QCOMPARE(header->height(), 3 * rowPixels);
        // Pending layout events are processed before measuring, both before and after scrolling.
        QApplication::processEvents();
        const QRect before = header->geometry();
        grid.table()->scrollToBottom();
        QApplication::processEvents();
        QVERIFY(grid.table()->visualRect(grid.table()->model()->index(0, 1)).bottom() < 0);
        QCOMPARE(header->y(), before.y());
        QCOMPARE(header->height(), before.height());
        QVERIFY(header->isVisible());
        // The header's sections follow the table's column widths, and the viewport begins on the
        // pixel just below the header.
        QCOMPARE(header->sectionSize(1), grid.table()->columnWidth(1));
        QCOMPARE(grid.table()->viewport()->geometry().top(), before.bottom() + 1);
        QVERIFY(!grid.grab().isNull()); // draws the joined title
    }

    // A grid left at one header row gets a header as tall as one body row. Its title row can still
    // be written and read.
    void oneHeaderRow()
    {
        SpreadGrid grid;
        grid.setMaxCols(2);
        grid.setRowHeight(SpreadGrid::kAll, 19);
        QVERIFY(shown(grid, 300, 300));
        QCOMPARE(grid.colHeaderRows(), 1);
        QCOMPARE(grid.header()->height(), grid.table()->verticalHeader()->defaultSectionSize());
        grid.setText(1, SpreadGrid::kTitleRow, QStringLiteral("ลำดับ"));
        QCOMPARE(grid.text(1, SpreadGrid::kTitleRow), QStringLiteral("ลำดับ"));
    }

    // Widths are in column units of 120 twips: 10 units give 1200 twips. For 20 units, 2400 twips
    // may round to a pixel either way, hence the tolerance of 1. colWidth reports the units as
    // set.
    void widthsInColumnUnits()
    {
        SpreadGrid grid;
        grid.setMaxCols(2);
        grid.setColWidth(1, 10);
        grid.setColWidth(2, 20);
        QCOMPARE(grid.table()->columnWidth(1), twipsToPixels(1200));
        QVERIFY(qAbs(grid.table()->columnWidth(2) - twipsToPixels(2400)) <= 1);
        QCOMPARE(grid.colWidth(2), 20.0);
        grid.setColWidth(2, 0);
        QVERIFY(grid.table()->isColumnHidden(2));
    }

    // A column of figures widens into its lender as far as its widest figure needs, the lender
    // keeping its own texts whole; when the figures narrow again, the set widths come back.
    void figureColumnBorrowsWhatItLacks()
    {
        // lendWidth(1, 2) lets column 2 borrow from column 1. Short texts leave both widths as
        // they are.
        SpreadGrid grid;
        setUpEntryGrid(grid);
        grid.setColWidth(1, 10);
        grid.setColWidth(2, 10);
        grid.lendWidth(1, 2);
        QVERIFY(shown(grid, 300, 300));
        QTableWidget* table = grid.table();
        const int number = table->columnWidth(1);
        const int amount = table->columnWidth(2);
        grid.setMaxRows(2);
        grid.setText(1, 1, QStringLiteral("123"));
        grid.setText(2, 1, QStringLiteral("5"));
        QCOMPARE(table->columnWidth(2), amount);

        const QString figure = QStringLiteral("12,345,678,901");
        grid.setText(2, 2, figure);
        // The long figure widens column 2, while the sum of the two widths stays fixed, so column
        // 1 gives up exactly what column 2 gains.
        QVERIFY(table->columnWidth(2) > amount);
        QCOMPARE(table->columnWidth(1) + table->columnWidth(2), number + amount);
        QCOMPARE(grid.shownFont(2, 2), table->font());
        QVERIFY(QFontMetrics(table->font()).horizontalAdvance(figure) <= grid.textRoom(2, 2));
        // Column 1 must still fit its total, heading and body texts. Header rows measure with the
        // header's font size, and body rows with the table's.
        for (const int row : {SpreadGrid::kTotalRow, SpreadGrid::kHeadingRow, 1}) {
            const QFont font = grid.shownFont(1, row);
            QCOMPARE(font.pointSizeF(),
                     row == 1 ? table->font().pointSizeF() : grid.header()->font().pointSizeF());
            QVERIFY(QFontMetrics(font).horizontalAdvance(grid.text(1, row)) <= grid.textRoom(1, row));
        }

        // A larger font from a style sheet asks for more.
        const int borrowed = table->columnWidth(2);
        grid.setStyleSheet(
            QStringLiteral("QTableView { font-size: %1pt; }").arg(table->font().pointSizeF() + 1));
        QVERIFY(table->columnWidth(2) > borrowed);
        QVERIFY(QFontMetrics(grid.shownFont(2, 2)).horizontalAdvance(figure) <= grid.textRoom(2, 2));

        // Once the widest figure is short again, both columns return to their set widths, and
        // colWidth still reports 10 units.
        grid.setText(2, 2, QStringLiteral("7"));
        QCOMPARE(table->columnWidth(1), number);
        QCOMPARE(table->columnWidth(2), amount);
        QCOMPARE(grid.colWidth(2), 10.0);
    }

    // A text wider than its cell is drawn whole in a smaller font, never elided or cut.
    void textTooWideStepsDown()
    {
        // No lendWidth call is made here, so a too-wide figure can only fit by drawing in a
        // smaller font. Its font must be smaller than its place's: the header's for the total row,
        // the table's for body row 1.
        SpreadGrid grid;
        setUpEntryGrid(grid);
        grid.setColWidth(1, 10);
        grid.setColWidth(2, 10);
        QVERIFY(shown(grid, 300, 300));
        grid.setMaxRows(1);
        const QString figure = QStringLiteral("-999,999,999,999,999");
        for (const int row : {SpreadGrid::kTotalRow, 1}) {
            grid.setText(2, row, figure);
            const QFont font = grid.shownFont(2, row);
            const QWidget* place = row == 1 ? static_cast<QWidget*>(grid.table()) : grid.header();
            QVERIFY(font.pointSizeF() < place->font().pointSizeF());
            QVERIFY(QFontMetrics(font).horizontalAdvance(figure) <= grid.textRoom(2, row));
        }
    }

    void rowHeightsForEveryRow()
    {
        SpreadGrid grid;
        setUpEntryGrid(grid);
        fill(grid, {"1", "2"});
        // Setting the height after rows exist must also reach row 4, added later. Header rows
        // report the height in units rather than pixels.
        grid.setRowHeight(SpreadGrid::kAll, 21);
        grid.setMaxRows(4);
        const int pixels = grid.table()->rowHeight(0);
        QCOMPARE(grid.table()->rowHeight(3), pixels);
        QCOMPARE(grid.rowHeight(SpreadGrid::kHeadingRow), 21.0);
        // 18 and 21 keep their proportion.
        grid.setRowHeight(SpreadGrid::kAll, 18);
        // Pixel heights are rounded, so the 21/18 scaling is allowed up to 1.5 pixels of error.
        QVERIFY(qAbs(grid.table()->rowHeight(0) * 21.0 / 18 - pixels) <= 1.5);
    }
};

// QTEST_MAIN supplies the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSpreadGrid)
#include "tst_spreadgrid.moc"
