#include "BenchBook.h"

#include "data/BetCategory.h"

namespace tally::bench {

QString randomNumber(QRandomGenerator& random, int digits)
{
    QString number;
    for (int i = 0; i < digits; ++i)
        number += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
    return number;
}

void fillBook(Database& db, QRandomGenerator& random, int customers, int lines)
{
    db.transaction([&] {
        Statement member =
            db.prepare(QStringLiteral("INSERT INTO tblMember (MPK, Mname, Mpercen) VALUES (?, ?, ?)"));
        for (int key = 1; key <= customers; ++key)
            member.execute({key, QStringLiteral("customer %1").arg(key), key % 20});
        Statement line = db.prepare(QStringLiteral(
            "INSERT INTO tblNumber (NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const auto& categories = betCategories();
        for (int key = 1; key <= lines; ++key) {
            const CategoryInfo& info = categories[static_cast<size_t>(random.bounded(8))];
            line.execute({key, random.bounded(customers + 1), info.updown ? 1 : 0, info.numType, info.num23,
                          randomNumber(random, info.num23), 1 + random.bounded(500), QStringLiteral("sv")});
        }
    });
}

void putPopularNumbers(Database& db, QRandomGenerator& random, int count)
{
    db.transaction([&] {
        Statement popular =
            db.prepare(QStringLiteral("INSERT INTO tblNumberFix (PK, Fnumber) VALUES (?, ?)"));
        for (int key = 1; key <= count; ++key)
            popular.execute({key, randomNumber(random, 2 + random.bounded(2))});
    });
}

} // namespace tally::bench
