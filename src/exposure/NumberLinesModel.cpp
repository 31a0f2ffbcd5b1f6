/*
 * A table model over NumberLine rows. Each cell's display text is drawn from its row and column,
 * and the alignment comes from kColumns, which the headings share. Above the rows sit two header
 * rows: a title row with the total of all listed amounts, and a row of column headings. The dialog
 * finds lines by key through rowOfKey and names customers through nameText, so the list and the
 * customer box show a name the same way.
 */
#include "exposure/NumberLinesModel.h"

#include "data/Money.h"

#include <array>

namespace tally {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The columns' headings and their alignment, which the rows below them share.
struct ColumnLook {
    const char* heading;
    Qt::Alignment alignment;
};
// The entries follow the Column enum's order, since data() and headerCell() index them by column.
constexpr std::array<ColumnLook, NumberLinesModel::ColumnCount> kColumns{{{"ลำดับ", Qt::AlignCenter},
                                                                          {" ชื่อลูกค้า", kLeft},
                                                                          {"ประเภท", Qt::AlignCenter},
                                                                          {"เลข", Qt::AlignCenter},
                                                                          {"ยอดซื้อ", kRight}}};

} // namespace

// Every row has the same number, so the kind text is worked out once here rather than for each
// cell.
NumberLinesModel::NumberLinesModel(const ReviewedNumber& number, QObject* parent)
    : RowListModel<NumberLine>(parent)
    , number_(number)
    , kind_(typeAndSideText(number.type, number.side))
{
}

int NumberLinesModel::rowOfKey(qint64 key) const
{
    // This is a linear scan that returns the first row with the key. A key not listed gives -1,
    // which the dialog treats as no line chosen.
    for (int r = 0; r < rowCount(); ++r) {
        if (row(r).key == key)
            return r;
    }
    return -1;
}

QString NumberLinesModel::nameText(const NumberLine& line)
{
    // The leading space is kept in both the list and the customer box. An empty name from a
    // deleted customer shows as a single space.
    return QStringLiteral(" ") + line.customerName;
}

int NumberLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString NumberLinesModel::text(int row, int column) const
{
    const NumberLine& line = this->row(row);
    switch (column) {
    case Order:
        // The order number is the row's place in the current list, so it changes after a reload.
        return QString::number(row + 1);
    case Name:
        return nameText(line);
    case Kind:
        return kind_;
    case Number:
        return line.number;
    case Amount:
        return formatMoney(line.amount) + QStringLiteral(" ");
    default:
        return {};
    }
}

QVariant NumberLinesModel::data(const QModelIndex& index, int role) const
{
    const NumberLine* line = rowAt(index);
    // An index outside the rows yields no data in any role.
    if (!line)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(kColumns[static_cast<size_t>(index.column())].alignment);
    case NameRole:
        // This role is true only in the Name column.
        return index.column() == Name;
    default:
        return {};
    }
}

std::optional<QList<int>> NumberLinesModel::widestRows(int column) const
{
    // Only the Amount column reports widest rows, which are taken from the money amounts.
    if (column != Amount)
        return std::nullopt;
    return widestMoneyRows(rows(), &NumberLine::amount);
}

HeaderCell NumberLinesModel::headerCell(int headerRow, int column) const
{
    if (column < 0 || column >= ColumnCount)
        return {};
    if (headerRow == HeadingRow) {
        const ColumnLook& look = kColumns[static_cast<size_t>(column)];
        return {QString::fromUtf8(look.heading), 1, look.alignment};
    }
    if (headerRow != TitleRow)
        return {};
    // In the title row, the Number column carries the caption and the Amount column carries the
    // sum of all rows, recomputed on each call. Other columns stay empty.
    if (column == Number)
        return {QStringLiteral("ยอดรวม"), 1, Qt::AlignCenter, true};
    if (column == Amount)
        return {formatMoney(linesTotal(rows())) + QStringLiteral(" บาท"), 1, kRight, true};
    return {};
}

} // namespace tally
