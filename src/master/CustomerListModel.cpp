/*
 * Presents the customers held by RowListModel as a flat table for the customer list view. Each
 * cell's text, alignment and name flag are computed from the row's Customer on request, and the
 * model also supplies the single row of headings.
 */
#include "master/CustomerListModel.h"

namespace tally {

namespace {

constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;

QString shownText(const Customer& customer, int row, int column)
{
    switch (column) {
    case CustomerListModel::Place:
        // The place counts from 1: row 0 shows "1".
        return QString::number(row + 1);
    case CustomerListModel::Name:
        return shownCustomerName(customer);
    case CustomerListModel::Contact:
        return customer.contact;
    case CustomerListModel::Percent:
        return shownCustomerPercent(customer);
    default:
        return {};
    }
}

} // namespace

std::optional<int> CustomerListModel::rowOfKey(qint64 key) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // this-> is needed because the loop variable row hides the member function row; the first
        // matching row wins.
        if (this->row(row).key == key)
            return row;
    }
    return std::nullopt;
}

int CustomerListModel::columnCount(const QModelIndex& parent) const
{
    // A valid parent would ask for children, and a flat list has none.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CustomerListModel::data(const QModelIndex& index, int role) const
{
    const Customer* customer = rowAt(index);
    if (!customer)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(*customer, index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Name and the spare column align left and vertically centered; every other column is
        // centered both ways.
        return static_cast<int>(index.column() == Name || index.column() == Spare ? kLeftAligned
                                                                                  : Qt::AlignCenter);
    case NameRole:
        return index.column() == Name;
    default:
        return {};
    }
}

HeaderCell CustomerListModel::headerCell(int, int column) const
{
    switch (column) {
    case Place:
        return {QStringLiteral("ลำดับ")};
    case Name:
        return {QStringLiteral(" ชื่อลูกค้า"), 1, kLeftAligned};
    case Contact:
        return {QStringLiteral("เบอร์ติดต่อ")};
    case Percent:
        return {QStringLiteral("ส่วนลด (%)")};
    default:
        return {};
    }
}

} // namespace tally
