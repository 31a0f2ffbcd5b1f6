// Times the result check over the book against the least SQL it needs: the lines of the winning
// numbers through the category index, the stake and discount totals and the popular numbers, run
// through the same statement code.

#include "BenchBook.h"
#include "data/BetCodes.h"
#include "data/Database.h"
#include "results/Winners.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;

DrawNumbers randomDraw()
{
    QRandomGenerator random(20240616);
    DigitBoxes boxes;
    for (QString& box : boxes)
        box = randomNumber(random, 1);
    return drawNumbersOf(boxes);
}

void bareQueries(const Database& db, const std::array<QStringList, 8>& wins)
{
    for (const CategoryInfo& info : betCategories()) {
        const QStringList& numbers = wins[static_cast<size_t>(categoryIndex(info.category))];
        QVariantList values = storedCodes(info.category);
        QStringList marks;
        for (const QString& number : numbers) {
            values << number;
            marks << QStringLiteral("?");
        }
        db.select(QStringLiteral("SELECT nameFK, numValue, numBuy FROM tblNumber "
                                 "WHERE updown = ? AND numType = ? AND num23 = ? AND numValue IN (%1)")
                      .arg(marks.join(QLatin1Char(','))),
                  values);
    }
    db.select(
        QStringLiteral("SELECT (SELECT sum(numBuy) FROM tblNumber), (SELECT sum(rMoney) FROM tblRMoney)"));
    db.select(QStringLiteral("SELECT Fnumber FROM tblNumberFix"));
}

Timing measure(const SizedBook& book)
{
    const auto db = Database::open(book.path, kPassword);
    const DrawNumbers draw = randomDraw();
    const std::array<QStringList, 8> wins = winningNumbers(draw);
    size_t winners = 0;
    const auto check = [&] { winners = checkWinners(*db, draw, LineSource::Book, kRates).rows.size(); };
    const auto bare = [&] { bareQueries(*db, wins); };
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
