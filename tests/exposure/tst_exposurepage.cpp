/*
 * Qt Test cases that drive ExposurePage, the window that reviews the book's exposure per bet
 * category, through its widgets. ReviewTest connects a TestBook, loads the pay rates into
 * programState and writes a fixed book of four customers and thirteen bet lines into tblNumber.
 * Its open shows a page sized in twips, next to a TestPageHost whose progress bar and customer
 * strip the cases inspect. Most cases open the page, act through keys, clicks or page methods, and
 * read rows, totals and captions back from the list views and controls. ScriptedMessageBoxes
 * collects the message boxes, and WhenModal and ModalCloser handle the windows that open on the
 * way. The top side is tab 1 and the bottom side tab 0.
 */
#include "WindowDriving.h"
#include "data/BetCodes.h"
#include "data/ProgramState.h"
#include "exposure/ExposurePage.h"
#include "exposure/LaidOffWindow.h"
#include "exposure/LayOffDialog.h"
#include "input/InputHelpers.h"
#include "master/PayRates.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ModalCloser.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListHeader.h"
#include "widgets/TabControl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;
using L = CategoryListModel;

// Lets BetCategory serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

// The bets table every putBet in these cases writes to.
const QString kTable = QStringLiteral("tblNumber");

// Counts the events of one kind a widget gets (a bar put away: QEvent::HideToParent).
class VisibilityCount : public QObject {
public:
    // The filter is installed at construction, so only events after this point are counted.
    VisibilityCount(QWidget& widget, QEvent::Type type)
        : type_(type)
    {
        widget.installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count;
        // Returns false so the widget still receives every event; the filter only counts.
        return false;
    }

private:
    // The one event type this counter matches.
    QEvent::Type type_;
};

// A book of four customers and one popular number (123), worked by hand:
//   3up     456 100 (Bo); 123 75 (Ann 50, Bo 25), popular: shows 38   total 175, max 100 x 500
//   3tod    321 40 (Ann), popular in any order: shows 20               total 40,  max 20 x 100
//   2up     12 40 (Ann 30, O'Neil 10); 45 30 (Bo)                       total 70,  max 40 x 70
//   runup   5 10 (Bo)                                                   total 10,  max 10 x 3
//   3down   123 20 (Bo), popular: shows 10; 789 15 (Ann)               total 35,  max 15 x 100
//   2down   12 30 (Ann 15 + 5, a deleted customer 10)                   total 30,  max 30 x 70
// Top 295, bottom 65, both 360. Ann alone (10 %): top 50 + 40 + 30 = 120, bottom 15 + 20 = 35,
// discount 15.5, shown 16.
class ReviewTest {
public:
    ReviewTest()
        : db(book.connect())
    {
        // Both values go into the shared programState before open builds a page.
        programState().stationTag = QStringLiteral("sv");
        loadPayRates(db, programState().payRates);
        // The fifth argument is each customer's percentage: Ann 10, Bo 5, O'Neil 20, Dee 0. These
        // percentages appear in the strip checks of customerView.
        putCustomer(db, 1, QStringLiteral("Ann"), 811111111, 10);
        putCustomer(db, 2, QStringLiteral("Bo"), 822222222, 5);
        putCustomer(db, 3, QStringLiteral("O'Neil"), 833333333, 20);
        putCustomer(db, 4, QStringLiteral("Dee"), 844444444, 0);
        putPopular(db, 1, QStringLiteral("123"));
        putBet(db, kTable, 1, C::Up3, QStringLiteral("123"), 50);
        putBet(db, kTable, 2, C::Up3, QStringLiteral("123"), 25);
        putBet(db, kTable, 2, C::Up3, QStringLiteral("456"), 100);
        putBet(db, kTable, 1, C::Tod3, QStringLiteral("321"), 40);
        putBet(db, kTable, 1, C::Up2, QStringLiteral("12"), 30);
        putBet(db, kTable, 3, C::Up2, QStringLiteral("12"), 10);
        putBet(db, kTable, 2, C::Up2, QStringLiteral("45"), 30);
        putBet(db, kTable, 2, C::RunUp, QStringLiteral("5"), 10);
        putBet(db, kTable, 2, C::Down3, QStringLiteral("123"), 20);
        putBet(db, kTable, 1, C::Down3, QStringLiteral("789"), 15);
        // Ann's two 2down lines on 12 add to 20. Customer 9 has no customer record, so its 10
        // counts only in the all-customer list, where 12 shows 30.
        putBet(db, kTable, 1, C::Down2, QStringLiteral("12"), 15);
        putBet(db, kTable, 1, C::Down2, QStringLiteral("12"), 5);
        putBet(db, kTable, 9, C::Down2, QStringLiteral("12"), 10);
    }

    ExposurePage& open()
    {
        page = std::make_unique<ExposurePage>();
        page->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        // 15360 by 9800 twips; layoutFollowsTheMainWindow works its list widths out from the same
        // 15360.
        page->resize(twipsToPixels(15360), twipsToPixels(9800));
        page->show();
        // Makes the page the active window, so the key clicks and focus changes in the cases reach
        // its controls.
        QApplication::setActiveWindow(page.get());
        return *page;
    }

    // "number shown" per row, "*" after a tinted number cell.
    QStringList rows(BetCategory category) const
    {
        QStringList shown;
        const CategoryListModel& model = page->listModel(category);
        // The tint is read from the background the view paints on the number cell, not from
        // PopularRole, so the check covers what is drawn. Only that one colour counts as tinted.
        const ListView& view = *categoryList(*page, "listView", category);
        for (int r = 0; r < model.rowCount(); ++r) {
            const bool tinted =
                view.shownCell(model.index(r, L::Number)).backgroundBrush.color() == QColor(215, 159, 158);
            shown << shownText(model, r, L::Number) + (tinted ? QStringLiteral("* ") : QStringLiteral(" ")) +
                         shownText(model, r, L::Amount);
        }
        return shown;
    }
    QString total(BetCategory category) const
    {
        // The total is read from the list header's total row, as it is shown.
        return categoryList(*page, "listView", category)->listHeader()->cellText(L::TotalRow, L::Amount);
    }
    QString maxLoss(BetCategory category) const
    {
        // maxLossLabel controls are numbered from 1 in category order, hence categoryIndex + 1.
        return control<FigureLabel>(*page, "maxLossLabel", (categoryIndex(category)) + 1)->text();
    }
    void enterCustomer(const QString& name)
    {
        control<QComboBox>(*page, "customerCombo")->setEditText(name);
        QTest::keyClick(control<QComboBox>(*page, "customerCombo"), Qt::Key_Return);
    }
    bool allCustomerControls() const
    {
        // True only in the all-customer state: the picker frame is shown and its combo enabled,
        // the reload button is hidden, and the grand total and its caption are shown.
        return control<QGroupBox>(*page, "customerFrame")->isVisibleTo(page.get()) &&
               control<QComboBox>(*page, "customerCombo")->isEnabled() &&
               control<QPushButton>(*page, "reloadButton")->isHidden() &&
               control<FigureBox>(*page, "grandTotalBox")->isVisibleTo(page.get()) &&
               control<QLineEdit>(*page, "grandTotalCaption")->isVisibleTo(page.get());
    }

    // Members are built in declaration order, so book exists before db is bound to the database
    // that book.connect returns.
    TestBook book;
    Database& db;
    TestPageHost host;
    // Set by open and kept alive until the ReviewTest goes.
    std::unique_ptr<ExposurePage> page;
};

// 3up as the all-customer view shows it: 456 at 100, and the popular 123 tinted at 38, which is 75
// halved.
const QStringList kAllUp3{"456 100", "123* 38"};

} // namespace

class TestExposurePage : public QObject {
    Q_OBJECT
private slots:
    // Delivers queued deferred deletes, so widgets removed with deleteLater in one case are gone
    // before the next one starts.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The customer list opens as wide as its longest name; the box keeps its width.
    void customerListShowsLongNamesWhole()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        // A long-named customer with one line, so the name is offered in the combo's list.
        putCustomer(t.db, 5, QStringLiteral("นางสาวกาญจนาภรณ์ วงศ์สวัสดิ์"));
        putBet(t.db, kTable, 5, C::Up2, QStringLiteral("12"), 10);
        ExposurePage& page = t.open();
        auto* combo = control<QComboBox>(page, "customerCombo");
        const int boxWidth = combo->width();
        const OpenedList opened = openList(*combo);
        QVERIFY(opened.everyItemWhole);
        QVERIFY(opened.width > boxWidth);
        QCOMPARE(combo->width(), boxWidth);
    }

    void listsOfTheWholeBook()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        // Both watchers are set up before open, because the lists are filled while the page is
        // shown.
        QSignalSpy steps(&t.host.progressBar, &QProgressBar::valueChanged);
        VisibilityCount putAway(t.host.progressBar, QEvent::HideToParent);
        ExposurePage& page = t.open();
        // Loading the whole book raises no message box.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(page.windowTitle(), QStringLiteral("คัดหวย"));
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        // 321 is tinted because the popular 123 matches 3tod in any order; 40 halved is 20.
        QCOMPARE(t.rows(C::Tod3), QStringList{"321* 20"});
        // 2up 12 sums Ann's 30 and O'Neil's 10; no popular entry matches it.
        QCOMPARE(t.rows(C::Up2), (QStringList{"12 40", "45 30"}));
        QCOMPARE(t.rows(C::Tod2), QStringList());
        QCOMPARE(t.rows(C::RunUp), QStringList{"5 10"});
        QCOMPARE(t.rows(C::Down3), (QStringList{"123* 10", "789 15"}));
        QCOMPARE(t.rows(C::Down2), QStringList{"12 30"});
        QCOMPARE(t.rows(C::RunDown), QStringList());
        // Both lists are in category order. Each figure is the largest shown amount times the
        // rate: 3up 100 x 500 = 50,000, 2up 40 x 70 = 2,800.
        const QStringList totals{"175", "40", "70", "0", "10", "35", "30", "0"};
        const QStringList maxLosses{"50,000", "2,000", "2,800", "0", "30", "1,500", "2,100", "0"};
        for (const CategoryInfo& info : betCategories()) {
            const auto i = categoryIndex(info.category);
            QCOMPARE(t.total(info.category), totals[i]);
            QCOMPARE(t.maxLoss(info.category), maxLosses[i]);
            QCOMPARE(page.listRowCount(info.category), t.rows(info.category).size());
        }
        // The full amounts stay in the typed list behind the halved texts.
        QCOMPARE(page.listModel(C::Up3).row(1), (ExposureRow{QStringLiteral("123"), 75, 38, true}));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1),
                 QStringLiteral("   บน ( ยอดรวม 295 )"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(0),
                 QStringLiteral("   ล่าง ( ยอดรวม 65 )"));
        // 360 is top 295 plus bottom 65.
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("360"));
        QCOMPARE(control<QLineEdit>(page, "grandTotalCaption")->text(), QStringLiteral("ยอดรวม บนและล่าง"));
        // The top tab is in front with its five lists.
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
        // listView controls are numbered 1 to 8 in category order, and only the top lists are
        // visible while tab 1 is in front.
        for (size_t i = 0; i < 8; ++i)
            QCOMPARE(control<ListView>(page, "listView", i + 1)->isVisibleTo(&page),
                     sideOf(page.listModel(betCategories()[i].category).category()) == Side::Top);
        // The shared bar went along each list with rows and was put away once, at the end.
        QVERIFY(steps.contains(QVariantList{2}));
        QCOMPARE(putAway.count, 1);
        QVERIFY(t.host.progressBar.isHidden());
        QCOMPARE(t.host.progressBar.value(), 0);
        // The customers with bets, once each, for the combo box.
        QStringList names;
        for (int i = 0; i < control<QComboBox>(page, "customerCombo")->count(); ++i)
            names << control<QComboBox>(page, "customerCombo")->itemText(i);
        // Dee has no line and is missing; customer 9 has no record and so no name to list.
        QCOMPARE(names, (QStringList{"Ann", "Bo", "O'Neil"}));
        QVERIFY(t.allCustomerControls());
        // The host's customer strip stays hidden in the all-customer view.
        QVERIFY(!t.host.stripShown);
    }

    void listContract_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("codes");
        // The codes are the stored bet type, the digit count and whether the number is on the top
        // side; storedType gives 1 for 3up, 2up, 3down and 2down, 2 for 3tod and 3 for runup.
        QTest::newRow("3up") << C::Up3 << "3 ตัวตรง"
                             << "1 3 True";
        QTest::newRow("2up") << C::Up2 << "2 ตัวตรง"
                             << "1 2 True";
        QTest::newRow("runup") << C::RunUp << "วิ่งบน"
                               << "3 1 True";
        QTest::newRow("3tod") << C::Tod3 << "3 ตัวโต๊ด"
                              << "2 3 True";
        QTest::newRow("3down") << C::Down3 << "3 ตัวล่าง"
                               << "1 3 False";
        QTest::newRow("2down") << C::Down2 << "2 ตัวล่าง"
                               << "1 2 False";
    }
    void listContract()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, title);
        QFETCH(QString, codes);
        ReviewTest t;
        ExposurePage& page = t.open();
        const CategoryListModel& model = page.listModel(category);
        const ListHeader& header = *categoryList(page, "listView", category)->listHeader();
        // The page's list header shows the same three rows the model supplies.
        QCOMPARE(header.headerRowCount(), 3);
        QCOMPARE(header.cellText(L::TitleRow, L::Number), title);
        QVERIFY(header.cellFont(L::TitleRow, L::Number).bold());
        QCOMPARE(header.shownSpan(L::TitleRow, L::Number), 2);
        QCOMPARE(header.cellText(L::TotalRow, L::Number), QStringLiteral("รวมเงิน"));
        QCOMPARE(header.cellText(L::HeadingRow, L::Number), QStringLiteral("เลข"));
        QCOMPARE(header.cellText(L::HeadingRow, L::Amount), QStringLiteral("บาท"));
        // The number and the amount are the shown columns; the codes go with the row as a typed
        // value, not in hidden columns.
        QCOMPARE(model.columnCount(), 2);
        const std::optional<ReviewedNumber> first = model.numberAt(0);
        QVERIFY(first);
        QCOMPARE(QStringList({QString::number(storedType(first->type)), QString::number(first->digits),
                              first->side == Side::Top ? QStringLiteral("True") : QStringLiteral("False")})
                     .join(QLatin1Char(' ')),
                 codes);
        // ReviewedNumber::of builds the same value from the category and the number text the list
        // shows.
        QCOMPARE(first, std::optional(ReviewedNumber::of(category, shownText(model, 0, L::Number))));
        QCOMPARE(model.numberAt(-1), std::optional<ReviewedNumber>());
        QCOMPARE(model.numberAt(model.rowCount()), std::optional<ReviewedNumber>());
    }

    void customerView_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QStringList>("up3");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("message");
        // Ann's strip holds name, percentage and discount. The discount is 10 % of 155 (top 120 +
        // bottom 35) = 15.5, shown as 16.
        QTest::newRow("found") << "Ann"
                               << "Ann|10|16" << QStringList{"123* 25"}
                               << "   บน ( ยอดรวม 120 )|   ล่าง ( ยอดรวม 35 )"
                               << "";
        QTest::newRow("blanks and letter case")
            << "  aNN "
            << "Ann|10|16" << QStringList{"123* 25"} << "   บน ( ยอดรวม 120 )|   ล่าง ( ยอดรวม 35 )"
            << "";
        // O'Neil has only the 2up 10: the top caption is 10, the bottom money text is empty for 0,
        // and the discount is 20 % of 10 = 2.
        QTest::newRow("apostrophe") << "o'neil"
                                    << "O'Neil|20|2" << QStringList()
                                    << "   บน ( ยอดรวม 10 )|   ล่าง ( ยอดรวม  )"
                                    << "";
        // Dee exists but has no line: the view still opens with an empty discount in the strip,
        // and one message box is raised.
        QTest::newRow("found without lines")
            << "Dee"
            << "Dee|0|" << QStringList() << "   บน ( ยอดรวม  )|   ล่าง ( ยอดรวม  )"
            << QStringLiteral("ไม่พบข้อมูล ลูกค้ารายนี้ ( ไม่ได้ซื้อเลขใด ๆ ใน งวดนี้  ) . . .");
    }
    void customerView()
    {
        QFETCH(QString, typed);
        QFETCH(QString, strip);
        QFETCH(QStringList, up3);
        QFETCH(QString, captions);
        QFETCH(QString, message);
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        t.enterCustomer(typed);
        // No message box unless the row expects one, and then exactly that one.
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // Even when a message was raised, the page has switched to the customer view.
        QVERIFY(page.inCustomerView());
        QVERIFY(t.host.stripShown);
        QCOMPARE(QStringList({t.host.strip.name, t.host.strip.percent, t.host.strip.discount}).join('|'),
                 strip);
        QCOMPARE(t.rows(C::Up3), up3);
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1) + '|' +
                     control<TabControl>(page, "sideTabs")->tabCaption(0),
                 captions);
        // The customer's controls: the reload button in place of the picker; no grand total.
        QVERIFY(control<QPushButton>(page, "reloadButton")->isVisibleTo(&page));
        QVERIFY(control<QComboBox>(page, "customerCombo")->isHidden() &&
                !control<QComboBox>(page, "customerCombo")->isEnabled());
        QVERIFY(control<QGroupBox>(page, "customerFrame")->isHidden());
        QVERIFY(control<FigureBox>(page, "grandTotalBox")->isHidden() &&
                control<QLineEdit>(page, "grandTotalCaption")->isHidden());
        // The hidden grand total box keeps the whole book's 360.
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("360"));
        // The report names the customer while the strip shows one.
        const ExposureReportSource source = page.reportSource();
        QVERIFY(source.customer);
        // The report's customer name and discount match the strip's texts.
        QCOMPARE(source.customer->name + '|' + source.customer->discount,
                 t.host.strip.name + '|' + t.host.strip.discount);
    }

    void customerNobodyHas_data()
    {
        QTest::addColumn<QString>("typed");
        // A prefix of a name, an unknown name, empty text and a lone quote all match nobody.
        QTest::newRow("beginning of a name") << "An";
        QTest::newRow("unknown") << "Nobody";
        QTest::newRow("empty") << "";
        QTest::newRow("quote only") << "'";
    }
    void customerNobodyHas()
    {
        QFETCH(QString, typed);
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        t.enterCustomer(typed);
        // The page raises one message box and stays with all customers, their rows and the grand
        // total.
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("ไม่พบชื่อลูกค้ารายนี้ อยู่ใน ฐานข้อมูล โปรดลองใหม่อีกครั้ง ...")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(!page.inCustomerView());
        QVERIFY(!t.host.stripShown);
        QVERIFY(t.allCustomerControls());
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("360"));
    }

    void leavingTheCustomerView_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F5") << true;
        QTest::newRow("reload button") << false;
    }
    void leavingTheCustomerView()
    {
        QFETCH(bool, byKey);
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        control<QLineEdit>(page, "searchBox")->setFocus();
        QTest::keyClick(control<QLineEdit>(page, "searchBox"), Qt::Key_F5); // nothing to leave yet
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        t.enterCustomer(QStringLiteral("Ann"));
        // The bottom tab is put in front, so the check below can see that leaving brings back the
        // top tab (1).
        control<TabControl>(page, "sideTabs")->setCurrentTab(0);
        if (byKey) {
            control<QLineEdit>(page, "searchBox")->setFocus();
            QTest::keyClick(control<QLineEdit>(page, "searchBox"), Qt::Key_F5);
        } else
            control<QPushButton>(page, "reloadButton")->click();
        QVERIFY(!page.inCustomerView());
        QVERIFY(!t.host.stripShown);
        QCOMPARE(t.host.strip.name, QStringLiteral("Ann")); // hiding keeps the texts
        QVERIFY(t.allCustomerControls());
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("360"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
        // Back with all customers, the report names no customer.
        QVERIFY(!page.reportSource().customer);
        QCOMPARE(boxes.count(), 0);
    }

    void closingEndsTheCustomerView()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        t.enterCustomer(QStringLiteral("Bo"));
        QVERIFY(t.host.stripShown);
        // Closing the page both hides the host's strip and ends the customer view.
        page.close();
        QVERIFY(!t.host.stripShown);
        QVERIFY(!page.inCustomerView());
    }

    void typeAheadCompletesNames()
    {
        ReviewTest t;
        ExposurePage& page = t.open();
        QLineEdit* edit = control<QComboBox>(page, "customerCombo")->lineEdit();
        QCOMPARE(edit->placeholderText(), QStringLiteral(" เลือกชื่อลูกค้า "));
        control<QComboBox>(page, "customerCombo")->setFocus();
        // Typing o completes to the only name starting with it, O'Neil, regardless of letter case.
        // The completed rest is selected, so the next keys replace it.
        QTest::keyClicks(control<QComboBox>(page, "customerCombo"), QStringLiteral("o"));
        QCOMPARE(edit->text(), QStringLiteral("O'Neil"));
        QCOMPARE(edit->selectedText(), QStringLiteral("'Neil"));
        // Typing further narrows the same completion; only the part not yet typed stays selected.
        QTest::keyClicks(control<QComboBox>(page, "customerCombo"), QStringLiteral("'n"));
        QCOMPARE(edit->text(), QStringLiteral("O'Neil"));
        QCOMPARE(edit->selectedText(), QStringLiteral("eil"));
        // Return takes the completed name and opens its customer view, which fills the strip.
        QTest::keyClick(control<QComboBox>(page, "customerCombo"), Qt::Key_Return);
        QCOMPARE(t.host.strip.name, QStringLiteral("O'Neil"));
        // No 51st character.
        control<QPushButton>(page, "reloadButton")->click();
        control<QComboBox>(page, "customerCombo")->setEditText(QString(50, QLatin1Char('x')));
        // The cursor goes to the end of the 50 characters, so the y would be appended if the box
        // allowed it.
        control<QComboBox>(page, "customerCombo")->lineEdit()->end(false);
        QTest::keyClicks(control<QComboBox>(page, "customerCombo"), QStringLiteral("y"));
        QCOMPARE(edit->text(), QString(50, QLatin1Char('x')));
    }

    // The review's customer box shows a long name picked from its start, and once the focus
    // leaves it; while the user types, the cursor stays where they type.
    void pickedNameShowsFromItsStart()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        const QString longName = QStringLiteral("นายสมศักดิ์ ประเสริฐวงศ์ตระกูลพิพัฒน์ศักดิ์ทีปก");
        putCustomer(t.db, 5, longName);
        putBet(t.db, kTable, 5, C::Up2, QStringLiteral("12"), 10);
        ExposurePage& page = t.open();
        QComboBox* combo = control<QComboBox>(page, "customerCombo");
        QLineEdit* text = combo->lineEdit();
        // The cursor checks only mean something if the name is wider than the edit.
        QVERIFY(text->fontMetrics().horizontalAdvance(longName) > text->width());
        const int item = combo->findText(longName);
        combo->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents(); // the list takes the width of its longest name
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // Clicking the item in the popup picks the name, and the edit then shows it from its first
        // character.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(item, 0)).center());
        QCOMPARE(text->text(), longName);
        QCOMPARE(text->cursorPosition(), 0);

        combo->setEditText(QString());
        combo->setFocus();
        // The two letters are sent one by one as text. They complete to the long name with the
        // selection starting after them, at 2.
        for (const QChar letter : QStringLiteral("นา"))
            QTest::sendKeyEvent(QTest::Click, combo, Qt::Key_unknown, letter, Qt::NoModifier);
        QCOMPARE(text->text(), longName);
        QCOMPARE(text->selectionStart(), 2);
        // Moving the focus to the search box scrolls the edit back to the start.
        control<QLineEdit>(page, "searchBox")->setFocus();
        QCOMPARE(text->text(), longName);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    void numberSearch_data()
    {
        QTest::addColumn<QString>("typed");
        // "category:row" of every list with a selection, row 1 the first.
        QTest::addColumn<QString>("selected");
        // 123 is row 2 of 3up (after 456) and row 1 of 3down. 3tod's 321 is not selected, because
        // the search wants the exact number.
        QTest::newRow("three digits") << "123"
                                      << "0:2 5:1";
        // 12 is selected in 2up and 2down; 5 only in runup, the one list holding it.
        QTest::newRow("two digits") << "12"
                                    << "2:1 6:1";
        QTest::newRow("one digit") << "5"
                                   << "4:1";
        // A number in no list and a four-digit number both leave every list without a selection.
        QTest::newRow("not listed") << "999"
                                    << "";
        QTest::newRow("four digits") << "1234"
                                     << "";
    }
    void numberSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        QTest::keyClicks(control<QLineEdit>(page, "searchBox"), typed);
        QTest::keyClick(control<QLineEdit>(page, "searchBox"), Qt::Key_Return);
        QStringList found;
        // listView controls count from 1 in category order; the category part of each result
        // counts from 0.
        for (size_t i = 0; i < 8; ++i) {
            for (const int row : selectedRows(*control<ListView>(page, "listView", i + 1)))
                found << QStringLiteral("%1:%2").arg(i).arg(row + 1);
        }
        QCOMPARE(found.join(' '), selected);
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1); // the tab stays
        QCOMPARE(boxes.count(), 0);
    }

    void emptySearchTakesTheFocus()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        control<QPushButton>(page, "riskButton")->setFocus();
        // Blank text counts as empty: the button puts the focus in the search box instead of
        // searching.
        control<QLineEdit>(page, "searchBox")->setText(QStringLiteral("  "));
        control<QPushButton>(page, "searchButton")->click();
        QVERIFY(control<QLineEdit>(page, "searchBox")->hasFocus());
        // The box takes digits only; a letter raises one message box.
        QTest::keyClicks(control<QLineEdit>(page, "searchBox"), QStringLiteral("a"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("ช่องนี้ กรอกได้แค่ ( ตัวเลข ) เท่านั้น !!")});
    }

    void doubleClickHandsTheNumberOver_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<int>("row"); // 1 the first
        QTest::addColumn<int>("tab");
        // 2up row 2 is 45 (Bo 30) and 3down row 2 is 789 (Ann 15). tab is the side tab that must
        // still be in front after the dialog.
        QTest::newRow("2up 45") << C::Up2 << 2 << 1;
        QTest::newRow("3down 789") << C::Down3 << 2 << 0;
    }
    void doubleClickHandsTheNumberOver()
    {
        QFETCH(BetCategory, category);
        QFETCH(int, row);
        QFETCH(int, tab);
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        // The category's side is brought to the front so its list can be double-clicked.
        control<TabControl>(page, "sideTabs")->setCurrentTab(sideOf(category) == Side::Top ? 1 : 0);
        const QString number = page.listModel(category).row(row - 1).number;
        // A number of nines with the category's digit count, which is not in this book.
        const QString added(categoryInfo(category).digits, QLatin1Char('9'));
        std::optional<ReviewedNumber> handed;
        WhenModal<LayOffDialog> dialog([&](LayOffDialog& shown) {
            handed = shown.number();
            // New lines while the dialog is open: only the number's own list shows them after.
            putBet(t.db, kTable, 2, category, added, 500);
            putBet(t.db, kTable, 2, C::Up3, QStringLiteral("999"), 500);
        });
        doubleClickRow(*categoryList(page, "listView", category), row - 1);
        QVERIFY(dialog.opened);
        QCOMPARE(handed, std::optional(ReviewedNumber::of(category, number)));
        // At 500 the new line is the largest amount, so it tops the reloaded list.
        QCOMPARE(t.rows(category).first(), added + QStringLiteral(" 500"));
        // 3up is not reloaded, so its new 999 line stays out of sight.
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), tab);
        // The grand total counts both new lines: 360 + 500 + 500 = 860.
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("860"));
        QCOMPARE(boxes.count(), 0);
    }

    void doubleClickOnAnEmptyListDoesNothing()
    {
        ReviewTest t;
        ExposurePage& page = t.open();
        WhenModal<LayOffDialog> dialog;
        // Double-click into the empty 2tod list; processEvents lets WhenModal's zero-delay timer
        // run and find no dialog.
        QTest::mouseDClick(categoryList(page, "listView", C::Tod2)->viewport(), Qt::LeftButton, {},
                           QPoint(20, 20));
        QCoreApplication::processEvents();
        QVERIFY(!dialog.opened);
    }

    // Lays off the amount of the line of that row through the dialog, then closes it. Rows count
    // from 1.
    static void layOffThroughDialog(ExposurePage& page, BetCategory category, int listRow, int lineRow,
                                    const QString& amount)
    {
        // WhenModal's timer runs once the dialog is the active modal window. The work picks the
        // line, types the amount and presses Return, and WhenModal then closes the dialog.
        WhenModal<LayOffDialog> dialog([&](LayOffDialog& shown) {
            clickRow(*control<ListView>(shown, "linesView"), lineRow - 1);
            QTest::keyClicks(control<QLineEdit>(shown, "amountBox"), amount);
            QTest::keyClick(control<QLineEdit>(shown, "amountBox"), Qt::Key_Return);
        });
        // The page opens the dialog on a double-click of that list row.
        doubleClickRow(*categoryList(page, "listView", category), listRow - 1);
        QVERIFY(dialog.opened);
    }

    void listEmptyAfterAllItsLinesAreLaidOff()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        // runup holds one line, Bo's 10 on 5, so laying off all 10 empties the list.
        layOffThroughDialog(page, C::RunUp, 1, 1, QStringLiteral("10"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("คัดออกเป็นเงิน = 10 บาท")});
        QCOMPARE(t.rows(C::RunUp), QStringList());
        QCOMPARE(t.total(C::RunUp), QStringLiteral("0"));
        QCOMPARE(t.maxLoss(C::RunUp), QStringLiteral("0"));
        // The top caption drops from 295 to 285, and the grand total from 360 to 350.
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1),
                 QStringLiteral("   บน ( ยอดรวม 285 )"));
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("350"));
        // The lay-off leaves one row in tblNumberCut.
        QCOMPARE(rowCount(t.db, QStringLiteral("tblNumberCut")), 1);
    }

    void layOffInTheCustomerViewEndsIt()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        t.enterCustomer(QStringLiteral("Ann"));
        // Ann's own 50 on the popular 123 shows halved as 25.
        QCOMPARE(t.rows(C::Up3), QStringList{"123* 25"});
        // The dialog lists the lines of every customer: Ann's 50 first, then Bo's 25.
        layOffThroughDialog(page, C::Up3, 1, 1, QStringLiteral("20"));
        QVERIFY(!page.inCustomerView());
        QVERIFY(!t.host.stripShown);
        QVERIFY(t.allCustomerControls());
        // 20 off Ann's 50 leaves 123 at 55 in all, shown as 28 (27.5 rounded up). The 3up total
        // drops from 175 to 155, top to 275 and the grand total to 340.
        QCOMPARE(t.rows(C::Up3), (QStringList{"456 100", "123* 28"}));
        QCOMPARE(t.total(C::Up3), QStringLiteral("155"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->tabCaption(1),
                 QStringLiteral("   บน ( ยอดรวม 275 )"));
        QCOMPARE(control<FigureBox>(page, "grandTotalBox")->text(), QStringLiteral("340"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(), 1);
    }

    // Each list is measured once per fill, in the font and place the page gives it when shown:
    // the lists of the side in front at once, those of the other side when their tab is shown.
    // The amounts of this book fit their column, so the numbers beside them are never read.
    void listsMeasuredOncePerFill()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage page;
        QCOMPARE(page.listRowCount(C::Up3), 0); // filled when shown
        page.setAttribute(Qt::WA_DeleteOnClose, false);
        page.resize(twipsToPixels(15360), twipsToPixels(9800));
        page.show();
        // Waits until the window system has shown the page before laying it out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.layoutPage();
        QApplication::processEvents();
        QCOMPARE(page.listRowCount(C::Up3), 2);
        const auto measurements = [&](BetCategory category) {
            return categoryList(page, "listView", category)->columnWidths().measurements();
        };
        // After the first fill each top list has one measurement, and the bottom lists behind the
        // other tab have none.
        for (const CategoryInfo& info : betCategories())
            QCOMPARE(measurements(info.category), info.side == Side::Top ? 1 : 0);
        // reloadAll fills again: each top list is measured a second time, while the bottom lists
        // are still untouched.
        page.reloadAll();
        QApplication::processEvents();
        for (const CategoryInfo& info : betCategories())
            QCOMPARE(measurements(info.category), info.side == Side::Top ? 2 : 0);
        // Showing the bottom tab measures its lists once, for the latest fill only.
        control<TabControl>(page, "sideTabs")->setCurrentTab(0);
        QApplication::processEvents();
        for (const CategoryInfo& info : betCategories())
            QCOMPARE(measurements(info.category), info.side == Side::Top ? 2 : 1);
    }

    void printNeedsRows()
    {
        TestBook book;
        // An empty book and a page that is never shown, so there are no rows to print.
        book.connect();
        TestPageHost host;
        ScriptedMessageBoxes boxes;
        ExposurePage page;
        control<QPushButton>(page, "printButton")->click();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("ไม่สามารถส่งออกได้ ( ไม่มีข้อมูลในตาราง ) โปรดลองใหม่อีกครั้ง . .  .")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
    }

    void reportSourceIsWhatThePageShows()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        control<TabControl>(page, "sideTabs")->setCurrentTab(0);
        // ModalCloser takes the report window that the print opens; its class name and caption are
        // checked below.
        ModalCloser viewer;
        control<QPushButton>(page, "printButton")->click();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(viewer.className(), QStringLiteral("tally::ReportViewer"));
        QCOMPARE(viewer.caption(), QStringLiteral("ปริ้นข้อมูล"));
        QCOMPARE(control<TabControl>(page, "sideTabs")->currentTab(),
                 0); // the review stays on the tab in front
        const ExposureReportSource source = page.reportSource();
        // lists is in category order: 0 is 3up, 3 is 2tod and 5 is 3down.
        const ExposureListTexts& up3 = source.lists[0];
        QCOMPARE(up3.total, QStringLiteral("175"));
        QCOMPARE(int(up3.rows.size()), 2);
        // The report carries the halved 38 as the list shows it, and 2tod comes through empty with
        // a "0" total.
        QCOMPARE(up3.rows[1].number + ' ' + up3.rows[1].amount, QStringLiteral("123 38"));
        QCOMPARE(source.lists[3].total, QStringLiteral("0"));
        QVERIFY(source.lists[3].rows.empty());
        QCOMPARE(source.lists[5].rows[0].number, QStringLiteral("123"));
        QCOMPARE(source.topCaption, QStringLiteral("   บน ( ยอดรวม 295 )"));
        QCOMPARE(source.bottomCaption, QStringLiteral("   ล่าง ( ยอดรวม 65 )"));
        QVERIFY(!source.customer);
    }

    void bookFailureIsReportedAndTheListsStay()
    {
        ReviewTest t;
        ScriptedMessageBoxes boxes;
        ExposurePage& page = t.open();
        // Renaming tblNumberFix makes the next read fail.
        t.db.execute(QStringLiteral("ALTER TABLE tblNumberFix RENAME TO tblGone"));
        page.reloadAll();
        // One message box. The lists keep the rows of the last good load, and the progress bar is
        // hidden again.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ")));
        QCOMPARE(t.rows(C::Up3), kAllUp3);
        QVERIFY(t.host.progressBar.isHidden());
        // The customer view cannot start either, and the page stays with all customers.
        t.enterCustomer(QStringLiteral("Ann"));
        // Entering a customer also fails to read and raises a second message box, leaving the page
        // with all customers.
        QCOMPARE(boxes.count(), 2);
        QVERIFY(!page.inCustomerView());
        QVERIFY(!t.host.stripShown);
        QCOMPARE(t.rows(C::Up3), kAllUp3);
    }

    void bottomBarsSwap()
    {
        ReviewTest t;
        ExposurePage& page = t.open();
        // At first the action bar shows and the frame with the figures is hidden; each button
        // swaps the two.
        QVERIFY(control<QFrame>(page, "actionBar")->isVisibleTo(&page));
        QVERIFY(control<QGroupBox>(page, "hideBarFrame")->isHidden());
        // maxLossCaption controls count from 1 in category order; 1 and 8 are the first and last
        // categories.
        QCOMPARE(control<QLabel>(page, "maxLossCaption", 1)->text(), QStringLiteral(" 3 บน"));
        QCOMPARE(control<QLabel>(page, "maxLossCaption", 8)->text(), QStringLiteral(" วิ่งล่าง"));
        control<QPushButton>(page, "showBarButton")->click();
        QVERIFY(control<QFrame>(page, "actionBar")->isHidden());
        QVERIFY(control<QGroupBox>(page, "hideBarFrame")->isVisibleTo(&page));
        QVERIFY(control<FigureLabel>(page, "maxLossLabel", 1)->isVisibleTo(&page));
        QCOMPARE(control<QPushButton>(page, "hideBarButton")->text(), QStringLiteral(" &ซ่อนแทบ "));
        control<QPushButton>(page, "hideBarButton")->click();
        QVERIFY(control<QFrame>(page, "actionBar")->isVisibleTo(&page));
        QVERIFY(control<QGroupBox>(page, "hideBarFrame")->isHidden());
    }

    void laidOffButtonOpensTheList()
    {
        ReviewTest t;
        ExposurePage& page = t.open();
        WhenModal<LaidOffWindow> window;
        control<QPushButton>(page, "laidOffButton")->click();
        // The button opens a LaidOffWindow as a modal window.
        QVERIFY(window.opened);
    }

    void layoutFollowsTheMainWindow()
    {
        ReviewTest t;
        ExposurePage& page = t.open();
        // Top lists take a fifth of the width each, bottom lists a third, the grand total stands
        // over the fifth list.
        const ListView& first = *categoryList(page, "listView", C::Up3);
        const ListView& fifth = *categoryList(page, "listView", C::RunUp);
        // 15360 is the page width in twips set by open: a top list is a fifth of it plus 120
        // twips, a bottom list a third plus 370.
        QCOMPARE(first.width(), twipsToPixels(15360 / 5 + 120));
        QCOMPARE(categoryList(page, "listView", C::Down3)->width(), twipsToPixels(15360 / 3 + 370));
        // Five pixels of slack are allowed on the left edge.
        QVERIFY(control<FigureBox>(page, "grandTotalBox")->geometry().left() >= fifth.geometry().left() - 5);
        QVERIFY(control<FigureBox>(page, "grandTotalBox")->geometry().bottom() <= fifth.geometry().bottom());
        QVERIFY(control<QFrame>(page, "actionBar")->geometry().bottom() <= page.height());
    }
};

QTEST_MAIN(TestExposurePage)
#include "tst_exposurepage.moc"
