/*
 * Tests the free functions that move the eight payout rates between the database row, the text
 * boxes and the program's shared rate store. loadRateTexts reads the tblMoney row with PK 1 into
 * RateTexts, in the order of the rateOf checks: 3 up, 3 tod, 2 up, 2 tod, run up, 3 down, 2 down,
 * run down. checkRates validates those texts. saveRates checks, writes and then refreshes the
 * shared store, which loadPayRates fills from the database.
 */
#include "support/TestBook.h"
#include "data/ProgramState.h"
#include "master/PayRates.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Fills RateTexts slots from index 0 in the order given. Any slot not given stays an empty
// QString.
RateTexts rates(std::initializer_list<const char*> texts)
{
    RateTexts result;
    size_t i = 0;
    for (const char* text : texts)
        result.at(i++) = QString::fromLatin1(text);
    return result;
}

} // namespace

class TestPayRates : public QObject {
    Q_OBJECT
private slots:
    // A NULL column loads as an empty text. The column name is quoted because it starts with a
    // digit.
    void loadsTheStoredRatesInCategoryOrder()
    {
        TestBook book;
        Database& db = book.connect();
        db.execute(QStringLiteral("UPDATE tblMoney SET \"2tod\" = NULL WHERE PK = 1"));
        QCOMPARE(loadRateTexts(db), std::optional(rates({"500", "100", "70", "", "3", "100", "70", "4"})));
    }

    // Without the rate row there is nothing to load, so the result is nullopt rather than eight
    // empty texts.
    void missingRowLeavesTheBoxesEmpty()
    {
        TestBook book;
        Database& db = book.connect();
        db.deleteAll(QStringLiteral("tblMoney"));
        QCOMPARE(loadRateTexts(db), std::nullopt);
    }

    // Each of the eight boxes, made blank, is refused with its own label. When boxes 2 and 6 are
    // both empty, box 2 is reported because it comes first. Letters, five digits and a minus sign
    // are each refused like an empty box.
    void saveRefusesABoxWithoutANumber_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alsoEmpty");
        QTest::addColumn<QString>("refusal");
        const char* labels[] = {"3 ตัวบน", "3 ตัวโต๊ด", "2 ตัวบน",  "2 ตัวโต๊ด",
                                "วิ่งบน",   "3 ตัวล่าง", "2 ตัวล่าง", "วิ่งล่าง"};
        for (int box = 0; box < 8; ++box) {
            const QString refusal = QStringLiteral("กรุณาระบุ ( ") + QString::fromUtf8(labels[box]) +
                                    QStringLiteral(" ) ที่ต้องการ  ก่อนเริ่มบันทึก");
            QTest::addRow("empty box %d", box) << box << "  " << -1 << refusal;
        }
        const QString up2 = QStringLiteral("กรุณาระบุ ( 2 ตัวบน ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        QTest::newRow("the first of two empty boxes") << 2 << "" << 6 << up2;
        QTest::newRow("letters") << 2 << "5a" << -1 << up2;
        QTest::newRow("five digits") << 2 << "12345" << -1 << up2;
        QTest::newRow("minus") << 2 << "-5" << -1 << up2;
    }
    void saveRefusesABoxWithoutANumber()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, alsoEmpty);
        QFETCH(QString, refusal);
        TestBook book;
        Database& db = book.connect();
        RateTexts texts = rates({"1", "2", "3", "4", "5", "6", "7", "8"});
        texts.at(size_t(box)) = text;
        if (alsoEmpty >= 0)
            texts.at(size_t(alsoEmpty)) = QString();
        // result.detail names the category of the refused box. Its index must equal the box that
        // was spoiled.
        const auto result = checkRates(texts);
        QVERIFY(result.isRefused());
        QCOMPARE(result.text, refusal);
        QCOMPARE(categoryIndex(result.detail), box);
        // saveRates gives the same refusal and writes nothing. The stored row keeps its seeded
        // values, whose 2 tod value is "12".
        QCOMPARE(saveRates(db, texts, programState().payRates), Outcome<>::refused(refusal));
        QCOMPARE(loadRateTexts(db), std::optional(rates({"500", "100", "70", "12", "3", "100", "70", "4"})));
    }

    // " 90" passes and is stored trimmed as "90". "9999" passes, so four digits are allowed while
    // five are refused. After saving, every category in the shared store carries its new rate.
    void saveStoresAndRefreshesTheProgramRates()
    {
        TestBook book;
        Database& db = book.connect();
        loadPayRates(db, programState().payRates);
        const RateTexts texts = rates({"900", "150", " 90", "15", "4", "120", "95", "9999"});
        QVERIFY(checkRates(texts).ok());
        QCOMPARE(saveRates(db, texts, programState().payRates), Outcome<>::done());
        QCOMPARE(loadRateTexts(db),
                 std::optional(rates({"900", "150", "90", "15", "4", "120", "95", "9999"})));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint64(900));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Tod3), qint64(150));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up2), qint64(90));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Tod2), qint64(15));
        QCOMPARE(rateOf(programState().payRates, BetCategory::RunUp), qint64(4));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Down3), qint64(120));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Down2), qint64(95));
        QCOMPARE(rateOf(programState().payRates, BetCategory::RunDown), qint64(9999));
    }

    // Saving with no rate row inserts one. Loading then returns exactly the saved texts, and the
    // table holds one row.
    void saveCreatesAMissingRow()
    {
        TestBook book;
        Database& db = book.connect();
        db.deleteAll(QStringLiteral("tblMoney"));
        const RateTexts texts = rates({"1", "2", "3", "4", "5", "6", "7", "8"});
        QCOMPARE(saveRates(db, texts, programState().payRates), Outcome<>::done());
        QCOMPARE(loadRateTexts(db), std::optional(texts));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblMoney")).toInt(), 1);
    }

    // A temporary trigger aborts every update of tblMoney. The failure carries the database's
    // message. The shared 3 up rate stays 500 because it was loaded beforehand and no refresh
    // happens on failure, and the stored value is unchanged as well.
    void failedSaveChangesNothing()
    {
        TestBook book;
        Database& db = book.connect();
        loadPayRates(db, programState().payRates);
        db.executeScript(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON tblMoney "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        const auto failure = saveRates(db, rates({"1", "2", "3", "4", "5", "6", "7", "8"}), programState().payRates);
        QVERIFY(failure.isFailed());
        QVERIFY(failure.text.contains(QStringLiteral("disk full")));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint64(500));
        QCOMPARE(loadRateTexts(db)->at(0), QStringLiteral("500"));
    }
};

// No widgets are used, so QTEST_GUILESS_MAIN is enough.
QTEST_GUILESS_MAIN(TestPayRates)
#include "tst_payrates.moc"
