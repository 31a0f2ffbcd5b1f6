/*
 * Reads the popular numbers of tblNumberFix, largest key first, either as key-and-number pairs or
 * as their number texts alone. It also gives the half amount that a popular-number line counts,
 * rounded by percentOf.
 */
#include "data/PopularRule.h"

#include "data/Money.h"

namespace tally {

QList<StoredPopularNumber> readPopularNumbers(const Database& db)
{
    QList<StoredPopularNumber> numbers;
    for (const Row& row : db.select(QStringLiteral("SELECT PK, Fnumber FROM tblNumberFix ORDER BY PK DESC")))
        numbers << StoredPopularNumber{row.integer(u"PK"), row.text(u"Fnumber")};
    return numbers;
}

QStringList readPopularNumberTexts(const Database& db)
{
    QStringList numbers;
    for (const StoredPopularNumber& popular : readPopularNumbers(db))
        numbers << popular.number;
    return numbers;
}

qint64 popularHalf(qint64 amount)
{
    return percentOf(amount, 50);
}

} // namespace tally
