/*
 * Fills a new book with random customers and bet lines, all in one transaction, and hands the open
 * database back to the caller.
 */
#include "RandomBook.h"

#include "data/BetCategory.h"
#include "data/Book.h"

namespace tally::bench {

QString randomNumber(QRandomGenerator& random, int digits)
{
    QString number;
    for (int i = 0; i < digits; ++i)
        number += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
    return number;
}

std::unique_ptr<Database> createRandomBook(const QString& path, const QString& password,
                                           QRandomGenerator& random, int customers, int lines)
{
    auto book = createBook(path, password);
    Database& db = *book;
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
            // Each of the eight categories is equally likely, unlike the weighted shares of the
            // bench books.
            const CategoryInfo& info = categories[static_cast<size_t>(random.bounded(8))];
            // The category's num23 doubles as the digit count of its number. Customer 0 can be
            // drawn, each line's key is its loop index, and the stake is 1 to 500.
            line.execute({key, random.bounded(customers + 1), info.updown ? 1 : 0, info.numType, info.num23,
                          randomNumber(random, info.num23), 1 + random.bounded(500), QStringLiteral("sv")});
        }
    });
    return book;
}

} // namespace tally::bench
