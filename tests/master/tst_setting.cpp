/*
 * Tests the Setting window. It covers loading the rate boxes from the store, the Enter order,
 * refusing and saving rates, adding and deleting popular numbers in its grid, closing a draw,
 * clearing everything, and how closing the window affects MDIForm1. ScriptedMessageBoxes records
 * each message and supplies scripted answers. conn() and module1() reach the shared connection and
 * state, which the TestBook connects.
 */
#include "MasterBook.h"
#include "app/MDIForm1.h"
#include "data/Module1.h"
#include "input/SpreadGrid.h"
#include "master/DrawClose.h"
#include "master/Setting.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// The table name is joined into the SQL as given. Every caller passes a fixed name.
int rows(const Database& db, const char* table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
}

// Cases that check focus or use real key events need the window shown and active first.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestSetting : public QObject {
    Q_OBJECT
private slots:
    // The boxes are not filled in name order: text3 holds 3 tod and text2 holds 2 up. Rate boxes
    // accept up to 4 characters, while text9, the popular-number box, accepts 3.
    void opensWithTheStoredRates()
    {
        TestBook book;
        book.connect();
        Setting setting;
        QCOMPARE(setting.windowTitle(), QStringLiteral("ตั้งค่าหวย"));
        QCOMPARE(setting.text1->text(), QStringLiteral("500"));
        QCOMPARE(setting.text3->text(), QStringLiteral("100")); // 3tod, under 3up
        QCOMPARE(setting.text2->text(), QStringLiteral("70"));  // 2up
        QCOMPARE(setting.text8->text(), QStringLiteral("4"));
        QCOMPARE(setting.text1->maxLength(), 4);
        QCOMPARE(setting.text9->maxLength(), 3);
    }

    // Enter follows the chain text1, text3, text2, then text4 to text8. On text8 it keeps focus,
    // changes nothing and leaves the window open.
    void enterWalksTheRateBoxesInTheirOrder()
    {
        TestBook book;
        book.connect();
        Setting setting;
        showActive(setting);
        const QList<QLineEdit*> chain{setting.text1, setting.text3, setting.text2, setting.text4,
                                      setting.text5, setting.text6, setting.text7, setting.text8};
        chain.first()->setFocus();
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QTest::keyClick(chain[i], Qt::Key_Return);
            QVERIFY2(chain[i + 1]->hasFocus(), qPrintable(chain[i + 1]->objectName()));
        }
        QTest::keyClick(setting.text8, Qt::Key_Return);
        QVERIFY(setting.text8->hasFocus());
        QCOMPARE(setting.text8->text(), QStringLiteral("4"));
        QVERIFY(setting.isVisible());
    }

    // The refusal names the emptied 2 up box and moves focus there. 3 up is still stored as 500
    // although text1 was changed, so a refusal writes nothing.
    void saveRefusesAnEmptyBox()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        Setting setting;
        showActive(setting);
        setting.text2->clear();
        setting.text1->setText(QStringLiteral("900"));
        setting.lvButtons_H2->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( 2 ตัวบน ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(setting.text2->hasFocus());
        QCOMPARE(loadRateTexts(conn())->at(0), QStringLiteral("500"));
    }

    // The shared rates are loaded first. After the question and the notice, PayRate3Tod reads 150
    // in memory as well as in the store.
    void saveStoresAndRefreshesTheRates()
    {
        TestBook book;
        book.connect();
        loadPayRates(conn(), module1());
        ScriptedMessageBoxes boxes;
        Setting setting;
        setting.text3->setText(QStringLiteral("150"));
        setting.lvButtons_H2->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{kConfirmSaveRates, QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.")}));
        QCOMPARE(module1().PayRate3Tod, qint16(150));
        QCOMPARE(loadRateTexts(conn())->at(1), QStringLiteral("150"));
    }

    // Enter in text9 asks one question and adds the number. There is no notice, the box is
    // cleared, and the grid lists the new number first with place 1 and its six orders.
    void popularNumberAddedAndListed()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("12"));
        ScriptedMessageBoxes boxes;
        Setting setting;
        showActive(setting);
        setting.text9->setFocus();
        QTest::keyClicks(setting.text9, QStringLiteral("123"));
        QTest::keyClick(setting.text9, Qt::Key_Return);
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("คุณแน่ใจว่าต้องการเพิ่ม \r\n\r\n[  เลขดัง ][ =  123 ]")});
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการเพิ่มข้อมูล"));
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QVERIFY(setting.text9->text().isEmpty());
        SpreadGrid* grid = setting.fpSpread1;
        QCOMPARE(grid->maxRows(), 2);
        QCOMPARE(grid->text(1, 1), QStringLiteral("1"));
        QCOMPARE(grid->text(2, 1), QStringLiteral("123"));
        QCOMPARE(grid->text(3, 1), QStringLiteral("123 , 132 , 213 , 231 , 312 , 321"));
        QCOMPARE(grid->text(2, 2), QStringLiteral("12"));
        QCOMPARE(grid->text(3, 2), QStringLiteral("12 , 21"));

        // Enter in the now-empty box is refused, and focus stays in text9.
        boxes.clear();
        QTest::keyClick(setting.text9, Qt::Key_Return); // an empty box
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QVERIFY(setting.text9->hasFocus());
    }

    void deleteChosenPopularNumber()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("12"));
        putPopular(db, 2, QStringLiteral("34"));
        ScriptedMessageBoxes boxes;
        Setting setting;
        // The grid lists newest first, so row 2 holds key 1, "12". That number is deleted and "34"
        // moves up to row 1.
        setting.fpSpread1->setSelection(1, 2, 1, 2);
        setting.lvButtons_H4->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  เลขดัง ][  12  ]"),
                              QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.")}));
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QCOMPARE(setting.fpSpread1->maxRows(), 1);
        QCOMPARE(setting.fpSpread1->text(2, 1), QStringLiteral("34"));

        boxes.clear();
        // Deleting all asks first and then warns with an exclamation icon. With no rows left, the
        // button does nothing and shows no message.
        setting.lvButtons_H5->click();
        QCOMPARE(boxes.texts(), (QStringList{kConfirmDeleteAllPopular, kAllPopularDeleted}));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(rows(db, "tblNumberFix"), 0);
        boxes.clear();
        setting.lvButtons_H5->click(); // nothing left: nothing happens
        QCOMPARE(boxes.count(), 0);
    }

    // With no lines in tblNumber there is nothing to close: only kNothingToClose appears and no
    // log row is written.
    void closeDrawRefusedOnAnEmptyDraw()
    {
        TestBook book;
        Database& db = book.connect();
        ScriptedMessageBoxes boxes;
        Setting setting;
        setting.lvButtons_H0->click();
        QCOMPARE(boxes.texts(), QStringList{kNothingToClose});
        QCOMPARE(rows(db, "tblNumLog"), 0);
    }

    // The slot is called directly, so the ProgramEnded exception with exit code 0 that ends the
    // program reaches this catch. After the question and the notice, the draw's line has left
    // tblNumber and one tblNumLog row exists.
    void closeDrawConfirmedEndsTheProgram()
    {
        TestBook book;
        Database& db = book.connect();
        putLine(db, QStringLiteral("tblNumber"), 0);
        ScriptedMessageBoxes boxes;
        Setting setting;
        bool ended = false;
        try {
            setting.lvButtons_H0_Click();
        } catch (const ProgramEnded& end) {
            ended = end.exitCode == 0;
        }
        QVERIFY(ended);
        QCOMPARE(boxes.texts(), (QStringList{kConfirmCloseDraw, kDrawClosed}));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(rows(db, "tblNumber"), 0);
        QCOMPARE(rows(db, "tblNumLog"), 1);
    }

    // The first question is answered Ok and the second Cancel. The dump of the whole book taken
    // before must equal the dump afterwards.
    void clearAllCancelledAtTheSecondQuestion()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"));
        putLine(db, QStringLiteral("tblNumber"), 1);
        const QString before = dumpBook(db);
        ScriptedMessageBoxes boxes;
        boxes.answer(MsgAnswer::Ok);
        boxes.answerCancel();
        Setting setting;
        setting.lvButtons_H1->click();
        QCOMPARE(boxes.texts(), (QStringList{kConfirmClearAll, kConfirmClearAllAgain}));
        QCOMPARE(dumpBook(db), before);
    }

    // Closing reloads the exposure review only when its page is in front.
    void closingReloadsTheReviewOnlyWhenInFront_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("exposure review in front") << 2 << true;
        QTest::newRow("customer list in front") << 1 << false;
    }
    void closingReloadsTheReviewOnlyWhenInFront()
    {
        QFETCH(int, page);
        QFETCH(bool, reloaded);
        TestBook book;
        book.connect();
        MDIForm1 main;
        main.show();
        // Page 2 is opened first, then the chosen page is brought to the front. SelUpDown is
        // cleared so that only a reload during close can set it again. Setting is parented to main
        // so that its close reaches the main window.
        main.buttons[2]->click();
        main.buttons[size_t(page)]->click();
        module1().SelUpDown = false; // the review's full reload sets it
        Setting setting(&main);
        setting.show();
        setting.close();
        QCOMPARE(module1().SelUpDown, reloaded);
    }
};

// QTEST_MAIN creates a full QApplication for the windows under test.
QTEST_MAIN(TestSetting)
#include "tst_setting.moc"
