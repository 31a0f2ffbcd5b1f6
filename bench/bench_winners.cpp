// Times the result check over the book against the least SQL it needs: the lines of the winning
// numbers through the category index, the stake and discount totals and the popular numbers, run
// through the same statement code and read in place. Warm: on a connection that has checked before;
// first after opening: each side on a connection of its own that has read nothing of the lines yet.

#include "BenchBook.h"
#include "data/BetCodes.h"
#include "data/Database.h"
#include "results/Winners.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;
constexpr int kColdRounds = 3;

DrawNumbers randomDraw()
{
    QRandomGenerator random(20240616);
    DigitBoxes boxes;
    for (QString& box : boxes)
        box = randomNumber(random, 1);
    return drawNumbersOf(boxes);
}

// Every field of every row is stepped over and read, as little as a caller can do with them.
void readAll(const Database& db, const QString& sql, const QVariantList& values = {})
{
    qint64 seen = 0;
    db.forEachRow(sql, values, [&](const RowReader& row) { seen += row.integer(u"numBuy"); });
    Q_UNUSED(seen);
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
        readAll(db,
                QStringLiteral("SELECT nameFK, numValue, numBuy FROM tblNumber "
                               "WHERE updown = ? AND numType = ? AND num23 = ? AND numValue IN (%1)")
                    .arg(marks.join(QLatin1Char(','))),
                values);
    }
    db.select(
        QStringLiteral("SELECT (SELECT sum(numBuy) FROM tblNumber), (SELECT sum(rMoney) FROM tblRMoney)"));
    db.select(QStringLiteral("SELECT Fnumber FROM tblNumberFix"));
}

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
    const DrawNumbers draw = randomDraw();
    const std::array<QStringList, 8> wins = winningNumbers(draw);
    size_t winners = 0;
    const auto check = [&](const Database& db) {
        winners = checkWinners(db, draw, LineSource::Book, kRates).rows.size();
    };
    const auto bare = [&](const Database& db) { bareQueries(db, wins); };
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
