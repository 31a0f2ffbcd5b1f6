/*
 * Drives LaidOffWindow the way a user would. Each test opens the window over a TestBook in which
 * LaidOffTest has already made its lay-offs. The test then reads both side views, their drawn
 * header rows, the progress bar and the report source, and uses the print, close and search
 * controls. ScriptedMessageBoxes collects every message box the window raises, so tests can assert
 * that none or a particular one appeared. ModalCloser handles the report viewer that printing
 * opens. Every test makes its lay-offs before calling open, so the window sees them when it loads.
 */
#include "WindowDriving.h"
#include "data/ProgramState.h"
#include "exposure/ExposureLists.h"
#include "exposure/LaidOffWindow.h"
#include "exposure/LayOff.h"
#include "support/Controls.h"
#include "support/ModalCloser.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "widgets/ListHeader.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;
using L = LaidOffListModel;

namespace {

// Several lay-offs from the book: 3up 123 twice (20 and 30), 3tod 123 10, 2up 12 5, runup 5 7,
// rundown 5 8 and 3down 123 9.
class LaidOffTest {
public:
    LaidOffTest()
        : db(book.connect())
    {
        // The station tag and customer 1 are set before any bet is keyed, so lay-offs carry "sv"
        // and bets have a named customer.
        programState().stationTag = QStringLiteral("sv");
        putCustomer(db, 1, QStringLiteral("Ann"));
    }
    void layOffFromBook(BetCategory category, const QString& number, qint64 amount)
    {
        // Each bet is keyed at 100, so every lay-off takes only part of the first loaded line for
        // its number.
        putBet(db, QStringLiteral("tblNumber"), 1, category, number, 100);
        const ReviewedNumber reviewed = ReviewedNumber::of(category, number);
        QCOMPARE(
            layOff(db, reviewed, loadNumberLines(db, reviewed).first(), amount, QStringLiteral("sv")).kind,
            OutcomeKind::Done);
    }
    void layOffSeveral()
    {
        // The top side sums to straight 123 at 20+30 = 50, straight 12 at 5, any-order 123 at 10
        // and running 5 at 7, a total of 72. The bottom side has straight 123 at 9 and running 5
        // at 8, a total of 17.
        layOffFromBook(C::Up3, QStringLiteral("123"), 20);
        layOffFromBook(C::Up3, QStringLiteral("123"), 30);
        layOffFromBook(C::Tod3, QStringLiteral("123"), 10);
        layOffFromBook(C::Up2, QStringLiteral("12"), 5);
        layOffFromBook(C::RunUp, QStringLiteral("5"), 7);
        layOffFromBook(C::RunDown, QStringLiteral("5"), 8);
        layOffFromBook(C::Down3, QStringLiteral("123"), 9);
    }
    LaidOffWindow& open()
    {
        // Each call replaces the window. The unique_ptr owns it, so the window is destroyed
        // together with the LaidOffTest.
        window = std::make_unique<LaidOffWindow>();
        window->show();
        // The window is made active so that key clicks and focus checks reach its widgets.
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    static QStringList rows(const LaidOffListModel& model)
    {
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << QStringList({shownText(model, r, L::Kind), shownText(model, r, L::Number),
                                  shownText(model, r, L::Amount)})
                         .join(' ');
        return shown;
    }
    // A cell of a header row of the view.
    static QString headerText(const ListView& view, int headerRow, int column)
    {
        // The text is read from the view's ListHeader rather than from the model, so these checks
        // cover what the header actually draws.
        return view.listHeader()->cellText(headerRow, column);
    }

    TestBook book;
    Database& db;
    std::unique_ptr<LaidOffWindow> window;
};

} // namespace

class TestLaidOffWindow : public QObject {
    Q_OBJECT
private slots:
    void listsBothSidesAfterSeveralLayOffs()
    {
        LaidOffTest t;
        t.layOffSeveral();
        ScriptedMessageBoxes boxes;
        LaidOffWindow& window = t.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("เลขที่ถูกคัดออก ( ตีออก )"));
        // The straight 123 lay-offs of 20 and 30 show as a single row of 50, and the down
        // categories appear only in the bottom view.
        QCOMPARE(LaidOffTest::rows(modelOf<LaidOffListModel>(window, "topView")),
                 (QStringList{"ตรง 123 50", "ตรง 12 5", "โต๊ด 123 10", "วิ่ง 5 7"}));
        QCOMPARE(LaidOffTest::rows(modelOf<LaidOffListModel>(window, "bottomView")),
                 (QStringList{"ตรง 123 9", "วิ่ง 5 8"}));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "topView"), L::TotalRow, L::Number),
                 QStringLiteral("72"));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "bottomView"), L::TotalRow, L::Number),
                 QStringLiteral("17"));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "topView"), L::TitleRow, L::Kind),
                 QStringLiteral("(  บน  )"));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "bottomView"), L::TitleRow, L::Kind),
                 QStringLiteral("(  ล่าง  )"));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "topView"), L::TotalRow, L::Kind),
                 QStringLiteral("รวมเงิน"));
        QStringList headings;
        for (int col = 0; col < L::ColumnCount; ++col)
            headings << LaidOffTest::headerText(*control<ListView>(window, "bottomView"), L::HeadingRow, col);
        QCOMPARE(headings, (QStringList{"ประเภท", "เลข", "บาท"}));
        // Once loading ends, the bar sits at its maximum, which is 2 here, and no message box has
        // been raised.
        QCOMPARE(control<QProgressBar>(window, "progressBar")->value(),
                 control<QProgressBar>(window, "progressBar")->maximum());
        QCOMPARE(control<QProgressBar>(window, "progressBar")->maximum(), 2);
        QCOMPARE(boxes.count(), 0);

        // reportSource carries the same strings the views show: the totals "72" and "17", and the
        // top side's four rows in shown order.
        const LaidOffReportSource source = window.reportSource();
        QCOMPARE(source.top.total, QStringLiteral("72"));
        QCOMPARE(int(source.top.rows.size()), 4);
        QCOMPARE(source.top.rows[2].kind + ' ' + source.top.rows[2].number + ' ' + source.top.rows[2].amount,
                 QStringLiteral("โต๊ด 123 10"));
        QCOMPARE(source.bottom.total, QStringLiteral("17"));
        // The viewer opened by print is modal. ModalCloser records its class name and closes it so
        // that click() returns.
        ModalCloser viewer;
        control<QPushButton>(window, "printButton")->click();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(viewer.className(), QStringLiteral("tally::ReportViewer"));
        control<QPushButton>(window, "closeButton")->click();
        QVERIFY(!window.isVisible());
    }

    void nothingLaidOff()
    {
        LaidOffTest t;
        ScriptedMessageBoxes boxes;
        LaidOffWindow& window = t.open();
        QCOMPARE(modelOf<LaidOffListModel>(window, "topView").rowCount(), 0);
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "topView"), L::TotalRow, L::Number),
                 QStringLiteral("0"));
        QCOMPARE(LaidOffTest::headerText(*control<ListView>(window, "bottomView"), L::TotalRow, L::Number),
                 QStringLiteral("0"));
        // Printing with no rows raises a single message box instead of opening the report viewer.
        control<QPushButton>(window, "printButton")->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("ไม่สามารถส่งออกได้ ( ไม่มีข้อมูลในตาราง ) โปรดลองใหม่อีกครั้ง . .  .")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("top"); // selected rows, 1 the first
        QTest::addColumn<QList<int>>("bottom");
        // The data counts rows from 1 for readability, and fromOne shifts the selected 0-based
        // rows to match. "5" selects the running rows, top row 4 and bottom row 2. "123" selects
        // only the first matching row on each side, even though the top side has two. "12" selects
        // the straight 12 row but not the 123 rows. "99" selects nothing.
        QTest::newRow("both sides") << "5" << QList<int>{4} << QList<int>{2};
        QTest::newRow("first match only") << "123" << QList<int>{1} << QList<int>{1};
        QTest::newRow("whole number") << "12" << QList<int>{2} << QList<int>{};
        QTest::newRow("not listed") << "99" << QList<int>{} << QList<int>{};
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, top);
        QFETCH(QList<int>, bottom);
        LaidOffTest t;
        t.layOffSeveral();
        ScriptedMessageBoxes boxes;
        LaidOffWindow& window = t.open();
        QTest::keyClicks(control<QLineEdit>(window, "searchBox"), typed);
        // Return starts the search after the text has been typed.
        QTest::keyClick(control<QLineEdit>(window, "searchBox"), Qt::Key_Return);
        const auto fromOne = [](QList<int> rows) {
            for (int& row : rows)
                ++row;
            return rows;
        };
        QCOMPARE(fromOne(selectedRows(*control<ListView>(window, "topView"))), top);
        QCOMPARE(fromOne(selectedRows(*control<ListView>(window, "bottomView"))), bottom);
        // A search that finds nothing clears the selection and shows no message box.
        QCOMPARE(boxes.count(), 0);
    }

    void emptySearchTakesTheFocus()
    {
        LaidOffTest t;
        LaidOffWindow& window = t.open();
        control<QPushButton>(window, "printButton")->setFocus();
        // Clicking search with an empty box moves the focus into the box. The box takes at most 3
        // characters.
        control<QPushButton>(window, "searchButton")->click();
        QVERIFY(control<QLineEdit>(window, "searchBox")->hasFocus());
        QCOMPARE(control<QLineEdit>(window, "searchBox")->maxLength(), 3);
    }
};

QTEST_MAIN(TestLaidOffWindow)
#include "tst_laidoffwindow.moc"
