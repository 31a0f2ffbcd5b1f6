// Times the result check over the book against the least SQL it needs: the lines of the winning
// numbers through the category index, the stake and discount totals and the popular numbers, run
// through the same statement code and read in place. Warm: on a connection that has checked before;
// first after opening: each side on a connection of its own that has read nothing of the lines yet.

#include "BenchBook.h"
#include "data/Database.h"
#include "results/Winners.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;
constexpr int kColdRounds = 3;

double firstRunMs(const SizedBook& book, const std::function<void(const Database& db)>& work)
{
    const auto db = Database::open(book.path, kPassword);
    QElapsedTimer timer;
    timer.start();
    work(*db);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QList<PartTiming> measure(const SizedBook& book)
{
    const DrawNumbers draw = drawNumbersOf(benchDigitBoxes());
    const std::array<QStringList, 8> wins = winningNumbers(draw);
    size_t winners = 0;
    const auto check = [&](const Database& db) {
        winners = checkWinners(db, draw, LineSource::Book, kRates).rows.size();
    };
    const auto bare = [&](const Database& db) { bareResultCheckQueries(db, wins); };
    Timing cold{1e300, 1e300};
    for (int round = 0; round < kColdRounds; ++round) {
        cold.ours = std::min(cold.ours, firstRunMs(book, check));
        cold.bare = std::min(cold.bare, firstRunMs(book, bare));
    }
    const auto db = Database::open(book.path, kPassword);
    const Timing warm = bestOfTurns(kRounds, [&] { check(*db); }, [&] { bare(*db); });
    std::fprintf(stderr, "%d lines: %zu winner rows\n", book.lines, winners);
    return {{QStringLiteral("result check, first"), cold}, {QStringLiteral("result check, warm"), warm}};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runPartsAtEverySize("result check", measure);
}
