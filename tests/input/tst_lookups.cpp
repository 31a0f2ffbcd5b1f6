/*
 * Checks getOrAddId against a fresh TestBook in every test, so rows added by one case never reach
 * another. A typed name is trimmed and compared with tblMember names regardless of letter case,
 * giving the key of a matching row. Failing a match, it stores a new row under the largest key
 * plus one. The dash, the empty text and a text of blanks give the walk-in key 0 and add nothing.
 * The combo-box helpers, which are given no Database, must still see the rows written through the
 * book's connection.
 */
#include "data/ProgramState.h"
#include "input/InputHelpers.h"
#include "input/Lookups.h"
#include "support/TestBook.h"

#include <QComboBox>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

const QString kTable = QStringLiteral("tblMember");
const QString kKey = QStringLiteral("MPK");
const QString kName = QStringLiteral("Mname");

// Writes a member row directly rather than through the lookup, so a test can place any key,
// including gaps and negative keys. The name is a QVariant so an empty string can be stored.
void addMember(Database& db, qint64 key, const QVariant& name)
{
    db.insert(kTable, {{kKey, key}, {kName, name}});
}

qint64 lookUp(Database& db, const QString& name)
{
    return getOrAddId(db, kTable, kKey, kName, name);
}

} // namespace

class TestLookups : public QObject {
    Q_OBJECT
private slots:
    // The new book holds the walk-in customer 0 "-"; these add 5 "Somchai" and 9 "Ann".
    void getOrAddId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("storedName"); // null: nothing added
        QTest::newRow("dash") << QStringLiteral("-") << qint64(0) << QString();
        QTest::newRow("empty") << QString() << qint64(0) << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ") << qint64(0) << QString();
        // The expected key 5 with an unchanged row count shows that trimming and case folding find
        // the stored row instead of adding another.
        QTest::newRow("stored name") << QStringLiteral("Somchai") << qint64(5) << QString();
        QTest::newRow("blanks around a stored name")
            << QStringLiteral("  Somchai ") << qint64(5) << QString();
        QTest::newRow("other letter case") << QStringLiteral("SOMCHAI") << qint64(5) << QString();
        // A new name gets 10, one above the largest key 9, and is stored without the blanks around
        // it.
        QTest::newRow("new name") << QStringLiteral(" สมศรี ") << qint64(10) << QStringLiteral("สมศรี");
        QTest::newRow("apostrophe") << QStringLiteral("O'Neil") << qint64(10) << QStringLiteral("O'Neil");
        // Read as LIKE patterns, 'A%' and 'A_n' would both match the stored 'Ann' and give 9.
        // Expecting 10 and a new row means they are compared as plain text.
        QTest::newRow("percent is no wildcard") << QStringLiteral("A%") << qint64(10) << QStringLiteral("A%");
        QTest::newRow("underscore is no wildcard")
            << QStringLiteral("A_n") << qint64(10) << QStringLiteral("A_n");
    }
    void getOrAddId()
    {
        QFETCH(QString, text);
        QFETCH(qint64, key);
        QFETCH(QString, storedName);
        TestBook book;
        Database& db = book.connect();
        addMember(db, 5, QStringLiteral("Somchai"));
        addMember(db, 9, QStringLiteral("Ann"));
        // The count is taken after the two inserts, so the comparisons below count only rows the
        // lookup itself adds.
        const qint64 before = rowCount(db, kTable);

        QCOMPARE(lookUp(db, text), key);
        QCOMPARE(rowCount(db, kTable), before + (storedName.isNull() ? 0 : 1));
        if (!storedName.isNull()) {
            QCOMPARE(db.scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = ?"), {key}).toString(),
                     storedName);
            // The same text again finds the row just added.
            QCOMPARE(lookUp(db, text), key);
            QCOMPARE(rowCount(db, kTable), before + 1);
        }
    }

    // The two rows differ only in letter case. The lookup must give 3, the smaller key, not 7, the
    // row inserted first.
    void severalRowsOfOneNameGiveTheSmallestKey()
    {
        TestBook book;
        Database& db = book.connect();
        addMember(db, 7, QStringLiteral("Lek"));
        addMember(db, 3, QStringLiteral("lek"));
        QCOMPARE(lookUp(db, QStringLiteral("Lek")), qint64(3));
    }

    // With every row gone the next key starts at 1. The second name gets 2, so the first insert is
    // seen by the next lookup.
    void emptyTableGivesKeyOne()
    {
        TestBook book;
        Database& db = book.connect();
        db.deleteAll(kTable);
        QCOMPARE(lookUp(db, QStringLiteral("Noi")), qint64(1));
        QCOMPARE(lookUp(db, QStringLiteral("Nok")), qint64(2));
    }

    // 40000 is above 32767, the largest 16-bit signed value. Expecting 40001 shows the largest key
    // plus one is not cut down to 16 bits.
    void keysBeyondSixteenBits()
    {
        TestBook book;
        Database& db = book.connect();
        addMember(db, 40000, QStringLiteral("Big"));
        QCOMPARE(lookUp(db, QStringLiteral("Next")), qint64(40001));
    }

    void comboHelpersUseTheConnection()
    {
        TestBook book;
        Database& db = book.connect();
        addMember(db, 9, QStringLiteral("Ann"));
        // The expected items follow key order (-2, 0, 4, 9), not name order. They include the
        // empty name, the negative key and the book's walk-in dash.
        addMember(db, 4, QString(""));
        addMember(db, -2, QStringLiteral("Old"));
        QComboBox combo;
        combo.setEditable(true);
        // This item must be gone after fillCombo, so a fill replaces the items instead of
        // appending to them.
        combo.addItem(QStringLiteral("stale"));

        fillCombo(&combo, kTable, kKey, kName);
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        QCOMPARE(items, QStringList({"Old", "-", "", "Ann"}));

        // The edit text is looked up, not the current item: ' ann ' trims and case-folds to key 9,
        // while 'Bee' is new and gets 10.
        combo.setEditText(QStringLiteral(" ann "));
        QCOMPARE(tally::getOrAddId(&combo, kTable, kKey, kName), qint64(9));
        combo.setEditText(QStringLiteral("Bee"));
        QCOMPARE(tally::getOrAddId(&combo, kTable, kKey, kName), qint64(10));
    }

    void namesComeOnlyFromCode()
    {
        TestBook book;
        Database& db = book.connect();
        // A name column that is more than a plain column name must be refused with DbError.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 comboItems(db, kTable, kKey, QStringLiteral("Mname; DROP TABLE x")));
    }
};

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
