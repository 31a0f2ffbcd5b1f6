#include "data/Book.h"
#include "data/BookCheck.h"
#include "data/ProgramState.h"
#include "support/TestBook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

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

// What the schema of a book is: its tables and indexes as the engine stores them.
QString schemaOf(const Database& db, const QString& type)
{
    QStringList lines;
    for (const Row& row : db.select(
             QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = ? ORDER BY name"), {type}))
        lines << row.text(u"name") + QStringLiteral(": ") + row.text(u"sql");
    return lines.join(QLatin1Char('\n'));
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
            QStringList steps = upgradeSteps(*db);
            QVERIFY(!steps.isEmpty());
            steps << QStringLiteral("INSERT INTO tblNoSuchTable VALUES (1)");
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
