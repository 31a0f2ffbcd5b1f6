/*
 * Tests the checks the kill test relies on. Each WriteKind from writeKinds() prepares the book,
 * then writes numbered rounds through writeRound with runWrite. check returns nullopt while the
 * book is consistent and a description otherwise. writesStanding reports how many writes the book
 * shows. Whole rounds must pass. A single raw SQL statement applied afterwards, standing for a
 * write cut short, must make check report a problem.
 */
#include "WriteKinds.h"
#include "results/DrawResult.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {
// Closing, clearing and deleting a closed draw first write the rows they act on in a write of
// their own; the other kinds count their own write only.
bool twoWritesARound(const QString& kind)
{
    // True only for close, clear and deletehistory. Their expected write count is twice the
    // rounds, so three rounds give 6 instead of 3.
    return QStringList{QStringLiteral("close"), QStringLiteral("clear"), QStringLiteral("deletehistory")}
        .contains(kind);
}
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
            // With no rounds, only prepare has run, and it is expected to leave 0 writes counted.
            QTest::addRow("%s, none", qPrintable(kind.name)) << kind.name << 0 << qint64(0);
            QTest::addRow("%s, three", qPrintable(kind.name))
                << kind.name << 3 << qint64(twoWritesARound(kind.name) ? 6 : 3);
        }
    }
    void wholeRoundsPass()
    {
        QFETCH(QString, kind);
        QFETCH(int, rounds);
        QFETCH(qint64, writes);
        TestBook book;
        Database& db = book.connect();
        // Kind names come straight from writeKinds(), so the lookup returns a kind for every row.
        const WriteKind& write = *findWriteKind(kind);
        // prepare runs before any round so that check and writesStanding start from the kind's own
        // initial rows.
        write.prepare(db);
        for (int round = 1; round <= rounds; ++round)
            write.writeRound(db, round, runWrite);
        QCOMPARE(write.check(db), std::nullopt);
        QCOMPARE(write.writesStanding(db), writes);
    }

    // Two whole rounds, then a part of a write without the rest.
    void halfWriteIsCaught_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("half");
        // A tblNumber row added with no round around it, used where a draw should be empty or
        // exactly as a round left it.
        const QString oneLine =
            QStringLiteral("INSERT INTO tblNumber (NPK, nameFK, num23, updown, numType, numValue, "
                           "numBuy) VALUES (1, 1, 3, 1, 1, '101', 1)");
        // Each row's statement leaves one part of a round without the rest: a row removed, added
        // twice, or changed alone.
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
        // Raises the bet line by the laid-off amount without removing the laid-off row, so one
        // half of the layoff pair is undone.
        QTest::newRow("layoff: laid off but not lowered")
            << "layoff"
            << "UPDATE tblNumber SET numBuy = numBuy + (SELECT numBuy FROM tblNumberCut WHERE nuser = '1') "
               "WHERE nuser = '1'";
        QTest::newRow("layoff: lowered but not laid off") << "layoff"
                                                          << "DELETE FROM tblNumberCut WHERE nuser = '2'";
        QTest::newRow("deleteline: a laid-off line written")
            << "deleteline"
            << "INSERT INTO tblNumberCut (NPK, nameFK, num23, "
               "updown, numType, numValue, numBuy, nuser) "
               "VALUES (1, 1, 3, 1, 1, '123', 10, '1')";
        QTest::newRow("deleteline: the mistake kept") << "deleteline"
                                                      << "INSERT INTO tblNumber (NPK, nameFK, num23, updown, "
                                                         "numType, numValue, numBuy, nuser) "
                                                         "VALUES (99, 1, 3, 1, 1, '123', 10, '1')";
        // Overwrites a result field with a value no round wrote.
        QTest::newRow("result: a field of another round") << "result"
                                                          << "UPDATE tblTrue SET num3down4 = '999'";
        QTest::newRow("result: the row gone") << "result"
                                              << "DELETE FROM tblTrue";
        QTest::newRow("result: a second row") << "result"
                                              << "INSERT INTO tblTrue (PK, numdate) VALUES (2, '2024-01-02')";
        QTest::newRow("deletehistory: a deleted draw back")
            << "deletehistory"
            << "INSERT INTO tblNumLog (num3up, numdate) VALUES ('gone', '1')";
        QTest::newRow("deletehistory: a kept draw lost") << "deletehistory"
                                                         << "DELETE FROM tblNumLog WHERE PK = 1";
    }
    void halfWriteIsCaught()
    {
        QFETCH(QString, kind);
        QFETCH(QString, half);
        TestBook book;
        Database& db = book.connect();
        const WriteKind& write = *findWriteKind(kind);
        write.prepare(db);
        // Two rounds, so the book holds the second round's values over the first's. A partial
        // write can then leave stale data that check must notice.
        write.writeRound(db, 1, runWrite);
        write.writeRound(db, 2, runWrite);
        QCOMPARE(write.check(db), std::nullopt);
        // The half write runs straight through db, outside writeRound.
        db.execute(half);
        QVERIFY(write.check(db).has_value());
    }

    // A result row written in two parts and cut between them: a field still holds the round
    // before's value.
    void tornResultIsCaught_data()
    {
        QTest::addColumn<QString>("field");
        // kDrawResultFields is a comma-and-space separated column list. One test row is made per
        // result field.
        for (const QString& field : kDrawResultFields.split(QStringLiteral(", ")))
            QTest::newRow(qPrintable(field)) << field;
    }
    void tornResultIsCaught()
    {
        QFETCH(QString, field);
        TestBook book;
        Database& db = book.connect();
        const WriteKind& write = *findWriteKind(QStringLiteral("result"));
        const QString read = QStringLiteral("SELECT %1 FROM tblTrue WHERE PK = 1").arg(field);
        write.writeRound(db, 1, runWrite);
        // The field's value after round 1, kept to bring back after round 2.
        const QVariant before = db.scalar(read);
        write.writeRound(db, 2, runWrite);
        QCOMPARE(write.check(db), std::nullopt);
        // Puts round 1's value back in one field only, as if the second round's row write stopped
        // between its two parts.
        db.execute(QStringLiteral("UPDATE tblTrue SET %1 = ? WHERE PK = 1").arg(field), {before});
        QVERIFY(write.check(db).has_value());
    }
};

// Runs without a GUI application, since only the database is used.
QTEST_GUILESS_MAIN(TestWriteKinds)
#include "tst_writekinds.moc"
