/*
 * Drives CustomersPage through its controls as a user would, against a fresh TestBook database in
 * each test, and checks what the list, its caption, the entry boxes and the message boxes show.
 * The helpers read the list's model row by row, either as shown texts or as row keys, and click
 * rows numbered from 1. ShownPage gives a real active window, so that focus and key handling match
 * the screen. Data is put into the book before the page is built, because the page has already
 * filled its list and caption once construction returns. ScriptedMessageBoxes is set up before the
 * page so that the boxes it raises can be read back through texts(), shown() and last(). The tests
 * on the progress bar, the context menus and resizing open the page through MainWindow instead.
 */
#include "app/MainWindow.h"
#include "data/ProgramState.h"
#include "master/CustomerListModel.h"
#include "master/CustomersPage.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ListDriving.h"
#include "support/ProgressClock.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListHeader.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using namespace tally::test;
using M = CustomerListModel;

namespace {

// Clicks the customer's name in the row (1 the first) as the user would.
void clickCustomer(const CustomersPage& page, int row)
{
    // Turns the 1-based row into the model's 0-based index and clicks the Name cell, so
    // clickCustomer(page, 2) clicks model row 1.
    clickRow(*control<ListView>(page, "customerView"), row - 1, M::Name);
}

// What the column of the list shows, top-down.
QStringList column(const CustomersPage& page, int column)
{
    QStringList texts;
    // rowCount is read again on each pass, so the result is the model as it stands at the call; an
    // empty model gives an empty list.
    for (int row = 0; row < modelOf<CustomerListModel>(page, "customerView").rowCount(); ++row)
        texts << shownText(modelOf<CustomerListModel>(page, "customerView"), row, column);
    return texts;
}

// The customers' keys the rows carry, top-down.
QStringList keys(const CustomersPage& page)
{
    QStringList texts;
    const CustomerListModel& model = modelOf<CustomerListModel>(page, "customerView");
    for (int row = 0; row < model.rowCount(); ++row)
        texts << QString::number(model.row(row).key);
    return texts;
}

// A page shown and active, so that focus and keys behave as on the screen.
struct ShownPage {
    CustomersPage page;
    ShownPage()
    {
        page.resize(1000, 700);
        page.show();
        page.activateWindow();
        // On failure QVERIFY records it and returns from the constructor, so layoutPage is then
        // skipped.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.layoutPage();
    }
};

} // namespace

class TestCustomersPage : public QObject {
    Q_OBJECT
private slots:
    // The customers go in with key 2 before key 1, yet the rows come back in key order. Place
    // counts from 1, names gain a leading space, and the contact is padded to ten digits
    // (898765432 shows as "0898765432"). A null contact shows as "0".
    void listsCustomersWithCaptionAndGrid()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 2, QStringLiteral("Somchai"), 898765432, 5);
        putCustomer(db, 1, QStringLiteral("Anan"), QVariant(), 0);
        CustomersPage page;
        QCOMPARE(control<QGroupBox>(page, "entryFrame")->title(),
                 QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  2  รายการ"));
        const ListHeader& header = *control<ListView>(page, "customerView")->listHeader();
        QCOMPARE(header.cellText(0, M::Place), QStringLiteral("ลำดับ"));
        QCOMPARE(header.cellText(0, M::Name), QStringLiteral(" ชื่อลูกค้า"));
        // The key goes with the row, not in a shown column.
        QCOMPARE(modelOf<CustomerListModel>(page, "customerView").columnCount(), 5);
        QCOMPARE(keys(page), (QStringList{"1", "2"}));
        QCOMPARE(column(page, M::Place), (QStringList{"1", "2"}));
        QCOMPARE(column(page, M::Name), (QStringList{" Anan", " Somchai"}));
        QCOMPARE(column(page, M::Contact), (QStringList{"0", "0898765432"}));
        QCOMPARE(column(page, M::Percent), (QStringList{"0", "5"}));
    }

    // With no customers the caption still reads a count of 0, and loading an empty list raises no
    // box.
    void emptyBookKeepsInitialCaption()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        CustomersPage page;
        QCOMPARE(control<QGroupBox>(page, "entryFrame")->title(),
                 QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  0  รายการ"));
        QCOMPARE(modelOf<CustomerListModel>(page, "customerView").rowCount(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    // Three customers, so the shared progress bar gets a maximum of 3 and its value goes 0, 1, 2,
    // 3 and then back to 0 before the bar is hidden.
    void loadingStepsTheSharedProgressBar()
    {
        TestBook book;
        Database& db = book.connect();
        for (int key = 1; key <= 3; ++key)
            putCustomer(db, key, QStringLiteral("c%1").arg(key));
        MainWindow main;
        // Each row a frame long: every row shows.
        ProgressClock clock(*control<QProgressBar>(main, "progressBar"), ProgressClock::FrameEachReading);
        // The spy is attached before the page opens, so that every value the load sets is caught.
        QSignalSpy values(control<QProgressBar>(main, "progressBar"), &QProgressBar::valueChanged);
        control<QPushButton>(main, "pageButton", 2)->click();
        QVERIFY(main.openPage(1));
        QCOMPARE(control<QProgressBar>(main, "progressBar")->maximum(), 3);
        QList<int> steps;
        for (const QList<QVariant>& value : values)
            steps << value.first().toInt();
        // Each recorded valueChanged carries one argument, the new value; this list is the whole
        // sequence in order.
        QCOMPARE(steps, (QList<int>{0, 1, 2, 3, 0}));
        QVERIFY(control<QProgressBar>(main, "progressBar")->isHidden());
    }

    // The name " Mc'Kay " is trimmed and loses its apostrophe, so the confirmation reads "McKay",
    // while the list shows it as " McKay". The empty percent box enters the confirmation as "0 %".
    // Two boxes appear: the confirmation, whose default answer is Cancel, and then an Information
    // notice. After the add, all three boxes are empty and the caption counts 1.
    void addFlowWithConfirmationAndNotice()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        CustomersPage page;
        control<QLineEdit>(page, "nameBox")->setText(QStringLiteral(" Mc'Kay "));
        control<QLineEdit>(page, "contactBox")->setText(QStringLiteral("0812345678"));
        control<QPushButton>(page, "addButton")->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล \r\n\r\n[ McKay ][ 0812345678 ][ 0 %]"),
                              QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.")}));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(boxes.shown().first().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(boxes.last().icon, MsgIcon::Information);
        QCOMPARE(column(page, M::Name), QStringList{" McKay"});
        QCOMPARE(control<QGroupBox>(page, "entryFrame")->title(),
                 QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  1  รายการ"));
        QVERIFY(control<QLineEdit>(page, "nameBox")->text().isEmpty() &&
                control<QLineEdit>(page, "contactBox")->text().isEmpty() &&
                control<QLineEdit>(page, "percentBox")->text().isEmpty());
    }

    // With the confirmation answered Cancel, no customer with a key above 0 is written and the
    // name box keeps its text. The percent box, left empty, now reads "0", so the default is put
    // into it before the question is asked.
    void addCancelledKeepsTheBoxes()
    {
        TestBook book;
        Database& db = book.connect();
        ScriptedMessageBoxes boxes;
        CustomersPage page;
        control<QLineEdit>(page, "nameBox")->setText(QStringLiteral("O'Brien"));
        control<QLineEdit>(page, "contactBox")->setText(QStringLiteral("1"));
        boxes.answerCancel();
        control<QPushButton>(page, "addButton")->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(control<QLineEdit>(page, "nameBox")->text(), QStringLiteral("O'Brien"));
        QCOMPARE(control<QLineEdit>(page, "percentBox")->text(), QStringLiteral("0"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblMember WHERE MPK > 0")).toInt(), 0);
    }

    // A missing contact brings a single Exclamation refusal, and focus moves to the contact box.
    // ShownPage is needed because hasFocus only holds in an active window.
    void addRefusalPutsFocusInItsBox()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        CustomersPage& page = shown.page;
        control<QLineEdit>(page, "nameBox")->setText(QStringLiteral("Anan"));
        control<QPushButton>(page, "addButton")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาระบุ ( เบอร์ติดต่อ ) ที่ต้องการ  ก่อนเริ่มบันทึก")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(control<QLineEdit>(page, "contactBox")->hasFocus());
    }

    // Return moves from name to contact to percent and then back to name; none of these steps adds
    // a customer, since the name box stays empty.
    void enterWalksTheBoxes()
    {
        TestBook book;
        book.connect();
        ShownPage shown;
        CustomersPage& page = shown.page;
        control<QLineEdit>(page, "nameBox")->setFocus();
        QTest::keyClick(control<QLineEdit>(page, "nameBox"), Qt::Key_Return);
        QVERIFY(control<QLineEdit>(page, "contactBox")->hasFocus());
        QTest::keyClick(control<QLineEdit>(page, "contactBox"), Qt::Key_Return);
        QVERIFY(control<QLineEdit>(page, "percentBox")->hasFocus());
        QTest::keyClick(control<QLineEdit>(page, "percentBox"), Qt::Key_Return);
        QVERIFY(control<QLineEdit>(page, "nameBox")->hasFocus());
        QVERIFY(control<QLineEdit>(page, "nameBox")->text().isEmpty());
    }

    // Typing an existing customer's name is not enough: the edit is refused until a row is
    // clicked, so the choice comes from the click and not from the box texts.
    void editActsOnTheClickedRow()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"), 811111111, 5);
        putCustomer(db, 2, QStringLiteral("Somchai"), 822222222, 5);
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        CustomersPage& page = shown.page;
        control<QLineEdit>(page, "nameBox")->setText(QStringLiteral("Anan"));
        control<QLineEdit>(page, "percentBox")->setText(QStringLiteral("10"));
        control<QPushButton>(page, "editPercentButton")->click(); // nothing clicked since the load
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาเลือกรายชื่อ ( ลูกค้า ) ที่ต้องการแก้ไขก่อนดำเนินการ")});

        boxes.clear();
        // Clicking fills the boxes with the row's shown texts, leading space and padded contact
        // included. The confirmation wraps the name in "[ " and " ]", which is why it reads "[
        // Somchai ]".
        clickCustomer(page, 2);
        QCOMPARE(control<QLineEdit>(page, "nameBox")->text(), QStringLiteral(" Somchai"));
        QCOMPARE(control<QLineEdit>(page, "contactBox")->text(), QStringLiteral("0822222222"));
        control<QLineEdit>(page, "percentBox")->setText(QStringLiteral("10"));
        control<QPushButton>(page, "editPercentButton")->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "คุณแน่ใจว่าต้องการแก้ไขส่วนลด ของ \r\n\r\n[  Somchai ][ 0822222222 ][ 10 %]")});
        // Only the clicked customer changes: row 1 keeps 5 while row 2 becomes 10.
        QCOMPARE(column(page, M::Percent), (QStringList{"5", "10"}));
        QCOMPARE(control<QLineEdit>(page, "percentBox")->text(),
                 QStringLiteral("10")); // the boxes keep their texts

        // The same customer stays chosen for the next edit.
        control<QLineEdit>(page, "contactBox")->setText(QStringLiteral("0899999999"));
        // No new click is made, so the contact edit goes to customer 2 again, and row 1's contact
        // is unchanged.
        control<QPushButton>(page, "editContactButton")->click();
        QCOMPARE(column(page, M::Contact), (QStringList{"0811111111", "0899999999"}));
    }

    // Customer 1 has a line in tblNumber, so pressing Delete on the grid is refused with a box
    // that names the customer.
    void deleteKeyOnTheGrid()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"));
        putCustomer(db, 2, QStringLiteral("Somchai"));
        putLine(db, QStringLiteral("tblNumber"), 1);
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        CustomersPage& page = shown.page;
        clickCustomer(page, 1);
        QTest::keyClick(control<ListView>(page, "customerView"), Qt::Key_Delete);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral(
                                    "ไม่สามารถลบข้อมูลได้ ( ลูกค้า [  Anan  ] มีรายการเลขอยู่ในงวดนี้ ) . . . . .")});

        boxes.clear();
        clickCustomer(page, 2);
        // With focus in a text box, Delete raises no box, while the delete button asks for
        // confirmation and then gives a notice.
        QTest::keyClick(control<QLineEdit>(page, "nameBox"),
                        Qt::Key_Delete); // in a text box Delete only edits the text
        QCOMPARE(boxes.count(), 0);
        control<QPushButton>(page, "deleteButton")->click();
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  ลูกค้า ][  Somchai  ]"),
                              QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.")}));
        // Only the deleted customer goes; the one that was refused stays in the list.
        QCOMPARE(column(page, M::Name), QStringList{" Anan"});
    }

    // The names are chosen so that a "_" acting as a wildcard would also match "AB1". Only "A_1"
    // is found, which shows the underscore is taken literally.
    void searchThenF5()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("A_1"));
        putCustomer(db, 2, QStringLiteral("Anan"));
        putCustomer(db, 3, QStringLiteral("AB1"));
        ScriptedMessageBoxes boxes;
        ShownPage shown;
        CustomersPage& page = shown.page;
        control<QLineEdit>(page, "searchBox")->setFocus();
        // "%" is dropped from the search text, and "_" matches only itself.
        QTest::keyClicks(control<QLineEdit>(page, "searchBox"), QStringLiteral("%_1"));
        QTest::keyClick(control<QLineEdit>(page, "searchBox"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>(page, "searchBox")->text(), QStringLiteral("_1"));
        QCOMPARE(column(page, M::Name), QStringList{" A_1"});
        QCOMPARE(control<QGroupBox>(page, "entryFrame")->title(),
                 QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  1  รายการ"));

        // A search text of only "%" is emptied, which leaves nothing to filter on, so all three
        // customers come back.
        control<QLineEdit>(page, "searchBox")->setText(QStringLiteral("%"));
        control<QPushButton>(page, "searchButton")->click();
        QVERIFY(control<QLineEdit>(page, "searchBox")->text().isEmpty());
        QCOMPARE(modelOf<CustomerListModel>(page, "customerView").rowCount(),
                 3); // nothing left to match: every customer

        // A search with no match raises a notice and empties the list, but the caption keeps the
        // last count, 3.
        control<QLineEdit>(page, "searchBox")->setText(QStringLiteral("xyz"));
        control<QPushButton>(page, "searchButton")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral(
                                    "ไม่พบ ข้อมูล ที่คุณต้องการค้นหาในระบบ โปรดลองอีกครั้ง ( กด F5 เพื่อ รีโหลดข้อมูล )..")});
        QCOMPARE(modelOf<CustomerListModel>(page, "customerView").rowCount(), 0);
        QCOMPARE(control<QGroupBox>(page, "entryFrame")->title(),
                 QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  3  รายการ")); // the last count stays

        // F5 in the search box clears the search text and reloads the whole list.
        QTest::keyClick(control<QLineEdit>(page, "searchBox"), Qt::Key_F5);
        QVERIFY(control<QLineEdit>(page, "searchBox")->text().isEmpty());
        QCOMPARE(modelOf<CustomerListModel>(page, "customerView").rowCount(), 3);
    }

    // Where the main window's frame and bars take more of its height than the layout allows for,
    // the list still ends on the page; its columns fit beside a vertical scroll bar.
    void listStaysOnThePageAndNeverScrollsSideways_data()
    {
        // Each row pairs the main window's outer size with the page size the test gives the page.
        QTest::addColumn<QSize>("mainWindow"); // outer size, in pixels
        QTest::addColumn<QSize>("pageSize");
        QTest::newRow("design size") << QSize(1026, 755) << QSize(1024, 643);
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize(1366, 666);
    }
    // Forty customers are more than the list can show, which forces a vertical scroll bar. The
    // list and the delete button must still end inside the page, and the list must not need a
    // horizontal bar.
    void listStaysOnThePageAndNeverScrollsSideways()
    {
        QFETCH(QSize, mainWindow);
        QFETCH(QSize, pageSize);
        TestBook book;
        Database& db = book.connect();
        for (int key = 1; key <= 40; ++key)
            putCustomer(db, key, QStringLiteral("Customer %1").arg(key), 812345678, 5);
        TestPageHost host;
        // The host takes the main window's size in twips, while the page itself is given pageSize
        // in pixels.
        host.width = pixelsToTwips(mainWindow.width());
        host.height = pixelsToTwips(mainWindow.height());
        CustomersPage page;
        page.resize(pageSize);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const ListView* view = control<ListView>(page, "customerView");
        // QTRY_VERIFY waits until the scroll bar appears, since that can come after the first
        // layout.
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->geometry().bottom() < page.height());
        QVERIFY(control<QPushButton>(page, "deleteButton")->geometry().bottom() < page.height());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        // Row 39 is the 40th customer, whose two-digit number makes its texts among the widest in
        // each column.
        for (int col = M::Place; col <= M::Percent; ++col)
            QVERIFY(view->columnWidth(col) > view->fontMetrics().horizontalAdvance(shownText(
                                                 modelOf<CustomerListModel>(page, "customerView"), 39, col)));
    }

    void rightButtonInTheNameAndSearchBoxesShowsNothing_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::newRow("name box") << QStringLiteral("nameBox");
        QTest::newRow("search box") << QStringLiteral("searchBox");
    }
    // Both a right-button click and a direct QContextMenuEvent are tried, and neither may open a
    // menu or raise a box.
    void rightButtonInTheNameAndSearchBoxesShowsNothing()
    {
        QFETCH(QString, boxName);
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        control<QPushButton>(main, "pageButton", 2)->click();
        auto* page = qobject_cast<CustomersPage*>(main.openPage(1));
        QVERIFY(page);
        auto* box = page->findChild<QLineEdit*>(boxName);
        QVERIFY(box);
        // A menu that opens all the same is remembered and closed, so that the test goes on.
        QStringList menus;
        // Any popup that opens is logged by its class name and closed. The 10 ms timer catches one
        // that blocks inside the event call, and the direct calls catch one still open once the
        // event returns.
        const auto closeMenu = [&menus] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menus << QString::fromLatin1(popup->metaObject()->className());
                popup->close();
            }
        };
        QTimer closer;
        connect(&closer, &QTimer::timeout, closeMenu);
        closer.start(10);
        const QPoint centre = box->rect().center();
        QTest::mouseClick(box, Qt::RightButton, {}, centre);
        closeMenu();
        QContextMenuEvent request(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
        QApplication::sendEvent(box, &request);
        closeMenu();
        QCOMPARE(menus, QStringList());
        QCOMPARE(boxes.count(), 0);
    }

    // The main window grows by 100 pixels and the list and the entry frame each grow by exactly
    // 100; QTRY_COMPARE waits for the page to follow the resize.
    void resizeFollowsTheMainWindow()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        main.resize(1100, 760); // above the design size, below which the page keeps its places
        main.show();
        control<QPushButton>(main, "pageButton", 2)->click();
        auto* page = qobject_cast<CustomersPage*>(main.openPage(1));
        QVERIFY(page);
        const int list = control<ListView>(*page, "customerView")->width();
        const int frame = control<QGroupBox>(*page, "entryFrame")->width();
        main.resize(1200, 760);
        QTRY_COMPARE(control<ListView>(*page, "customerView")->width(), list + 100);
        QCOMPARE(control<QGroupBox>(*page, "entryFrame")->width(), frame + 100);
    }
};

// QTEST_MAIN builds a full application object, which these widget tests need.
QTEST_MAIN(TestCustomersPage)
#include "tst_customerspage.moc"
