#pragma once

#include "data/ListModel.h"
#include "master/Customers.h"

#include <optional>

namespace tally {

// The customer list: a row per listed customer with its place in the list, its name, contact
// number and discount, under one row of headings; the customer's key (MPK) stays in the typed row.
// The last column stays empty: it takes the width the others leave.
class CustomerListModel final : public RowListModel<Customer> {
    Q_OBJECT
public:
    enum Column { Place, Name, Contact, Percent, Spare, ColumnCount };

    using RowListModel::RowListModel;

    // The row of the listed customer with the key.
    std::optional<int> rowOfKey(qint64 key) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    HeaderCell headerCell(int headerRow, int column) const override;
};

} // namespace tally
