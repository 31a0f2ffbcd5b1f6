// Times the work behind the review and the risk analysis against the least SQL each needs on the
// same book: reloading the review over all customers (the eight exposure lists and the names of
// the customers with bets) against the eight bare GROUP BY queries and the bare names query; the
// risk analysis of each side against the bare GROUP BY queries of that side's lists.

#include "BenchBook.h"
#include "data/Database.h"
#include "exposure/ExposureLists.h"
#include "exposure/RiskAnalysis.h"

#include <QCoreApplication>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;

PartTiming riskOfSide(const Database& db, Side side)
{
    const auto analyse = [&] { analyseRisk(db, side); };
    const auto bare = [&] { bareSideQueries(db, side); };
    return {side == Side::Top ? QStringLiteral("risk analysis, top") : QStringLiteral("risk analysis, bottom"),
            bestOfTurns(kRounds, analyse, bare)};
}

QList<PartTiming> measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    const auto reload = [&] {
        loadBookExposure(*db, kRates);
        customersWithBets(*db);
    };
    const auto bare = [&] { bareReviewQueries(*db); };
    return {{QStringLiteral("review of all customers"), bestOfTurns(kRounds, reload, bare)},
            riskOfSide(*db, Side::Top),
            riskOfSide(*db, Side::Bottom)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runPartsAtEverySize("the review and the risk analysis", measure);
}
