/*
 * Exercises the result check page, where the draw is typed digit by digit into seventeen boxes and
 * a check pays out the stored bets that win. PageTest builds a fresh book, sets the shared program
 * pay rates, holds the scripted message boxes and owns the page. openChecked runs a whole check,
 * so later tests can start from its result. The tests cover the opening state, how keys fill boxes
 * and move between them, and checks over the book and over laid-off lines with their totals and
 * stored result. They also cover failures to read or write, the printed report and the layout.
 */
#include "PageTests.h"
#include "ResultsBook.h"
#include "app/MainWindow.h"
#include "data/Dates.h"
#include "data/ProgramState.h"
#include "input/InputHelpers.h"
#include "platform/MessageBox.h"
#include "results/DrawResult.h"
#include "results/ResultCheckPage.h"
#include "results/WinnerListModel.h"
#include "support/Controls.h"
#include "support/ModalCloser.h"
#include "support/ProgressClock.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using W = WinnerListModel;

namespace {

// Message texts are compared whole. kHalvedTint is the background a halved payout cell gets, the
// same colour as the payout label's fill.
const QString kEmptyBox = QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนประมวลผล");
const QString nothingToExport = QStringLiteral("ไม่สามารถส่งออกได้ ( ไม่มีข้อมูลในตาราง ) โปรดลองใหม่อีกครั้ง . .  .");
const QColor kHalvedTint(215, 159, 158);

// The draw of the tests: top 123, bottom 456, 901, 789, 012, two-digit bottom 58.
const QString kDraw = QStringLiteral("12345690178901258");

// Two customers and a deleted one with winning and losing lines of the book, two discounts and
// the popular number 123. Stakes 220, discounts 20.
void putBook(Database& db)
{
    // Customers 1 and 2 carry the discount percents shown in the list, 10 and 5. Customer 7 has a
    // bet but no customer row, so its winning line shows a blank name and contact.
    putCustomer(db, 1, QStringLiteral("Anan"), 812345678, 10);
    putCustomer(db, 2, QStringLiteral("Boon"), 898765432, 5);
    // Stakes total 30 + 10 + 20 + 100 + 50 + 10 = 220. The five winners pay 7,500 + 450 + 1,400 +
    // 400 + 1,100 = 10,850, the figure the tests expect on the payout label.
    putBet(db, kBook, 1, BetCategory::Up3, QStringLiteral("123"), 30);    // 15,000 halved to 7,500
    putBet(db, kBook, 1, BetCategory::Tod3, QStringLiteral("321"), 10);   // 900 halved to 450
    putBet(db, kBook, 2, BetCategory::Up2, QStringLiteral("23"), 20);     // 1,400
    putBet(db, kBook, 2, BetCategory::RunDown, QStringLiteral("5"), 100); // 400
    putBet(db, kBook, 2, BetCategory::Down3, QStringLiteral("999"), 50);  // loses
    putBet(db, kBook, 7, BetCategory::Down3, QStringLiteral("456"), 10);  // 1,100, customer deleted
    // The two discounts sum to 20, so a check's profit is 220 - 20 - payout: -10,650 with the test
    // draw, and 200 when nothing wins.
    putDiscount(db, 15);
    putDiscount(db, 5);
    // With 123 marked popular, the 123 and 321 payouts in the book come out halved and tinted.
    putPopular(db, 1, QStringLiteral("123"));
}

// A new book, the test rates, and the page opened on it, shown and active.
class PageTest {
public:
    // book is declared before db, which binds to the connection book returns.
    PageTest()
        : db(book.connect())
    {
        // Pay rates live in shared program state, so every fixture sets them to kTestRates again
        // before its page reads them.
        programState().payRates = kTestRates;
    }

    ResultCheckPage& open() { return openOwnedPage(page); }

    // The page after a check of the test book over the test draw.
    ResultCheckPage& openChecked()
    {
        // The book is filled before the page opens; then kDraw is typed and process is pressed.
        // The usual outcome is five winners and a stored result row, unless the book refuses the
        // write.
        putBook(db);
        open();
        typeDraw();
        control<QPushButton>(*page, "processButton")->click();
        return *page;
    }

    // key and type both send to QApplication::focusWidget, so a test sees where the page moves the
    // focus between keys.
    static void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Each key goes to the control that has the focus when it is pressed.
    static void type(const QString& text)
    {
        // One click per character, each looking up the focus again, so after a digit fills a box
        // the next digit lands wherever the page moved the focus.
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }

    // Types the whole draw from the first box, as the user does after the page opens.
    void typeDraw(const QString& digits = kDraw)
    {
        // Always starts at box 1, whatever holds the focus, so all 17 digits run through the boxes
        // in order.
        control<QLineEdit>(*page, "digitBox", 1)->setFocus();
        type(digits);
    }

    int focusedBox() const
    {
        // Returns the 0-based box that has the focus, or -1 when none of the kDigitBoxCount boxes
        // has it, as when the list holds it.
        for (int box = 0; box < kDigitBoxCount; ++box) {
            if (control<QLineEdit>(*page, "digitBox", box + 1)->hasFocus())
                return box;
        }
        return -1;
    }

    QString boxTexts() const { return digitsOf(page->digits()); }
    static QString digitsOf(const DigitBoxes& boxes)
    {
        // Empty boxes still add a field, so 17 empty boxes give sixteen bars and nothing else.
        QStringList texts(boxes.begin(), boxes.end());
        return texts.join(QLatin1Char('|'));
    }

    QList<QStringList> listRows() const { return shownRows(modelOf<WinnerListModel>(*page, "winnersView")); }
    int rowCount() const { return modelOf<WinnerListModel>(*page, "winnersView").rowCount(); }

    QList<bool> tintedPayouts() const
    {
        QList<bool> tinted;
        for (int row = 0; row < rowCount(); ++row) {
            // A payout counts as tinted only when its shown background equals kHalvedTint; any
            // other colour counts as untinted.
            const QModelIndex payout = modelOf<WinnerListModel>(*page, "winnersView").index(row, W::Payout);
            tinted << (control<ListView>(*page, "winnersView")->shownCell(payout).backgroundBrush.color() ==
                       kHalvedTint);
        }
        return tinted;
    }

    QString storedResult() const
    {
        // Reads the stored result back and dereferences it, so call this only after a check has
        // stored one.
        const auto result = loadDrawResult(db);
        QStringList fields{result->top};
        fields << QStringList(result->bottom3.begin(), result->bottom3.end());
        // Joined as top, four bottom numbers, two-digit bottom, day, profit, payout, for example
        // 123|456|901|789|012|58|day|-10,650|10,850.
        fields << result->bottom2 << result->day << result->profit << result->payout;
        return fields.join(QLatin1Char('|'));
    }

    TestBook book;
    Database& db;
    TestPageHost host;
    // Made with the fixture, before the page opens, so boxes shown while the page opens are
    // captured too.
    ScriptedMessageBoxes boxes;
    std::unique_ptr<ResultCheckPage> page;
};

// The colour a label shows on the screen, read inside its edge.
QColor shownColour(QWidget* label)
{
    // Point (3,3) lies inside the label's edge, so it reads the fill colour rather than a border.
    return label->grab().toImage().pixelColor(3, 3);
}

QString today()
{
    // The day a check stores with its result, built from the current date in storedDay's form.
    return storedDay(QDate::currentDate());
}

} // namespace

class TestResultCheckPage : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithTheFocusInTheFirstBox()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        QCOMPARE(page.windowTitle(), QStringLiteral("ตรวจหวย"));
        // Seventeen empty boxes: 3 for the top, 12 for the four bottom numbers, and 2 for the
        // two-digit bottom.
        QCOMPARE(t.boxTexts(), QStringList(17, QString()).join(QLatin1Char('|')));
        QCOMPARE(t.focusedBox(), 0);
        QVERIFY(control<QRadioButton>(page, "bookOption")->isChecked() &&
                !control<QRadioButton>(page, "laidOffOption")->isChecked());
        QCOMPARE(control<QRadioButton>(page, "bookOption")->text(), QStringLiteral("เลข(ของเรา)"));
        QCOMPARE(control<QRadioButton>(page, "laidOffOption")->text(), QStringLiteral("เลข(ที่ถูกคัดออก)"));
        QCOMPARE(control<QPushButton>(page, "processButton")->text(), QStringLiteral(" &ประมวลผล"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("0"));
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("0"));
        // Each figure label and its title start out in the same fill, one colour for profit and
        // the halved tint for payout.
        QCOMPARE(shownColour(control<FigureLabel>(page, "profitLabel")), QColor(165, 205, 155));
        QCOMPARE(shownColour(control<QLabel>(page, "profitTitle")), QColor(165, 205, 155));
        QCOMPARE(shownColour(control<FigureLabel>(page, "payoutLabel")), QColor(215, 159, 158));
        QCOMPARE(shownColour(control<QLabel>(page, "payoutTitle")), QColor(215, 159, 158));
        const WinnerListModel& model = modelOf<WinnerListModel>(page, "winnersView");
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(hiddenColumns(*control<ListView>(page, "winnersView")), QList<int>());
        QCOMPARE(shownHeadings(*control<ListView>(page, "winnersView")),
                 (QStringList{"ประเภท", "เลข", "หัก %", "ถูก", "ได้เงิน", "ชื่อลูกค้า", "เบอร์ติดต่อ"}));
        QCOMPARE(headingAlignment(model, W::Stake), Qt::AlignRight);
        QCOMPARE(boxes.count(), 0);
    }

    // The page button of the main window opens the page ready for the first digit.
    void thePageButtonOpensItReadyToType()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        // The window is shown and made active, so giving the first box focus really gives it
        // keyboard focus, which focusWidget then reports.
        main.show();
        QApplication::setActiveWindow(&main);
        control<QPushButton>(main, "pageButton", MainWindow::ResultCheck + 1)->click();
        auto* page = qobject_cast<ResultCheckPage*>(main.openPage(MainWindow::ResultCheck));
        QVERIFY(page);
        // The button of the page that is open is disabled while that page stays open.
        QVERIFY(!control<QPushButton>(main, "pageButton", MainWindow::ResultCheck + 1)->isEnabled());
        QCOMPARE(control<QLabel>(main, "statusPanel", 1)->text(), QStringLiteral("ตรวจหวย"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*page, "digitBox", 1));
        // Typing through focusWidget shows that the opened page routes each digit on to the next
        // box, just as in PageTest.
        PageTest::type(kDraw);
        QCOMPARE(PageTest::digitsOf(page->digits()), kDraw.split(QString(), Qt::SkipEmptyParts).join('|'));
        QCOMPARE(control<QLabel>(main, "statusPanel", 4)->text(), shortDate(QDate::currentDate()));
    }

    void typingTheWholeResultFillsTheBoxesInOrder()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        QList<int> focus;
        // After each digit the focus moves to the next box, but the last box keeps it, which is
        // why 16 appears twice at the end.
        for (const QChar digit : kDraw) {
            PageTest::type(digit);
            focus << t.focusedBox();
        }
        QCOMPARE(t.boxTexts(), QStringLiteral("1|2|3|4|5|6|9|0|1|7|8|9|0|1|2|5|8"));
        QCOMPARE(focus, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}));
        // The tab order runs the same way, then on to the list.
        control<QLineEdit>(page, "digitBox", 1)->setFocus();
        // Tab from box 1 visits every later box in turn, and one more Tab leaves the boxes for the
        // winners list.
        for (int box = 1; box < kDigitBoxCount; ++box) {
            PageTest::key(Qt::Key_Tab);
            QCOMPARE(t.focusedBox(), box);
        }
        PageTest::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<ListView>(page, "winnersView"));
        QCOMPARE(boxes.count(), 0);
    }

    void keyRules_data()
    {
        // box is 0-based and its control number is box + 1. focus is the 0-based box holding the
        // focus after the key, and message is the single box expected, or empty for none.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("before"); // the box's text before the key
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("message");
        const int enter = Qt::Key_Return;
        const QString none;
        const QString digitsOnly = QStringLiteral("ช่องนี้ กรอกได้แค่ ( ตัวเลข ) เท่านั้น !!");
        QTest::newRow("a digit in text10 goes on to text11") << 5 << "" << int(Qt::Key_5) << "5" << 6 << none;
        QTest::newRow("Enter in text10 stays") << 5 << "" << enter << "" << 5 << none;
        QTest::newRow("Enter in text4 moves on, typing nothing") << 0 << "" << enter << "" << 1 << none;
        QTest::newRow("a letter is refused and the focus moves on")
            << 0 << "" << int(Qt::Key_A) << "" << 1 << digitsOnly;
        QTest::newRow("Backspace erases and moves on")
            << 3 << "7" << int(Qt::Key_Backspace) << "" << 4 << none;
        // A box holds one digit: a second digit is dropped, yet the focus still moves on.
        QTest::newRow("a full box takes no second digit") << 1 << "4" << int(Qt::Key_9) << "4" << 2 << none;
        QTest::newRow("text6 goes on to the first bottom number")
            << 2 << "" << int(Qt::Key_3) << "3" << 3 << none;
        QTest::newRow("Text19 goes on to Text20") << 14 << "" << int(Qt::Key_0) << "0" << 15 << none;
        // Box 16 is the last one, so no key moves the focus away from it.
        QTest::newRow("Text21 keeps the focus on a digit") << 16 << "" << int(Qt::Key_8) << "8" << 16 << none;
        QTest::newRow("Text21 keeps the focus on Enter") << 16 << "" << enter << "" << 16 << none;
        QTest::newRow("Text21 keeps the focus on a refused key")
            << 16 << "" << int(Qt::Key_Minus) << "" << 16 << digitsOnly;
    }
    void keyRules()
    {
        QFETCH(int, box);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, focus);
        QFETCH(QString, message);
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        QLineEdit* edit = control<QLineEdit>(page, "digitBox", box + 1);
        // The text is set before the focus, so the key meets the box in its "before" state.
        edit->setText(before);
        edit->setFocus();
        PageTest::key(static_cast<Qt::Key>(key));
        QCOMPARE(edit->text(), after);
        QCOMPARE(t.focusedBox(), focus);
        // Every refusal comes in an exclamation box with the error title; an accepted key must
        // show no box at all.
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
            QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        }
    }

    void theRightButtonIsAnswered()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        // A right press shows one error box, and the left press after it must not add a second.
        QTest::mousePress(control<QLineEdit>(page, "digitBox", 10), Qt::RightButton);
        QTest::mousePress(control<QLineEdit>(page, "digitBox", 10), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
    }

    void anEmptyBoxIsRefused_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("text4") << 0;
        QTest::newRow("text13") << 7;
        QTest::newRow("Text21") << 16;
    }
    void anEmptyBoxIsRefused()
    {
        QFETCH(int, box);
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        // The check first shows five winners and stores a result. That result is saved in stored
        // and the boxes are cleared, so any later change shows up.
        ResultCheckPage& page = t.openChecked();
        QCOMPARE(t.rowCount(), 5);
        const QString stored = t.storedResult();
        boxes.clear();
        control<QLineEdit>(page, "digitBox", box + 1)->clear();
        // The focus starts on box 1, so when it ends on the emptied box the page must have moved
        // it there.
        control<QLineEdit>(page, "digitBox", 1)->setFocus();
        control<QPushButton>(page, "processButton")->click();
        QCOMPARE(boxes.texts(), QStringList{kEmptyBox});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(t.focusedBox(), box);
        // The last check stays on the page and in the book.
        QCOMPARE(t.rowCount(), 5);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("10,850"));
        QCOMPARE(t.storedResult(), stored);
    }

    void aCheckOverTheBook()
    {
        PageTest t;
        putBook(t.db);
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        ProgressClock clock(t.host.progressBar, ProgressClock::FrameEachReading); // every row a frame long
        QSignalSpy steps(&t.host.progressBar, &QProgressBar::valueChanged);
        t.typeDraw();
        control<QPushButton>(page, "processButton")->click();
        QCOMPARE(boxes.count(), 0);
        // The deleted customer's winner comes first with a blank discount, name and contact. In
        // every row the number cell, and in the customers' rows the discount and name cells, carry
        // a leading space.
        const QList<QStringList> rows{
            {"ตรง-ล่าง", " 456", "", "10", "1,100", "", ""},
            {"ตรง-บน", " 123", " 10", "30", "7,500", " Anan", "0812345678"},
            {"โต๊ด-บน", " 321", " 10", "10", "450", " Anan", "0812345678"},
            {"ตรง-บน", " 23", " 5", "20", "1,400", " Boon", "0898765432"},
            {"วิ่ง-ล่าง", " 5", " 5", "100", "400", " Boon", "0898765432"},
        };
        QCOMPARE(t.listRows(), rows);
        // Only the two halved payouts, from the popular 123, are tinted.
        QCOMPARE(t.tintedPayouts(), (QList<bool>{false, true, true, false, false}));
        QCOMPARE(cellAlignment(modelOf<WinnerListModel>(page, "winnersView"), 0, W::Payout), Qt::AlignRight);
        QCOMPARE(cellAlignment(modelOf<WinnerListModel>(page, "winnersView"), 0, W::Name), Qt::AlignHCenter);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("10,850"));
        // 220 staked, 20 discounted, 10,850 paid.
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("-10,650"));
        QCOMPARE(shownColour(control<FigureLabel>(page, "profitLabel")), QColor(165, 205, 155));
        QCOMPARE(shownColour(control<FigureLabel>(page, "payoutLabel")), QColor(215, 159, 158));
        // The stored result holds the typed numbers split into their fields, today's day, and the
        // figures the two labels show.
        QCOMPARE(t.storedResult(), QStringLiteral("123|456|901|789|012|58|%1|-10,650|10,850").arg(today()));
        QCOMPARE(t.host.progressBar.maximum(), 5);
        QCOMPARE(steps.last().first().toInt(), 0);
        // 1 + 5 + 1 = 7 value changes, and the last one returns the bar to 0 before it hides.
        QCOMPARE(steps.count(), 7); // 0, one step per row, then back to 0
        QVERIFY(t.host.progressBar.isHidden());
    }

    void aCheckOverTheBookWithoutWinners()
    {
        PageTest t;
        putBook(t.db);
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        // All sevens match none of the bets, so the payout is 0 and the profit is 220 - 20 = 200;
        // a result is stored even without winners.
        t.typeDraw(QStringLiteral("77777777777777777"));
        control<QPushButton>(page, "processButton")->click();
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("0"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("200"));
        QCOMPARE(t.storedResult(), QStringLiteral("777|777|777|777|777|77|%1|200|0").arg(today()));
        QVERIFY(t.host.progressBar.isHidden());
        QCOMPARE(boxes.count(), 0);
    }

    void aCheckOverTheLaidOffLines()
    {
        PageTest t;
        putBook(t.db);
        putBet(t.db, kLaidOff, 1, BetCategory::Up3, QStringLiteral("123"), 2); // popular, yet paid whole
        // The laid-off Down2 58 wins against the two-digit bottom 58. Both laid-off lines keep
        // their customers' discounts.
        putBet(t.db, kLaidOff, 2, BetCategory::Down2, QStringLiteral("58"), 3);
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        // A dump taken with tblTrue before the check; a check over laid-off lines must leave it
        // unchanged.
        const QString before = dumpBook(t.db, {QStringLiteral("tblTrue")});
        t.typeDraw();
        control<QRadioButton>(page, "laidOffOption")->click();
        control<QPushButton>(page, "processButton")->click();
        const QList<QStringList> rows{
            {"ตรง-บน", " 123", " 10", "2", "1,000", " Anan", "0812345678"},
            {"ตรง-ล่าง", " 58", " 5", "3", "195", " Boon", "0898765432"},
        };
        QCOMPARE(t.listRows(), rows);
        QCOMPARE(t.tintedPayouts(), (QList<bool>{false, false}));
        // When there are winners, both labels show the laid-off text instead of figures.
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("เลขคัดออก"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("เลขคัดออก"));
        QCOMPARE(dumpBook(t.db, {QStringLiteral("tblTrue")}), before);
        // Without winners both labels show 0.
        control<QLineEdit>(page, "digitBox", 1)->setText(QStringLiteral("9"));
        control<QLineEdit>(page, "digitBox", 16)->setText(QStringLiteral("0"));
        control<QPushButton>(page, "processButton")->click();
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("0"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("0"));
        QCOMPARE(dumpBook(t.db, {QStringLiteral("tblTrue")}), before);
        QCOMPARE(boxes.count(), 0);
    }

    void choosingTheOtherLinesEmptiesTheGrid()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.openChecked();
        // Switching lines clears the winners and both figures but keeps the typed boxes; printing
        // then finds nothing to export.
        control<QRadioButton>(page, "laidOffOption")->click();
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(control<ListView>(page, "winnersView")->listHeader()->cellText(0, W::Number),
                 QStringLiteral("เลข"));
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("0"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("0"));
        QCOMPARE(t.boxTexts(), QStringLiteral("1|2|3|4|5|6|9|0|1|7|8|9|0|1|2|5|8"));
        control<QPushButton>(page, "printButton")->click();
        QCOMPARE(boxes.texts(), QStringList{nothingToExport});
    }

    void theClearButtonEmptiesTheBoxesOnly()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.openChecked();
        // Clearing empties only the boxes and sends the focus back to the first one. The last
        // check's rows, figures and line choice all stay.
        control<QPushButton>(page, "clearButton")->click();
        QCOMPARE(t.boxTexts(), QStringList(17, QString()).join(QLatin1Char('|')));
        QCOMPARE(t.focusedBox(), 0);
        QCOMPARE(t.rowCount(), 5);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("10,850"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("-10,650"));
        QVERIFY(control<QRadioButton>(page, "bookOption")->isChecked());
        QCOMPARE(boxes.count(), 0);
    }

    void printingAnEmptyGridIsRefused()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        control<QPushButton>(page, "printButton")->click();
        QCOMPARE(boxes.texts(), QStringList{nothingToExport});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
    }

    void theReportGetsWhatThePageShows_data()
    {
        QTest::addColumn<bool>("laidOff");
        QTest::newRow("the book") << false;
        QTest::newRow("the laid-off lines") << true;
    }
    void theReportGetsWhatThePageShows()
    {
        QFETCH(bool, laidOff);
        PageTest t;
        putBook(t.db);
        // A laid-off 23 on Up2 wins against the top 123, so the laid-off case also compares a
        // non-empty list.
        putBet(t.db, kLaidOff, 2, BetCategory::Up2, QStringLiteral("23"), 1);
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.open();
        t.typeDraw();
        if (laidOff)
            control<QRadioButton>(page, "laidOffOption")->click();
        control<QPushButton>(page, "processButton")->click();
        const WinnersReportSource source = page.winnersReportSource();
        QCOMPARE(source.laidOffLines, laidOff);
        QCOMPARE(source.totalPayout, control<FigureLabel>(page, "payoutLabel")->text());
        const QList<QStringList> shown = t.listRows();
        // The report rows must match the shown rows one for one. Shown cell 2, the discount
        // percent, has no field in a report row.
        QCOMPARE(source.rows.size(), size_t(shown.size()));
        for (int i = 0; i < shown.size(); ++i) {
            const WinnersReportSource::Row& row = source.rows[static_cast<size_t>(i)];
            const QStringList& cells = shown[i];
            QCOMPARE((QStringList{row.kind, row.number, row.stake, row.payout, row.name, row.contact}),
                     (QStringList{cells[0], cells[1], cells[3], cells[4], cells[5], cells[6]}));
        }
        // viewer catches the modal window that print opens, which must be a tally::ReportViewer,
        // and no message box may appear.
        ModalCloser viewer;
        control<QPushButton>(page, "printButton")->click();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(viewer.className(), QStringLiteral("tally::ReportViewer"));
    }

    // A book that refuses the result row: the failure is told and the page keeps the check.
    void aRefusedResultWriteIsShown()
    {
        PageTest t;
        // The trigger aborts every insert into tblTrue, so the check's write of its result fails
        // after the winners have been found.
        t.db.execute(QStringLiteral("CREATE TRIGGER refuseResult BEFORE INSERT ON tblTrue "
                                    "BEGIN SELECT RAISE(ABORT, 'result refused'); END"));
        const QString before = dumpBook(t.db, {QStringLiteral("tblTrue")});
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.openChecked();
        // Exactly one box is shown, carrying the database's own abort text. The rows and figures
        // stay on the page and the dump is unchanged.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("บันทึกข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ")));
        QVERIFY(boxes.last().text.contains(QStringLiteral("result refused")));
        QCOMPARE(t.rowCount(), 5);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("10,850"));
        QCOMPARE(control<FigureLabel>(page, "profitLabel")->text(), QStringLiteral("-10,650"));
        QCOMPARE(dumpBook(t.db, {QStringLiteral("tblTrue")}), before);
    }

    // A book that cannot be read: the failure is told and the page keeps the last check.
    void anUnreadableBookIsShown()
    {
        PageTest t;
        ScriptedMessageBoxes& boxes = t.boxes;
        ResultCheckPage& page = t.openChecked();
        // Dropping tblNumberFix after a good check makes the next check fail to read. The page
        // must keep the earlier five rows and total, and hide the bar.
        t.db.execute(QStringLiteral("DROP TABLE tblNumberFix"));
        control<QPushButton>(page, "processButton")->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ")));
        QCOMPARE(t.rowCount(), 5);
        QCOMPARE(control<FigureLabel>(page, "payoutLabel")->text(), QStringLiteral("10,850"));
        QVERIFY(t.host.progressBar.isHidden());
    }

    void theLayoutFollowsTheMainWindow()
    {
        PageTest t;
        ResultCheckPage& page = t.open();
        // The test host is 15360 x 11000 twips: the list is 11930 wide.
        const ListView& view = *control<ListView>(page, "winnersView");
        // Units follow from that width. The name column's 32.3 shows that the widths need not be
        // whole numbers.
        QCOMPARE(view.columnUnits(W::Kind), 9.0);
        QCOMPARE(view.columnUnits(W::Percent), 7.0);
        QCOMPARE(view.columnUnits(W::Payout), 14.0);
        QCOMPARE(view.columnUnits(W::Name), 32.3);
        QCOMPARE(view.columnUnits(W::Contact), 13.0);
    }
};

QTEST_MAIN(TestResultCheckPage)
#include "tst_resultcheckpage.moc"
