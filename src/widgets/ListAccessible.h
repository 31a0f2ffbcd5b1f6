#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QMetaObject>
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
// The children are numbered as the item views number them in their accessibility events: the
// column headings first, then the cells row by row.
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
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // A column's heading: the children before the cells.
    QAccessibleInterface* headingAt(int column) const;

private:
    int headingRows() const;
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
