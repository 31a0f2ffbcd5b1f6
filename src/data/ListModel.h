#pragma once

#include "data/ListRoles.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

namespace tally {

// The base of the program's list models: a flat table over a window's typed rows, with the
// header rows the list view draws above the columns.
//
// A model over its rows (RowListModel below does the first half for a plain list of rows):
// - names its columns in an enum (`enum Column { Number, Amount, ColumnCount };`);
// - keeps its rows typed, reads them out through `row(int)` and `rows()`, and replaces them whole
//   between beginResetModel() and endResetModel(): one reset per fill, never a signal per row;
// - answers data() with the shown text (Qt::DisplayRole), the alignment (Qt::TextAlignmentRole)
//   and the roles of ListRoles.h (the popular tint, the row's key, a button's caption);
// - declares its header rows by headerRowCount() and headerCell(). The cells may follow the rows
//   (a total): a reset redraws them, and a change without a reset emits headerDataChanged().
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // 1 to kMaxHeaderRows.
    virtual int headerRowCount() const { return 1; }
    // The cell of the header row (0 the top one) in the column.
    virtual HeaderCell headerCell(int headerRow, int column) const = 0;
    // The header rows that hold the list's title and its total, -1 for none: above the headings,
    // the top row is the title and a row between it and the headings the total.
    virtual int titleRow() const { return headerRowCount() > 1 ? 0 : -1; }
    virtual int totalRow() const { return headerRowCount() > 2 ? 1 : -1; }
    // The texts of a header row's cells, joined by a blank; empty for a row the list does not have.
    QString headerRowText(int headerRow) const;

    // Answers the header roles of ListRoles.h from headerCell(); Qt::DisplayRole gives the text of
    // the lowest header row, the columns' headings.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows among whose texts in the column is its widest, where the model knows them without
    // forming every row's text (a column of money: widestMoneyRows); nullopt, as here, where only
    // every row's text tells. The list view sizes a column of figures by them.
    virtual std::optional<QList<int>> widestRows(int column) const;
};

// A list model over a list of typed rows, replaced whole. A model of one kind of row derives from
// it and gives columnCount(), data() (rowAt() finds the row of an index) and its header cells.
template <class Row> class RowListModel : public ListModel {
public:
    using ListModel::ListModel;

    const QList<Row>& rows() const { return rows_; }
    const Row& row(int row) const { return rows_[row]; }
    // Replaces the rows in one reset.
    void setRows(const QList<Row>& rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

protected:
    // The row of a valid index of this model; nullptr for any other index.
    const Row* rowAt(const QModelIndex& index) const
    {
        return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
                   ? &rows_[index.row()]
                   : nullptr;
    }

private:
    QList<Row> rows_;
};

} // namespace tally
