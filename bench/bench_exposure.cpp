// Times reloading the review over all customers, the eight exposure lists and the names of the
// customers with bets, against the eight bare GROUP BY queries and the bare names query on the
// same book.

#include "BenchBook.h"
#include "data/Database.h"
#include "exposure/ExposureLists.h"

#include <QCoreApplication>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;

void bareQueries(const Database& db)
{
    for (const CategoryInfo& info : betCategories())
        db.select(QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                                 "WHERE updown = ? AND numType = ? AND num23 = ? "
                                 "GROUP BY numValue ORDER BY Sum(numBuy) DESC, numValue"),
                  {info.updown ? 1 : 0, info.numType, info.num23});
    db.select(QStringLiteral("SELECT Mname FROM tblMember AS m "
                             "WHERE EXISTS (SELECT 1 FROM tblNumber WHERE nameFK = m.MPK) ORDER BY Mname"));
}

Timing measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    const auto reload = [&] {
        loadBookExposure(*db, kRates);
        customersWithBets(*db);
    };
    const auto bare = [&] { bareQueries(*db); };
    return bestOfTurns(kRounds, reload, bare);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runAtEverySize("review of all customers (eight lists and the customer names)", measure);
}
