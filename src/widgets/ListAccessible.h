#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QModelIndexList>
#include <QPointer>

class QAbstractItemModel;

namespace tally {

class ListView;

// Makes every list view known to screen readers as a table of its own (the factory is installed
// once, by the first list view): named by the model's title and described by its total, both from
// the model's header rows (ListTitleRole, ListTotalRole), where a window gave the view no name of
// its own; a heading per column; and each cell, a cell holding a push button (ButtonCaptionRole)
// being a button named by its caption that a screen reader can press.
//
// The children are numbered as a table view numbers them in the focus and selection events it
// sends: the row of column headings first, then the rows of cells, each row led by its row
// heading (the list hides its row headings, and a reader is told they are not showing; the
// corner above them comes first of all). A reader that finds the current cell by the event's
// number so hears the cell the user moved to.
//
// A reader reads the cells and headings and presses the buttons; it follows the focus and the
// selection through the events and the cells' states; the table's own selection calls answer
// from the view's selection too, for a tool that asks them.
void installListAccessible();

class ListAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(ListView* view);
    ~ListAccessible() override;

    ListView* view() const;

    // QAccessibleInterface
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // A column's heading, in the row of headings above the cells.
    QAccessibleInterface* headingAt(int column) const;

private:
    QModelIndexList selectedIndexes() const;
    QAccessibleInterface* cached(int index, QAccessibleInterface* (*make)(ListView*, int, int), int row,
                                 int column) const;
    void forgetChildren() const;
    void followModel() const;
    void announceNames() const;

    mutable QHash<int, QAccessible::Id> children_;
    mutable QPointer<QAbstractItemModel> followed_;
    mutable QList<QMetaObject::Connection> connections_;
    mutable QString announcedName_;
    mutable QString announcedDescription_;
};

} // namespace tally
