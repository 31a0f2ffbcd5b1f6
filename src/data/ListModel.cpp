/*
 * Answers the list view's header questions from the cells a derived model declares through
 * headerCell(), and joins a header row's texts for the title and total roles; widestRows() names
 * no rows here, so the view measures every row's text.
 */
#include "data/ListModel.h"

#include <QStringList>

namespace tally {

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const int rows = headerRowCount();
    if (role == HeaderRowCountRole)
        return rows;
    if (role == ListTitleRole)
        return headerRowText(titleRow());
    if (role == ListTotalRole)
        return headerRowText(totalRow());
    if (role == Qt::DisplayRole)
        return headerCell(rows - 1, section).text;
    // The cell roles run part by part, kMaxHeaderRows roles each: offset 4 is Span (4 / 3 = 1) of
    // header row 1 (4 % 3), and a header row the model does not have gives no value.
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

QString ListModel::headerRowText(int headerRow) const
{
    QStringList texts;
    if (headerRow < 0 || headerRow >= headerRowCount())
        return {};
    for (int column = 0; column < columnCount(); ++column) {
        const QString text = headerCell(headerRow, column).text.trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QLatin1Char(' '));
}

std::optional<QList<int>> ListModel::widestRows(int) const
{
    return std::nullopt;
}

} // namespace tally
