// A window test whose every function opens a box or a window it did not ask for: run by
// tst_uninvitedmodals, it must fail each of them with what the window says, and end.

#include "platform/MessageBox.h"
#include "support/UninvitedModals.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace tally;

class UninvitedModalProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::setUndrivenModalLimit(50); }

    void boxOfTheProgram() { reportStatus(QStringLiteral("กล่องของโปรแกรม")); }

    void messageBoxPastTheSeam()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("หัวเรื่อง"), QStringLiteral("กล่องของ Qt"));
        box.exec();
    }

    void modalWindow()
    {
        QDialog window;
        window.setWindowTitle(QStringLiteral("หน้าต่างที่ไม่มีใครปิด"));
        new QLabel(QStringLiteral("ข้อความ"), &window);
        window.exec();
    }
};

QTEST_MAIN(UninvitedModalProbe)
#include "uninvitedmodalprobe.moc"
