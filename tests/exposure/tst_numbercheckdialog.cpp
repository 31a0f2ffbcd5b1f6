/*
 * Checks that NumberCheckDialog shows a NumberCheck's texts unchanged, each in its own named
 * label, along with its fixed captions. It also checks that the dialog is modal, that its related
 * box is read-only, and that its close button hides it.
 */
#include "exposure/NumberCheckDialog.h"
#include "support/Controls.h"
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
        // The same field order fills each label. The related text holds two lines separated by
        // '\n'.
        const NumberCheck check{QStringLiteral("ตรวจสอบเลข ( ล่าง )"),
                                QStringLiteral("ประเภท : วิ่ง  /  เลข : 7"),
                                QStringLiteral("15"),
                                QStringLiteral("60"),
                                QStringLiteral("2%"),
                                QStringLiteral("1  =  57      ยอด  20\n1  =  75      ยอด  30")};
        NumberCheckDialog dialog(check);
        // The caption becomes the window title rather than a label.
        QCOMPARE(dialog.windowTitle(), check.caption);
        QCOMPARE(control<QLabel>(dialog, "headingLabel")->text(), check.heading);
        QCOMPARE(control<FigureLabel>(dialog, "stakeLabel")->text(), check.stakeText);
        QCOMPARE(control<FigureLabel>(dialog, "lossLabel")->text(), check.lossText);
        QCOMPARE(control<FigureLabel>(dialog, "riskLabel")->text(), check.riskText);
        // One related group per line, each led by its kind code.
        QCOMPARE(control<QPlainTextEdit>(dialog, "relatedBox")->document()->blockCount(), 2);
        // The related box holds the text exactly as given, with no reformatting.
        QCOMPARE(control<QPlainTextEdit>(dialog, "relatedBox")->toPlainText(), check.relatedText);
        QCOMPARE(boxes.count(), 0);
    }

    // These captions are fixed, so they read the same whatever check the dialog is given.
    void fixedTexts()
    {
        NumberCheckDialog dialog(kStraight);
        QCOMPARE(QStringList({control<QLabel>(dialog, "stakeCaption")->text(),
                              control<QLabel>(dialog, "lossCaption")->text(),
                              control<QLabel>(dialog, "riskCaption")->text(),
                              control<QLabel>(dialog, "relatedCaption")->text(),
                              control<QLabel>(dialog, "straightLegend")->text(),
                              control<QLabel>(dialog, "todLegend")->text(),
                              control<QPushButton>(dialog, "closeButton")->text()}),
                 QStringList({"ยอดซื้อ", "หากถูก (เสีย)", "ความเสี่ยง", "* เลขที่มีความสัมพันธ์กัน *", "1 = ตรง",
                              "2 = โต๊ด", "ออกจากหน้านี้"}));
        // kStraight carries no loss text, so the loss label stays empty.
        QVERIFY(control<FigureLabel>(dialog, "lossLabel")->text().isEmpty());
    }

    void readOnlyAndClosedByItsButton()
    {
        NumberCheckDialog dialog(kStraight);
        // The dialog is shown and activated so that the typed keys and the mouse click reach its
        // widgets.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(dialog.isModal());
        QVERIFY(control<QPlainTextEdit>(dialog, "relatedBox")->isReadOnly());
        control<QPlainTextEdit>(dialog, "relatedBox")->setFocus();
        // Typing "99" into the read-only box leaves it empty.
        QTest::keyClicks(control<QPlainTextEdit>(dialog, "relatedBox"), QStringLiteral("99"));
        QVERIFY(control<QPlainTextEdit>(dialog, "relatedBox")->toPlainText().isEmpty());
        QTest::mouseClick(control<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
        // The close button hides the dialog; it does not destroy it.
        QVERIFY(dialog.isHidden());
    }
};

QTEST_MAIN(TestNumberCheckDialog)
#include "tst_numbercheckdialog.moc"
