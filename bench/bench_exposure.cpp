// Times filling the eight exposure lists of all customers from a book of 100,000 bet lines with
// 20 popular numbers, against the bare cost of the eight GROUP BY queries on the same file.

#include "BenchBook.h"
#include "data/Book.h"
#include "data/Database.h"
#include "exposure/ExposureLists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 5;

// The random book with kPopular popular numbers of two and three digits, left open.
std::unique_ptr<Database> makeBook(const QString& path, QRandomGenerator& random)
{
    auto db = createBook(path, kPassword);
    fillBook(*db, random, kCustomers, kBookLines);
    putPopularNumbers(*db, random, kPopular);
    return db;
}

double timeLists(const Database& db, int& rows)
{
    QElapsedTimer timer;
    timer.start();
    const BookExposure book = loadBookExposure(db, kRates);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    rows = 0;
    for (const CategoryExposure& list : book.lists)
        rows += static_cast<int>(list.rows.size());
    return ms;
}

double timeBareQueries(const Database& db)
{
    QElapsedTimer timer;
    timer.start();
    for (const CategoryInfo& info : betCategories())
        db.select(
            QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                           "WHERE numType = ? AND updown = ? AND num23 = ? "
                           "GROUP BY num23, updown, numType, numValue ORDER BY Sum(numBuy) DESC, numValue"),
            {info.numType, info.updown ? 1 : 0, info.num23});
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QRandomGenerator random(20240601);
    const auto db = makeBook(dir.filePath(QStringLiteral("book.VDB")), random);

    int rows = 0;
    double lists = 1e300;
    double bare = 1e300;
    timeBareQueries(*db); // warm the page cache for both
    for (int round = 0; round < kRounds; ++round) {
        lists = std::min(lists, timeLists(*db, rows));
        bare = std::min(bare, timeBareQueries(*db));
    }
    std::printf("book of %d lines, %d popular numbers, %d list rows (best of %d)\n", kBookLines, kPopular,
                rows, kRounds);
    std::printf("loadBookExposure: %8.2f ms\n", lists);
    std::printf("bare queries:     %8.2f ms\n", bare);
    std::printf("ratio: %.2f\n", lists / bare);
    return 0;
}
