/*
 * Checks how Database nests transactions. A failed inner transaction undoes only its own writes
 * while the outer one goes on, and a failed outer transaction undoes inner work that had already
 * finished. A commit that fails rolls everything back and leaves no transaction open. The helpers
 * write and read tblNumberFix rows by key, and fails turns a DbError that escapes the work into
 * true.
 */
#include "data/Database.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Inserting a key that is already present is what makes the inner transaction fail.
void putPopularNumber(Database& db, qint64 key)
{
    db.insert(QStringLiteral("tblNumberFix"), {{"PK", key}, {"Fnumber", QString::number(key)}});
}

QList<qint64> popularKeys(const Database& db)
{
    QList<qint64> keys;
    for (const Row& row : db.select(QStringLiteral("SELECT PK FROM tblNumberFix ORDER BY PK")))
        keys << row.integer(u"PK");
    return keys;
}

// Only DbError is caught; any other exception leaves the test function.
template <class Work> bool fails(Work&& work)
{
    try {
        work();
    } catch (const DbError&) {
        return true;
    }
    return false;
}

} // namespace

class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    void innerFailureUndoesOnlyItsOwnWrites()
    {
        TestBook book;
        Database& db = book.connect();
        db.transaction([&] {
            putPopularNumber(db, 1);
            // The inner failure is caught inside the outer work, so the outer transaction still
            // commits: keys 1 and 3 stay, and key 2 goes with the inner transaction.
            QVERIFY(fails([&] {
                db.transaction([&] {
                    putPopularNumber(db, 2);
                    putPopularNumber(db, 1); // duplicate key
                });
            }));
            putPopularNumber(db, 3);
        });
        QCOMPARE(popularKeys(db), (QList<qint64>{1, 3}));
    }

    void outerFailureUndoesCommittedInnerWork()
    {
        TestBook book;
        Database& db = book.connect();
        QVERIFY(fails([&] {
            db.transaction([&] {
                db.transaction([&] { putPopularNumber(db, 1); });
                db.transaction([&] { db.transaction([&] { putPopularNumber(db, 2); }); });
                throw DbError(QStringLiteral("late failure"));
            });
        }));
        // Both inner transactions had returned, yet the outer throw removes keys 1 and 2; the
        // later commit of key 4 shows the nesting was fully unwound.
        QVERIFY(popularKeys(db).isEmpty());
        db.transaction([&] { putPopularNumber(db, 4); });
        QCOMPARE(popularKeys(db), QList<qint64>{4});
    }

    void failingCommitRollsBackAndReports()
    {
        TestBook book;
        Database& db = book.connect();
        // A deferred foreign key is only checked at the commit, which then fails.
        db.executeScript(QStringLiteral("PRAGMA foreign_keys = ON;"
                                        "CREATE TEMP TABLE parent (id INTEGER PRIMARY KEY);"
                                        "CREATE TEMP TABLE child (p INTEGER REFERENCES parent (id) "
                                        "DEFERRABLE INITIALLY DEFERRED);"));
        QVERIFY(fails([&] {
            db.transaction([&] {
                putPopularNumber(db, 1);
                // No parent row has id 99, so this insert is accepted now and refused only when
                // the transaction commits.
                db.execute(QStringLiteral("INSERT INTO child (p) VALUES (?)"), {99});
            });
        }));
        QVERIFY(popularKeys(db).isEmpty());
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM child")).toInt(), 0);
        // Nothing of the failed transaction stays open: the next one commits on its own.
        db.transaction([&] { putPopularNumber(db, 2); });
        QCOMPARE(popularKeys(db), QList<qint64>{2});
        // A bare COMMIT fails because no transaction is open any more.
        QVERIFY(fails([&] { db.executeScript(QStringLiteral("COMMIT")); }));
    }
};

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
