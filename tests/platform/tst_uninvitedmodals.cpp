// A message box or modal window that opens where a window test did not ask for one fails that
// test with what it says, and the test run goes on: no test waits for a user who is not there.

#include <QProcess>
#include <QtTest>

class TestUninvitedModals : public QObject {
    Q_OBJECT
private slots:
    void failEachTestWithItsText()
    {
        QProcess probe;
        probe.start(QStringLiteral(UNINVITED_MODAL_PROBE), {QStringLiteral("-o"), QStringLiteral("-,txt")});
        QVERIFY(probe.waitForFinished(60000));
        const QString output = QString::fromUtf8(probe.readAllStandardOutput());
        QCOMPARE(probe.exitCode(), 3);
        for (const QString& failure :
             {QStringLiteral(
                  "FAIL!  : UninvitedModalProbe::boxOfTheProgram() A message box the test did not ask "
                  "for: \"รายงานสถานะ\" | กล่องของโปรแกรม"),
              QStringLiteral("FAIL!  : UninvitedModalProbe::messageBoxPastTheSeam() A modal window no test "
                             "closed: QMessageBox \"หัวเรื่อง\" | กล่องของ Qt"),
              QStringLiteral(
                  "FAIL!  : UninvitedModalProbe::modalWindow() A modal window no test closed: QDialog "
                  "\"หน้าต่างที่ไม่มีใครปิด\" | ข้อความ")})
            QVERIFY2(output.contains(failure), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("Totals: 2 passed, 3 failed")), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestUninvitedModals)
#include "tst_uninvitedmodals.moc"
