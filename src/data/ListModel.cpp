#include "data/ListModel.h"

namespace tally {

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const int rows = headerRowCount();
    if (role == HeaderRowCountRole)
        return rows;
    if (role == Qt::DisplayRole)
        return headerCell(rows - 1, section).text;
    const int offset = role - HeaderCellRoles;
    if (offset < 0 || offset >= kHeaderPartCount * kMaxHeaderRows || offset % kMaxHeaderRows >= rows)
        return {};
    const HeaderCell cell = headerCell(offset % kMaxHeaderRows, section);
    switch (static_cast<HeaderPart>(offset / kMaxHeaderRows)) {
    case HeaderPart::Text:
        return cell.text;
    case HeaderPart::Span:
        return cell.span;
    case HeaderPart::Alignment:
        return static_cast<int>(cell.alignment);
    case HeaderPart::Bold:
        return cell.bold;
    }
    return {};
}

std::optional<QList<int>> ListModel::widestRows(int) const
{
    return std::nullopt;
}

} // namespace tally
