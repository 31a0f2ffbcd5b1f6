// Times the review's customer view, the eight lists of the busiest customer, against the eight bare
// GROUP BY queries of that customer on the same book.

#include "BenchBook.h"
#include "data/BetCodes.h"
#include "data/Database.h"
#include "exposure/ExposureLists.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

// The rounds of ours and bare run in turns, and the best time of each is reported.
constexpr int kRounds = 200;

// The customer key comes before the category's three stored codes, matching the four placeholders
// in order.
void bareQueries(const Database& db, qint64 customer)
{
    for (const CategoryInfo& info : betCategories())
        db.select(QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                                 "WHERE nameFK = ? AND updown = ? AND numType = ? AND num23 = ? "
                                 "GROUP BY numValue ORDER BY Sum(numBuy) DESC, numValue"),
                  QVariantList{customer} + storedCodes(info.category));
}

Timing measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    // The busiest customer is found by key, then its name is read, since loadCustomerExposure
    // takes the name.
    const qint64 customer = busiestCustomer(*db);
    const QString name =
        db->scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = ?"), {customer}).toString();
    const auto view = [&] {
        // A missing customer is reported on stderr, and the round is still timed.
        if (!loadCustomerExposure(*db, kRates, name))
            std::fprintf(stderr, "no customer %s\n", qPrintable(name));
    };
    const auto bare = [&] { bareQueries(*db, customer); };
    return bestOfTurns(kRounds, view, bare);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runAtEverySize("customer view of the busiest customer", measure);
}
