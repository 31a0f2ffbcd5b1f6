#include "data/Book.h"
#include "data/BookCheck.h"
#include "data/ProgramState.h"
#include "support/TestBook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace tally;
using namespace tally::test;

namespace {

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Books carry their schema version: an older one is brought up to date once, in one
// transaction, with its rows untouched; a newer one is refused and left as it was.
class TestBookVersion : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeDatabase(); }

    void firstSchemaBookIsUpgradedOnce()
    {
        TestBook fresh;
        const auto made = Database::open(fresh.bookPath(), kTestPassword);
        TestBook book;
        QFile::remove(book.bookPath());
        createFirstSchemaBook(book.bookPath());
        QString rows;
        QString tables;
        {
            const auto old = Database::open(book.bookPath(), kTestPassword);
            QCOMPARE(versionOf(*old), 0);
            rows = dumpBook(*old);
            tables = schemaOf(*old, QStringLiteral("table"));
        }

        auto db = openBook(book.folder());
        QVERIFY(versionOf(*made) > 0);
        QCOMPARE(versionOf(*db), versionOf(*made));
        QCOMPARE(schemaOf(*db, QStringLiteral("index")), schemaOf(*made, QStringLiteral("index")));
        QCOMPARE(schemaOf(*db, QStringLiteral("table")), tables);
        QCOMPARE(dumpBook(*db), rows);
        db.reset();

        // Up to date now: the next start writes nothing.
        const QByteArray upgraded = fileDigest(book.bookPath());
        openBook(book.folder());
        QCOMPARE(fileDigest(book.bookPath()), upgraded);
    }

    // The progress starts at 0 before the first step, moves while the indexes are built, never
    // goes back and ends at its total once the book is written; the book is the one an upgrade
    // without a listener makes.
    void upgradeReportsItsProgress()
    {
        TestBook quiet;
        QFile::remove(quiet.bookPath());
        createLargeFirstSchemaBook(quiet.bookPath(), 5000);
        TestBook book;
        QFile::remove(book.bookPath());
        QVERIFY(QFile::copy(quiet.bookPath(), book.bookPath()));
        QList<std::pair<int, int>> reports;
        auto db = openBook(book.folder(), [&](int done, int total) { reports << std::pair(done, total); });

        QVERIFY(reports.size() > 2);
        const int total = reports.first().second;
        QVERIFY(total > 2 * 5000); // two indexes over the lines are built again
        QCOMPARE(reports.first(), std::pair(0, total));
        QCOMPARE(reports.last(), std::pair(total, total));
        int between = 0;
        for (qsizetype i = 1; i < reports.size(); ++i) {
            QCOMPARE(reports[i].second, total);
            QVERIFY(reports[i].first >= reports[i - 1].first);
            between += reports[i].first > 0 && reports[i].first < total ? 1 : 0;
        }
        const qsizetype stepEnds =
            static_cast<qsizetype>(upgradeSteps(*Database::open(quiet.bookPath(), kTestPassword)).size());
        QVERIFY(between > stepEnds); // reports within the builds, not only after each step
        QCOMPARE(versionOf(*db), bookVersion());
        QCOMPARE(dumpBook(*db), dumpBook(*openBook(quiet.folder())));
        QCOMPARE(schemaOf(*db, QStringLiteral("index")),
                 schemaOf(*openBook(quiet.folder()), QStringLiteral("index")));
    }

    // Inside one index build the engine's own pace moves the progress: it rises between the
    // build's start and its end, where a bar would otherwise stand still for seconds on a large book.
    void progressRisesInsideOneIndexBuild()
    {
        TestBook book;
        QFile::remove(book.bookPath());
        createLargeFirstSchemaBook(book.bookPath(), 5000);
        const auto db = Database::open(book.bookPath(), kTestPassword);
        QList<int> inside;
        upgradeBook(*db,
                    {{QStringLiteral("CREATE INDEX ixOneBuild ON tblNumber (numValue, numBuy)"),
                      QStringLiteral("tblNumber")}},
                    [&](int done, int total) {
                        if (done > 0 && done < total && (inside.isEmpty() || inside.last() != done))
                            inside << done;
                    });
        QVERIFY2(inside.size() >= 10, qPrintable(QStringLiteral("%1 values inside").arg(inside.size())));
        QVERIFY(std::is_sorted(inside.begin(), inside.end()));
    }

    void newerBookIsRefusedUntouched()
    {
        TestBook book;
        Database::open(book.bookPath(), kTestPassword)
            ->executeScript(QStringLiteral("PRAGMA user_version = %1").arg(bookVersion() + 1));
        const QByteArray before = fileDigest(book.bookPath());
        const QStringList files = filesOf(QFileInfo(book.bookPath()).absolutePath());

        QCOMPARE(connectBook(book.folder()).text,
                 QStringLiteral("ไฟล์ฐานข้อมูลมาจากโปรแกรมรุ่นที่ใหม่กว่า ( ฐานข้อมูลรุ่น %1 โปรแกรมนี้ใช้ได้ถึงรุ่น %2 )")
                     .arg(bookVersion() + 1)
                     .arg(bookVersion()));
        QVERIFY(!programState().connection);
        QCOMPARE(fileDigest(book.bookPath()), before);
        QCOMPARE(filesOf(QFileInfo(book.bookPath()).absolutePath()), files);
    }

    // The upgrade's last step fails after its indexes were made: all of it is undone.
    void failingUpgradeLeavesTheFileAsItWas()
    {
        TestBook book;
        QFile::remove(book.bookPath());
        createFirstSchemaBook(book.bookPath());
        const QByteArray before = fileDigest(book.bookPath());
        const QStringList files = filesOf(QFileInfo(book.bookPath()).absolutePath());
        {
            const auto db = Database::open(book.bookPath(), kTestPassword);
            std::vector<UpgradeStep> steps = upgradeSteps(*db);
            QVERIFY(!steps.empty());
            steps.push_back({QStringLiteral("INSERT INTO tblNoSuchTable VALUES (1)"), {}});
            QString refusal;
            try {
                upgradeBook(*db, steps);
            } catch (const DbError& error) {
                refusal = error.message();
            }
            QCOMPARE(refusal,
                     QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบันไม่ได้ ( no such table: tblNoSuchTable )"));
            QCOMPARE(versionOf(*db), 0);
        }
        QCOMPARE(fileDigest(book.bookPath()), before);
        QCOMPARE(filesOf(QFileInfo(book.bookPath()).absolutePath()), files);
    }
};

QTEST_GUILESS_MAIN(TestBookVersion)
#include "tst_bookversion.moc"
