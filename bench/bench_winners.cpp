// Times the result check over the book against the least SQL it needs: the lines of the winning
// numbers through the category index, the stake and discount totals and the popular numbers, run
// through the same statement code.

#include "BenchBook.h"
#include "data/Database.h"
#include "results/Winners.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;

Timing measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    const DrawNumbers draw = drawNumbersOf(benchDigitBoxes());
    const std::array<QStringList, 8> wins = winningNumbers(draw);
    size_t winners = 0;
    const auto check = [&] { winners = checkWinners(*db, draw, LineSource::Book, kRates).rows.size(); };
    const auto bare = [&] { bareResultCheckQueries(*db, wins); };
    const Timing time = bestOfTurns(kRounds, check, bare);
    std::fprintf(stderr, "%d lines: %zu winner rows\n", book.lines, winners);
    return time;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runAtEverySize("result check", measure);
}
