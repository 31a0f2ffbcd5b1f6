// Times saving a 1,000-line sheet into the book against the bare cost of inserting the same rows
// in one transaction with one prepared statement, each on a fresh copy of the book.

#include "BenchBook.h"
#include "data/BetCodes.h"
#include "data/Database.h"
#include "entry/BetSheet.h"
#include "entry/SheetSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 3;

// 1,000 lines spread over the eight grids, tod grids included.
BetSheet makeSheet(QRandomGenerator& random)
{
    using C = BetCategory;
    // The shares add up to 1,000: 300 + 300 + 80 + 80 + 10 + 150 + 70 + 10.
    const std::pair<C, int> shares[] = {{C::Up3, 300},  {C::Tod3, 300},  {C::Up2, 80},   {C::Tod2, 80},
                                        {C::RunUp, 10}, {C::Down3, 150}, {C::Down2, 70}, {C::RunDown, 10}};
    BetSheet sheet;
    for (const auto& [category, lines] : shares) {
        const int digits = categoryInfo(category).digits;
        // The loop runs until the grid holds its share, so the count is set by the rows the sheet
        // keeps rather than by the calls made. Amounts fall in 1 to 1000.
        while (sheet.rows(category).size() < lines)
            sheet.addBetLine(category, randomNumber(random, digits), 1 + random.bounded(1000));
    }
    return sheet;
}

// Only the saveSheet call is timed. A failed save is reported on stderr, but its time is still
// returned and counted.
double timeSave(Database& db, const BetSheet& sheet)
{
    QElapsedTimer timer;
    timer.start();
    const Outcome<> result = saveSheet(db, sheet, 7, 123, QStringLiteral("sv"));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!result.ok())
        std::fprintf(stderr, "save failed: %s\n", qPrintable(result.text));
    return ms;
}

double timeBareInserts(Database& db, const BetSheet& sheet, qint64 lastKey)
{
    QElapsedTimer timer;
    timer.start();
    // The prepare, every insert and the commit all fall inside the timed span. The customer 7, the
    // 123 and the station tag match what timeSave hands to saveSheet.
    db.transaction([&] {
        Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO tblNumber (NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // Keys go on from lastKey: the first row takes lastKey + 1. The rows are walked in
        // saveOrder(), as the save walks them.
        qint64 key = lastKey;
        for (BetCategory category : saveOrder()) {
            for (const SheetRow& row : sheet.rows(category)) {
                QVariantList values{++key, 7};
                values << storedCodes(category) << row.number << row.amount << QStringLiteral("sv");
                insert.execute(values);
            }
        }
        db.execute(QStringLiteral("INSERT INTO tblRMoney (rMoney) VALUES (?)"), {123});
    });
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A fresh copy of the filled book for each timed run.
std::unique_ptr<Database> copyOf(const QString& source, const QString& target)
{
    // QFile::copy will not overwrite an existing file, so the previous round's copy is removed
    // first.
    QFile::remove(target);
    QFile::copy(source, target);
    return Database::open(target, kPassword);
}

Timing measure(const SizedBook& book, const BetSheet& sheet)
{
    const QString savePath = book.path + QStringLiteral(".save");
    const QString barePath = book.path + QStringLiteral(".bare");
    double save = 1e300;
    double bare = 1e300;
    // Each round starts both runs from an untouched copy, so rows never pile up across rounds. The
    // best of three is kept for each.
    for (int round = 0; round < kRounds; ++round) {
        save = std::min(save, timeSave(*copyOf(book.path, savePath), sheet));
        bare = std::min(bare, timeBareInserts(*copyOf(book.path, barePath), sheet, book.lines));
    }
    return {save, bare};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A fixed seed gives the same sheet on every run and at every size.
    QRandomGenerator random(20240601);
    const BetSheet sheet = makeSheet(random);
    return runAtEverySize("saving a sheet of 1,000 lines",
                          [&](const SizedBook& book) { return measure(book, sheet); });
}
