#include "exposure/NumberCheckDialog.h"
#include "support/ScriptedMessageBoxes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// A top three-digit straight number, which no risk list holds: no payout rate, no loss figure.
const NumberCheck kStraight{QStringLiteral("ตรวจสอบเลข ( บน )"),
                            QStringLiteral("ประเภท : ตรง  /  เลข : 123"),
                            QStringLiteral("75"),
                            QString(),
                            QString(),
                            QString()};

} // namespace

class TestNumberCheckDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheCheckAsGiven()
    {
        ScriptedMessageBoxes boxes;
        const NumberCheck check{QStringLiteral("ตรวจสอบเลข ( ล่าง )"),
                                QStringLiteral("ประเภท : วิ่ง  /  เลข : 7"),
                                QStringLiteral("15"),
                                QStringLiteral("60"),
                                QStringLiteral("2%"),
                                QStringLiteral("1  =  57      ยอด  20\n1  =  75      ยอด  30")};
        NumberCheckDialog dialog(check);
        QCOMPARE(dialog.windowTitle(), check.caption);
        QCOMPARE(dialog.headingLabel->text(), check.heading);
        QCOMPARE(dialog.stakeLabel->text(), check.stakeText);
        QCOMPARE(dialog.lossLabel->text(), check.lossText);
        QCOMPARE(dialog.riskLabel->text(), check.riskText);
        // One related group per line, each led by its kind code.
        QCOMPARE(dialog.relatedBox->document()->blockCount(), 2);
        QCOMPARE(dialog.relatedBox->toPlainText(), check.relatedText);
        QCOMPARE(boxes.count(), 0);
    }

    void fixedTexts()
    {
        NumberCheckDialog dialog(kStraight);
        QCOMPARE(
            QStringList({dialog.stakeCaption->text(), dialog.lossCaption->text(), dialog.riskCaption->text(),
                         dialog.relatedCaption->text(), dialog.straightLegend->text(),
                         dialog.todLegend->text(), dialog.closeButton->text()}),
            QStringList({"ยอดซื้อ", "หากถูก (เสีย)", "ความเสี่ยง", "* เลขที่มีความสัมพันธ์กัน *", "1 = ตรง", "2 = โต๊ด",
                         "ออกจากหน้านี้"}));
        QVERIFY(dialog.lossLabel->text().isEmpty());
    }

    void readOnlyAndClosedByItsButton()
    {
        NumberCheckDialog dialog(kStraight);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.relatedBox->isReadOnly());
        dialog.relatedBox->setFocus();
        QTest::keyClicks(dialog.relatedBox, QStringLiteral("99"));
        QVERIFY(dialog.relatedBox->toPlainText().isEmpty());
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        QVERIFY(dialog.isHidden());
    }
};

QTEST_MAIN(TestNumberCheckDialog)
#include "tst_numbercheckdialog.moc"
