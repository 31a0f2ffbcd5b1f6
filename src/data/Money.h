#pragma once

#include <QString>
#include <QStringView>

namespace tally {

// Money as the book shows it: thousands separated by ",", no decimals, zero as an empty text.
QString formatMoney(qint64 baht);
// Reads a shown amount back: separators and surrounding blanks ignored, an empty or
// unreadable text is 0.
qint64 parseMoney(QStringView text);
// amount * percent / 100 in whole baht, a half rounded away from zero as the shown format does.
qint64 percentOf(qint64 amount, qint64 percent);

} // namespace tally
