#include "FaultHelpers.h"
#include "data/Book.h"
#include "data/BookCheck.h"
#include "data/DbFailureText.h"
#include "support/TestBook.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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
        return QStringLiteral("ไฟล์ฐานข้อมูลว่างเปล่าหรือเสียหาย");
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
    if (fault == QLatin1String("negative rate")) {
        putRate(*Database::open(path, kTestPassword), BetCategory::Up2, -70);
        return QStringLiteral("อัตราจ่าย 2 ตัวบน ในฐานข้อมูลติดลบ (-70)");
    }
    if (fault == QLatin1String("rate not a number")) {
        putRate(*Database::open(path, kTestPassword), BetCategory::Down3, QStringLiteral("หนึ่งร้อย"));
        return QStringLiteral("อัตราจ่าย 3 ตัวล่าง ในฐานข้อมูลไม่ใช่จำนวนเต็ม (หนึ่งร้อย)");
    }
    if (fault == QLatin1String("unreadable settings file"))
        return QStringLiteral("อ่านไฟล์ตั้งค่าฐานข้อมูลไม่ได้ (") + settings + QLatin1Char(')');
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
    if (fault == QLatin1String("unreadable settings file"))
        QFile::setPermissions(bookSettingsPath(book.folder()),
                              restore ? QFile::ReadOwner | QFile::WriteOwner : QFile::WriteOwner);
    if (fault == QLatin1String("read-only book"))
        QFile::setPermissions(path, restore ? QFile::ReadOwner | QFile::WriteOwner
                                            : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (fault == QLatin1String("read-only folder")) {
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(data, restore ? readable | QFile::WriteOwner : readable);
    }
}

// The start probe's temporary and home folder.
QStringList probeEnvironment(const QString& home)
{
    return {QStringLiteral("TMPDIR=") + home, QStringLiteral("HOME=") + home,
            QStringLiteral("QT_QPA_PLATFORM=offscreen")};
}

QString handedToNobody(const QString& folder)
{
    handToNobody(folder);
    return folder;
}

// The program running on a program folder until it is let go, with a temporary folder of its own.
class RunningCopy {
public:
    explicit RunningCopy(const QString& folder)
        : copy_(QStringLiteral(START_PROBE), {QStringLiteral("--stay"), folder}, "running\n",
                probeEnvironment(handedToNobody(home_.path())))
    {
    }
    bool holding() const { return copy_.holding(); }
    void killHard() { copy_.killHard(); }
    QString temporaryFolder() const { return home_.path(); }

private:
    QTemporaryDir home_;
    HoldingHelper copy_;
};

// How a second copy reaches the book of the program folder `folder` by `way`, from the folder
// `other`, made ready here: the options of unshare for the namespaces it runs in (none for a
// link), and the command that starts it.
struct SecondCopy {
    QStringList unshare;
    QStringList command;
};

SecondCopy secondCopyBy(const QString& way, const QString& folder, const QString& other)
{
    const QString probe = QStringLiteral(START_PROBE);
    if (way == QLatin1String("symbolic link")) {
        QFile::link(folder + QStringLiteral("/data"), other + QStringLiteral("/data"));
        return {{}, {probe, other}};
    }
    if (way == QLatin1String("hard link")) {
        QDir().mkdir(other + QStringLiteral("/data"));
        QFile::copy(bookSettingsPath(folder), bookSettingsPath(other));
        ::link(QFile::encodeName(dataFilePath(folder)).constData(),
               QFile::encodeName(dataFilePath(other)).constData());
        return {{}, {probe, other}};
    }
    if (way == QLatin1String("bind mount")) {
        // The program folder mounted on the other folder, where only the second copy sees it.
        return {{QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private")},
                {QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral(R"(mount --bind "$1" "$2" && exec "$3" "$2")"), QStringLiteral("sh"), folder,
                 other, probe}};
    }
    return {{QStringLiteral("-n")}, {probe, folder}};
}

bool canUnshare(const QStringList& options)
{
    return QProcess::execute(QStringLiteral("unshare"), options + QStringList{QStringLiteral("true")}) == 0;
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
              "field missing", "read-only book", "read-only folder", "locked by a writer", "negative rate",
              "rate not a number", "unreadable settings file", "newer book",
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

    // The copy is held by the book, not by a file of the temporary folder: a copy started beside
    // a running one, with a temporary folder of its own, is refused and changes nothing.
    void goodBookStartsAndStaysAsItWas_data()
    {
        QTest::addColumn<bool>("copyRunning");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("alone") << false << kStartedAndLeft;
        QTest::newRow("beside a running copy") << true << kRefused;
    }
    void goodBookStartsAndStaysAsItWas()
    {
        QFETCH(bool, copyRunning);
        QFETCH(QStringList, said);
        TestBook book;
        QVERIFY(handToNobody(book.folder()));
        std::optional<RunningCopy> first;
        if (copyRunning) {
            first.emplace(book.folder());
            QVERIFY(first->holding());
        }
        const QStringList before = folderState(book.folder());
        QCOMPARE(startProgram(book.folder()), said);
        QCOMPARE(folderState(book.folder()), before);
    }

    // A killed copy blocks nobody, and a lock file another user left in a shared temporary folder
    // blocks nobody either.

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        TestBook book;
        QVERIFY(handToNobody(book.folder()));
        RunningCopy first(book.folder());
        QVERIFY(first.holding());
        first.killHard();
        QCOMPARE(startProgram(book.folder(), first.temporaryFolder()), kStartedAndLeft);
    }

    void anotherUsersStaleLockFileDoesNotBlock()
    {
        TestBook book;
        QVERIFY(handToNobody(book.folder()));
        // A shared temporary folder as /tmp is: anyone may add a file, only its owner remove it.
        QTemporaryDir shared;
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        // Where a copy used to lock, left behind by a copy of another user that is gone.
        writeFile(shared.filePath(QStringLiteral("vemko-tally.lock")),
                  "999999\nvemko-tally\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QCOMPARE(startProgram(book.folder(), shared.path()), kStartedAndLeft);
    }

    // The second copy reaches the running copy's book by another way than its path: every way
    // reaches the same file, and the copy is refused without changing anything.
    void secondCopyByAnotherWayIsRefused_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"symbolic link", "hard link", "bind mount", "another network namespace"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void secondCopyByAnotherWayIsRefused()
    {
        QFETCH(QString, way);
        TestBook book;
        QTemporaryDir other;
        const SecondCopy second = secondCopyBy(way, book.folder(), other.path());
        if (!second.unshare.isEmpty() && !canUnshare(second.unshare))
            QSKIP("no namespace of that kind can be made here: unshare needs root");
        QVERIFY(handToNobody(book.folder()));
        QVERIFY(handToNobody(other.path()));
        RunningCopy first(book.folder());
        QVERIFY(first.holding());
        const QStringList before = folderState(book.folder());
        const QStringList command = second.unshare.isEmpty() ? second.command
                                                             : QStringList{QStringLiteral("unshare")} +
                                                                   second.unshare + second.command;
        QCOMPARE(startProgramBy(command), kRefused);
        QCOMPARE(folderState(book.folder()), before);
    }

private:
    // Leaving the event loop closes the main window, which asks whether to end.
    const QStringList kStartedAndLeft{QStringLiteral("box: คุณแน่ใจว่าต้องการจบการทำงานของโปรแกรม ?"),
                                      QStringLiteral("ran")};
    const QStringList kRefused{
        QStringLiteral("box: โปรแกรมถูกเปิดใช้อยู่แล้ว !!  ไม่สามารถเปิด ซ้อนกันเกิน 1 โปรแกรมในเครื่องเดียว.."),
        QStringLiteral("returned: 0")};

    // What the start-up said on the folder, one line per box and one for its end; in a temporary
    // folder of its own unless one is given.
    QStringList startProgram(const QString& folder, const QString& temporaryFolder = {})
    {
        return startProgramBy({QStringLiteral(START_PROBE), folder}, temporaryFolder);
    }
    // As startProgram, with the start probe run by the command given (its program first).
    QStringList startProgramBy(const QStringList& command, const QString& temporaryFolder = {})
    {
        QTemporaryDir home;
        const QString said = runHelper(
            command.first(), command.mid(1),
            probeEnvironment(temporaryFolder.isEmpty() ? handedToNobody(home.path()) : temporaryFolder));
        return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

QTEST_GUILESS_MAIN(TestBadStart)
#include "tst_badstart.moc"
