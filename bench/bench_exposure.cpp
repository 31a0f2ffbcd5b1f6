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

Timing measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    const auto reload = [&] {
        loadBookExposure(*db, kRates);
        customersWithBets(*db);
    };
    const auto bare = [&] { bareReviewQueries(*db); };
    return bestOfTurns(kRounds, reload, bare);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runAtEverySize("review of all customers (eight lists and the customer names)", measure);
}
