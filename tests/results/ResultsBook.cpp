#include "ResultsBook.h"

namespace tally::test {

void putBet(Database& db, const QString& table, qint64 customer, bool top, int numType, const QString& number,
            qint64 amount)
{
    db.insert(table, {{QStringLiteral("NPK"), db.nextKey(table, QStringLiteral("NPK"))},
                      {QStringLiteral("nameFK"), customer},
                      {QStringLiteral("num23"), number.size()},
                      {QStringLiteral("updown"), top ? 1 : 0},
                      {QStringLiteral("numType"), numType},
                      {QStringLiteral("numValue"), number},
                      {QStringLiteral("numBuy"), amount},
                      {QStringLiteral("nuser"), QStringLiteral("sv")}});
}

void putBet(Database& db, const QString& table, qint64 customer, BetCategory category, const QString& number,
            qint64 amount)
{
    const CategoryInfo& info = categoryInfo(category);
    putBet(db, table, customer, info.updown, info.numType, number, amount);
}

void putDiscount(Database& db, qint64 amount)
{
    db.insert(QStringLiteral("tblRMoney"), {{QStringLiteral("rMoney"), amount}});
}

DigitBoxes boxesOf(const QString& top, const QStringList& bottom3, const QString& bottom2)
{
    const QString digits = top + bottom3.join(QString()) + bottom2;
    DigitBoxes boxes;
    for (int box = 0; box < kDigitBoxCount; ++box)
        boxes[static_cast<size_t>(box)] = digits.mid(box, 1);
    return boxes;
}

} // namespace tally::test
