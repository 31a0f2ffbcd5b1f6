/*
 * Drives the history page through its list of closed draws. Each test builds its own fresh book
 * and writes draws straight into tblNumLog with putHistory, so the page reads them when it opens.
 * PageTest ties together the book, a host that supplies the progress bar, and the page it opens.
 * The tests check the listing order and cell formatting, the empty and unreadable cases, deletion
 * through a scripted confirmation, the layout, and opening the page from the main window.
 * ScriptedMessageBoxes is always made before the page opens, so every box shown while opening or
 * afterwards is captured and answered.
 */
#include "PageTests.h"
#include "app/MainWindow.h"
#include "platform/MessageBox.h"
#include "results/DrawResult.h"
#include "results/HistoryListModel.h"
#include "results/HistoryPage.h"
#include "support/Controls.h"
#include "support/ProgressClock.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListView.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using H = HistoryListModel;

namespace {

// One closed draw: its day, top number, profit and payout; the other numbers fixed.
void putHistory(Database& db, const QString& day, const QString& top, const QString& profit,
                const QString& payout)
{
    // Values are bound in the order of kDrawResultFields: the top number first, then the four
    // bottom numbers and the two-digit bottom shared by every draw, then the day, profit and
    // payout.
    db.execute(QStringLiteral("INSERT INTO tblNumLog (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(kDrawResultFields),
               {top, QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789"),
                QStringLiteral("012"), QStringLiteral("07"), day, profit, payout});
}

// Three closed draws, added out of order.
void putThreeDraws(Database& db)
{
    // Inserted in this order the draws get keys 1, 2 and 3, while the page sorts them by day, so a
    // correct listing must reorder them to keys 2, 3, 1. The zero profit and zero payout here show
    // how a 0 figure is displayed.
    putHistory(db, QStringLiteral("2024-03-01"), QStringLiteral("301"), QStringLiteral("3,010"),
               QStringLiteral("0"));
    putHistory(db, QStringLiteral("2024-04-01"), QStringLiteral("401"), QStringLiteral("-1,500"),
               QStringLiteral("16,500"));
    putHistory(db, QStringLiteral("2024-03-16"), QStringLiteral("316"), QStringLiteral("0"),
               QStringLiteral("250"));
}

// The four shared bottom numbers as one list cell shows them, joined by spaced commas.
const QString kBottom = QStringLiteral("123  ,  456  ,  789  ,  012");

// book is declared before db because db is bound to the connection that book returns; page stays
// empty until open() fills it.
struct PageTest {
    PageTest()
        : db(book.connect())
    {
    }

    HistoryPage& open() { return openOwnedPage(page); }

    QList<QStringList> listRows() const { return shownRows(modelOf<HistoryListModel>(*page, "historyView")); }
    int rowCount() const { return modelOf<HistoryListModel>(*page, "historyView").rowCount(); }

    QStringList tops() const
    {
        QStringList numbers;
        // Reads the top numbers straight from the table in key order, so the result shows which
        // rows the database still holds, whatever order the page sorts them in.
        for (const Row& row : db.select(QStringLiteral("SELECT num3up FROM tblNumLog ORDER BY PK")))
            numbers << row.text(u"num3up");
        return numbers;
    }

    // Clicks a row as the user would, 1 the first.
    void clickRow(int row) const
    {
        // Converts the 1-based row to the view's 0-based index and clicks it in the Top column, so
        // clickRow(2) picks the second row shown, not key 2.
        tally::test::clickRow(*control<ListView>(*page, "historyView"), row - 1, H::Top);
    }

    TestBook book;
    Database& db;
    TestPageHost host;
    std::unique_ptr<HistoryPage> page;
};

} // namespace

class TestHistoryPage : public QObject {
    Q_OBJECT
private slots:
    void listsTheClosedDrawsNewestFirst()
    {
        PageTest t;
        putThreeDraws(t.db);
        ScriptedMessageBoxes boxes;
        ProgressClock clock(t.host.progressBar, ProgressClock::FrameEachReading); // every row a frame long
        QSignalSpy steps(&t.host.progressBar, &QProgressBar::valueChanged);
        HistoryPage& page = t.open();
        QCOMPARE(page.windowTitle(), QStringLiteral("ข้อมูลย้อนหลัง"));
        QCOMPARE(control<QPushButton>(page, "deleteButton")->text(),
                 QStringLiteral(" ลบรายการที่เลือกนี้ออกจากฐานข้อมูล"));
        const HistoryListModel& model = modelOf<HistoryListModel>(page, "historyView");
        QCOMPARE(shownHeadings(*control<ListView>(page, "historyView")),
                 (QStringList{"งวดที่", "3 ตัวบน", "3 ตัวล่าง", "2 ตัวล่าง", "เสียรวม", "กำไร", ""}));
        // The tests run in the C locale, whose short date is "d MMM yyyy".
        const QList<QStringList> rows{
            {"1 Apr 2024", "401", kBottom, "07", "16,500", "-1,500", ""},
            {"16 Mar 2024", "316", kBottom, "07", "250", "", ""},
            {"1 Mar 2024", "301", kBottom, "07", "", "3,010", ""},
        };
        // Newest day first. A 0 profit or 0 payout shows as an empty cell, and the last, untitled
        // column is always empty.
        QCOMPARE(t.listRows(), rows);
        // Each row carries its draw's key.
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row)
            keys << QString::number(model.row(row).key);
        // Keys 2, 3, 1 are the insertion keys of the newest, middle and oldest draws, which proves
        // each row keeps its own draw after sorting.
        QCOMPARE(keys, (QStringList{"2", "3", "1"}));
        QCOMPARE(hiddenColumns(*control<ListView>(page, "historyView")), QList<int>());
        QCOMPARE(cellAlignment(model, 0, H::Bottom3), Qt::AlignHCenter);
        QCOMPARE(cellAlignment(model, 0, H::Profit), Qt::AlignRight);
        QCOMPARE(headingAlignment(model, H::Payout), Qt::AlignRight);
        // The bar's maximum is set to the row count, here three.
        QCOMPARE(t.host.progressBar.maximum(), 3);
        QCOMPARE(steps.count(), 5); // 0, one step per row, then back to 0
        QVERIFY(t.host.progressBar.isHidden());
        QCOMPARE(boxes.count(), 0);
    }

    void anEmptyHistoryShowsOnlyTheHeadings()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        QSignalSpy steps(&t.host.progressBar, &QProgressBar::valueChanged);
        HistoryPage& page = t.open();
        // With no rows the header still shows its headings, and the progress bar never moves, so
        // no valueChanged signal is recorded.
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(control<ListView>(page, "historyView")->listHeader()->cellText(0, H::Day),
                 QStringLiteral("งวดที่"));
        QCOMPARE(steps.count(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    void anUnreadableHistoryIsShown()
    {
        PageTest t;
        // Dropping the table makes the page's read fail at open. The page must report this in a
        // single box and show an empty list rather than stop.
        t.db.execute(QStringLiteral("DROP TABLE tblNumLog"));
        ScriptedMessageBoxes boxes;
        t.open();
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ")));
    }

    void deleteAfterConfirmation_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("left");
        // left holds the top numbers still in the table, in key order. Deleting the second row
        // shown (316) leaves 301 and 401.
        QTest::newRow("OK deletes the row") << true << QStringList{"301", "401"};
        QTest::newRow("Cancel keeps it") << false << QStringList{"301", "401", "316"};
    }
    void deleteAfterConfirmation()
    {
        QFETCH(bool, ok);
        QFETCH(QStringList, left);
        PageTest t;
        putThreeDraws(t.db);
        ScriptedMessageBoxes boxes;
        HistoryPage& page = t.open();
        // The list runs newest first, so the second row shown is the 316 draw, key 3.
        t.clickRow(2);
        // Without answerCancel the scripted boxes accept the question, as the OK case shows.
        if (!ok)
            boxes.answerCancel();
        control<QPushButton>(page, "deleteButton")->click();
        // The first box is always the confirmation, naming the chosen draw's day, top number,
        // bottom numbers and two-digit bottom.
        const Message& question = boxes.shown().first();
        QCOMPARE(question.text,
                 QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  งวดที่ ][  16 Mar 2024  ][  316  ][  "
                                "123  ,  456  ,  789  ,  012  ][  07  ]"));
        QCOMPARE(question.title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(question.buttons, MsgButtons::OkCancel);
        QCOMPARE(question.defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.tops(), left);
        QCOMPARE(t.rowCount(), static_cast<int>(left.size()));
        if (ok) {
            QCOMPARE(boxes.count(), 2);
            QCOMPARE(boxes.last().text, QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว."));
            QCOMPARE(boxes.last().icon, MsgIcon::Information);
            // After the delete the list is reloaded with 401 then 301, so row 1 now holds 301.
            QCOMPARE(shownText(modelOf<HistoryListModel>(page, "historyView"), 1, H::Top),
                     QStringLiteral("301"));
        } else {
            QCOMPARE(boxes.count(), 1);
        }
    }

    void deleteWithoutAChosenRowSaysSo()
    {
        PageTest t;
        putThreeDraws(t.db);
        ScriptedMessageBoxes boxes;
        HistoryPage& page = t.open();
        control<ListView>(page, "historyView")
            ->setFocus(); // the list's current row, unselected, is no choice
        // Row 0 is active but not selected, and that must not count as a choice. The page answers
        // with one box asking the user to choose, and deletes nothing.
        QCOMPARE(control<ListView>(page, "historyView")->activeRow(), 0);
        control<QPushButton>(page, "deleteButton")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("กรุณาเลือกรายการ ( งวด ) ที่ต้องการลบก่อนดำเนินการ")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(t.tops().size(), 3);
    }

    void aRefusedDeleteIsShown()
    {
        PageTest t;
        putThreeDraws(t.db);
        // The trigger aborts every delete on the table, so the page's delete fails after the user
        // has confirmed it.
        t.db.execute(QStringLiteral("CREATE TRIGGER keepHistory BEFORE DELETE ON tblNumLog "
                                    "BEGIN SELECT RAISE(ABORT, 'history kept'); END"));
        ScriptedMessageBoxes boxes;
        HistoryPage& page = t.open();
        t.clickRow(1);
        control<QPushButton>(page, "deleteButton")->click();
        // Two boxes are shown, the confirmation and the failure report, and both the table and the
        // list keep all three draws.
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("ลบข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ")));
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(t.tops().size(), 3);
        QCOMPARE(t.rowCount(), 3);
    }

    void theLayoutFollowsTheMainWindow()
    {
        PageTest t;
        HistoryPage& page = t.open();
        const ListView& view = *control<ListView>(page, "historyView");
        // Kept to check that laying the page out again gives the filler column the same width, so
        // layoutPage can run repeatedly without drift.
        const double lastColumn = view.columnUnits(H::Filler);
        // The test host is 15360 x 11000 twips: the list is 15240 wide.
        QCOMPARE(view.columnUnits(H::Day), 18.0);
        QCOMPARE(view.columnUnits(H::Bottom3), 38.0);
        QCOMPARE(view.columnUnits(H::Profit), 19.0);
        page.layoutPage();
        QCOMPARE(view.columnUnits(H::Filler), lastColumn);
        // Under a host whose bars are taller than the design's, the button stays on the page.
        page.resize(1024, 500);
        const int bottom = control<QPushButton>(page, "deleteButton")->geometry().bottom();
        // The button's bottom edge must land within the last ten pixels of the 500-pixel page:
        // neither cut off nor far above the edge.
        QVERIFY2(bottom < 500 && bottom > 490, qPrintable(QString::number(bottom)));
    }

    void thePageButtonOpensIt()
    {
        TestBook book;
        putThreeDraws(book.connect());
        MainWindow main;
        // Page buttons are numbered from 1, hence History + 1.
        control<QPushButton>(main, "pageButton", MainWindow::History + 1)->click();
        // The page returned for History is cast to check its type. It must have loaded the three
        // draws the book held before the window was made.
        auto* page = qobject_cast<HistoryPage*>(main.openPage(MainWindow::History));
        QVERIFY(page);
        QCOMPARE(modelOf<HistoryListModel>(*page, "historyView").rowCount(), 3);
        // Status panel 1 carries the open page's title.
        QCOMPARE(control<QLabel>(main, "statusPanel", 1)->text(), QStringLiteral("ข้อมูลย้อนหลัง"));
        QVERIFY(control<QProgressBar>(main, "progressBar")->isHidden());
    }
};

QTEST_MAIN(TestHistoryPage)
#include "tst_historypage.moc"
