#pragma once

#include "data/ListModel.h"
#include "exposure/LaidOffLists.h"
#include "reports/ReportSources.h"

namespace tally {

// One side's list of laid-off numbers: a row per number with its kind and summed amount, under
// three header rows: the side's title across the columns, "รวมเงิน" with the side's total across
// the number and the amount, and the headings "ประเภท", "เลข" and "บาท".
class LaidOffListModel final : public ListModel {
    Q_OBJECT
public:
    enum Column { Kind, Number, Amount, ColumnCount };
    enum HeaderRow { TitleRow, TotalRow, HeadingRow, HeaderRowCount };

    // Starts without rows, its total "0".
    explicit LaidOffListModel(Side side, QObject* parent = nullptr);

    // The list as shown, typed.
    const LaidOffList& list() const { return list_; }
    const QList<LaidOffRow>& rows() const { return list_.rows; }
    const LaidOffRow& row(int row) const { return list_.rows[row]; }

    // Shows a list of the model's side whole, in one reset.
    void setList(const LaidOffList& list);
    // What the laid-off numbers report prints of the side: the total and each row, as shown.
    LaidOffListTexts reportTexts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int headerRowCount() const override { return HeaderRowCount; }
    HeaderCell headerCell(int headerRow, int column) const override;

private:
    static QString text(const LaidOffRow& row, int column);

    LaidOffList list_;
};

} // namespace tally
