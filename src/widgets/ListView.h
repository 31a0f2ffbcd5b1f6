#pragma once

#include "widgets/ColumnWidths.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QTableView>

#include <vector>

namespace tally {

class ListDelegate;
class ListHeader;

// The view of every list of the program. It only shows its model (a ListModel, see
// data/ListModel.h): the header rows with their spans above the columns, the rows in one height,
// the tint and the button cells the model's roles ask for, every text whole. The user selects one
// whole row at a time and never types into a cell; what a window needs of a row it reads from the
// model's typed rows, by the row numbers the signals and activeRow() give.
//
// Sizes are in the units the windows' layouts use: a column width unit is 120 twips, about one
// character of the lists' font; a row height unit is one point. Why a column is drawn as wide as
// it is, ColumnWidths tells; the view measures its texts for it once per fill, when shown.
//
// A window wires it so:
//     view->setModel(model);                 // the view does not own the model
//     view->setRowHeightPoints(18);
//     view->setColumnUnits(Model::Number, 10);
//     view->lendWidth(Model::Number, Model::Amount);
//     connect(view, &ListView::rowDoubleClicked, this, [this](int row) { use(model->row(row)); });
class ListView : public QTableView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    void setModel(QAbstractItemModel* model) override;

    // A column's width in column units; 0 hides the column. Columns start 8 units wide.
    void setColumnUnits(int column, double units);
    double columnUnits(int column) const;
    // The height of every row, the header rows' included, in points.
    void setRowHeightPoints(double points);
    double rowHeightPoints() const { return rowHeight_; }
    // Lets a column of figures widen into its lender column (see ColumnWidths). columnUnits()
    // keeps the widths as set; the pixels move.
    void lendWidth(int lenderColumn, int figureColumn);
    // The widths and what was measured for them.
    const ColumnWidths& columnWidths() const { return widths_; }

    // The row the user (or selectAndShowRow) last made active; -1 when none.
    int activeRow() const;
    // Selects the whole row, makes it the active row and scrolls it into view (the searches);
    // a row the model does not have changes nothing.
    void selectAndShowRow(int row);

    // A data cell as it is drawn (text, alignment, tint, font), the width its text has there in
    // pixels, and the font it is drawn in.
    QStyleOptionViewItem shownCell(const QModelIndex& index) const;
    int textRoom(const QModelIndex& index) const;
    QFont shownFont(const QModelIndex& index) const;
    // The width a data cell `width` pixels wide gives its text: the same margins in every cell,
    // asked of the style once per look rather than per cell drawn.
    int textRoomInCell(int width) const;
    // The same for a cell of a header row (0 the top one).
    int headerTextRoom(int headerRow, int column) const;
    QFont headerShownFont(int headerRow, int column) const;
    ListHeader* listHeader() const { return header_; }

    // True while the button of that cell is held down.
    bool isPressed(const QModelIndex& index) const { return pressed_.isValid() && pressed_ == index; }

signals:
    // Rows of the model; a click or double click on a cell of the row.
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // The button filling the cell was pressed and released on it.
    void buttonClicked(int row, int column);

protected:
    void keyboardSearch(const QString&) override {} // typing never searches the rows
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectModel(QAbstractItemModel* model);
    void rowsChanged();
    void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void headerChanged();
    void syncColumns();
    void applyColumnWidth(int column);
    int dataCellMargins() const;
    int columnNeed(int column) const;
    int widestCell(int column) const;
    void widthsOutdated();
    void settleWidths();

    ListHeader* header_;
    ListDelegate* delegate_;
    std::vector<double> units_; // per column
    double rowHeight_;
    ColumnWidths widths_;
    mutable int dataCellMargins_ = -1;
    QPersistentModelIndex pressed_;
    QList<QMetaObject::Connection> modelConnections_;
};

} // namespace tally
