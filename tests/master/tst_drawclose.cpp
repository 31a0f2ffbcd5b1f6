/*
 * Tests checkCloseDraw, closeDraw and clearAllData directly against a TestBook database, with no
 * widgets. fillDraw gives a draw its bet, laid-off and money rows, a popular number and a result
 * row. dumpBook snapshots are taken before and after, to show what an operation keeps and that a
 * failed one leaves the whole book as it was. Failures are forced with a temporary trigger that
 * raises ABORT.
 */
#include "support/TestBook.h"
#include "master/DrawClose.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

void putCustomers(Database& db)
{
    putCustomer(db, 1, QStringLiteral("Anan"));
    // The customer with key -1 is there to show that clearAllData keeps it, while it removes key
    // 1.
    putCustomer(db, -1, QStringLiteral("kept"));
}

// A draw with a result, bet, laid-off and discount rows and a popular number.
void fillDraw(Database& db)
{
    putLine(db, QStringLiteral("tblNumber"), 1);
    putLine(db, QStringLiteral("tblNumberCut"), 1);
    putPopular(db, 1, QStringLiteral("123"));
    db.insert(QStringLiteral("tblRMoney"), {{QStringLiteral("rMoney"), 25}});
    db.execute(QStringLiteral("UPDATE tblTrue SET num3up = '123', num3down1 = '001', num3down2 = '002', "
                              "num3down3 = '003', num3down4 = '004', num2down = '45', numdate = '1/3/2024', "
                              "moneyup = '1,250', moneydown = '500' WHERE PK = 1"));
}

// The same list serves as the SELECT column list and, split on ", ", as the field names compared
// one by one.
const QString kResultFields = QStringLiteral(
    "num3up, num3down1, num3down2, num3down3, num3down4, num2down, numdate, moneyup, moneydown");

// The refusal of a close with no line in the draw.
const QString nothingToClose = QStringLiteral("ไม่สามารถลบข้อมูลได้ ( ไม่มีข้อมูลเลข ) อยู่ในฐานข้อมูล . . . . .");

} // namespace

class TestDrawClose : public QObject {
    Q_OBJECT
private slots:
    void closeRefusedOnAnEmptyDraw()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("12"));
        // A popular number alone is not a line in the draw, so the close is refused.
        QCOMPARE(checkCloseDraw(db), Outcome<>::refused(nothingToClose));
    }

    void closeAllowedWhenEverythingWasLaidOff()
    {
        TestBook book;
        Database& db = book.connect();
        putLine(db, QStringLiteral("tblNumberCut"), 0);
        // A laid-off line alone, with nothing in tblNumber, is enough to allow the close.
        QCOMPARE(checkCloseDraw(db), Outcome<>::done());
    }

    void closeArchivesTheResultAndEmptiesTheDraw()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomers(db);
        fillDraw(db);
        putCustomer(db, 2, QStringLiteral("Somchai"));
        const QStringList kept{QStringLiteral("tblMember"), QStringLiteral("tblMoney"),
                               QStringLiteral("tblTrue")};
        // Customers, rates and the result row are snapshotted before the close, to show that it
        // leaves them untouched.
        const QString before = dumpBook(db, kept);
        const auto result = db.selectOne(QStringLiteral("SELECT %1 FROM tblTrue").arg(kResultFields));
        QCOMPARE(checkCloseDraw(db), Outcome<>::done());
        QCOMPARE(closeDraw(db), Outcome<>::done());

        // The close writes exactly one history row, which copies each result field from tblTrue.
        QCOMPARE(rowCount(db, QStringLiteral("tblNumLog")), 1);
        const auto log = db.selectOne(QStringLiteral("SELECT %1 FROM tblNumLog").arg(kResultFields));
        for (const QString& field : kResultFields.split(QStringLiteral(", ")))
            QCOMPARE(log->text(field), result->text(field));
        for (const char* table : {"tblRMoney", "tblNumber", "tblNumberCut", "tblNumberFix"})
            QCOMPARE(rowCount(db, QString::fromLatin1(table)), 0);
        QCOMPARE(dumpBook(db, kept), before);                         // customers, rates and result untouched
        QCOMPARE(checkCloseDraw(db), Outcome<>::refused(nothingToClose)); // a second close right after
    }

    void failures_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("clearAll");
        const QString fixDelete = QStringLiteral("BEFORE DELETE ON tblNumberFix");
        QTest::newRow("close: last deletion fails") << fixDelete << false;
        QTest::newRow("close: history fails") << QStringLiteral("BEFORE INSERT ON tblNumLog") << false;
        QTest::newRow("clear all: draw tables fail") << fixDelete << true;
        QTest::newRow("clear all: history fails") << QStringLiteral("BEFORE DELETE ON tblNumLog") << true;
    }
    void failures()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, clearAll);
        TestBook book;
        Database& db = book.connect();
        putCustomers(db);
        fillDraw(db);
        // An earlier history row is put in first, so that the clear-all history case has a row
        // whose deletion the trigger can abort.
        db.executeScript(QStringLiteral("INSERT INTO tblNumLog (num3up) VALUES ('999');"));
        db.executeScript(
            QStringLiteral("CREATE TEMP TRIGGER injected %1 BEGIN SELECT RAISE(ABORT, 'locked'); END;")
                .arg(trigger));
        const QString before = dumpBook(db);
        // Both functions return the same Outcome type, so one check covers whichever function the
        // row picks.
        const auto failure = clearAll ? clearAllData(db) : closeDraw(db);
        QVERIFY(failure.isFailed());
        // The failure text ends with the message the trigger raises.
        QCOMPARE(failure.text, QStringLiteral("ลบข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : locked"));
        // The whole book matches its earlier dump, so the deletions that ran before the failing
        // step were undone too.
        QCOMPARE(dumpBook(db), before);
    }

    void clearAllKeepsRatesResultAndUnkeyedCustomers()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomers(db);
        fillDraw(db);
        QCOMPARE(closeDraw(db), Outcome<>::done());
        // The close first puts a row into tblNumLog; filling the draw again then gives
        // clearAllData full draw tables as well as history to remove.
        fillDraw(db);
        const QStringList kept{QStringLiteral("tblMoney"), QStringLiteral("tblTrue")};
        const QString before = dumpBook(db, kept);
        QCOMPARE(clearAllData(db), Outcome<>::done());
        for (const char* table : {"tblRMoney", "tblNumber", "tblNumberCut", "tblNumberFix", "tblNumLog"})
            QCOMPARE(rowCount(db, QString::fromLatin1(table)), 0);
        // The subquery orders the keys so that group_concat gives a fixed string; only -1 and 0
        // are left.
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT group_concat(MPK) FROM (SELECT MPK FROM tblMember ORDER BY MPK)"))
                     .toString(),
                 QStringLiteral("-1,0"));
        QCOMPARE(dumpBook(db, kept), before);
    }
};

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestDrawClose)
#include "tst_drawclose.moc"
