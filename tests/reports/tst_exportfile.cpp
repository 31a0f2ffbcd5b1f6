#include "reports/ExportFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tally;
using namespace tally::test;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// What holds the name when the new file is to take it.
enum class NameHolder { EarlierFile, Folder, FolderMadeWhileWriting };

// While set, every write to a file fails as on a full disk; the test's own output still goes out.
std::atomic<bool> diskIsFull{false};

// What writing a file came to in a process without the right to write into its folder; no
// reason, and why not, where no such process can be had.
struct WriteWithoutRights {
    std::optional<QString> reason;
    QString whyNot;
};

// Writes in a child process that drops to the user nobody first, and hands the reason back
// through a pipe.
WriteWithoutRights writeAsNobody(const QString& path)
{
    const passwd* nobody = getpwnam("nobody");
    int pipeEnds[2];
    if (!nobody || pipe(pipeEnds) != 0)
        return {std::nullopt, QStringLiteral("running as root, and no user nobody to drop to")};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        const QByteArray reason = dropped ? writeFileAtomically(path, QByteArray("data")).text.toUtf8() : "";
        const bool sent = ::write(pipeEnds[1], reason.constData(), size_t(reason.size())) == reason.size();
        _exit(dropped && sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray reason;
    char chunk[256];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        reason.append(chunk, got);
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {std::nullopt, QStringLiteral("running as root, and cannot drop to the user nobody")};
    return {QString::fromUtf8(reason), {}};
}

WriteWithoutRights writeWithoutRights(const QString& path)
{
    if (geteuid() == 0)
        return writeAsNobody(path);
    QFile probe(QFileInfo(path).path() + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {std::nullopt, QStringLiteral("folder permissions are not enforced for this user")};
    }
    return {writeFileAtomically(path, QByteArray("data")).text, {}};
}

} // namespace

// Defined in the test program, this write takes the C library's place for Qt's file engine too:
// no small filesystem has to be filled to meet a full disk.
extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    if (diskIsFull && fd > STDERR_FILENO) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, fd, data, size);
}

Q_DECLARE_METATYPE(NameHolder)

class TestExportFile : public QObject {
    Q_OBJECT
private slots:
    void extension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("excel");
        QTest::addColumn<QString>("path");
        QTest::newRow("bare name") << QStringLiteral("x") << true << QStringLiteral("x.xls");
        QTest::newRow("already .xls") << QStringLiteral("x.xls") << true << QStringLiteral("x.xls");
        QTest::newRow("upper case .XLS") << QStringLiteral("x.XLS") << true << QStringLiteral("x.XLS");
        QTest::newRow("other extension last")
            << QStringLiteral("x.xls.pdf") << true << QStringLiteral("x.xls.pdf.xls");
        QTest::newRow("xls without dot") << QStringLiteral("rxls") << true << QStringLiteral("rxls.xls");
        QTest::newRow("folder and Thai name")
            << QStringLiteral("/tmp/ยอด 27-02-25") << true << QStringLiteral("/tmp/ยอด 27-02-25.xls");
        QTest::newRow("pdf bare") << QStringLiteral("x") << false << QStringLiteral("x.pdf");
        QTest::newRow("pdf already .PDF") << QStringLiteral("x.PDF") << false << QStringLiteral("x.PDF");
        QTest::newRow("pdf after .xls") << QStringLiteral("x.xls") << false << QStringLiteral("x.xls.pdf");
    }
    void extension()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, excel);
        QFETCH(QString, path);
        QCOMPARE(exportPath(chosen, excel ? ExportKind::Excel : ExportKind::Pdf), path);
    }

    void defaultName_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("name");
        QTest::newRow("afternoon") << QDateTime(QDate(2025, 2, 27), QTime(14, 5, 9))
                                   << QStringLiteral("27-02-25-14-05-09");
        QTest::newRow("midnight") << QDateTime(QDate(2031, 1, 3), QTime(0, 0, 0))
                                  << QStringLiteral("03-01-31-00-00-00");
        QTest::newRow("last second of the year")
            << QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59)) << QStringLiteral("31-12-09-23-59-59");
    }
    void defaultName()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, name);
        QCOMPARE(defaultExportName(when), name);
    }

    void writeCreatesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ยอด.xls"));
        QCOMPARE(writeFileAtomically(path, QByteArray("first")).text, QString());
        QCOMPARE(contentOf(path), QByteArray("first"));
        QCOMPARE(writeFileAtomically(path, QByteArray("second")).text, QString());
        QCOMPARE(contentOf(path), QByteArray("second"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("ยอด.xls")});
    }

    void missingFolderLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone/x.xls"));
        QCOMPARE(writeFileAtomically(path, QByteArray("data")).text, QStringLiteral("ไม่พบโฟลเดอร์ที่จะบันทึกไฟล์"));
        QVERIFY(entriesOf(dir.path()).isEmpty());
    }

    // Root writes into any folder, as the test command runs: the write then runs in a child
    // process that has given up root for the user nobody.
    void readOnlyFolderLeavesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), readAndEnter | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, readAndEnter));
        const WriteWithoutRights write = writeWithoutRights(folder + QStringLiteral("/x.xls"));
        QFile::setPermissions(folder, readAndEnter | QFile::WriteOwner);
        if (!write.reason)
            QSKIP(qPrintable(write.whyNot));
        QCOMPARE(*write.reason, QStringLiteral("ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้"));
        QVERIFY(entriesOf(folder).isEmpty());
    }

    // A writer that gives up halfway leaves the earlier file as it was and no temporary file.
    void failedWriterKeepsEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.pdf"));
        QCOMPARE(writeFileAtomically(path, QByteArray("earlier")).text, QString());
        const QString reason = writeFileAtomically(path, [](QIODevice& device) {
                                   device.write("half of a new file");
                                   return false;
                               }).text;
        QCOMPARE(reason, QStringLiteral("สร้างไฟล์ไม่สำเร็จ"));
        QCOMPARE(contentOf(path), QByteArray("earlier"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("x.pdf")});
    }

    // Each step of writing can fail: opening the temporary file, writing through the buffer,
    // flushing what the buffer still holds, and giving the finished file its name. Each is told in
    // Thai and leaves what held the name as it was, with no temporary file beside it. The kernel's
    // file size limit cuts the writes as a full disk does. The writer does not check its writes,
    // as the PDF engine does not.
    void failureAtEachStepKeepsEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameHolder>("holder");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason");
        const QString name = QStringLiteral("ยอด.xls");
        const QString writeFailed = QStringLiteral("เขียนข้อมูลลงไฟล์ไม่สำเร็จ");
        const QString renameFailed = QStringLiteral("บันทึกไฟล์ในชื่อนี้ไม่ได้");
        QTest::newRow("open: a folder holds the name")
            << name << NameHolder::Folder << 5632 << -1 << QStringLiteral("เปิดไฟล์เพื่อบันทึกไม่ได้");
        QTest::newRow("write: more than the buffer holds, 4 KB left")
            << name << NameHolder::EarlierFile << 100000 << 4096 << writeFailed;
        QTest::newRow("flush: a 5,632-byte workbook a buffer would keep until the commit, 4 KB left")
            << name << NameHolder::EarlierFile << 5632 << 4096 << writeFailed;
        QTest::newRow("flush: a 5,632-byte workbook a buffer would keep until the commit, nothing left")
            << name << NameHolder::EarlierFile << 5632 << 0 << writeFailed;
        QTest::newRow("rename: a folder took the name meanwhile")
            << name << NameHolder::FolderMadeWhileWriting << 5632 << -1 << renameFailed;
        QTest::newRow("rename: no room for the temporary name beside a long one")
            << QString(250, QLatin1Char('x')) + QStringLiteral(".xls") << NameHolder::EarlierFile << 5632
            << -1 << renameFailed;
    }
    void failureAtEachStepKeepsEarlierFile()
    {
        QFETCH(QString, name);
        QFETCH(NameHolder, holder);
        QFETCH(int, bytes);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray earlier("earlier");
        if (holder == NameHolder::EarlierFile)
            QCOMPARE(writeFileAtomically(path, earlier).text, QString());
        if (holder == NameHolder::Folder)
            QVERIFY(QDir().mkdir(path));
        const auto write = [&](QIODevice& device) {
            if (holder == NameHolder::FolderMadeWhileWriting)
                QDir().mkdir(path);
            device.write(QByteArray(bytes, 'w'));
            return true;
        };
        QString told;
        {
            std::optional<FileSizeLimit> cut;
            if (limit >= 0)
                cut.emplace(rlim_t(limit));
            told = writeFileAtomically(path, write).text;
        }
        QCOMPARE(told, reason);
        QCOMPARE(entriesOf(dir.path()), QStringList{name});
        if (holder == NameHolder::EarlierFile)
            QCOMPARE(contentOf(path), earlier);
        else
            QVERIFY(QFileInfo(path).isDir());
    }

    // A full disk is told as such; the earlier file keeps its name and content.
    void fullDiskIsTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ยอด.xls"));
        QCOMPARE(writeFileAtomically(path, QByteArray("earlier")).text, QString());
        diskIsFull = true;
        const QString told = writeFileAtomically(path, QByteArray(5632, 'w')).text;
        diskIsFull = false;
        QCOMPARE(told, QStringLiteral("พื้นที่ในดิสก์ไม่พอสำหรับบันทึกไฟล์"));
        QCOMPARE(contentOf(path), QByteArray("earlier"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("ยอด.xls")});
    }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_exportfile.moc"
