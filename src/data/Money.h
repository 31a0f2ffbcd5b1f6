#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace tally {

// Money as the book shows it: thousands separated by ",", no decimals, zero as an empty text.
QString formatMoney(qint64 baht);
// Reads a shown amount back: separators and surrounding blanks ignored, an empty or
// unreadable text is 0.
qint64 parseMoney(QStringView text);
// Of a list of rows, the places of the rows whose money texts (of amountOf a row) may be the widest:
// those of the largest and the smallest amount. A money text widens with its digits and with its
// sign, so where every digit is drawn at one width (the lists' faces draw them so), no other is wider.
template <class Rows, class AmountOf> QList<int> widestMoneyRows(const Rows& rows, AmountOf amountOf)
{
    if (std::ranges::empty(rows))
        return {};
    const auto [least, most] = std::ranges::minmax_element(rows, {}, amountOf);
    return {static_cast<int>(least - rows.begin()), static_cast<int>(most - rows.begin())};
}

// amount * percent / 100 in whole baht, a half rounded away from zero as the shown format does.
qint64 percentOf(qint64 amount, qint64 percent);

} // namespace tally
