/*
 * Tests the settings dialog against a test database that each test connects before it makes the
 * dialog, so the dialog opens on the rows the test put in. The tests cover the stored pay rates
 * shown in the boxes, Enter moving along those boxes, and saving with refusals and confirmation.
 * They also cover adding and deleting popular numbers with each digit order listed, the list's
 * layout, closing a draw, and clearing everything. Message boxes are recorded, and answered where
 * the test scripts it, by a ScriptedMessageBoxes made before the dialog. The tests check what the
 * boxes said and what the database and program state hold afterwards.
 */
#include "data/ProgramState.h"
#include "master/DrawClose.h"
#include "master/PopularNumberListModel.h"
#include "master/SettingsDialog.h"
#include "support/Controls.h"
#include "support/ListDriving.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace tally;
using namespace tally::test;
using P = PopularNumberListModel;

namespace {

// The box of a category's rate, named for the rate's field.
QLineEdit* rateBox(const SettingsDialog& dialog, BetCategory category)
{
    // The box's object name is "rate" followed by the category's field, so renaming either the
    // field or the box breaks every lookup in these tests.
    return control<QLineEdit>(dialog, QStringLiteral("rate") + QLatin1String(categoryInfo(category).field));
}

// Focus and key checks need the window shown and active; a QVERIFY failing here returns only from
// this helper, and QtTest still marks the test failed.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheStoredRates()
    {
        TestBook book;
        book.connect();
        SettingsDialog setting;
        QCOMPARE(setting.windowTitle(), QStringLiteral("ตั้งค่าหวย"));
        QCOMPARE(rateBox(setting, BetCategory::Up3)->text(), QStringLiteral("500"));
        QCOMPARE(rateBox(setting, BetCategory::Tod3)->text(), QStringLiteral("100")); // 3tod, under 3up
        QCOMPARE(rateBox(setting, BetCategory::Up2)->text(), QStringLiteral("70"));   // 2up
        QCOMPARE(rateBox(setting, BetCategory::RunDown)->text(), QStringLiteral("4"));
        // Rate boxes take four characters and the popular number box three, yet a longer stored
        // rate must still show whole, as a later test checks.
        QCOMPARE(rateBox(setting, BetCategory::Up3)->maxLength(), 4);
        QCOMPARE(control<QLineEdit>(setting, "popularBox")->maxLength(), 3);
    }

    // Enter moves focus from each rate box to the next in the listed order, not the layout's tab
    // order.
    void enterWalksTheRateBoxesInTheirOrder()
    {
        TestBook book;
        book.connect();
        SettingsDialog setting;
        showActive(setting);
        const QList<QLineEdit*> chain{
            rateBox(setting, BetCategory::Up3),   rateBox(setting, BetCategory::Tod3),
            rateBox(setting, BetCategory::Up2),   rateBox(setting, BetCategory::Tod2),
            rateBox(setting, BetCategory::RunUp), rateBox(setting, BetCategory::Down3),
            rateBox(setting, BetCategory::Down2), rateBox(setting, BetCategory::RunDown)};
        chain.first()->setFocus();
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QTest::keyClick(chain[i], Qt::Key_Return);
            QVERIFY2(chain[i + 1]->hasFocus(), qPrintable(chain[i + 1]->objectName()));
        }
        // Enter on the last box keeps the focus there, leaves its text as it was, and does not
        // close the dialog.
        QTest::keyClick(rateBox(setting, BetCategory::RunDown), Qt::Key_Return);
        QVERIFY(rateBox(setting, BetCategory::RunDown)->hasFocus());
        QCOMPARE(rateBox(setting, BetCategory::RunDown)->text(), QStringLiteral("4"));
        QVERIFY(setting.isVisible());
    }

    // A save with any box empty stores nothing, including the other box changed to 900. It shows
    // one box and returns focus to the empty one.
    void saveRefusesAnEmptyBox()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        showActive(setting);
        rateBox(setting, BetCategory::Up2)->clear();
        rateBox(setting, BetCategory::Up3)->setText(QStringLiteral("900"));
        control<QPushButton>(setting, "saveRatesButton")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( 2 ตัวบน ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(rateBox(setting, BetCategory::Up2)->hasFocus());
        // Index 0 of the stored rate texts is Up3, whose seeded 500 is unchanged, and index 1 is
        // Tod3, as the save test shows.
        QCOMPARE(loadRateTexts(conn())->at(0), QStringLiteral("500"));
    }

    // The stored 40000 has five digits, over the box's four. It is shown whole, and saving is
    // refused with the empty box's text, which differs only in the category it names.
    void aStoredRateLongerThanFourDigitsIsShownWholeAndNeverCut()
    {
        TestBook book;
        putRate(book.connect(), BetCategory::Up3, 40000);
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        showActive(setting);
        QCOMPARE(rateBox(setting, BetCategory::Up3)->text(), QStringLiteral("40000"));
        control<QPushButton>(setting, "saveRatesButton")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( 3 ตัวบน ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QCOMPARE(loadRateTexts(conn())->at(0), QStringLiteral("40000"));
    }

    void saveStoresAndRefreshesTheRates()
    {
        TestBook book;
        book.connect();
        // The program state's rates are filled from the database first, so the later check sees
        // the saved 150 replace a loaded value.
        loadPayRates(conn(), programState().payRates);
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        rateBox(setting, BetCategory::Tod3)->setText(QStringLiteral("150"));
        // With no answers scripted, the confirmation goes ahead: two boxes show, the confirmation
        // and the done notice.
        control<QPushButton>(setting, "saveRatesButton")->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{kConfirmSaveRates, QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.")}));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Tod3), qint64(150));
        QCOMPARE(loadRateTexts(conn())->at(1), QStringLiteral("150"));
    }

    // Adding 123 with one number already stored asks once, with an Information icon, then empties
    // the box and lists both numbers.
    void popularNumberAddedAndListed()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("12"));
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        showActive(setting);
        control<QLineEdit>(setting, "popularBox")->setFocus();
        QTest::keyClicks(control<QLineEdit>(setting, "popularBox"), QStringLiteral("123"));
        QTest::keyClick(control<QLineEdit>(setting, "popularBox"), Qt::Key_Return);
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("คุณแน่ใจว่าต้องการเพิ่ม \r\n\r\n[  เลขดัง ][ =  123 ]")});
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการเพิ่มข้อมูล"));
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QVERIFY(control<QLineEdit>(setting, "popularBox")->text().isEmpty());
        const P& list = modelOf<PopularNumberListModel>(setting, "popularView");
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(shownText(list, 0, P::Place), QStringLiteral("1"));
        QCOMPARE(shownText(list, 0, P::Number), QStringLiteral("123"));
        // Every digit order is listed, joined by " , ": six for three distinct digits, two for
        // "12".
        QCOMPARE(shownText(list, 0, P::Orders), QStringLiteral("123 , 132 , 213 , 231 , 312 , 321"));
        QCOMPARE(shownText(list, 1, P::Number), QStringLiteral("12"));
        QCOMPARE(shownText(list, 1, P::Orders), QStringLiteral("12 , 21"));

        boxes.clear();
        // Enter on the now empty box refuses with one box and keeps the focus in it.
        QTest::keyClick(control<QLineEdit>(setting, "popularBox"), Qt::Key_Return); // an empty box
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QVERIFY(control<QLineEdit>(setting, "popularBox")->hasFocus());
    }

    void deleteChosenPopularNumber()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("12"));
        putPopular(db, 2, QStringLiteral("34"));
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        // The list shows the higher key first, so row 1 is "12" with key 1, and row 0 is "34" with
        // key 2.
        control<ListView>(setting, "popularView")->selectAndShowRow(1);
        control<QPushButton>(setting, "deletePopularButton")->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  เลขดัง ][  12  ]"),
                              QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.")}));
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QCOMPARE(modelOf<PopularNumberListModel>(setting, "popularView").rowCount(), 1);
        QCOMPARE(shownText(modelOf<PopularNumberListModel>(setting, "popularView"), 0, P::Number),
                 QStringLiteral("34"));

        boxes.clear();
        // Deleting all asks, then reports with an Exclamation icon and empties tblNumberFix.
        control<QPushButton>(setting, "deleteAllPopularButton")->click();
        QCOMPARE(boxes.texts(), (QStringList{kConfirmDeleteAllPopular, kAllPopularDeleted}));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(rowCount(db, QStringLiteral("tblNumberFix")), 0);
        boxes.clear();
        control<QPushButton>(setting, "deleteAllPopularButton")->click(); // nothing left: nothing happens
        QCOMPARE(boxes.count(), 0);
    }

    // The popular numbers never scroll sideways, a long list beside its scroll bar included, and
    // every digit order shows whole.
    void popularListNeverScrollsSideways_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::newRow("none") << 0;
        QTest::newRow("a long list") << 30;
    }
    // With 30 numbers the list needs a vertical scroll bar and with none it must not show one.
    // QTRY_COMPARE waits because the bar appears only after layout.
    void popularListNeverScrollsSideways()
    {
        QFETCH(int, numbers);
        TestBook book;
        Database& db = book.connect();
        // Keys 1 to 30 store the numbers 123 to 152, each three digits long.
        for (int key = 1; key <= numbers; ++key)
            putPopular(db, key, QString::number(122 + key));
        SettingsDialog setting;
        showActive(setting);
        const ListView* view = control<ListView>(setting, "popularView");
        QTRY_COMPARE(view->verticalScrollBar()->isVisible(), numbers > 0);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        // The list must end inside the dialog, and the widest six-order text must fit its Orders
        // column with room to spare.
        QVERIFY(view->geometry().bottom() < setting.height());
        QVERIFY(view->fontMetrics().horizontalAdvance(QStringLiteral("123 , 132 , 213 , 231 , 312 , 321")) <
                view->columnWidth(P::Orders));
    }

    // A draw with no lines is refused, and no row is written to tblNumLog.
    void closeDrawRefusedOnAnEmptyDraw()
    {
        TestBook book;
        Database& db = book.connect();
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        control<QPushButton>(setting, "closeDrawButton")->click();
        QCOMPARE(boxes.texts(), QStringList{kNothingToClose});
        QCOMPARE(rowCount(db, QStringLiteral("tblNumLog")), 0);
    }

    void closeDrawConfirmedEndsTheProgram()
    {
        TestBook book;
        Database& db = book.connect();
        putLine(db, QStringLiteral("tblNumber"), 0);
        ScriptedMessageBoxes boxes;
        SettingsDialog setting;
        bool ended = false;
        // Closing a draw throws ProgramEnded out of click(). Catching it keeps the test running,
        // and ended stays false unless it carries exit code 0.
        try {
            control<QPushButton>(setting, "closeDrawButton")->click();
        } catch (const ProgramEnded& end) {
            ended = end.exitCode == 0;
        }
        QVERIFY(ended);
        QCOMPARE(boxes.texts(), (QStringList{kConfirmCloseDraw, kDrawClosed}));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        // The draw's one line leaves tblNumber, and one row is logged in tblNumLog.
        QCOMPARE(rowCount(db, QStringLiteral("tblNumber")), 0);
        QCOMPARE(rowCount(db, QStringLiteral("tblNumLog")), 1);
    }

    void clearAllCancelledAtTheSecondQuestion()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"));
        putLine(db, QStringLiteral("tblNumber"), 1);
        const QString before = dumpBook(db);
        ScriptedMessageBoxes boxes;
        // Answers are used in order: the first question is confirmed and the second is cancelled,
        // so the book must match its earlier dump exactly.
        boxes.answer(MsgAnswer::Ok);
        boxes.answerCancel();
        SettingsDialog setting;
        control<QPushButton>(setting, "clearAllButton")->click();
        QCOMPARE(boxes.texts(), (QStringList{kConfirmClearAll, kConfirmClearAllAgain}));
        QCOMPARE(dumpBook(db), before);
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
