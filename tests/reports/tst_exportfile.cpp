#include "reports/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tally;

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

} // namespace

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
        QCOMPARE(writeFileAtomically(path, QByteArray("first")), QString());
        QCOMPARE(contentOf(path), QByteArray("first"));
        QCOMPARE(writeFileAtomically(path, QByteArray("second")), QString());
        QCOMPARE(contentOf(path), QByteArray("second"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("ยอด.xls")});
    }

    void missingFolderLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone/x.xls"));
        QCOMPARE(writeFileAtomically(path, QByteArray("data")), QStringLiteral("ไม่พบโฟลเดอร์ที่จะบันทึกไฟล์"));
        QVERIFY(entriesOf(dir.path()).isEmpty());
    }

    void readOnlyFolderLeavesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("folder permissions are not enforced for this user");
        }
        const QString reason = writeFileAtomically(folder + QStringLiteral("/x.xls"), QByteArray("data"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(reason, QStringLiteral("ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้"));
        QVERIFY(entriesOf(folder).isEmpty());
    }

    // A writer that gives up halfway leaves the earlier file as it was and no temporary file.
    void failedWriterKeepsEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.pdf"));
        QCOMPARE(writeFileAtomically(path, QByteArray("earlier")), QString());
        const QString reason = writeFileAtomically(path, [](QIODevice& device) {
            device.write("half of a new file");
            return false;
        });
        QCOMPARE(reason, QStringLiteral("สร้างไฟล์ไม่สำเร็จ"));
        QCOMPARE(contentOf(path), QByteArray("earlier"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("x.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_exportfile.moc"
