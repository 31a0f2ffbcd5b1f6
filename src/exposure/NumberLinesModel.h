#pragma once

#include "data/ListModel.h"
#include "exposure/LayOff.h"

namespace tally {

// The bet lines of the number under review, as the lay-off dialog lists them: a row per line with
// its place in the list, the customer's name, the number's kind, the number and the amount, under
// two header rows: "ยอดรวม" with the total of the listed amounts, and the columns' headings. The
// line's key, its customer's key and its tag stay in the typed rows.
class NumberLinesModel final : public RowListModel<NumberLine> {
    Q_OBJECT
public:
    enum Column { Order, Name, Kind, Number, Amount, ColumnCount };
    enum HeaderRow { TitleRow, HeadingRow, HeaderRowCount };

    // The kind column names the number's kind on every row.
    explicit NumberLinesModel(const ReviewedNumber& number, QObject* parent = nullptr);

    const ReviewedNumber& number() const { return number_; }
    // The row of the line with the key, or -1.
    int rowOfKey(qint64 key) const;
    // The name as the list shows it, and as the dialog names the chosen line's customer.
    static QString nameText(const NumberLine& line);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int headerRowCount() const override { return HeaderRowCount; }
    HeaderCell headerCell(int headerRow, int column) const override;
    std::optional<QList<int>> widestRows(int column) const override;

private:
    QString text(int row, int column) const;

    ReviewedNumber number_;
    QString kind_;
};

} // namespace tally
