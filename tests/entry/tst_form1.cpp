/*
 * Exercises the entry page Form1 end to end, driving it with simulated keys, mouse clicks and
 * button clicks and checking its grids, tab captions, totals, discount figures, saved database
 * rows and sound-clip calls. Each test builds a PageTest, which creates a fresh TestBook with two
 * customers and installs a RecordingClipPlayer, then registers message boxes that record what they
 * are asked to show. The boxes are either ScriptedMessageBoxes or the local FocusTakingBoxes.
 * After every test, cleanup closes any ShowKey window and flushes deferred deletions so no widget
 * carries over into the next test.
 */
#include "app/MDIForm1.h"
#include "app/ShowKey.h"
#include "data/Module1.h"
#include "entry/EntryTexts.h"
#include "entry/Form1.h"
#include "entry/TabControl.h"
#include "input/InputHelpers.h"
#include "input/SpreadGrid.h"
#include "platform/ClipPlayer.h"
#include "platform/Twips.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// Text the entry box shows once it has lost the focus while idle; the refused-line and focus tests
// compare against it.
const QString kIdleText = QStringLiteral("คลิกเพื่อใส่เลขใหม่");

// Message boxes that take the focus away while they are open, as a real one does, and answer OK.
class FocusTakingBoxes final : public MessageBoxes {
public:
    // Registration lasts exactly as long as this object, so it must be declared before any page
    // action that can raise a box.
    FocusTakingBoxes() { setMessageBoxes(this); }
    ~FocusTakingBoxes() override { setMessageBoxes(nullptr); }
    // Records the text, then shows a temporary window and activates it, so the page really loses
    // activation and its focus-out handling runs. The window is destroyed on return, and every box
    // is answered OK.
    MsgAnswer show(const Message& message) override
    {
        texts << message.text;
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        return MsgAnswer::Ok;
    }
    QStringList texts;
};

// A new book with customers, and the page opened on it, shown and active.
class PageTest {
public:
    // The book is declared before db, so it exists when db is bound to its connection. UserTag is
    // what a save later writes into the nuser column. The two customers have discounts of 10 and 5
    // percent.
    PageTest()
        : db(book.connect())
    {
        module1().UserTag = QStringLiteral("sv");
        db.insert(QStringLiteral("tblMember"), {{"MPK", 1}, {"Mname", "Somchai"}, {"Mpercen", 10}});
        db.insert(QStringLiteral("tblMember"), {{"MPK", 2}, {"Mname", "Suda"}, {"Mpercen", 5}});
        // Every clip the page plays goes to the recorder until the destructor uninstalls it.
        setClipPlayer(&player);
    }
    ~PageTest() { setClipPlayer(nullptr); }

    Form1& open()
    {
        page = std::make_unique<Form1>();
        // Without this, page.close() in the speech test would delete a widget the unique_ptr still
        // owns.
        page->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        // Sizes the page from twips, so the layout rules see the same width and height on any
        // screen.
        page->resize(twipsToPixels(15360), twipsToPixels(9800));
        page->show();
        QApplication::setActiveWindow(page.get());
        return *page;
    }

    // Keys go to whichever widget holds the focus, so a test's keys follow the focus the page
    // itself moves.
    static void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(qtKey), modifiers);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Types the line into the entry box and presses Enter.
    static void enter(const QString& line)
    {
        type(line);
        key(Qt::Key_Return);
    }
    // "บน" by its shortcut key, then the lines.
    void enterTop(const QStringList& lines)
    {
        // F1 chooses the top kind, which also puts the focus in the entry box, so the lines that
        // follow are typed there.
        key(Qt::Key_F1);
        for (const QString& line : lines)
            enter(line);
    }

    // Reads data rows 1 to maxRows, joining the number in column 1 and the amount in column 2 with
    // a space, for example "123 100".
    QStringList rows(BetCategory category) const
    {
        QStringList shown;
        const SpreadGrid* grid = page->grid(category);
        for (int r = 1; r <= grid->maxRows(); ++r)
            shown << grid->text(1, r) + QLatin1Char(' ') + grid->text(2, r);
        return shown;
    }
    // Counts every row of the table through a scalar query, to check what a save did or did not
    // write.
    int count(const QString& table) const
    {
        return static_cast<int>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong());
    }

    TestBook book;
    Database& db;
    RecordingClipPlayer player;
    std::unique_ptr<Form1> page;
};

// A clip is played by closing the player, opening the clip's path and playing it; a speaking key
// is expected to produce exactly these three calls.
QStringList clipCalls(const QString& clip)
{
    return {QStringLiteral("close"), QStringLiteral("open ") + clipPath(clip), QStringLiteral("play")};
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // A ShowKey window is a separate top-level window, so the page's teardown leaves it open.
        if (ShowKey::openWindow())
            ShowKey::openWindow()->close();
        // Runs pending deleteLater requests now, so windows do not outlive the test that created
        // them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensEmpty()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        QCOMPARE(page.windowTitle(), QStringLiteral("หน้าหลัก"));
        QCOMPARE(page.SSTab1->Tab(), 0);
        QCOMPARE(page.SSTab1->TabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม 0 )"));
        QCOMPARE(page.SSTab1->TabCaption(1), QStringLiteral("   บน ( ยอดรวม 0 )"));
        const QStringList titles{"3 ตัวตรง", "3 ตัวโต๊ด", "2 ตัวตรง", "2 ตัวโต๊ด",
                                 "วิ่งบน",    "3 ตัวล่าง", "2 ตัวล่าง", "วิ่งล่าง"};
        // Eight grids in order: indexes 0 to 4 belong to the top tab and 5 to 7 to the bottom tab,
        // which is why only 5 and up are visible on tab 0.
        for (int i = 0; i < 8; ++i) {
            SpreadGrid* grid = page.fpSpread[static_cast<size_t>(i)];
            QCOMPARE(grid->objectName(), QStringLiteral("fpSpread%1").arg(i + 1));
            QCOMPARE(grid->text(1, SpreadGrid::kTitleRow), titles[i]);
            QVERIFY(grid->isBold(1, SpreadGrid::kTitleRow));
            QCOMPARE(grid->text(1, SpreadGrid::kTotalRow), QStringLiteral("รวมเงิน"));
            QCOMPARE(grid->text(2, SpreadGrid::kTotalRow), QStringLiteral("0"));
            QCOMPARE(grid->text(2, SpreadGrid::kHeadingRow), QStringLiteral("บาท"));
            QCOMPARE(grid->maxRows(), 0);
            QCOMPARE(grid->isVisible(), i >= 5);
        }
        QCOMPARE(page.text1->text(), QStringLiteral("0"));
        QCOMPARE(page.Tname->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QVERIFY(page.text2->text().isEmpty() && page.text3->text().isEmpty());
        QCOMPARE(page.Label3->text(), QStringLiteral("ประเภท"));
        // Combo2 lists 17 kinds. Combo1 holds three entries, the one at index 0 plus the two
        // customers, and starts with nothing chosen.
        QCOMPARE(page.Combo2->count(), 17);
        QCOMPARE(page.Combo2->currentIndex(), 0);
        QCOMPARE(page.Tnumber->text(), QStringLiteral("ใส่เลขที่นี่"));
        QCOMPARE(page.TnumberBackColor, QColor(239, 200, 200));
        QVERIFY(!page.TnumberIdle);
        QVERIFY(!page.C01->isChecked());
        QCOMPARE(page.Combo1->count(), 3);
        QCOMPARE(page.Combo1->itemText(1), QStringLiteral("Somchai"));
        QCOMPARE(page.Combo1->currentIndex(), -1);
        QVERIFY(page.Combo1->currentText().isEmpty());
        QVERIFY(page.Combo2->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    void sameNumberTwiceAddsUp()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // 50 plus 50: a repeated number adds to its existing row instead of adding a second row,
        // giving "123 100".
        t.enterTop({"123-50", "123-50"});
        QCOMPARE(page.Label3->text(), QStringLiteral("บน"));
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 100"});
        QCOMPARE(page.grid(BetCategory::Up3)->text(2, SpreadGrid::kTotalRow), QStringLiteral("100"));
        QCOMPARE(page.SSTab1->Tab(), 1);
        QVERIFY(page.grid(BetCategory::Up3)->isVisible());
        QVERIFY(!page.grid(BetCategory::Down3)->isVisible());
        QCOMPARE(page.SSTab1->TabCaption(1), QStringLiteral("   บน ( ยอดรวม 100 )"));
        // The bottom caption's total is compared as empty, not 0, once an entry has been made.
        QCOMPARE(page.SSTab1->TabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม  )"));
        QCOMPARE(page.text1->text(), QStringLiteral("100"));
        QVERIFY(page.Tnumber->text().isEmpty());
        QVERIFY(page.Tnumber->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    void newNumbersGoOnTop()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // Two digits go to the Up2 grid and three to Up3. 22 reaches 5 + 99999 = 100,004 and keeps
        // its place, while new numbers are put above it. The sheet total is 5 + 100,004 + 5 + 5 =
        // 100,019.
        t.enterTop({"11-5", "22-5", "33-5", "22-99999", "012-5"});
        QCOMPARE(t.rows(BetCategory::Up2), (QStringList{"33 5", "22 100,004", "11 5"}));
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"012 5"});
        QCOMPARE(t.page->text1->text(), QStringLiteral("100,019"));
    }

    void refusedLine_data()
    {
        QTest::addColumn<bool>("chooseTop");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<bool>("idleAfter");
        // Columns: whether the top kind is chosen first, the typed line, the one message expected,
        // the box text afterwards, and whether the box ends idle.
        QTest::newRow("no minus") << true << "123" << kMsgNoMinus << "123" << false;
        QTest::newRow("minus count") << true << "123-50-20" << kMsgMinusCount << "123-50-20" << false;
        // With no kind chosen, the box is left idle showing kIdleText and the focus goes back to
        // Combo2.
        QTest::newRow("no kind") << false << "123-50" << kMsgNoKind << kIdleText << true;
        // The top kind refuses the one-digit "5", and the box is emptied rather than kept.
        QTest::newRow("kind refuses") << true << "5-10" << kMsgNumberShort << "" << false;
    }
    void refusedLine()
    {
        QFETCH(bool, chooseTop);
        QFETCH(QString, line);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        QFETCH(bool, idleAfter);
        PageTest t;
        FocusTakingBoxes boxes;
        Form1& page = t.open();
        if (chooseTop)
            t.key(Qt::Key_F1);
        else
            page.Tnumber->setFocus();
        t.type(line);
        t.key(Qt::Key_Return);
        // Gives the activation back to the page after the boxes took it, before the focus is
        // checked.
        QApplication::setActiveWindow(&page);
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(page.Tnumber->text(), boxAfter);
        QCOMPARE(page.TnumberIdle, idleAfter);
        QCOMPARE(page.Combo2->hasFocus(), idleAfter);
        QVERIFY(page.sheet().isEmpty());
        QCOMPARE(page.SSTab1->Tab(), 0);
        // Only a line that reached its kind refreshes the figures.
        QCOMPARE(page.text1->text(), message == kMsgNumberShort ? QString() : QStringLiteral("0"));
    }

    void keyFilterAndPaste()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.key(Qt::Key_F1);
        // The letter is dropped with a message, so only the digits reach the box.
        t.type(QStringLiteral("12a"));
        QCOMPARE(page.Tnumber->text(), QStringLiteral("12"));
        QCOMPARE(boxes.texts(), QStringList{kMsgKeyDigitsOrMinus});
        // Ctrl chooses "โต๊ด" and empties the box; Ctrl+V is a refused key.
        QGuiApplication::clipboard()->setText(QStringLiteral("12-5"));
        // QTest presses Control before V, so the Control shortcut runs first and empties the box;
        // V with Ctrl is then refused, which is the second message.
        t.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page.Tnumber->text(), QString());
        QCOMPARE(page.Label3->text(), QStringLiteral("โต๊ด"));
        QCOMPARE(boxes.count(), 2);
        // A paste by another key brings only what typing could.
        for (const QString& refused : {QStringLiteral("12a-5"), QStringLiteral("๑๒-5")}) {
            QGuiApplication::clipboard()->setText(refused);
            t.key(Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(page.Tnumber->text(), QString());
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("12-5"));
        // Shift+Insert pastes a text made only of digits and a minus as it is.
        t.key(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(page.Tnumber->text(), QStringLiteral("12-5"));
    }

    void entryBoxFocusAndRightButton()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Taking the focus clears the placeholder and switches the background colour.
        page.Tnumber->setFocus();
        QVERIFY(page.Tnumber->text().isEmpty());
        QCOMPARE(page.TnumberBackColor, QColor(219, 226, 224));
        t.type(QStringLiteral("12-"));
        // Leaving with unfinished text puts the idle text back, sets TnumberIdle and uses a third
        // colour.
        page.Combo1->setFocus();
        QCOMPARE(page.Tnumber->text(), kIdleText);
        QCOMPARE(page.TnumberBackColor, QColor(255, 192, 192));
        QVERIFY(page.TnumberIdle);
        // A right-click raises an exclamation message, empties the box and leaves idle mode.
        QTest::mouseClick(page.Tnumber, Qt::RightButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("ห้ามคลิกขวาในช่องนี้ !!"));
        QCOMPARE(boxes.last().title, kTitleError);
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(page.Tnumber->text().isEmpty());
        QVERIFY(!page.TnumberIdle);
    }

    void tabsShowTheirGrids()
    {
        PageTest t;
        Form1& page = t.open();
        // Tab 1 shows the five top grids. A resize must keep them shown, and switching back to tab
        // 0 shows only the three bottom grids.
        page.SSTab1->setTab(1);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(page.fpSpread[static_cast<size_t>(i)]->isVisible(), i < 5);
        page.resize(page.width() + 20, page.height());
        QVERIFY(page.grid(BetCategory::RunUp)->isVisible());
        page.SSTab1->setTab(0);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(page.fpSpread[static_cast<size_t>(i)]->isVisible(), i >= 5);
    }

    void layoutFollowsMainWindow()
    {
        PageTest t;
        MDIForm1 main;
        main.show();
        // Opening the page through the main window's first button makes its layout follow the main
        // window's width and height.
        main.buttons[0]->click();
        auto* page = qobject_cast<Form1*>(main.openPage(0));
        QVERIFY(page);
        const TwipsPlaces& p = page->places();
        auto grid = [&](BetCategory c) { return p.rect(page->grid(c)); };
        const double w0 = main.Width();
        const QRectF up3 = grid(BetCategory::Up3), up2 = grid(BetCategory::Up2),
                     down2 = grid(BetCategory::Down2);
        const QRectF tname = p.rect(page->Tname), remove = p.rect(page->lvButtons_H1);
        const QRectF tab = p.rect(page->SSTab1), box = p.rect(page->Tnumber), bar = p.rect(page->Frame1);
        // The top tab's five grids share the width, so each is a fifth of the main width plus 120
        // twips.
        QCOMPARE(up3.width(), w0 / 5 + 120);

        main.resize(main.width() + twipsToPixels(500), main.height());
        QTRY_VERIFY(main.Width() > w0);
        const double grown = main.Width() - w0;
        // Of the growth, each top grid gets a fifth. Up2, the third top grid, therefore moves
        // right by two fifths. The three bottom grids each get a third, so Down2, the second,
        // moves by one third.
        QCOMPARE(grid(BetCategory::Up3).width(), up3.width() + grown / 5);
        QCOMPARE(grid(BetCategory::Up2).left(), up2.left() + 2 * grown / 5);
        QCOMPARE(grid(BetCategory::Down2).width(), down2.width() + grown / 3);
        QCOMPARE(grid(BetCategory::Down2).left(), down2.left() + grown / 3);
        // Tname keeps its width. The remove button moves by the whole growth, and the tab, entry
        // box and Frame1 widen by all of it.
        QCOMPARE(p.rect(page->Tname).width(), tname.width());
        QCOMPARE(p.rect(page->lvButtons_H1).left(), remove.left() + grown);
        QCOMPARE(p.rect(page->SSTab1).width(), tab.width() + grown);
        QCOMPARE(p.rect(page->Tnumber).width(), box.width() + grown);
        QCOMPARE(p.rect(page->Frame1).width(), bar.width() + grown);
        // The first column's width is taken from the grid's width divided by 275.
        QCOMPARE(page->grid(BetCategory::Up3)->colWidth(1), grid(BetCategory::Up3).width() / 275);

        // Too low for the grids: they keep their height and the rules after them still run.
        const double height = grid(BetCategory::Up3).height();
        main.resize(main.width() + twipsToPixels(300), twipsToPixels(3000));
        // Below the height the grids need, their height is kept, yet Frame1 is still placed 2530
        // twips above the main window's bottom.
        QTRY_VERIFY(main.Height() < 3700);
        QCOMPARE(grid(BetCategory::Up3).height(), height);
        QCOMPARE(p.rect(page->Frame1).top(), main.Height() - 2530);
    }

    void customerPickIgnoredOnEmptySheet()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Picking a customer while the sheet is empty shows neither a name nor a discount.
        page.Combo1->setCurrentIndex(1);
        QCOMPARE(page.Tname->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QVERIFY(page.text2->text().isEmpty());
        t.enterTop({"12-5"});
        // The pick made on the empty sheet does not survive an entry; the combo ends with nothing
        // chosen.
        QCOMPARE(page.Combo1->currentIndex(), -1);
        QVERIFY(page.Combo1->currentText().isEmpty());
    }

    void customerPickShowsDiscount()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.enterTop({"123-1250"});
        page.Combo1->setFocus();
        // Typing "s" completes to the first matching customer and selects the offered tail. The
        // discount is 10 percent of 1,250, which is 125.
        t.type(QStringLiteral("s"));
        QCOMPARE(page.Combo1->currentText(), QStringLiteral("Somchai"));
        QCOMPARE(page.Combo1->lineEdit()->selectedText(), QStringLiteral("omchai"));
        QCOMPARE(page.Tname->text(), QStringLiteral("Somchai"));
        QCOMPARE(page.text2->text(), QStringLiteral("10"));
        QCOMPARE(page.text3->text(), QStringLiteral("125"));
        // The next letter replaces the offered tail and searches again.
        t.type(QStringLiteral("U"));
        QCOMPARE(page.Combo1->currentText(), QStringLiteral("Suda"));
        QCOMPARE(page.text3->text(), QStringLiteral("63"));
        // Enter moves the focus to the entry box and adds no item to the combo.
        t.key(Qt::Key_Return);
        QVERIFY(page.Tnumber->hasFocus());
        QCOMPARE(page.Combo1->currentText(), QStringLiteral("Suda"));
        QCOMPARE(page.Combo1->count(), 3);
        // Each entry recomputes the discount of the customer shown.
        t.enter(QStringLiteral("45-750"));
        QCOMPARE(page.text1->text(), QStringLiteral("2,000"));
        QCOMPARE(page.text3->text(), QStringLiteral("100"));
    }

    void customerTextStopsAtFifty()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        page.Combo1->setFocus();
        // The edit text is held to 50 characters: "y" fills the last place and "z" is dropped
        // without a message.
        page.Combo1->setEditText(QString(49, QLatin1Char('x')));
        t.type(QStringLiteral("yz"));
        QCOMPARE(page.Combo1->currentText(), QString(49, QLatin1Char('x')) + QLatin1Char('y'));
        t.key(Qt::Key_Backspace);
        QCOMPARE(page.Combo1->currentText().size(), 49);
        QCOMPARE(boxes.count(), 0);
    }

    void saveRefusals()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Saving with no customer is refused with a status message.
        page.lvButtons_H0->click();
        QCOMPARE(boxes.texts(), QStringList{kMsgSaveNoCustomer});
        QCOMPARE(boxes.last().title, kTitleStatus);

        t.enterTop({"123-50"});
        page.Combo1->setCurrentIndex(1);
        // Edit text that matches no customer counts as no customer, even after an index was
        // picked.
        page.Combo1->setEditText(QStringLiteral("Nobody"));
        page.lvButtons_H0->click();
        QCOMPARE(boxes.last().text, kMsgSaveNoCustomer);

        page.Combo1->setCurrentIndex(2);
        // The default OK answer clears the sheet, so the next save is refused as empty. Nothing is
        // written, and tblMember keeps its three rows.
        page.lvButtons_H2->click(); // clear all, OK
        boxes.clear();
        page.lvButtons_H0->click();
        QCOMPARE(boxes.texts(), QStringList{kMsgSaveEmptySheet});
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        QCOMPARE(t.count(QStringLiteral("tblMember")), 3);
    }

    void saveCancelThenOk()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.enterTop({"123-1250"});
        page.Combo2->setCurrentIndex(3); // "ล่าง"
        t.enter(QStringLiteral("45-20"));
        page.Combo1->setCurrentIndex(1);
        // 1,250 on top plus 20 on the bottom is 1,270, and 10 percent of that is 127.
        QCOMPARE(page.text3->text(), QStringLiteral("127"));

        boxes.answerCancel();
        // Cancelling the confirmation writes nothing and keeps the sheet and the customer.
        page.lvButtons_H0->click();
        QCOMPARE(boxes.last().text, kMsgSaveConfirm);
        QCOMPARE(boxes.last().title, kTitleConfirmDelete);
        QCOMPARE(boxes.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Ok);
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 1,250"});
        QCOMPARE(page.Tname->text(), QStringLiteral("Somchai"));

        // Once confirmed, one tblNumber row is written per entry in NPK order, and one tblRMoney
        // row holds the 127 discount.
        page.lvButtons_H0->click();
        const RowSet lines =
            t.db.select(QStringLiteral("SELECT NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser "
                                       "FROM tblNumber ORDER BY NPK"));
        QCOMPARE(lines.count(), 2);
        QCOMPARE(lines[0].integer(u"nameFK"), 1);
        QCOMPARE(lines[0].text(u"numValue"), QStringLiteral("123"));
        QCOMPARE(lines[0].integer(u"numBuy"), 1250);
        QCOMPARE(lines[0].text(u"nuser"), QStringLiteral("sv"));
        // The second row comes from the bottom entry and has updown 0.
        QCOMPARE(lines[1].integer(u"updown"), 0);
        QCOMPARE(t.db.scalar(QStringLiteral("SELECT rMoney FROM tblRMoney")).toLongLong(), 127);

        // A save resets the grids, the customer, the figures and the captions, but keeps the
        // current tab and the chosen kind.
        for (SpreadGrid* grid : page.fpSpread)
            QCOMPARE(grid->maxRows(), 0);
        QCOMPARE(page.Combo1->currentIndex(), -1);
        QCOMPARE(page.Tname->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QCOMPARE(page.text1->text(), QStringLiteral("0"));
        QVERIFY(page.text2->text().isEmpty() && page.text3->text().isEmpty());
        QCOMPARE(page.SSTab1->TabCaption(0), kCaptionBottomZero);
        QCOMPARE(page.SSTab1->TabCaption(1), kCaptionTopZero);
        QCOMPARE(page.SSTab1->Tab(), 1);
        QCOMPARE(page.Label3->text(), QStringLiteral("ล่าง"));
    }

    void walkInCustomerIsKeyZero()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.enterTop({"12-5"});
        // Index 0 is shown as "-". It saves with nameFK 0 and writes no tblRMoney row, and the
        // save adds no member.
        page.Combo1->setCurrentIndex(0);
        QCOMPARE(page.Tname->text(), QStringLiteral("-"));
        page.lvButtons_H0->click();
        QCOMPARE(t.db.scalar(QStringLiteral("SELECT nameFK FROM tblNumber")).toLongLong(), 0);
        QCOMPARE(t.count(QStringLiteral("tblMember")), 3);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 0);
    }

    void failedSaveKeepsTheSheet()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.enterTop({"123-1250", "45-10"});
        page.Combo1->setCurrentIndex(1);
        // The temporary trigger lets the first tblNumber insert through and aborts the second, so
        // the save fails halfway.
        t.db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblNumber "
                                    "WHEN (SELECT COUNT(*) FROM tblNumber) > 0 "
                                    "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        page.lvButtons_H0->click();
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.contains(QStringLiteral("disk is full")));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("ไม่สามารถบันทึกได้")));
        // Neither table keeps any row after the failure, so the first insert was undone too. The
        // sheet, the customer and the 10 percent of 1,260 (126) are all kept.
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 0);
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 1,250"});
        QCOMPARE(page.Tname->text(), QStringLiteral("Somchai"));
        QCOMPARE(page.text3->text(), QStringLiteral("126"));
        // The main window's progress bar, if a main window exists, is hidden after the failure.
        QVERIFY(MDIForm1::instance() == nullptr || MDIForm1::instance()->pb1->isHidden());

        t.db.execute(QStringLiteral("DROP TRIGGER refuse"));
        // With the trigger gone, the same sheet saves both rows and the discount, then is cleared.
        page.lvButtons_H0->click();
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 2);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 1);
        QCOMPARE(page.grid(BetCategory::Up3)->maxRows(), 0);
    }

    void shortcutKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clip");
        // Each kind has up to two keys, with 0 meaning none. Row is the kind's index in Combo2,
        // and clip is the sound file it speaks.
        const struct {
            int keys[2];
            const char* kind;
            int row;
            const char* clip;
        } table[] = {
            {{Qt::Key_Up, Qt::Key_F1}, "บน", 1, "up.mp3"},
            {{Qt::Key_Left, Qt::Key_F2}, "วิ่งบน", 4, "runup.mp3"},
            {{Qt::Key_Right, Qt::Key_F6}, "วิ่งล่าง", 5, "rundown.mp3"},
            {{Qt::Key_Down, Qt::Key_F5}, "ล่าง", 3, "down.mp3"},
            {{Qt::Key_End, Qt::Key_Control}, "โต๊ด", 2, "tod.mp3"},
            {{Qt::Key_PageUp, Qt::Key_F3}, "กลับบน", 6, "kup.mp3"},
            {{Qt::Key_PageDown, Qt::Key_F7}, "กลับล่าง", 7, "kdown.mp3"},
            {{Qt::Key_Delete, Qt::Key_F9}, "ตรง+โต๊ด", 9, "tongtod.mp3"},
            {{Qt::Key_Home, Qt::Key_F10}, "บน+ล่าง", 10, "updown.mp3"},
            {{Qt::Key_F4, 0}, "19 ประตู (บน)", 12, "19up.mp3"},
            {{Qt::Key_F8, 0}, "19 ประตู (ล่าง)", 15, "19down.mp3"},
            {{Qt::Key_F11, 0}, "00-99 (บน)", 13, "0099up.mp3"},
            {{Qt::Key_F12, 0}, "00-99 (ล่าง)", 16, "0099down.mp3"},
        };
        for (const auto& row : table) {
            for (int key : row.keys) {
                // One data row per key, tagged with the clip and the key code, so each key of a
                // pair is tested on its own.
                if (key != 0)
                    QTest::addRow("%s %d", row.clip, key)
                        << key << QString::fromUtf8(row.kind) << row.row << QString::fromLatin1(row.clip);
            }
        }
    }
    void shortcutKey()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(QString, clip);
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Speech is switched on, and a half-typed line is left in the box. Calls are cleared after
        // typing, so only the shortcut's own clip is expected.
        page.C01->setChecked(true);
        page.Tnumber->setFocus();
        t.type(QStringLiteral("12-3"));
        t.player.calls.clear();
        t.key(qtKey);
        QCOMPARE(t.player.calls, clipCalls(clip));
        QCOMPARE(page.Label3->text(), kind);
        QCOMPARE(page.Combo2->currentIndex(), row);
        QVERIFY(page.Tnumber->text().isEmpty());
        QVERIFY(page.Tnumber->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    void speech()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Speech off: the keys work, silently.
        t.key(Qt::Key_F1);
        t.type(QStringLiteral("1-5"));
        QCOMPARE(page.Label3->text(), QStringLiteral("บน"));
        QVERIFY(t.player.calls.isEmpty());

        page.C01->setChecked(true);
        // With speech on, a digit plays its clip and the keypad minus plays money.mp3, each as a
        // full close-open-play sequence.
        t.type(QStringLiteral("0"));
        t.key(Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(t.player.calls, clipCalls(QStringLiteral("0.mp3")) + clipCalls(QStringLiteral("money.mp3")));

        t.player.calls.clear();
        // Switching speech off closes the player.
        page.C01->setChecked(false);
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});

        // Once the box has lost the focus, the keys belong to the control that has it.
        page.C01->setChecked(true);
        page.Combo1->setFocus();
        t.player.calls.clear();
        // With the focus on Combo1, F5 neither speaks nor changes the kind, so Label3 still shows
        // the earlier kind.
        t.key(Qt::Key_F5);
        t.type(QStringLiteral("1"));
        QVERIFY(t.player.calls.isEmpty());
        QCOMPARE(page.Label3->text(), QStringLiteral("บน"));

        // Closing the page also closes the player.
        page.close();
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});
    }

    void deleteOneNumber()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        t.enterTop({"123-50", "45-20", "67-5"});
        page.Combo1->setCurrentIndex(1);
        // With no grid row selected, the remove button asks nothing.
        page.lvButtons_H1->click();
        QCOMPARE(boxes.count(), 0); // no row selected

        QTableWidget* table = page.grid(BetCategory::Up2)->table();
        // Selects the cell at model row 1, column 1 of the Up2 table; the confirmation text shows
        // this is the 45 row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(1, 1)).center());
        boxes.answerCancel();
        page.lvButtons_H1->click();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("45")));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        // The delete confirmation defaults to Cancel, and cancelling keeps both rows.
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.rows(BetCategory::Up2), (QStringList{"67 5", "45 20"}));

        page.lvButtons_H1->click();
        // Removing 45 leaves a sheet total of 50 + 5 = 55, whose 10 percent is 5.5, shown as 6.
        QCOMPARE(t.rows(BetCategory::Up2), QStringList{"67 5"});
        QCOMPARE(page.grid(BetCategory::Up2)->text(2, SpreadGrid::kTotalRow), QStringLiteral("5"));
        QCOMPARE(page.SSTab1->TabCaption(1), QStringLiteral("   บน ( ยอดรวม 55 )"));
        QCOMPARE(page.text1->text(), QStringLiteral("55"));
        QCOMPARE(page.text3->text(), QStringLiteral("6"));
        QCOMPARE(page.SSTab1->Tab(), 1);

        page.lvButtons_H1->click();
        // The count is two after the third click.
        QCOMPARE(boxes.count(), 2);
    }

    void clearAll()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        Form1& page = t.open();
        // Clearing an empty sheet asks nothing.
        page.lvButtons_H2->click();
        QCOMPARE(boxes.count(), 0);

        t.enterTop({"123-1250"});
        page.Combo2->setCurrentIndex(3);
        t.enter(QStringLiteral("45-80"));
        page.Combo1->setCurrentIndex(1);
        boxes.answerCancel();
        // The clear-all confirmation defaults to Cancel, and cancelling keeps the sheet.
        page.lvButtons_H2->click();
        QCOMPARE(boxes.last().text, kMsgClearAllConfirm);
        QCOMPARE(boxes.last().title, kTitleConfirmDelete);
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.rows(BetCategory::Down2), QStringList{"45 80"});

        page.lvButtons_H2->click();
        QVERIFY(page.sheet().isEmpty());
        for (SpreadGrid* grid : page.fpSpread) {
            QCOMPARE(grid->maxRows(), 0);
            QCOMPARE(grid->text(2, SpreadGrid::kTotalRow), QStringLiteral("0"));
        }
        // Clearing empties every grid and resets the captions, the bottom one with an extra space.
        // It leaves text1 at 1,250 + 80 = 1,330, text3 at 133 and the customer name as they were.
        QCOMPARE(page.SSTab1->TabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม 0  )"));
        QCOMPARE(page.SSTab1->TabCaption(1), QStringLiteral("   บน ( ยอดรวม 0 )"));
        QCOMPARE(page.SSTab1->Tab(), 1);
        QCOMPARE(page.text1->text(), QStringLiteral("1,330"));
        QCOMPARE(page.text3->text(), QStringLiteral("133"));
        QCOMPARE(page.Tname->text(), QStringLiteral("Somchai"));
    }

    void shortcutPictureOpensOnce()
    {
        PageTest t;
        Form1& page = t.open();
        // A second click on the picture reuses the window already open, so exactly one visible
        // ShowKey window exists and it is not modal.
        QTest::mouseClick(page.Label12, Qt::LeftButton);
        QTest::mouseClick(page.Label12, Qt::LeftButton);
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<ShowKey*>(window) && window->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        QVERIFY(!ShowKey::openWindow()->isModal());
    }

    void leavingThePageClosesThePlayer()
    {
        PageTest t;
        MDIForm1 main;
        main.show();
        main.buttons[0]->click();
        // Moving from this page to the second main-window page closes the player and makes no
        // other clip call.
        t.player.calls.clear();
        main.buttons[1]->click();
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
