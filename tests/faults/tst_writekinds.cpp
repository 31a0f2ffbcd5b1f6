#include "WriteKinds.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {
// Kinds whose round is one write; the others make two (the rows they need, then the write).
const QStringList kOneWritePerRound{QStringLiteral("save"), QStringLiteral("result")};
} // namespace

// The kill test's checks: whole rounds pass, and a write left half done is caught.
class TestWriteKinds : public QObject {
    Q_OBJECT
private slots:
    void wholeRoundsPass_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<qint64>("writes");
        for (const WriteKind& kind : writeKinds()) {
            QTest::addRow("%s, none", qPrintable(kind.name)) << kind.name << 0 << qint64(0);
            QTest::addRow("%s, three", qPrintable(kind.name))
                << kind.name << 3 << qint64(kOneWritePerRound.contains(kind.name) ? 3 : 6);
        }
    }
    void wholeRoundsPass()
    {
        QFETCH(QString, kind);
        QFETCH(int, rounds);
        QFETCH(qint64, writes);
        TestBook book;
        Database& db = book.connect();
        const WriteKind& write = *findWriteKind(kind);
        write.prepare(db);
        for (int round = 1; round <= rounds; ++round)
            write.writeRound(db, round);
        QCOMPARE(write.check(db), std::nullopt);
        QCOMPARE(write.writesStanding(db), writes);
    }

    // Two whole rounds, then a part of a write without the rest.
    void halfWriteIsCaught_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("half");
        const QString oneLine =
            QStringLiteral("INSERT INTO tblNumber (NPK, nameFK, num23, updown, numType, numValue, "
                           "numBuy) VALUES (1, 1, 3, 1, 1, '101', 1)");
        QTest::newRow("save: lines without their discount row") << "save"
                                                                << "DELETE FROM tblRMoney WHERE PK = 2";
        QTest::newRow("save: part of a sheet") << "save"
                                               << "DELETE FROM tblNumber WHERE NPK = 16";
        QTest::newRow("close: archived twice") << "close"
                                               << "INSERT INTO tblNumLog (numdate) VALUES ('3')";
        QTest::newRow("close: draw partly filled") << "close" << oneLine;
        QTest::newRow("clear: history left") << "clear"
                                             << "INSERT INTO tblNumLog (numdate) VALUES ('1')";
        QTest::newRow("clear: a customer left") << "clear"
                                                << "INSERT INTO tblMember (MPK, Mname) VALUES (1, 'a')";
        QTest::newRow("clear: draw partly filled") << "clear" << oneLine;
        QTest::newRow("result: a field of another round") << "result"
                                                          << "UPDATE tblTrue SET num3down4 = '999'";
        QTest::newRow("result: the row gone") << "result"
                                              << "DELETE FROM tblTrue";
        QTest::newRow("result: a second row") << "result"
                                              << "INSERT INTO tblTrue (PK, numdate) VALUES (2, '2024-01-02')";
        QTest::newRow("deletehistory: a deleted draw back")
            << "deletehistory"
            << "INSERT INTO tblNumLog (num3up, numdate) VALUES ('gone', '1')";
        QTest::newRow("deletehistory: a kept draw lost")
            << "deletehistory"
            << "DELETE FROM tblNumLog WHERE num3up = 'keep' AND numdate = '1'";
    }
    void halfWriteIsCaught()
    {
        QFETCH(QString, kind);
        QFETCH(QString, half);
        TestBook book;
        Database& db = book.connect();
        const WriteKind& write = *findWriteKind(kind);
        write.prepare(db);
        write.writeRound(db, 1);
        write.writeRound(db, 2);
        QCOMPARE(write.check(db), std::nullopt);
        db.execute(half);
        QVERIFY(write.check(db).has_value());
    }
};

QTEST_GUILESS_MAIN(TestWriteKinds)
#include "tst_writekinds.moc"
