// Times the result check over a book of 100,000 bet lines with 20 popular numbers against the
// bare cost of one pass over tblNumber reading every line.

#include "BenchBook.h"
#include "data/Book.h"
#include "data/Database.h"
#include "results/Winners.h"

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

DigitBoxes randomBoxes(QRandomGenerator& random)
{
    DigitBoxes boxes;
    for (QString& box : boxes)
        box = randomNumber(random, 1);
    return boxes;
}

double timeCheck(const Database& db, const DrawNumbers& draw, size_t& winners)
{
    QElapsedTimer timer;
    timer.start();
    const WinnerCheck check = checkWinners(db, draw, LineSource::Book, kRates, [](int, int) {});
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    winners = check.rows.size();
    return ms;
}

double timeBarePass(const Database& db)
{
    QElapsedTimer timer;
    timer.start();
    const RowSet lines = db.select(QStringLiteral("SELECT * FROM tblNumber"));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (lines.count() != kBookLines)
        std::fprintf(stderr, "read %d lines\n", lines.count());
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QRandomGenerator random(20240616);
    auto db = createBook(dir.filePath(QStringLiteral("book.VDB")), kPassword);
    fillBook(*db, random, kCustomers, kBookLines);
    putPopularNumbers(*db, random, kPopular);
    const DrawNumbers draw = drawNumbersOf(randomBoxes(random));

    double check = 1e300;
    double bare = 1e300;
    size_t winners = 0;
    for (int round = 0; round < kRounds; ++round) {
        check = std::min(check, timeCheck(*db, draw, winners));
        bare = std::min(bare, timeBarePass(*db));
    }
    std::printf("book of %d lines, %d popular numbers, %zu winner rows (best of %d)\n", kBookLines, kPopular,
                winners, kRounds);
    std::printf("checkWinners: %8.2f ms\n", check);
    std::printf("bare pass:    %8.2f ms\n", bare);
    std::printf("ratio:        %8.2f\n", check / bare);
    return 0;
}
