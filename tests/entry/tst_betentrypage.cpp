/*
 * Drives the bet entry page as a user would and checks what it shows and what it writes to the
 * book. Each test builds a PageTest: a new book with two customers and a station tag, a clip
 * player that records its calls, a page host, and the page itself, shown and active. Keys go to
 * whichever widget has the focus, so a test steers by moving the focus. For the test's lifetime,
 * message boxes are replaced by ScriptedMessageBoxes or by the focus-taking doubles below, and the
 * text, title, buttons and answer of each box are checked. The two shortcut key tests share one
 * PageTest across their rows.
 */
#include "app/MainWindow.h"
#include "data/ProgramState.h"
#include "entry/BetEntryPage.h"
#include "entry/EntryTexts.h"
#include "entry/ShortcutKeysWindow.h"
#include "entry/Shortcuts.h"
#include "input/InputHelpers.h"
#include "platform/ClipPlayer.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ListDriving.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ShortcutTable.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "support/WindowSystemKeys.h"
#include "widgets/ListHeader.h"
#include "widgets/ListView.h"
#include "widgets/TabControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using L = SheetListModel;

namespace {

// The text the entry box shows once it is idle, as after it loses the focus with an unfinished
// line, or after a line entered with no kind chosen.
const QString kIdleText = QStringLiteral("คลิกเพื่อใส่เลขใหม่");

// Message boxes that take the focus away while they are open, as a real one does, and answer OK.
class FocusTakingBoxes final : public MessageBoxes {
public:
    // Registering in the constructor and clearing in the destructor ties the double to its scope,
    // so it must live as long as the test code that opens boxes.
    FocusTakingBoxes() { setMessageBoxes(this); }
    ~FocusTakingBoxes() override { setMessageBoxes(nullptr); }
    // The box widget is a local that is made the active window and is destroyed on return, so the
    // page loses activation while a box is up; tests make the page active again before checking
    // the focus.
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

// Message boxes that stand over the window while open, as real ones do, and stay behind once
// closed: the window is not active again until the test says so (the window manager hands the
// focus back a moment after a box closes), and a key pressed at once can still land on the box.
class ClosingBoxes final : public MessageBoxes {
public:
    ClosingBoxes() { setMessageBoxes(this); }
    ~ClosingBoxes() override { setMessageBoxes(nullptr); }
    // The dialog is parented to the window that is active at the call and is kept in closed, so a
    // test can still send keys to it after show returns; the next call replaces the previous
    // dialog and so deletes it.
    MsgAnswer show(const Message& message) override
    {
        texts << message.text;
        closed = std::make_unique<QWidget>(QApplication::activeWindow(), Qt::Dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), closed.get());
        closed->show();
        QApplication::setActiveWindow(closed.get());
        // The OK button takes the focus before the box hides, and the active window is then
        // cleared, so after show no widget has the focus.
        ok->setFocus();
        closed->hide();
        QApplication::setActiveWindow(nullptr);
        return MsgAnswer::Ok;
    }
    QStringList texts;
    std::unique_ptr<QWidget> closed;
};

// A new book with customers, and the page opened on it, shown and active.
class PageTest {
public:
    // book is declared before db, so it is built first and connect() runs on a constructed book;
    // the two members must keep that order.
    PageTest()
        : db(book.connect())
    {
        // The station tag is stored with each saved line, in tblNumber's nuser.
        programState().stationTag = QStringLiteral("sv");
        // Customer 1 takes 10 percent and customer 2 takes 5 percent; the discount figures in
        // these tests come from these rates.
        db.insert(QStringLiteral("tblMember"), {{"MPK", 1}, {"Mname", "Somchai"}, {"Mpercen", 10}});
        db.insert(QStringLiteral("tblMember"), {{"MPK", 2}, {"Mname", "Suda"}, {"Mpercen", 5}});
        // Routes the page's sound to the recorder until the PageTest is destroyed.
        setClipPlayer(&player);
    }
    ~PageTest() { setClipPlayer(nullptr); }

    BetEntryPage& open()
    {
        // A second open replaces the page and destroys the first.
        page = std::make_unique<BetEntryPage>();
        // Without this, closing the page would delete a widget that the unique_ptr still owns.
        page->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        page->resize(twipsToPixels(15360), twipsToPixels(9800));
        page->show();
        // The page must be the active window for key clicks sent to the focus widget to reach it.
        QApplication::setActiveWindow(page.get());
        return *page;
    }

    static void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends the key to whatever has the focus, not to a fixed widget, so the focus decides
        // what reacts, as it does for a real key.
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
        key(Qt::Key_F1);
        for (const QString& line : lines)
            enter(line);
    }

    QStringList rows(BetCategory category) const { return rowsOf(*page, category); }
    static QStringList rowsOf(const BetEntryPage& shownPage, BetCategory category)
    {
        QStringList shown;
        const SheetListModel& model = shownPage.listModel(category);
        for (int r = 0; r < model.rowCount(); ++r)
            shown << shownText(model, r, L::Number) + QLatin1Char(' ') + shownText(model, r, L::Amount);
        return shown;
    }
    // The text of the list's total row.
    QString total(BetCategory category) const { return totalOf(*categoryList(*page, "grid", category)); }
    static QString totalOf(const ListView& view)
    {
        // Reads the amount cell of the header's total row, where a list shows its sum.
        return view.listHeader()->cellText(L::TotalRow, L::Amount);
    }
    int count(const QString& table) const { return rowCount(db, table); }

    TestBook book;
    Database& db;
    RecordingClipPlayer player;
    TestPageHost host;
    std::unique_ptr<BetEntryPage> page;
};

// The main window shown and active, with the bet entry page opened by its button.
BetEntryPage* openInMainWindow(MainWindow& main)
{
    // Page buttons are numbered from 1 in their object names, hence the +1 on the page index;
    // openPage then gives the page that the button opened, or null if it is not a BetEntryPage.
    main.show();
    QApplication::setActiveWindow(&main);
    control<QPushButton>(main, "pageButton", MainWindow::BetEntry + 1)->click();
    return qobject_cast<BetEntryPage*>(main.openPage(MainWindow::BetEntry));
}

QStringList clipCalls(const QString& clip)
{
    // The single call the recorder logs when the page plays one clip.
    return {QStringLiteral("play ") + clipPath(clip)};
}

} // namespace

class TestBetEntryPage : public QObject {
    Q_OBJECT

    // The rows of the shortcut key tests share one book, since opening a book takes most of a
    // row's time; each row opens a page of its own on it. No row writes to it.
    std::unique_ptr<PageTest> keysTest_;
    // Built on first use and then kept; only the recorded calls are cleared, so each row sees just
    // the clips it caused.
    PageTest& keysTest()
    {
        if (!keysTest_)
            keysTest_ = std::make_unique<PageTest>();
        keysTest_->player.calls.clear();
        return *keysTest_;
    }

private slots:
    // Any other test makes its own book, clip player and page.
    void init()
    {
        // Qt runs init before each test function and before each data row; the shared PageTest
        // survives only across rows of the two shortcut key tests and is freed when any other test
        // starts.
        const QByteArray test(QTest::currentTestFunction());
        if (test != "shortcutKey" && test != "shortcutKeyAtOnceAfterAMessageBox")
            keysTest_.reset();
    }

    void cleanup()
    {
        // Any shortcut picture window left open is closed, and widgets scheduled with deleteLater
        // are deleted, so the next test starts without them.
        if (ShortcutKeysWindow::openWindow())
            ShortcutKeysWindow::openWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensEmpty()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        QCOMPARE(page.windowTitle(), QStringLiteral("หน้าหลัก"));
        // A new page shows tab 0, whose lists are the last three grids (i >= 5); the first five
        // grids belong to tab 1 and stay hidden.
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 0);
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม 0 )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1), QStringLiteral("   บน ( ยอดรวม 0 )"));
        const QStringList titles{"3 ตัวตรง", "3 ตัวโต๊ด", "2 ตัวตรง", "2 ตัวโต๊ด",
                                 "วิ่งบน",    "3 ตัวล่าง", "2 ตัวล่าง", "วิ่งล่าง"};
        for (int i = 0; i < 8; ++i) {
            const ListView* view = control<ListView>(page, "grid", i + 1);
            const ListHeader& header = *view->listHeader();
            QCOMPARE(view->objectName(), QStringLiteral("grid%1").arg(i + 1));
            QCOMPARE(header.cellText(L::TitleRow, L::Number), titles[i]);
            QVERIFY(header.cellFont(L::TitleRow, L::Number).bold());
            QCOMPARE(header.cellText(L::TotalRow, L::Number), QStringLiteral("รวมเงิน"));
            QCOMPARE(header.cellText(L::TotalRow, L::Amount), QStringLiteral("0"));
            QCOMPARE(header.cellText(L::HeadingRow, L::Amount), QStringLiteral("บาท"));
            QCOMPARE(view->model()->rowCount(), 0);
            QCOMPARE(view->isVisible(), i >= 5);
        }
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QVERIFY(control<QLineEdit>(page, "percentBox")->text().isEmpty() &&
                control<FigureBox>(page, "discountBox")->text().isEmpty());
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("ประเภท"));
        QCOMPARE(control<QComboBox>(page, "kindList")->count(), 17);
        QCOMPARE(control<QComboBox>(page, "kindList")->currentIndex(), 0);
        // The entry box opens with its first prompt and in its opening colour, but not idle; the
        // kind list, not the entry box, holds the focus.
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), QStringLiteral("ใส่เลขที่นี่"));
        QCOMPARE(page.entryBoxColour(), QColor(239, 200, 200));
        QVERIFY(!page.entryIdle());
        QVERIFY(!control<QCheckBox>(page, "speechCheck")->isChecked());
        // The picker holds one entry before the two customers, with none current and its text
        // empty.
        QCOMPARE(control<QComboBox>(page, "customerCombo")->count(), 3);
        QCOMPARE(control<QComboBox>(page, "customerCombo")->itemText(1), QStringLiteral("Somchai"));
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentIndex(), -1);
        QVERIFY(control<QComboBox>(page, "customerCombo")->currentText().isEmpty());
        QVERIFY(control<QComboBox>(page, "kindList")->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    void sameNumberTwiceAddsUp()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-50", "123-50"});
        // F1 chose the kind shown in the label, and the two lines for 123 merge into one row of 50
        // + 50 = 100.
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("บน"));
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 100"});
        QCOMPARE(t.total(BetCategory::Up3), QStringLiteral("100"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
        QVERIFY(categoryList(page, "grid", BetCategory::Up3)->isVisible());
        QVERIFY(!categoryList(page, "grid", BetCategory::Down3)->isVisible());
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1),
                 QStringLiteral("   บน ( ยอดรวม 100 )"));
        // The bottom tab's sum now shows no figure at all, where it read 0 when the page opened.
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม  )"));
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("100"));
        QVERIFY(control<QLineEdit>(page, "entryBox")->text().isEmpty());
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    void newNumbersGoOnTop()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // 22 is entered twice: its second line adds 99999 to its 5, giving 100,004, and the row
        // keeps its place under 33, which came later, so only new numbers go on top. 012 keeps its
        // leading zero and goes to the three-digit list. The total is 5 + 100,004 + 5 + 5 =
        // 100,019.
        t.enterTop({"11-5", "22-5", "33-5", "22-99999", "012-5"});
        QCOMPARE(t.rows(BetCategory::Up2), (QStringList{"33 5", "22 100,004", "11 5"}));
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"012 5"});
        QCOMPARE(control<FigureBox>(*t.page, "totalBox")->text(), QStringLiteral("100,019"));
    }

    void refusedLine_data()
    {
        // Each row gives whether F1 chooses a kind first, the line typed, the one message
        // expected, what the entry box holds afterwards, and whether the box is then idle.
        QTest::addColumn<bool>("chooseTop");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<bool>("idleAfter");
        QTest::newRow("no minus") << true << "123"
                                  << QStringLiteral(
                                         "ไม่สามารถเพิ่มเลขได้ ( รูปแบบตัวเลข - ) ไม่ถูกต้อง !! โปรดลองอีกครั้ง.. ")
                                  << "123" << false;
        QTest::newRow("minus count")
            << true << "123-50-20"
            << QStringLiteral("ไม่สามารถเพิ่มเลขได้ เลขกลับที่ถูกต้อง ( เลข-จำนวนเงินหลัก-จำนวนเงินลอง ) โปรดลองอีกครั้ง.. ")
            << "123-50-20" << false;
        // Without a kind, the line is not kept: the box turns idle, shows the idle text, and the
        // kind list takes the focus.
        QTest::newRow("no kind") << false << "123-50"
                                 << QStringLiteral(
                                        "ไม่สามารถเพิ่มเลขได้ ( โปรดเลือกประเภทของตัวเลข ) โปรดลองอีกครั้ง.. ")
                                 << kIdleText << true;
        // A one-digit number reaches its kind, which refuses it, and the box is emptied instead of
        // keeping the line.
        QTest::newRow("kind refuses")
            << true << "5-10"
            << QStringLiteral("ไม่สามารถบันทึกได้ ( เลขต้องมีอย่างน้อย 2 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก") << ""
            << false;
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
        BetEntryPage& page = t.open();
        if (chooseTop)
            t.key(Qt::Key_F1);
        else
            control<QLineEdit>(page, "entryBox")->setFocus();
        t.type(line);
        t.key(Qt::Key_Return);
        // The focus-taking box left the page inactive, so the page is made active before its focus
        // is checked.
        QApplication::setActiveWindow(&page);
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), boxAfter);
        QCOMPARE(page.entryIdle(), idleAfter);
        QCOMPARE(control<QComboBox>(page, "kindList")->hasFocus(), idleAfter);
        QVERIFY(page.sheet().isEmpty());
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 0);
        // Only a line that reached its kind refreshes the figures.
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(),
                 QTest::currentDataTag() == QByteArray("kind refuses") ? QString() : QStringLiteral("0"));
    }

    void keyFilterAndPaste()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.key(Qt::Key_F1);
        // The letter is dropped and reported in a box, while the digits stay.
        t.type(QStringLiteral("12a"));
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), QStringLiteral("12"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!")});
        // Ctrl chooses "โต๊ด" and empties the box; Ctrl+V is a refused key.
        QGuiApplication::clipboard()->setText(QStringLiteral("12-5"));
        t.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), QString());
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("โต๊ด"));
        // The second box comes from the refused V key, after Ctrl has already chosen the kind.
        QCOMPARE(boxes.count(), 2);
        // A paste by another key brings only what typing could.
        for (const QString& refused : {QStringLiteral("12a-5"), QStringLiteral("๑๒-5")}) {
            QGuiApplication::clipboard()->setText(refused);
            t.key(Qt::Key_Insert, Qt::ShiftModifier);
            // Either refused text is dropped whole, not filtered down to its usable characters, so
            // the box stays empty.
            QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), QString());
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("12-5"));
        t.key(Qt::Key_Insert, Qt::ShiftModifier);
        // Plain digits and a minus paste as they are.
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), QStringLiteral("12-5"));
    }

    void entryBoxFocusAndRightButton()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        control<QLineEdit>(page, "entryBox")->setFocus();
        // Focusing the box clears the prompt and gives the box another colour.
        QVERIFY(control<QLineEdit>(page, "entryBox")->text().isEmpty());
        QCOMPARE(page.entryBoxColour(), QColor(219, 226, 224));
        t.type(QStringLiteral("12-"));
        // Leaving with the unfinished "12-" drops it: the box shows the idle text in a third
        // colour and reports idle.
        control<QComboBox>(page, "customerCombo")->setFocus();
        QCOMPARE(control<QLineEdit>(page, "entryBox")->text(), kIdleText);
        QCOMPARE(page.entryBoxColour(), QColor(255, 192, 192));
        QVERIFY(page.entryIdle());
        // A right click is refused with a box of its own, and it also empties the entry box and
        // ends the idle state.
        QTest::mouseClick(control<QLineEdit>(page, "entryBox"), Qt::RightButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("ห้ามคลิกขวาในช่องนี้ !!"));
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(control<QLineEdit>(page, "entryBox")->text().isEmpty());
        QVERIFY(!page.entryIdle());
    }

    // Every kind shows whole in the closed kind list, "- 19 ประตู (ล่าง)" with its ")"; the
    // entry box still shows its prompts whole beside it.
    void everyKindShowsWhole()
    {
        PageTest t;
        BetEntryPage& page = t.open();
        QComboBox* kinds = control<QComboBox>(page, "kindList");
        QStyleOptionComboBox option;
        option.initFrom(kinds);
        // The width of the closed combo's text field comes from the style, so the check holds
        // under whatever style the test runs.
        const int field =
            kinds->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kinds)
                .width();
        for (int row = 0; row < kinds->count(); ++row) {
            const QString shown = kinds->itemText(row);
            if (!shown.startsWith(QStringLiteral("---"))) // a separator is a line, not a text
                QVERIFY2(kinds->fontMetrics().horizontalAdvance(shown) <= field, qPrintable(shown));
        }
        // The kind panel holds the kind list and ends left of the entry box, which in turn ends
        // left of the remove button, so nothing overlaps along the bar.
        QVERIFY(control<QLabel>(page, "kindPanel")->geometry().contains(kinds->geometry()));
        QVERIFY(control<QLabel>(page, "kindPanel")->geometry().right() <
                control<QLineEdit>(page, "entryBox")->geometry().left());
        QVERIFY(control<QLineEdit>(page, "entryBox")->geometry().right() <
                control<QPushButton>(page, "removeLineButton")->geometry().left());
        // Both prompts must fit with 8 pixels of the box's width to spare.
        for (const QString& prompt : {QStringLiteral("ใส่เลขที่นี่"), kIdleText})
            QVERIFY(control<QLineEdit>(page, "entryBox")->fontMetrics().horizontalAdvance(prompt) <
                    control<QLineEdit>(page, "entryBox")->width() - 8);
    }

    // Where the main window's frame and bars take more of its height than the layout allows for,
    // the entry bar still stands whole on the page, below the tabs.
    void entryBarStaysOnThePage()
    {
        PageTest t;
        // The host size is given in twips, converted from 1026 × 755 pixels; the page itself is
        // then made lower, at 643 pixels.
        t.host.width = pixelsToTwips(1026);
        t.host.height = pixelsToTwips(755);
        BetEntryPage& page = t.open();
        page.resize(1024, 643);
        QVERIFY(control<QFrame>(page, "entryBar")->geometry().bottom() < page.height());
        QVERIFY(control<TabControl>(page, "sideTabs")->geometry().bottom() <=
                control<QFrame>(page, "entryBar")->geometry().top());
        // The button's bottom is compared with the bar's height, that is, in the bar's own
        // coordinates, so the button must stand inside the bar.
        QVERIFY(control<QPushButton>(page, "removeAllButton")->geometry().bottom() <
                control<QFrame>(page, "entryBar")->height());
    }

    void tabsShowTheirGrids()
    {
        PageTest t;
        BetEntryPage& page = t.open();
        control<TabControl>(page, "sideTabs")->setCurrentTab(1);
        // Tab 1 shows the first five grids and hides the last three; tab 0 does the reverse.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(control<ListView>(page, "grid", i + 1)->isVisible(), i < 5);
        // Laying the page out again after a resize must not hide the fifth grid while tab 1 is
        // current.
        page.resize(page.width() + 20, page.height());
        QVERIFY(categoryList(page, "grid", BetCategory::RunUp)->isVisible());
        control<TabControl>(page, "sideTabs")->setCurrentTab(0);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(control<ListView>(page, "grid", i + 1)->isVisible(), i >= 5);
    }

    void layoutFollowsMainWindow()
    {
        PageTest t;
        MainWindow main;
        main.show();
        // Button 1 and page index 0 reach the same page that openInMainWindow reaches through
        // MainWindow::BetEntry.
        control<QPushButton>(main, "pageButton", 1)->click();
        auto* page = qobject_cast<BetEntryPage*>(main.openPage(0));
        QVERIFY(page);
        const TwipsPlaces& p = page->places();
        auto grid = [&](BetCategory c) { return p.rect(categoryList(*page, "grid", c)); };
        // All rectangles are read in twips through the page's places; at the starting width w0,
        // the first grid is a fifth of the window plus 120 twips.
        const double w0 = main.widthTwips();
        const QRectF up3 = grid(BetCategory::Up3), up2 = grid(BetCategory::Up2),
                     down2 = grid(BetCategory::Down2);
        const QRectF tname = p.rect(control<QLineEdit>(*page, "customerNameBox")),
                     remove = p.rect(control<QPushButton>(*page, "removeLineButton"));
        const QRectF tab = p.rect(control<TabControl>(*page, "sideTabs")),
                     box = p.rect(control<QLineEdit>(*page, "entryBox")),
                     bar = p.rect(control<QFrame>(*page, "entryBar"));
        QCOMPARE(up3.width(), w0 / 5 + 120);

        main.resize(main.width() + twipsToPixels(500), main.height());
        // QTRY waits until the window system has applied the resize; the gain is measured rather
        // than taken as 500, since the size passes through pixels.
        QTRY_VERIFY(main.widthTwips() > w0);
        const double grown = main.widthTwips() - w0;
        // The gain is shared out: each of tab 1's five grids takes a fifth, so Up2, the third of
        // them, moves right by two fifths; each of tab 0's three grids takes a third, so Down2,
        // the second, moves by one third. If the gain came out at 500 twips, Up3 would widen by
        // 100, Up2 would move by 200, and Down2 would widen and move by about 166.7.
        QCOMPARE(grid(BetCategory::Up3).width(), up3.width() + grown / 5);
        QCOMPARE(grid(BetCategory::Up2).left(), up2.left() + 2 * grown / 5);
        QCOMPARE(grid(BetCategory::Down2).width(), down2.width() + grown / 3);
        QCOMPARE(grid(BetCategory::Down2).left(), down2.left() + grown / 3);
        // The customer name box keeps its width; the remove button moves by the whole gain, and
        // the tabs, entry box and entry bar widen by it.
        QCOMPARE(p.rect(control<QLineEdit>(*page, "customerNameBox")).width(), tname.width());
        QCOMPARE(p.rect(control<QPushButton>(*page, "removeLineButton")).left(), remove.left() + grown);
        QCOMPARE(p.rect(control<TabControl>(*page, "sideTabs")).width(), tab.width() + grown);
        QCOMPARE(p.rect(control<QLineEdit>(*page, "entryBox")).width(), box.width() + grown);
        QCOMPARE(p.rect(control<QFrame>(*page, "entryBar")).width(), bar.width() + grown);
        // The number column takes one unit for each 275 twips of its grid's width.
        QCOMPARE(categoryList(*page, "grid", BetCategory::Up3)->columnUnits(L::Number),
                 grid(BetCategory::Up3).width() / 275);

        // A window lower than its design lays the page out for the design height: the page area
        // scrolls.
        main.resize(main.width(), twipsToPixels(3000));
        QTRY_VERIFY(main.frameGeometry().height() < twipsToPixels(3700));
        // heightTwips then reports the design height after a round trip through pixels; the grid
        // height and the bar's top sit at fixed offsets of 3700 and 2530 twips below it.
        QTRY_COMPARE(main.heightTwips(), pixelsToTwips(twipsToPixels(kDesignHeightTwips)));
        QCOMPARE(grid(BetCategory::Up3).height(), main.heightTwips() - 3700);
        QCOMPARE(p.rect(control<QFrame>(*page, "entryBar")).top(), main.heightTwips() - 2530);
    }

    // A host too low for the grids: they keep their height and the rules after them still run.
    void tooLowForTheGrids()
    {
        PageTest t;
        BetEntryPage& page = t.open();
        const TwipsPlaces& p = page.places();
        // On a 3000-twip host, the rule would give the grid 3000 - 3700, a negative height, so the
        // grid keeps the height it had; the bar's top still follows its rule, at 470.
        const double height = p.rect(categoryList(page, "grid", BetCategory::Up3)).height();
        t.host.height = 3000;
        page.layoutPage();
        QCOMPARE(p.rect(categoryList(page, "grid", BetCategory::Up3)).height(), height);
        QCOMPARE(p.rect(control<QFrame>(page, "entryBar")).top(), 3000.0 - 2530);
    }

    // The customer list opens as wide as its longest name, within the screen; the box keeps its
    // width.
    void customerListShowsLongNamesWhole_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::addColumn<bool>("fitsTheScreen");
        QTest::newRow("two long names") << QStringLiteral("นางสาวกาญจนาภรณ์ วงศ์สวัสดิ์") << true;
        // Each row adds a name beside the fixed MPK 3 name; this row's repeated name is wider than
        // the screen, so not every item can show whole.
        QTest::newRow("wider than the screen") << QStringLiteral("นายวิทยา ศรีสุข ").repeated(30) << false;
    }
    void customerListShowsLongNamesWhole()
    {
        QFETCH(QString, longName);
        QFETCH(bool, fitsTheScreen);
        PageTest t;
        t.db.insert(QStringLiteral("tblMember"), {{"MPK", 3}, {"Mname", "นายวิทยา ศรีสุข"}, {"Mpercen", 0}});
        t.db.insert(QStringLiteral("tblMember"), {{"MPK", 4}, {"Mname", longName}, {"Mpercen", 0}});
        BetEntryPage& page = t.open();
        auto* combo = control<QComboBox>(page, "customerCombo");
        const int boxWidth = combo->width();
        const OpenedList opened = openList(*combo);
        QCOMPARE(opened.everyItemWhole, fitsTheScreen);
        // The open list is wider than the closed box but never wider than the screen's available
        // width, and opening it leaves the box's width as it was.
        QVERIFY(opened.width > boxWidth);
        QVERIFY(opened.width <= combo->screen()->availableGeometry().width());
        QCOMPARE(combo->width(), boxWidth);
    }

    void customerPickIgnoredOnEmptySheet()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        // Choosing a customer on an empty sheet is ignored: the name box keeps its prompt, and no
        // percentage shows.
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QVERIFY(control<QLineEdit>(page, "percentBox")->text().isEmpty());
        t.enterTop({"12-5"});
        // Entering the first line then clears the picker, so the pick made before it did not
        // stick.
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentIndex(), -1);
        QVERIFY(control<QComboBox>(page, "customerCombo")->currentText().isEmpty());
    }

    void customerPickShowsDiscount()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-1250"});
        control<QComboBox>(page, "customerCombo")->setFocus();
        // A lower-case "s" completes to the first name that starts with it and selects the offered
        // tail; Somchai's 10 percent of 1,250 gives 125.
        t.type(QStringLiteral("s"));
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentText(), QStringLiteral("Somchai"));
        QCOMPARE(control<QComboBox>(page, "customerCombo")->lineEdit()->selectedText(),
                 QStringLiteral("omchai"));
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("Somchai"));
        QCOMPARE(control<QLineEdit>(page, "percentBox")->text(), QStringLiteral("10"));
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("125"));
        // The next letter replaces the offered tail and searches again.
        t.type(QStringLiteral("U"));
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentText(), QStringLiteral("Suda"));
        // With "su" typed, Suda is found: 5 percent of 1,250 is 62.5, which rounds to 63.
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("63"));
        t.key(Qt::Key_Return);
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentText(), QStringLiteral("Suda"));
        // Enter moves the focus to the entry box and adds no item to the picker, which still holds
        // three.
        QCOMPARE(control<QComboBox>(page, "customerCombo")->count(), 3);
        // Each entry recomputes the discount of the customer shown.
        t.enter(QStringLiteral("45-750"));
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("2,000"));
        // The new total is 1,250 + 750 = 2,000, and Suda's 5 percent of it is 100.
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("100"));
    }

    // A shortcut key reaches the page wherever the picker takes keys: its box, its text and its
    // open list.
    void shortcutKeyWhileThePickerHasTheFocus_data()
    {
        QTest::addColumn<int>("where");
        QTest::newRow("the box") << 0;
        QTest::newRow("its text") << 1;
        QTest::newRow("its open list") << 2;
    }
    void shortcutKeyWhileThePickerHasTheFocus()
    {
        // where chooses the widget the key goes to: 0 is the picker, 1 its line edit, and 2 its
        // open popup list, which takes the focus when shown.
        QFETCH(int, where);
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        QComboBox* picker = control<QComboBox>(page, "customerCombo");
        picker->setFocus();
        QWidget* target = picker;
        if (where == 1)
            target = picker->lineEdit();
        if (where == 2) {
            picker->showPopup();
            QVERIFY(picker->view()->isVisible());
            target = QApplication::focusWidget();
            QCOMPARE(target, picker->view());
        }
        QTest::keyClick(target, Qt::Key_F5);
        // Whichever widget took F5, the key selects kind row 3, closes the list, clears the
        // picker's text and moves the focus to the entry box, so the next line lands in Down2.
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("ล่าง"));
        QCOMPARE(control<QComboBox>(page, "kindList")->currentIndex(), 3);
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        QVERIFY(!picker->view()->isVisible());
        QVERIFY(picker->currentText().isEmpty());
        t.enter(QStringLiteral("12-5"));
        QCOMPARE(t.rows(BetCategory::Down2), QStringList{"12 5"});
        QCOMPARE(boxes.count(), 0);
    }

    void pickFromTheListMovesToTheEntryBox()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-50"});
        QComboBox* picker = control<QComboBox>(page, "customerCombo");
        picker->setFocus(Qt::MouseFocusReason); // as a click on its arrow gives it
        picker->showPopup();
        QAbstractItemView* list = picker->view();
        // Clicks the item at index 1, Somchai, after the picker's first entry.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("Somchai"));
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        t.enter(QStringLiteral("12-5"));
        QCOMPARE(t.rows(BetCategory::Up2), QStringList{"12 5"});
        QCOMPARE(picker->currentText(), QStringLiteral("Somchai"));
        // The sheet now holds 50 + 5 = 55, and Somchai's 10 percent of it, 5.5, rounds to 6.
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("6"));
        QCOMPARE(boxes.count(), 0);

        // Stepping through the closed picker with the arrow keys is no pick from the list.
        picker->setFocus();
        // Down on the closed picker steps from Somchai to Suda and leaves the focus in the picker.
        t.key(Qt::Key_Down);
        QCOMPARE(picker->currentText(), QStringLiteral("Suda"));
        QVERIFY(picker->hasFocus());
    }

    // A long name picked shows from its start, as the name box beside it does, and still once the
    // focus leaves; while the user types, the cursor stays where they type.
    void pickedNameShowsFromItsStart_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::newRow("from the list") << "list";
        QTest::newRow("by the arrow key") << "arrow";
        QTest::newRow("typed, then Enter") << "typed";
    }
    void pickedNameShowsFromItsStart()
    {
        QFETCH(QString, pick);
        PageTest t;
        ScriptedMessageBoxes boxes;
        const QString longName = QStringLiteral("นายสมศักดิ์ ประเสริฐวงศ์ตระกูลพิพัฒน์ศักดิ์ทีปก");
        // 47 UTF-16 units, which the next check confirms is wider than the picker's text field.
        QCOMPARE(longName.size(), 47);
        t.db.insert(QStringLiteral("tblMember"), {{"MPK", 3}, {"Mname", longName}, {"Mpercen", 0}});
        BetEntryPage& page = t.open();
        t.enterTop({"123-50"});
        QComboBox* picker = control<QComboBox>(page, "customerCombo");
        QLineEdit* text = picker->lineEdit();
        QVERIFY(text->fontMetrics().horizontalAdvance(longName) > text->width());
        if (pick == "list") {
            picker->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents(); // the list takes the width of its longest name
            picker->showPopup();
            QAbstractItemView* list = picker->view();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(picker->findText(longName), 0)).center());
        } else if (pick == "arrow") {
            // Starting one entry above the long name, a single Down lands on it and shows it from
            // its start while the picker keeps the focus.
            picker->setCurrentIndex(picker->findText(longName) - 1);
            picker->setFocus();
            t.key(Qt::Key_Down);
            QVERIFY(picker->hasFocus());
            QCOMPARE(text->cursorPosition(), 0);
        } else {
            picker->setFocus();
            t.type(QStringLiteral("zq")); // no name goes on so: typed as it comes
            QCOMPARE(text->text(), QStringLiteral("zq"));
            QCOMPARE(text->cursorPosition(), 2);
            // The two letters go in as key events that carry text but no key code; they match only
            // the long name, which fills in with everything after them selected.
            picker->setEditText(QString());
            for (const QChar letter : QStringLiteral("นา"))
                QTest::sendKeyEvent(QTest::Click, picker, Qt::Key_unknown, letter, Qt::NoModifier);
            QCOMPARE(text->text(), longName);
            QCOMPARE(text->selectionStart(), 2);
            QCOMPARE(text->selectedText(), longName.mid(2));
            t.key(Qt::Key_Return);
        }
        // After the arrow pick the focus is still in the picker; the other two picks have already
        // moved it to the entry box.
        if (picker->hasFocus())
            control<QLineEdit>(page, "entryBox")->setFocus();
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        QCOMPARE(text->text(), longName);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), longName);
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->cursorPosition(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    void customerTextStopsAtFifty()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        control<QComboBox>(page, "customerCombo")->setFocus();
        // The 49 characters are set directly, so only the typed ones meet the 50-character limit.
        control<QComboBox>(page, "customerCombo")->setEditText(QString(49, QLatin1Char('x')));
        t.type(QStringLiteral("yz"));
        // Of "yz" only "y" fits, making 50 characters; Backspace then takes one off.
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentText(),
                 QString(49, QLatin1Char('x')) + QLatin1Char('y'));
        t.key(Qt::Key_Backspace);
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentText().size(), 49);
        QCOMPARE(boxes.count(), 0);
    }

    void saveRefusals()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        // Saving with no customer chosen is refused with the name message, before the empty sheet
        // is looked at.
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "ไม่สามารถบันทึกได้ ( ชื่อลูกค้าไม่ถูกต้อง หรือ ไม่มีในระบบ )  โปรดลองใหม่อีกครั้ง . . .")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));

        t.enterTop({"123-50"});
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        // The picker's text, not its index, must name a member: after the text is edited to an
        // unknown name, the save is refused although index 1 was chosen.
        control<QComboBox>(page, "customerCombo")->setEditText(QStringLiteral("Nobody"));
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(boxes.last().text,
                 QStringLiteral("ไม่สามารถบันทึกได้ ( ชื่อลูกค้าไม่ถูกต้อง หรือ ไม่มีในระบบ )  โปรดลองใหม่อีกครั้ง . . ."));

        control<QComboBox>(page, "customerCombo")->setCurrentIndex(2);
        // With a valid customer and the sheet cleared (the box is answered OK), the refusal is now
        // about the empty sheet.
        control<QPushButton>(page, "removeAllButton")->click(); // clear all, OK
        boxes.clear();
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "ไม่สามารถบันทึกได้ ( โปรดเพิ่มข้อมูล เลข ก่อนการบันทึก ) โปรดทำการแก้ไข และ ลองใหม่อีกครั้ง . . .")});
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        // Nothing was written: no lines, and the member count stays at three.
        QCOMPARE(t.count(QStringLiteral("tblMember")), 3);
    }

    void saveCancelThenOk()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-1250"});
        // Row 3 of the kind list is the kind that F5 selects in the picker test, so 45 is stored
        // on the bottom side.
        control<QComboBox>(page, "kindList")->setCurrentIndex(3); // "ล่าง"
        t.enter(QStringLiteral("45-20"));
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        // Somchai's 10 percent of 1,250 + 20 = 1,270 is 127.
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("127"));

        // The Cancel answer covers only the next box; the second click is answered OK and saves.
        boxes.answerCancel();
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(boxes.last().text, QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล ตัวเลข เหล่านี้ ลงฐานข้อมูล ? . . ."));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(boxes.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Ok);
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 1,250"});
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("Somchai"));

        control<QPushButton>(page, "saveButton")->click();
        const RowSet lines =
            t.db.select(QStringLiteral("SELECT NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser "
                                       "FROM tblNumber ORDER BY NPK"));
        // Lines come out in NPK order, the 123 line first; the second line, 45, has updown 0.
        QCOMPARE(lines.count(), 2);
        QCOMPARE(lines[0].integer(u"nameFK"), 1);
        QCOMPARE(lines[0].text(u"numValue"), QStringLiteral("123"));
        QCOMPARE(lines[0].integer(u"numBuy"), 1250);
        QCOMPARE(lines[0].text(u"nuser"), QStringLiteral("sv"));
        QCOMPARE(lines[1].integer(u"updown"), 0);
        // The discount is stored once, in tblRMoney.
        QCOMPARE(t.db.scalar(QStringLiteral("SELECT rMoney FROM tblRMoney")).toLongLong(), 127);

        // After the save, the lists, customer and figures are cleared, while the current tab stays
        // 1 and the kind label keeps the kind chosen last.
        for (const ListView* view : controls<ListView>(page, "grid", 8))
            QCOMPARE(view->model()->rowCount(), 0);
        QCOMPARE(control<QComboBox>(page, "customerCombo")->currentIndex(), -1);
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("ยังไม่เลือกลูกค้า"));
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("0"));
        QVERIFY(control<QLineEdit>(page, "percentBox")->text().isEmpty() &&
                control<FigureBox>(page, "discountBox")->text().isEmpty());
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(0), QStringLiteral("   ล่าง ( ยอดรวม 0 )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1), QStringLiteral("   บน ( ยอดรวม 0 )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("ล่าง"));
    }

    void walkInCustomerIsKeyZero()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"12-5"});
        // Index 0 is the walk-in entry: its name shows as "-", its lines are stored with nameFK 0,
        // no member row is added, and no tblRMoney row is written.
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(0);
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("-"));
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(t.db.scalar(QStringLiteral("SELECT nameFK FROM tblNumber")).toLongLong(), 0);
        QCOMPARE(t.count(QStringLiteral("tblMember")), 3);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 0);
    }

    void failedSaveKeepsTheSheet()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-1250", "45-10"});
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        // The trigger lets the first tblNumber insert through and aborts the second, so the save
        // fails halfway; both counts at 0 show the first insert was undone too.
        t.db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblNumber "
                                    "WHEN (SELECT COUNT(*) FROM tblNumber) > 0 "
                                    "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // The message starts with the refusal text and carries the database's own error text.
        QVERIFY(boxes.last().text.contains(QStringLiteral("disk is full")));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("ไม่สามารถบันทึกได้")));
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 0);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 0);
        QCOMPARE(t.rows(BetCategory::Up3), QStringList{"123 1,250"});
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("Somchai"));
        // The sheet, the customer and the discount, 10 percent of 1,260 = 126, all stay for
        // another try.
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("126"));
        QVERIFY(t.host.progressBar.maximum() > 0); // the save showed it
        // The progress bar is hidden again after the failure.
        QVERIFY(t.host.progressBar.isHidden());

        t.db.execute(QStringLiteral("DROP TRIGGER refuse"));
        // With the trigger gone, the same sheet saves: two lines and one discount row are written,
        // and the lists are emptied.
        control<QPushButton>(page, "saveButton")->click();
        QCOMPARE(t.count(QStringLiteral("tblNumber")), 2);
        QCOMPARE(t.count(QStringLiteral("tblRMoney")), 1);
        QCOMPARE(page.listModel(BetCategory::Up3).rowCount(), 0);
    }

    void shortcutKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clip");
        // One row for each entry of the shared shortcut table: its key, the kind label and kind
        // list row it selects, and the clip it speaks.
        for (const ShortcutCase& row : shortcutCases())
            QTest::newRow(row.name) << int(row.qtKey) << QString::fromUtf8(row.kind) << row.kindRow
                                    << QString::fromUtf8(row.clip);
    }
    void shortcutKey()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(QString, clip);
        PageTest& t = keysTest();
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        control<QCheckBox>(page, "speechCheck")->setChecked(true);
        control<QLineEdit>(page, "entryBox")->setFocus();
        // A half-typed line sits in the box, so the check can show that the key empties it.
        t.type(QStringLiteral("12-3"));
        // Typing can itself play clips, so the calls are cleared again to leave only the key's.
        t.player.calls.clear();
        t.key(qtKey);
        QCOMPARE(t.player.calls, clipCalls(clip));
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), kind);
        QCOMPARE(control<QComboBox>(page, "kindList")->currentIndex(), row);
        QVERIFY(control<QLineEdit>(page, "entryBox")->text().isEmpty());
        QVERIFY(control<QLineEdit>(page, "entryBox")->hasFocus());
        QCOMPARE(boxes.count(), 0);
    }

    // A shortcut key pressed at once after a message box closes is taken, however it reaches the
    // program: at the entry box, which the Enter that opened the box never left (its release is
    // lost to the box), once the window is active again or before; on the box just closed; or by
    // its release alone, its press having gone to no window. Every key of the table, as the window
    // system delivers keys: in one event object at one address, each later than the one before.
    // Two rounds: the page's first box, and one after a box came and went.
    void shortcutKeyAtOnceAfterAMessageBox_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("arrival");
        for (const ShortcutCase& key : shortcutCases()) {
            for (const char* arrival :
                 {"entry box", "entry box, window inactive", "closed box", "release alone"})
                QTest::addRow("%s, %s", key.name, arrival) << int(key.qtKey) << QString::fromUtf8(key.kind)
                                                           << key.kindRow << QString::fromLatin1(arrival);
        }
    }
    void shortcutKeyAtOnceAfterAMessageBox()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(QString, arrival);
        PageTest& t = keysTest();
        ClosingBoxes boxes;
        BetEntryPage& page = t.open();
        auto* entryBox = control<QLineEdit>(page, "entryBox");
        WindowSystemClock clock;
        WindowSystemKeys keys(clock);
        const auto key = static_cast<Qt::Key>(qtKey);
        // Ctrl is down once pressed.
        const Qt::KeyboardModifiers pressedWith =
            key == Qt::Key_Control ? Qt::ControlModifier : Qt::NoModifier;
        // Each round starts from another kind, so that a key missed leaves that kind showing.
        const Qt::Key otherKind = kind == QStringLiteral("บน") ? Qt::Key_F5 : Qt::Key_F1;
        // The second round checks a key after an earlier box has come and gone.
        constexpr int kRounds = 2;
        for (int round = 1; round <= kRounds; ++round) {
            // Each round chooses the other kind, types "12" and presses Enter: a line with no
            // minus, refused with one box per round.
            keys.click(page, otherKind);
            keys.click(page, Qt::Key_1, {}, QStringLiteral("1"));
            keys.click(page, Qt::Key_2, {}, QStringLiteral("2"));
            // The box opens and closes on the press.
            keys.press(page, Qt::Key_Return, {}, QStringLiteral("\r"));
            QCOMPARE(boxes.texts.size(), round);
            // Nothing has the focus now, as ClosingBoxes left it.
            QVERIFY(!QApplication::focusWidget());
            // Only the "entry box" arrival makes the window active before the key; "entry box,
            // window inactive" sends the same key to the page while it is still inactive.
            if (arrival == QStringLiteral("entry box"))
                QApplication::setActiveWindow(&page);
            if (arrival.startsWith(QStringLiteral("entry box"))) {
                keys.press(page, key, pressedWith);
                keys.release(page, key);
            } else if (arrival == QStringLiteral("closed box")) {
                keys.press(*boxes.closed, key, pressedWith);
                keys.release(*boxes.closed, key);
            } else {
                // Only the release reaches the page; the press is never sent.
                keys.release(page, key);
            }
            // Whatever the arrival, once the page is active again the key must have chosen its
            // kind, with the entry box focused and empty.
            QApplication::setActiveWindow(&page);
            QCOMPARE(control<QLabel>(page, "kindLabel")->text(), kind);
            QCOMPARE(control<QComboBox>(page, "kindList")->currentIndex(), row);
            QVERIFY(entryBox->hasFocus());
            QVERIFY(entryBox->text().isEmpty());
        }
        // Each round showed the one refusal for a line without a minus.
        QCOMPARE(boxes.texts,
                 QStringList(kRounds,
                             QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( รูปแบบตัวเลข - ) ไม่ถูกต้อง !! โปรดลองอีกครั้ง.. ")));
    }

    void speech()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        // Speech off: the keys work, silently.
        t.key(Qt::Key_F1);
        t.type(QStringLiteral("1-5"));
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("บน"));
        QVERIFY(t.player.calls.isEmpty());

        // Ticking reads every clip a key speaks before the keys come.
        control<QCheckBox>(page, "speechCheck")->setChecked(true);
        // Ticking speech loads all 24 clips in a single load call, before any key is pressed.
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("load")});
        QCOMPARE(t.player.loaded.size(), 24);
        QVERIFY(t.player.loaded.contains(clipPath(QStringLiteral("money.mp3"))));
        QVERIFY(t.player.loaded.contains(clipPath(QStringLiteral("0099down.mp3"))));
        t.player.calls.clear();
        t.type(QStringLiteral("0"));
        t.key(Qt::Key_Minus, Qt::KeypadModifier);
        // The digit speaks its own clip and the keypad minus speaks the money clip, in that order.
        QCOMPARE(t.player.calls, clipCalls(QStringLiteral("0.mp3")) + clipCalls(QStringLiteral("money.mp3")));

        t.player.calls.clear();
        control<QCheckBox>(page, "speechCheck")->setChecked(false);
        // Unticking closes the player.
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});

        // Once the box has lost the focus, the keys belong to the control that has it.
        control<QCheckBox>(page, "speechCheck")->setChecked(true);
        control<QComboBox>(page, "customerCombo")->setFocus();
        t.player.calls.clear();
        // With the focus in the picker, F5 and "1" neither speak nor change the kind that F1
        // chose.
        t.key(Qt::Key_F5);
        t.type(QStringLiteral("1"));
        QVERIFY(t.player.calls.isEmpty());
        QCOMPARE(control<QLabel>(page, "kindLabel")->text(), QStringLiteral("บน"));

        page.close();
        // Closing the page closes the player.
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});
    }

    void deleteOneNumber()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-50", "45-20", "67-5"});
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(boxes.count(), 0); // no row selected

        // Rows are listed newest first, "67 5" then "45 20", so row 1 is 45.
        clickRow(*categoryList(page, "grid", BetCategory::Up2), 1, L::Amount);
        boxes.answerCancel();
        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("45")));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        // The confirm box names the number and defaults to Cancel; once cancelled, both rows stay.
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.rows(BetCategory::Up2), (QStringList{"67 5", "45 20"}));

        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(t.rows(BetCategory::Up2), QStringList{"67 5"});
        // After 45 is removed, the list's total is 5, the top side sums 50 + 5 = 55, and 10
        // percent of 55, 5.5, gives a discount of 6.
        QCOMPARE(t.total(BetCategory::Up2), QStringLiteral("5"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1), QStringLiteral("   บน ( ยอดรวม 55 )"));
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("55"));
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("6"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);

        // A row is still selected after the removal, so a third click asks again.
        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(boxes.count(), 2);
    }

    // A line shows the lists it writes afresh, without a selected row; the rows the user selected
    // in the other lists stay selected.
    void entryKeepsTheSelectionsOfOtherLists()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        t.enterTop({"123-50", "456-50", "45-20"});
        ListView& up3 = *categoryList(page, "grid", BetCategory::Up3);
        ListView& up2 = *categoryList(page, "grid", BetCategory::Up2);
        // Up3 lists 456 above 123, so its row 1 is 123; Up2's row 0 is 45.
        clickRow(up3, 1);
        clickRow(up2, 0);
        control<QLineEdit>(page, "entryBox")->setFocus();
        t.enter(QStringLiteral("67-5"));
        QCOMPARE(t.rows(BetCategory::Up2), (QStringList{"67 5", "45 20"}));
        QCOMPARE(selectedRows(up3), QList<int>{1});
        QVERIFY(selectedRows(up2).isEmpty());
        // The list last used has no row selected: nothing to remove.
        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(boxes.count(), 0);
        // With the focus on Up3, its selected row, 123, is the one offered for removal.
        up3.setFocus();
        control<QPushButton>(page, "removeLineButton")->click();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("( 123 ) ของ 3 ตัวตรง")));
    }

    void clearAll()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        BetEntryPage& page = t.open();
        // Clear all on an empty sheet asks nothing.
        control<QPushButton>(page, "removeAllButton")->click();
        QCOMPARE(boxes.count(), 0);

        t.enterTop({"123-1250"});
        control<QComboBox>(page, "kindList")->setCurrentIndex(3);
        t.enter(QStringLiteral("45-80"));
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        boxes.answerCancel();
        // Once cancelled, the sheet stays; the question defaults to Cancel.
        control<QPushButton>(page, "removeAllButton")->click();
        QCOMPARE(boxes.last().text, QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ( เลขทั้งหมด ) ในหน้านี้ ?"));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.rows(BetCategory::Down2), QStringList{"45 80"});

        // Once cleared, each list is empty with a total of 0, and the bottom tab's caption has an
        // extra space after its 0.
        control<QPushButton>(page, "removeAllButton")->click();
        QVERIFY(page.sheet().isEmpty());
        for (const ListView* view : controls<ListView>(page, "grid", 8)) {
            QCOMPARE(view->model()->rowCount(), 0);
            QCOMPARE(PageTest::totalOf(*view), QStringLiteral("0"));
        }
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(0),
                 QStringLiteral("   ล่าง ( ยอดรวม 0  )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1), QStringLiteral("   บน ( ยอดรวม 0 )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
        // The total and discount boxes keep 1,250 + 80 = 1,330 and its 10 percent, 133, and the
        // customer stays chosen: clear all does not reset them.
        QCOMPARE(control<FigureBox>(page, "totalBox")->text(), QStringLiteral("1,330"));
        QCOMPARE(control<FigureBox>(page, "discountBox")->text(), QStringLiteral("133"));
        QCOMPARE(control<QLineEdit>(page, "customerNameBox")->text(), QStringLiteral("Somchai"));
    }

    void shortcutPictureOpensOnce()
    {
        PageTest t;
        BetEntryPage& page = t.open();
        // A second click does not open a second window.
        QTest::mouseClick(control<QLabel>(page, "shortcutLink"), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>(page, "shortcutLink"), Qt::LeftButton);
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<ShortcutKeysWindow*>(window) && window->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        // The window is not modal, so the page still takes input while it shows.
        QVERIFY(!ShortcutKeysWindow::openWindow()->isModal());
    }

    void newPageInTheMainWindowTakesShortcutKeys()
    {
        PageTest t;
        ScriptedMessageBoxes boxes;
        MainWindow main;
        // A page opened by the main window's button starts with the focus in the kind list, and F5
        // reaches it at once.
        BetEntryPage* page = openInMainWindow(main);
        QCOMPARE(control<QLineEdit>(*page, "entryBox")->text(), QStringLiteral("ใส่เลขที่นี่"));
        QVERIFY(!page->entryIdle());
        QVERIFY(control<QComboBox>(*page, "kindList")->hasFocus());
        t.key(Qt::Key_F5);
        QCOMPARE(control<QLabel>(*page, "kindLabel")->text(), QStringLiteral("ล่าง"));
        QVERIFY(control<QLineEdit>(*page, "entryBox")->hasFocus());
    }

    // Leaving the page with lines on the sheet asks first; Cancel keeps the page as it was.
    void leavingWithLinesAsks_data()
    {
        // The columns are whether the sheet has lines, whether the box is answered OK, and whether
        // asking and leaving are expected.
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("left");
        QTest::newRow("empty sheet") << false << false << false << true;
        QTest::newRow("lines, Cancel") << true << false << true << false;
        QTest::newRow("lines, OK") << true << true << true << true;
    }
    void leavingWithLinesAsks()
    {
        QFETCH(bool, lines);
        QFETCH(bool, answerOk);
        QFETCH(bool, asked);
        QFETCH(bool, left);
        PageTest t;
        ScriptedMessageBoxes boxes;
        MainWindow main;
        // QPointer turns null once the page is deleted, which is how the test sees a page that was
        // left go away.
        QPointer<BetEntryPage> page = openInMainWindow(main);
        if (lines) {
            t.enterTop({"123-50", "45-20"});
            control<QComboBox>(*page, "customerCombo")->setCurrentIndex(1);
        }
        if (!answerOk)
            boxes.answerCancel();
        // Asks to switch to the customers page.
        control<QPushButton>(main, "pageButton", MainWindow::Customers + 1)->click();

        QCOMPARE(boxes.count(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(boxes.last().text,
                     QStringLiteral("คุณแน่ใจว่าต้องการออกจากหน้านี้ ? ( รายการเลขที่ยังไม่ได้บันทึกจะถูกลบทิ้ง )"));
            QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
            QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
            QCOMPARE(boxes.last().buttons, MsgButtons::OkCancel);
            QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        }
        // Only the front page is open and only its button is disabled; the second status panel
        // names the front page.
        const int front = left ? MainWindow::Customers : MainWindow::BetEntry;
        for (int i = 0; i < MainWindow::kPageCount; ++i) {
            QCOMPARE(control<QPushButton>(main, "pageButton", i + 1)->isEnabled(), i != front);
            QCOMPARE(main.openPage(i) != nullptr, i == front);
        }
        QCOMPARE(control<QLabel>(main, "statusPanel", 1)->text(),
                 left ? QStringLiteral("ข้อมูลลูกค้า") : QStringLiteral("หน้าหลัก"));
        if (left) {
            // The page is deleted later rather than at once, so the check waits for it.
            QTRY_VERIFY(!page);
            return;
        }
        // After Cancel, the same page stays in front with its lines, its customer, a total of 50 +
        // 20 = 70, and its kind unchanged.
        QCOMPARE(main.openPage(0), page.data());
        QCOMPARE(PageTest::rowsOf(*page, BetCategory::Up3), QStringList{"123 50"});
        QCOMPARE(PageTest::rowsOf(*page, BetCategory::Up2), QStringList{"45 20"});
        QCOMPARE(control<QLineEdit>(*page, "customerNameBox")->text(), QStringLiteral("Somchai"));
        QCOMPARE(control<FigureBox>(*page, "totalBox")->text(), QStringLiteral("70"));
        QCOMPARE(control<QLabel>(*page, "kindLabel")->text(), QStringLiteral("บน"));
    }

    void leavingThePageClosesThePlayer()
    {
        PageTest t;
        MainWindow main;
        main.show();
        control<QPushButton>(main, "pageButton", 1)->click();
        t.player.calls.clear();
        // Switching from the entry page at button 1 to the page at button 2 closes the clip player
        // once.
        control<QPushButton>(main, "pageButton", 2)->click();
        QCOMPARE(t.player.calls, QStringList{QStringLiteral("close")});
    }
};

// A full application, since the page and its windows need widgets.
QTEST_MAIN(TestBetEntryPage)
#include "tst_betentrypage.moc"
