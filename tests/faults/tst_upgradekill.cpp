#include "FaultHelpers.h"
#include "data/BookCheck.h"
#include "data/Database.h"
#include "support/TestBook.h"

#include <QFile>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

constexpr int kLines = 20000;

} // namespace

// The upgrade of an older book is one transaction: a program killed while it rebuilds the indexes
// leaves the book as it was, and the next start upgrades it whole.
class TestUpgradeKill : public QObject {
    Q_OBJECT
private slots:
    void killDuringTheRebuildLeavesTheBookAsItWas()
    {
        TestBook book;
        QFile::remove(book.bookPath());
        createLargeFirstSchemaBook(book.bookPath(), kLines);
        QString rows;
        QString indexes;
        {
            const auto old = Database::open(book.bookPath(), kTestPassword);
            rows = dumpBook(*old);
            indexes = schemaOf(*old, QStringLiteral("index"));
        }

        HoldingHelper probe(QStringLiteral(UPGRADE_PROBE), {book.bookPath(), kTestPassword}, "building");
        QVERIFY(probe.holding());
        // Killed inside the transaction, with its journal beside the book.
        QVERIFY(QFile::exists(book.bookPath() + QStringLiteral("-journal")));
        probe.killHard();

        {
            const auto db = Database::open(book.bookPath(), kTestPassword);
            QCOMPARE(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(versionOf(*db), 0);
            QCOMPARE(schemaOf(*db, QStringLiteral("index")), indexes);
            QCOMPARE(dumpBook(*db), rows);
        }
        QVERIFY(!QFile::exists(book.bookPath() + QStringLiteral("-journal")));

        auto db = Database::open(book.bookPath(), kTestPassword);
        checkBookFits(*db, book.bookPath());
        upgradeIfOlder(*db);
        QCOMPARE(versionOf(*db), bookVersion());
        QCOMPARE(dumpBook(*db), rows);
    }
};

QTEST_GUILESS_MAIN(TestUpgradeKill)
#include "tst_upgradekill.moc"
