#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "support/TestBook.h"

#include <QString>

#include <memory>

namespace tally::test {

// The rates of a new book, in category order.
inline const CategoryRates kRates{500, 100, 70, 12, 3, 100, 70, 4};

// A real book for the exposure tests, opened on its own connection (no program-wide state),
// with helpers that write rows straight into it.
class ExposureBook {
public:
    ExposureBook();
    Database& db() { return *db_; }
    // Back to a book without customers (but the walk-in one), lines, popular numbers or triggers,
    // so that one book serves every test of a program.
    void clear();

    void customer(qint64 key, const QString& name, int percent = 0);
    // A bet line of the category; returns its key.
    qint64 line(BetCategory category, qint64 customer, const QString& number, qint64 amount,
                const QString& tag = QStringLiteral("sv"));
    void popular(const QString& number);
    // Every row of tblNumber or tblNumberCut in key order, one
    // "NPK nameFK updown numType num23 numValue numBuy nuser" text per row, joined by "|".
    QString rows(const QString& table) const;

private:
    TestBook book_;
    std::unique_ptr<Database> db_;
};

} // namespace tally::test
