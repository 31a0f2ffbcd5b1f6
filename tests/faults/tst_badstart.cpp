#include "FaultHelpers.h"
#include "data/Book.h"
#include "data/BookCheck.h"
#include "data/DbFailureText.h"
#include "support/TestBook.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

using namespace tally;
using namespace tally::test;

namespace {

const QString kStartFailed = QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ");

void writeFile(const QString& path, const QByteArray& content)
{
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Puts the fault of the row into the program folder of the book; returns the reason expected.
QString damage(const TestBook& book, const QString& fault)
{
    const QString path = book.bookPath();
    const QString settings = bookSettingsPath(book.folder());
    if (fault == QLatin1String("zero-byte book")) {
        writeFile(path, {});
        return kBookEmptyOrDamaged;
    }
    if (fault == QLatin1String("text file")) {
        writeFile(path, QByteArray("Not a book, only a note.\n").repeated(200));
        return dbFailureText(DbError(QString(), SQLITE_NOTADB));
    }
    if (fault == QLatin1String("another key")) {
        QSettings(settings, QSettings::IniFormat)
            .setValue(QStringLiteral("book/password"), QStringLiteral("654321"));
        return dbFailureText(DbError(QString(), SQLITE_NOTADB));
    }
    if (fault == QLatin1String("no settings file")) {
        QFile::remove(settings);
        return settingsMissingText(settings);
    }
    if (fault == QLatin1String("no book file")) {
        QFile::remove(path);
        return bookMissingText(path);
    }
    if (fault == QLatin1String("no tables")) {
        QFile::remove(path);
        Database::create(path, kTestPassword)->executeScript(QStringLiteral("CREATE TABLE notes (x TEXT)"));
        return tableMissingText(QStringLiteral("tblMember"));
    }
    if (fault == QLatin1String("field missing")) {
        Database::open(path, kTestPassword)
            ->executeScript(QStringLiteral(
                "DROP TABLE tblNumLog; CREATE TABLE tblNumLog (PK INTEGER PRIMARY KEY, num3up TEXT)"));
        return fieldMissingText(QStringLiteral("tblNumLog"), QStringLiteral("num3down1"));
    }
    if (fault == QLatin1String("read-only book"))
        return bookReadOnlyText(path);
    if (fault == QLatin1String("read-only folder"))
        return folderReadOnlyText(QFileInfo(path).absolutePath());
    if (fault == QLatin1String("locked by a writer"))
        return dbFailureText(DbError(QString(), SQLITE_BUSY));
    if (fault == QLatin1String("newer book")) {
        Database::open(path, kTestPassword)->executeScript(QStringLiteral("PRAGMA user_version = 99"));
        return QStringLiteral("ไฟล์ฐานข้อมูลมาจากโปรแกรมรุ่นที่ใหม่กว่า ( ฐานข้อมูลรุ่น 99 โปรแกรมนี้ใช้ได้ถึงรุ่น %1 )")
            .arg(bookVersion());
    }
    if (fault == QLatin1String("old book read by another program")) {
        QFile::remove(path);
        createFirstSchemaBook(path);
        return QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบันไม่ได้ ( ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น )");
    }
    return {};
}

// Another program holding the book while the program starts, for the faults that need one. An
// old book's upgrade waits for the reader to let go, then gives up.
QString holdingMode(const QString& fault)
{
    if (fault == QLatin1String("locked by a writer"))
        return QStringLiteral("write");
    if (fault == QLatin1String("old book read by another program"))
        return QStringLiteral("read");
    return {};
}

// Permissions are set after the folder is handed over, so that they bind its new owner.
void setPermissions(const TestBook& book, const QString& fault, bool restore)
{
    const QString path = book.bookPath();
    const QString data = QFileInfo(path).absolutePath();
    if (fault == QLatin1String("read-only book"))
        QFile::setPermissions(path, restore ? QFile::ReadOwner | QFile::WriteOwner
                                            : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (fault == QLatin1String("read-only folder")) {
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(data, restore ? readable | QFile::WriteOwner : readable);
    }
}

} // namespace

// Each bad book, settings file or folder met at start gives the start-up's message with its
// reason, ends the program and leaves every file as it was. The start runs in a process of its
// own, as "nobody" when the tests run as root, so that permissions bind it as they bind a user.
class TestBadStart : public QObject {
    Q_OBJECT
private slots:
    void badStartEndsAndChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char* fault :
             {"zero-byte book", "text file", "another key", "no settings file", "no book file", "no tables",
              "field missing", "read-only book", "read-only folder", "locked by a writer", "newer book",
              "old book read by another program"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }
    void badStartEndsAndChangesNothing()
    {
        QFETCH(QString, fault);
        TestBook book;
        const QString reason = damage(book, fault);
        QVERIFY(handToNobody(book.folder()));
        setPermissions(book, fault, false);
        const QStringList before = folderState(book.folder());

        std::optional<BookHolder> holder;
        if (const QString mode = holdingMode(fault); !mode.isEmpty()) {
            holder.emplace(mode, book.bookPath(), kTestPassword);
            QVERIFY(holder->holding());
        }
        const QStringList said = startProgram(book.folder());
        if (holder)
            holder->release();

        QCOMPARE(said,
                 (QStringList{QStringLiteral("box: ") + kStartFailed + reason, QStringLiteral("ended: 1")}));
        QCOMPARE(folderState(book.folder()), before);
        setPermissions(book, fault, true);
    }

    void goodBookStartsAndStaysAsItWas()
    {
        TestBook book;
        QVERIFY(handToNobody(book.folder()));
        const QStringList before = folderState(book.folder());
        // Leaving the event loop closes the main window, which asks whether to end.
        QCOMPARE(startProgram(book.folder()),
                 (QStringList{QStringLiteral("box: คุณแน่ใจว่าต้องการจบการทำงานของโปรแกรม ?"),
                              QStringLiteral("ran")}));
        QCOMPARE(folderState(book.folder()), before);
    }

private:
    // What the start-up said on the folder, one line per box and one for its end.
    QStringList startProgram(const QString& folder)
    {
        QTemporaryDir home;
        handToNobody(home.path());
        const QString said =
            runHelper(QStringLiteral(START_PROBE), {folder},
                      {QStringLiteral("TMPDIR=") + home.path(), QStringLiteral("HOME=") + home.path(),
                       QStringLiteral("QT_QPA_PLATFORM=offscreen")});
        return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

QTEST_GUILESS_MAIN(TestBadStart)
#include "tst_badstart.moc"
