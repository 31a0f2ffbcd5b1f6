/*
 * Checks a book's lines against result boxes and stores the outcome in the one tblTrue row, as the
 * process button does. It then compares that row's nine fields as a single "|"-joined text. The
 * cases cover a second check replacing the first, zero payouts, rates past 16 and 32 bits, a
 * missing row, laid-off checks that store nothing, blanks inside a box, a failed write, and
 * closeDraw copying the stored result to tblNumLog.
 */
#include "ResultsBook.h"
#include "master/DrawClose.h"
#include "master/PayRates.h"
#include "results/DrawResult.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

const QDate kDay(2024, 3, 16);
const QStringList kBottom3{QStringLiteral("456"), QStringLiteral("901"), QStringLiteral("789"),
                           QStringLiteral("012")};

// The stored row as one text: the nine fields in order, joined by "|".
QString storedRow(const Database& db)
{
    // A missing row reads as "missing", so it can be compared like any stored row.
    const auto result = loadDrawResult(db);
    if (!result)
        return QStringLiteral("missing");
    QStringList fields{result->top};
    fields << QStringList(result->bottom3.begin(), result->bottom3.end());
    fields << result->bottom2 << result->day << result->profit << result->payout;
    return fields.join(QLatin1Char('|'));
}

// Checks the book against the boxes and stores the result, as the process button does.
WinnerCheck checkAndStore(Database& db, const DigitBoxes& boxes, LineSource source = LineSource::Book,
                          const CategoryRates& rates = kTestRates)
{
    // Checks, then stores with the fixed kDay, and returns the check for tests that look at its
    // rows or payout.
    const WinnerCheck check = checkWinners(db, drawNumbersOf(boxes), source, rates);
    storeCheckResult(db, boxes, kDay, check);
    return check;
}

} // namespace

class TestDrawResult : public QObject {
    Q_OBJECT
private slots:
    void aSecondCheckReplacesTheFirst()
    {
        TestBook book;
        Database& db = book.connect();
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("999"), 4000);
        putDiscount(db, 10);
        // Stakes of 10 + 4,000, less the discount of 10, leave 4,000; 123 wins 10 × 500 = 5,000,
        // so the profit is -1,000.
        checkAndStore(db, boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58")));
        QCOMPARE(storedRow(db), QStringLiteral("123|456|901|789|012|58|2024-03-16|-1,000|5,000"));
        // Now 999 wins 4,000 × 500 = 2,000,000, giving a profit of 4,000 - 2,000,000 = -1,996,000,
        // written over the first row.
        checkAndStore(db, boxesOf(QStringLiteral("999"), kBottom3, QStringLiteral("07")));
        QCOMPARE(storedRow(db), QStringLiteral("999|456|901|789|012|07|2024-03-16|-1,996,000|2,000,000"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblTrue")).toInt(), 1);
    }

    void noWinnersStoresPayoutZero_data()
    {
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<QString>("stored");
        // Stakes of 4,010 less a discount of 1,000 leave 3,010; no bet is on 070, so the payout is
        // 0.
        QTest::newRow("the profit as shown") << qint64(1000) << "070|456|901|789|012|58|2024-03-16|3,010|0";
        // A discount equal to the stakes leaves a profit of 0.
        QTest::newRow("profit 0 stored as 0") << qint64(4010) << "070|456|901|789|012|58|2024-03-16|0|0";
    }
    void noWinnersStoresPayoutZero()
    {
        QFETCH(qint64, discount);
        QFETCH(QString, stored);
        TestBook book;
        Database& db = book.connect();
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("999"), 4000);
        putDiscount(db, discount);
        // The leading zero of 070 stays.
        checkAndStore(db, boxesOf(QStringLiteral("070"), kBottom3, QStringLiteral("58")));
        QCOMPARE(storedRow(db), stored);
    }

    void winnersPaidNothingStorePayoutZero()
    {
        TestBook book;
        Database& db = book.connect();
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        // With every rate zero, 123 still wins one row but pays nothing. payoutText is empty,
        // while the stored row has payout 0 and profit 10.
        CategoryRates noRates{};
        const WinnerCheck check = checkAndStore(
            db, boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58")), LineSource::Book, noRates);
        QCOMPARE(check.rows.size(), size_t(1));
        QCOMPARE(check.payoutText(), QString());
        QCOMPARE(storedRow(db), QStringLiteral("123|456|901|789|012|58|2024-03-16|10|0"));
    }

    void theBooksRatesBeyondSixteenBitsArePaidAndStored()
    {
        TestBook book;
        Database& db = book.connect();
        // 40,000 is past 32,767 and 3,000,000,000 is past a signed 32-bit int; loadPayRates reads
        // both into rates.
        putRate(db, BetCategory::Up3, 40000);
        putRate(db, BetCategory::Down2, qint64(3000000000));
        CategoryRates rates{};
        loadPayRates(db, rates);
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 30);
        putBet(db, kBook, 0, BetCategory::Down2, QStringLiteral("58"), 20);
        const WinnerCheck check = checkAndStore(
            db, boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58")), LineSource::Book, rates);
        // 30 × 40,000 + 20 × 3,000,000,000 = 60,001,200,000; the stakes of 50 minus that give
        // -60,001,199,950.
        QCOMPARE(check.payoutText(), QStringLiteral("60,001,200,000"));
        QCOMPARE(storedRow(db),
                 QStringLiteral("123|456|901|789|012|58|2024-03-16|-60,001,199,950|60,001,200,000"));
    }

    void aMissingRowIsCreated()
    {
        TestBook book;
        Database& db = book.connect();
        db.deleteAll(QStringLiteral("tblTrue"));
        QCOMPARE(storedRow(db), QStringLiteral("missing"));
        checkAndStore(db, boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58")));
        // With no bets, profit and payout are 0, and the created row gets PK 1.
        QCOMPARE(storedRow(db), QStringLiteral("123|456|901|789|012|58|2024-03-16|0|0"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT PK FROM tblTrue")).toInt(), 1);
    }

    void aCheckOfTheLaidOffLinesStoresNothing()
    {
        TestBook book;
        Database& db = book.connect();
        putBet(db, kLaidOff, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        const QStringList result{QStringLiteral("tblTrue")};
        const QString before = dumpBook(db, result);
        const DigitBoxes boxes = boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58"));
        const WinnerCheck check = checkWinners(db, drawNumbersOf(boxes), LineSource::LaidOff, kTestRates);
        QCOMPARE(check.rows.size(), size_t(1));
        // storeCheckResult returns false for a laid-off check, and tblTrue stays as it was dumped
        // before.
        QVERIFY(!storeCheckResult(db, boxes, kDay, check));
        QCOMPARE(dumpBook(db, result), before);
    }

    void blanksInsideANumberStay()
    {
        DigitBoxes boxes = boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58"));
        // ' 1' + '2 ' + '3' join to ' 12 3'. The blanks at the ends go and the inner one stays;
        // box 16's trailing blank likewise drops from bottom2.
        boxes[0] = QStringLiteral(" 1");
        boxes[1] = QStringLiteral("2 ");
        boxes[16] = QStringLiteral("8 ");
        const DrawResult result = drawResultOf(boxes, kDay, WinnerCheck{});
        QCOMPARE(result.top, QStringLiteral("12 3"));
        QCOMPARE(result.bottom2, QStringLiteral("58"));
    }

    void aFailedWriteIsReported()
    {
        TestBook book;
        Database& db = book.connect();
        // With tblTrue dropped, saving throws DbError.
        db.execute(QStringLiteral("DROP TABLE tblTrue"));
        QVERIFY_THROWS_EXCEPTION(DbError, saveDrawResult(db, DrawResult{}));
    }

    void closingTheDrawArchivesTheStoredResult()
    {
        TestBook book;
        Database& db = book.connect();
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        checkAndStore(db, boxesOf(QStringLiteral("123"), kBottom3, QStringLiteral("58")));
        const QString stored = storedRow(db);
        // closeDraw copies the result into tblNumLog, where it is read back through
        // kDrawResultFields, and leaves tblTrue unchanged.
        QCOMPARE(closeDraw(db), Outcome<>::done());
        const auto archived = db.selectOne(QStringLiteral("SELECT %1 FROM tblNumLog").arg(kDrawResultFields));
        const DrawResult result = readDrawResult(*archived);
        QCOMPARE(result.day, QStringLiteral("2024-03-16"));
        QCOMPARE(result.payout, QStringLiteral("5,000"));
        QCOMPARE(storedRow(db), stored);
    }
};

QTEST_GUILESS_MAIN(TestDrawResult)
#include "tst_drawresult.moc"
