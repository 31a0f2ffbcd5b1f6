/*
 * Tests the popular-number rules: listing a number's digit orders, checking the typed box, the
 * question texts, and adding and deleting rows of tblNumberFix. Every write returns an Outcome,
 * either done or refused with the text the window shows. loadPopularNumbers lists the rows with
 * the largest key first.
 */
#include "support/TestBook.h"
#include "master/PopularNumbers.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// The refusal given when the same digits are already stored.
const QString kDuplicate =
    QStringLiteral("ไม่สามารถบันทึกได้ ( มีเลขนี้อยู่ใน ระบบ แล้ว !! ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");

// Numbers only, in the order loadPopularNumbers returns them.
QStringList numbersOf(const Database& db)
{
    QStringList numbers;
    for (const PopularNumber& n : loadPopularNumbers(db))
        numbers << n.number;
    return numbers;
}

} // namespace

class TestPopularNumbers : public QObject {
    Q_OBJECT
private slots:
    // A two-digit number gives both orders. A number made of a single repeated digit gives "-".
    // Three different digits give all six orders, smallest first. With one repeated digit there
    // are three orders, starting with the number itself. One or four digits give an empty text.
    void digitOrders_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("orders");
        QTest::newRow("12") << "12"
                            << "12 , 21";
        QTest::newRow("55") << "55"
                            << "-";
        QTest::newRow("777") << "777"
                             << "-";
        QTest::newRow("123") << "123"
                             << "123 , 132 , 213 , 231 , 312 , 321";
        QTest::newRow("112") << "112"
                             << "112 , 211 , 121";
        QTest::newRow("121") << "121"
                             << "121 , 211 , 112";
        QTest::newRow("122") << "122"
                             << "122 , 212 , 221";
        QTest::newRow("007") << "007"
                             << "007 , 700 , 070";
        QTest::newRow("one digit") << "5"
                                   << "";
        QTest::newRow("four digits") << "1234"
                                     << "";
    }
    void digitOrders()
    {
        QFETCH(QString, number);
        QFETCH(QString, orders);
        QCOMPARE(tally::digitOrders(number), orders);
    }

    // An empty box, blanks or non-digits all get the same refusal. A single digit gets a refusal
    // of its own. Two or three digits pass with an empty text, leading zero included.
    void checksBeforeTheConfirmation_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("refusal");
        const QString blank = QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        QTest::newRow("empty") << "" << blank;
        QTest::newRow("blanks") << "   " << blank;
        QTest::newRow("one digit")
            << "5" << QStringLiteral("ไม่สามารถบันทึกได้ ( เลขต้อง มีตั้งแต่ สองหลัก ขึ้นไป ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
        QTest::newRow("not digits") << "1a" << blank;
        QTest::newRow("two digits") << "07" << QString();
        QTest::newRow("three digits") << "123" << QString();
    }
    void checksBeforeTheConfirmation()
    {
        QFETCH(QString, box);
        QFETCH(QString, refusal);
        QCOMPARE(checkPopularNumber(box).text, refusal);
    }

    // Keys are given as 1 and then 2, and the list puts key 2 first. Its orders are computed as
    // the row is loaded.
    void addListsNewestFirstWithNextKey()
    {
        TestBook book;
        Database& db = book.connect();
        QCOMPARE(confirmAddPopularText(QStringLiteral("007")),
                 QStringLiteral("คุณแน่ใจว่าต้องการเพิ่ม \r\n\r\n[  เลขดัง ][ =  007 ]"));
        QCOMPARE(addPopularNumber(db, QStringLiteral("123")), Outcome<>::done());
        QCOMPARE(addPopularNumber(db, QStringLiteral("007")), Outcome<>::done());
        const QList<PopularNumber> list = loadPopularNumbers(db);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].key, 2);
        QCOMPARE(list[0].number, QStringLiteral("007"));
        QCOMPARE(list[0].orders, QStringLiteral("007 , 700 , 070"));
        QCOMPARE(list[1].key, 1);
        QCOMPARE(list[1].number, QStringLiteral("123"));
    }

    // Keys 1 and 5 give the next key 6, the largest plus one, not the row count plus one.
    void keyIsLargestPlusOne()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("11"));
        putPopular(db, 5, QStringLiteral("55"));
        QCOMPARE(addPopularNumber(db, QStringLiteral("99")), Outcome<>::done());
        QCOMPARE(db.scalar(QStringLiteral("SELECT PK FROM tblNumberFix WHERE Fnumber = '99'")).toInt(), 6);
    }

    // " 123 " is trimmed and refused like "123". "321", the same digits in another order, is
    // stored as a separate number.
    void duplicateRefusedButOtherOrderAccepted()
    {
        TestBook book;
        Database& db = book.connect();
        QCOMPARE(addPopularNumber(db, QStringLiteral("123")), Outcome<>::done());
        QCOMPARE(addPopularNumber(db, QStringLiteral("123")), Outcome<>::refused(kDuplicate));
        QCOMPARE(addPopularNumber(db, QStringLiteral(" 123 ")), Outcome<>::refused(kDuplicate));
        QCOMPARE(addPopularNumber(db, QStringLiteral("321")), Outcome<>::done());
        QCOMPARE(numbersOf(db), (QStringList{QStringLiteral("321"), QStringLiteral("123")}));
    }

    // Deleting key 2 removes "34". After deleting all rows there is no largest key left, so the
    // next key starts again at 1.
    void deleteOneThenAll()
    {
        TestBook book;
        Database& db = book.connect();
        for (const char* n : {"12", "34", "56"})
            QCOMPARE(addPopularNumber(db, QString::fromLatin1(n)), Outcome<>::done());
        QCOMPARE(confirmDeletePopularText(QStringLiteral("34")),
                 QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  เลขดัง ][  34  ]"));
        QCOMPARE(deletePopularNumber(db, 2), Outcome<>::done());
        QCOMPARE(numbersOf(db), (QStringList{QStringLiteral("56"), QStringLiteral("12")}));
        QCOMPARE(deleteAllPopularNumbers(db), Outcome<>::done());
        QVERIFY(numbersOf(db).isEmpty());
        QCOMPARE(addPopularNumber(db, QStringLiteral("78")), Outcome<>::done());
        QCOMPARE(loadPopularNumbers(db).first().key, 1); // keys start again
    }
};

QTEST_GUILESS_MAIN(TestPopularNumbers)
#include "tst_popularnumbers.moc"
