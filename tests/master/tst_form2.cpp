/*
 * Qt Test cases for the customer page Form2. Each case builds a fresh TestBook database, opens the
 * page and drives it by clicks, keys and text edits. It then checks the grid, the caption count,
 * the boxes and focus. ScriptedMessageBoxes records every message box shown and supplies its
 * scripted answers. Cases that need real focus, mouse clicks or key handling use ShownPage. The
 * progress and resize cases open the page inside MDIForm1 instead.
 */
#include "MasterBook.h"
#include "app/MDIForm1.h"
#include "data/Module1.h"
#include "input/SpreadGrid.h"
#include "master/Form2.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Clicks the data row of the grid as the user would.
void clickRow(SpreadGrid* grid, int row)
{
    // Grid rows are counted from 1 and model rows from 0, so data row 2 becomes model row 1. The
    // click lands at the centre of model column 2, which has an on-screen rectangle only while the
    // page is shown.
    QTableWidget* table = grid->table();
    const QRect cell = table->visualRect(table->model()->index(row - 1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Collects one grid column from row 1 to maxRows, leaving out the title row, so an empty grid
// gives an empty list.
QStringList column(SpreadGrid* grid, int col)
{
    QStringList texts;
    for (int row = 1; row <= grid->maxRows(); ++row)
        texts << grid->text(col, row);
    return texts;
}

// A page shown and active, so that focus and keys behave as on the screen.
struct ShownPage {
    // Built before the constructor body runs. The constructor then gives it a fixed size and shows
    // it. Form_Resize is called by hand so the grid and frame are laid out for that size before
    // any test clicks into them.
    Form2 page;
    ShownPage()
    {
        page.resize(1000, 700);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.Form_Resize();
    }
};

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    // Customers are inserted with key 2 before key 1, yet the grid lists key 1 first. Column 0 has
    // width 0 and is hidden. A missing phone shows as "0", and phone 898765432 shows with a
    // leading zero. Names show with a leading space.
    void listsCustomersWithCaptionAndGrid()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 2, QStringLiteral("Somchai"), 898765432, 5);
        putCustomer(db, 1, QStringLiteral("Anan"), QVariant(), 0);
        Form2 page;
        QCOMPARE(page.Frame1->title(), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  2  รายการ"));
        QCOMPARE(page.fpSpread1->text(1, SpreadGrid::kTitleRow), QStringLiteral("ลำดับ"));
        QCOMPARE(page.fpSpread1->text(2, SpreadGrid::kTitleRow), QStringLiteral(" ชื่อลูกค้า"));
        QCOMPARE(page.fpSpread1->colWidth(0), 0.0);
        QCOMPARE(column(page.fpSpread1, 0), (QStringList{"1", "2"}));
        QCOMPARE(column(page.fpSpread1, 1), (QStringList{"1", "2"}));
        QCOMPARE(column(page.fpSpread1, 2), (QStringList{" Anan", " Somchai"}));
        QCOMPARE(column(page.fpSpread1, 3), (QStringList{"0", "0898765432"}));
        QCOMPARE(column(page.fpSpread1, 4), (QStringList{"0", "5"}));
    }

    // With no customers, the caption still shows a count of 0, the grid has no data rows and no
    // message box appears.
    void emptyBookKeepsInitialCaption()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        Form2 page;
        QCOMPARE(page.Frame1->title(), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  0  รายการ"));
        QCOMPARE(page.fpSpread1->maxRows(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    // The spy records every value the shared bar takes. With three customers, loading steps 0, 1,
    // 2, 3, then resets to 0 and hides the bar. The bar's maximum equals the customer count.
    void loadingStepsTheSharedProgressBar()
    {
        TestBook book;
        Database& db = book.connect();
        for (int key = 1; key <= 3; ++key)
            putCustomer(db, key, QStringLiteral("c%1").arg(key));
        MDIForm1 main;
        QSignalSpy values(main.pb1, &QProgressBar::valueChanged);
        // The button click brings up page 1. openPage(1) then returns that page, or null, which
        // fails the check.
        main.buttons[1]->click();
        QVERIFY(main.openPage(1));
        QCOMPARE(main.pb1->maximum(), 3);
        QList<int> steps;
        for (const QList<QVariant>& value : values)
            steps << value.first().toInt();
        QCOMPARE(steps, (QList<int>{0, 1, 2, 3, 0}));
        QVERIFY(main.pb1->isHidden());
    }

    // The name is trimmed and its apostrophe dropped, so " Mc'Kay " is saved as "McKay". An empty
    // percent box appears as "0 %" in the question. The question's title and its Cancel default
    // are checked. After the save, the grid and caption include the new customer and all three
    // boxes are emptied.
    void addFlowWithConfirmationAndNotice()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        Form2 page;
        page.Tname->setText(QStringLiteral(" Mc'Kay "));
        page.Tber->setText(QStringLiteral("0812345678"));
        page.lvButtons_H0->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล \r\n\r\n[ McKay ][ 0812345678 ][ 0 %]"),
                              QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.")}));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(boxes.shown().first().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QCOMPARE(column(page.fpSpread1, 2), QStringList{" McKay"});
        QCOMPARE(page.Frame1->title(), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  1  รายการ"));
        QVERIFY(page.Tname->text().isEmpty() && page.Tber->text().isEmpty() &&
                page.Tpercen->text().isEmpty());
    }

    // On Cancel only the question is shown and the texts stay. The empty percent box has been
    // filled with "0" before the question. No member row with MPK above 0 is written.
    void addCancelledKeepsTheBoxes()
    {
        TestBook book;
        Database& db = book.connect();
        ScriptedMessageBoxes boxes;
        Form2 page;
        page.Tname->setText(QStringLiteral("O'Brien"));
        page.Tber->setText(QStringLiteral("1"));
        boxes.answerCancel();
        page.lvButtons_H0->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(page.Tname->text(), QStringLiteral("O'Brien"));
        QCOMPARE(page.Tpercen->text(), QStringLiteral("0"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblMember WHERE MPK > 0")).toInt(), 0);
    }

    // A missing phone is refused before any question is asked. The refusal uses an exclamation
    // icon, and focus moves to the phone box so the user can type it.
    void addRefusalPutsFocusInItsBox()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        Form2& page = shown.page;
        page.Tname->setText(QStringLiteral("Anan"));
        page.lvButtons_H0->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( เบอร์ติดต่อ ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(page.Tber->hasFocus());
    }

    // Enter moves focus from name to phone to percent and back to name. It never saves: the name
    // box is still empty at the end.
    void enterWalksTheBoxes()
    {
        TestBook book;
        book.connect();
        ShownPage shown;
        Form2& page = shown.page;
        page.Tname->setFocus();
        QTest::keyClick(page.Tname, Qt::Key_Return);
        QVERIFY(page.Tber->hasFocus());
        QTest::keyClick(page.Tber, Qt::Key_Return);
        QVERIFY(page.Tpercen->hasFocus());
        QTest::keyClick(page.Tpercen, Qt::Key_Return);
        QVERIFY(page.Tname->hasFocus());
        QVERIFY(page.Tname->text().isEmpty());
    }

    // Editing before any row has been clicked gives the choose-a-customer message. Clicking row 2
    // copies its grid texts into the boxes, leading space included, so the question shows two
    // spaces before the name. Only row 2's percent changes.
    void editActsOnTheClickedRow()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"), 811111111, 5);
        putCustomer(db, 2, QStringLiteral("Somchai"), 822222222, 5);
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        Form2& page = shown.page;
        page.Tname->setText(QStringLiteral("Anan"));
        page.Tpercen->setText(QStringLiteral("10"));
        page.lvButtons_H3->click(); // nothing clicked since the load
        QCOMPARE(boxes.texts(), QStringList{kChooseCustomerToEdit});

        boxes.clear();
        clickRow(page.fpSpread1, 2);
        QCOMPARE(page.Tname->text(), QStringLiteral(" Somchai"));
        QCOMPARE(page.Tber->text(), QStringLiteral("0822222222"));
        page.Tpercen->setText(QStringLiteral("10"));
        page.lvButtons_H3->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "คุณแน่ใจว่าต้องการแก้ไขส่วนลด ของ \r\n\r\n[  Somchai ][ 0822222222 ][ 10 %]")});
        QCOMPARE(column(page.fpSpread1, 4), (QStringList{"5", "10"}));
        QCOMPARE(page.Tpercen->text(), QStringLiteral("10")); // the boxes keep their texts

        // The same customer stays chosen for the next edit.
        page.Tber->setText(QStringLiteral("0899999999"));
        page.lvButtons_H1->click();
        QCOMPARE(column(page.fpSpread1, 3), (QStringList{"0811111111", "0899999999"}));
    }

    // Customer 1 owns a line in tblNumber, so Delete on the grid is refused for that customer.
    // Delete typed in a text box never starts a deletion. cDel deletes the clicked customer after
    // a question and a notice.
    void deleteKeyOnTheGrid()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"));
        putCustomer(db, 2, QStringLiteral("Somchai"));
        putLine(db, QStringLiteral("tblNumber"), 1);
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        Form2& page = shown.page;
        clickRow(page.fpSpread1, 1);
        QTest::keyClick(page.fpSpread1->table(), Qt::Key_Delete);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral(
                                    "ไม่สามารถลบข้อมูลได้ ( ลูกค้า [  Anan  ] มีรายการเลขอยู่ในงวดนี้ ) . . . . .")});

        boxes.clear();
        clickRow(page.fpSpread1, 2);
        QTest::keyClick(page.Tname, Qt::Key_Delete); // in a text box Delete only edits the text
        QCOMPARE(boxes.count(), 0);
        page.cDel->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  ลูกค้า ][  Somchai  ]"),
                              QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.")}));
        QCOMPARE(column(page.fpSpread1, 2), QStringList{" Anan"});
    }

    // Three names are used: "A_1", "Anan" and "AB1". Only "A_1" matches "_1", which shows "_" is
    // matched only as itself.
    void searchThenF5()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("A_1"));
        putCustomer(db, 2, QStringLiteral("Anan"));
        putCustomer(db, 3, QStringLiteral("AB1"));
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        Form2& page = shown.page;
        page.text1->setFocus();
        // "%" is dropped from the search text, and "_" matches only itself.
        QTest::keyClicks(page.text1, QStringLiteral("%_1"));
        QTest::keyClick(page.text1, Qt::Key_Return);
        QCOMPARE(page.text1->text(), QStringLiteral("_1"));
        QCOMPARE(column(page.fpSpread1, 2), QStringList{" A_1"});
        QCOMPARE(page.Frame1->title(), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  1  รายการ"));

        // A search text made only of "%" becomes empty after cleaning, and an empty search lists
        // all three customers.
        page.text1->setText(QStringLiteral("%"));
        page.lvButtons_H5->click();
        QVERIFY(page.text1->text().isEmpty());
        QCOMPARE(page.fpSpread1->maxRows(), 3); // nothing left to match: every customer

        // A search with no match shows kNoCustomerFound and empties the grid. The caption still
        // shows the count from the previous load.
        page.text1->setText(QStringLiteral("xyz"));
        page.lvButtons_H5->click();
        QCOMPARE(boxes.texts(), QStringList{kNoCustomerFound});
        QCOMPARE(page.fpSpread1->maxRows(), 0);
        QCOMPARE(page.Frame1->title(), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  3  รายการ")); // the last count stays

        // F5 in the search box clears the box and reloads every customer.
        QTest::keyClick(page.text1, Qt::Key_F5);
        QVERIFY(page.text1->text().isEmpty());
        QCOMPARE(page.fpSpread1->maxRows(), 3);
    }

    // Inside MDIForm1, making the main window 100 pixels wider makes both the grid and the frame
    // 100 pixels wider. QTRY_COMPARE waits because the width change reaches the page only through
    // the event loop.
    void resizeFollowsTheMainWindow()
    {
        TestBook book;
        book.connect();
        MDIForm1 main;
        main.resize(1000, 700);
        main.show();
        main.buttons[1]->click();
        auto* page = qobject_cast<Form2*>(main.openPage(1));
        QVERIFY(page);
        const int grid = page->fpSpread1->width();
        const int frame = page->Frame1->width();
        main.resize(1100, 700);
        QTRY_COMPARE(page->fpSpread1->width(), grid + 100);
        QCOMPARE(page->Frame1->width(), frame + 100);
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests need.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
