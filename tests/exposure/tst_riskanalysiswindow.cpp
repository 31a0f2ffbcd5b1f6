/*
 * Drives RiskAnalysisWindow through Qt Test over the hand-worked risk book, both alone and opened
 * from the exposure review. RiskTest connects a TestBook database, resets the shared program state
 * and loads pay rates, fills the book, and then opens the window. Helpers turn the coverage
 * labels, bars and risk list into strings for comparison with the constants below. Tests click the
 * analyse buttons and then check the labels, bars, rows, message boxes and
 * programState().currentView. Each modal dialog or window is handled by a WhenModal callback,
 * which must exist before the click that opens it.
 */
#include "RiskBook.h"
#include "WindowDriving.h"
#include "data/ProgramState.h"
#include "exposure/ExposurePage.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberCheckDialog.h"
#include "exposure/RiskAnalysisWindow.h"
#include "master/PayRates.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListHeader.h"
#include "widgets/TabControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;
using R = RiskListModel;

namespace {

// Table that the putBet calls write to; failedReadIsReportedAndTheWindowStays also renames it to
// make the read fail.
const QString kTable = QStringLiteral("tblNumber");

// The risk book of the rule tests (RiskBook.h), worked by hand there, as the program's book.
class RiskTest {
public:
    // Members are set up in declaration order, so book exists before db binds to its connection.
    // With fill false, the book keeps only its pay rates, and the test adds its own customers and
    // bets.
    explicit RiskTest(bool fill = true)
        : db(book.connect())
    {
        // programState() is shared by every test. Resetting the view to Exposure here gives each
        // test a known start, since the tests compare the view after each step.
        programState().stationTag = QStringLiteral("sv");
        programState().currentView = View::Exposure;
        // Pay rates are read into the program state before any bets are written, and fillRiskBook
        // runs after that.
        loadPayRates(db, programState().payRates);
        if (fill)
            fillRiskBook(db);
    }

    // A second call replaces the window, which destroys the earlier one. Showing and activating
    // the window lets key clicks reach it. With no customer, the coverage counts all customers;
    // passing 1 limits it to Ann, as coverageFollowsTheReviewsCustomer shows.
    RiskAnalysisWindow& open(std::optional<qint64> customer = std::nullopt)
    {
        window = std::make_unique<RiskAnalysisWindow>(customer);
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }

    TestBook book;
    Database& db;
    // Declared last, so it is destroyed first, before the database it reads from.
    std::unique_ptr<RiskAnalysisWindow> window;
};

// "kind number stake figure" per row of the risk list.
QStringList listRows(const RiskAnalysisWindow& window)
{
    QStringList rows;
    // The model behind the view named "riskList"; the rows come out in the model's order.
    const RiskListModel& model = modelOf<RiskListModel>(window, "riskList");
    for (int r = 0; r < model.rowCount(); ++r)
        rows << QStringList{shownText(model, r, R::Kind), shownText(model, r, R::Number),
                            shownText(model, r, R::Stake), shownText(model, r, R::Figure)}
                    .join(' ');
    return rows;
}

// Gives one label text per category of the side, in categoriesOf order. Controls are numbered from
// 1, so a category at index 3 reads "coverageLabel" 4, which is the two-digit tod label read by
// countAboveTheMaximumFillsTheBar.
QStringList labels(const RiskAnalysisWindow& window, Side side)
{
    QStringList texts;
    for (const BetCategory category : categoriesOf(side))
        texts << control<QLabel>(window, "coverageLabel", (categoryIndex(category)) + 1)->text();
    return texts;
}

// "value/maximum" of the side's bars.
QStringList bars(const RiskAnalysisWindow& window, Side side)
{
    // A bar reads as its value over its maximum, so before any analysis a full bar shows
    // "1000/1000".
    QStringList texts;
    for (const BetCategory category : categoriesOf(side)) {
        const QProgressBar& bar =
            *control<QProgressBar>(window, "coverageBar", (categoryIndex(category)) + 1);
        texts << QStringLiteral("%1/%2").arg(bar.value()).arg(bar.maximum());
    }
    return texts;
}

// Before an analysis, each label shows the category's maximum as both count and maximum.
const QStringList kTopBeforeAnalysis{"3 ตัวตรง : เสี่ยงถูก ( 1000 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 210 / 210 )",
                                     "2 ตัวตรง : เสี่ยงถูก ( 100 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 45 / 45 )",
                                     "วิ่งบน : เสี่ยงถูก ( 10 / 10 )"};
const QStringList kBottomBeforeAnalysis{"3 ตัวตรง : เสี่ยงถูก ( 1000 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 100 / 100 )",
                                        "วิ่งล่าง : เสี่ยงถูก ( 10 / 10 )"};
// After the full-book analysis, the top counts are 4, 3, 2, 1 and 3 against the same maxima.
const QStringList kTopLabels{"3 ตัวตรง : เสี่ยงถูก ( 4 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 3 / 210 )",
                             "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 1 / 45 )",
                             "วิ่งบน : เสี่ยงถูก ( 3 / 10 )"};
const QStringList kBottomLabels{"3 ตัวตรง : เสี่ยงถูก ( 2 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 4 / 100 )",
                                "วิ่งล่าง : เสี่ยงถูก ( 2 / 10 )"};
// Each row reads "kind number stake figure", as joined by listRows. The top list has five rows and
// the bottom list has two.
const QStringList kTopRows{"โต๊ด 321 1,250 3%", "ตรง 12 30 2%", "โต๊ด 45 60 2%", "วิ่ง 5 10 1%", "วิ่ง 6 80 1%"};
const QStringList kBottomRows{"วิ่ง 7 15 2%", "วิ่ง 0 5 1%"};

// Tests read the results straight after the click, so the analysis finishes within the click.
void analyse(RiskAnalysisWindow& window, Side side)
{
    QTest::mouseClick(side == Side::Top ? control<QPushButton>(window, "analyseTopButton")
                                        : control<QPushButton>(window, "analyseBottomButton"),
                      Qt::LeftButton);
}

// Lays off the amount of the first line of the row's number (1 the first) through the lay-off
// dialog the window opens for the row; gives the number the dialog was handed.
std::optional<ReviewedNumber> layOffFromRow(RiskAnalysisWindow& window, int row, const QString& amount)
{
    std::optional<ReviewedNumber> handed;
    WhenModal<LayOffDialog> dialog([&](LayOffDialog& shown) {
        handed = shown.number();
        clickRow(*control<ListView>(shown, "linesView"), 0);
        QTest::keyClicks(control<QLineEdit>(shown, "amountBox"), amount);
        QTest::keyClick(control<QLineEdit>(shown, "amountBox"), Qt::Key_Return);
    });
    clickRow(*control<ListView>(window, "riskList"), row - 1, R::LayOff);
    return handed;
}

// What the risk window showed around a lay-off made from one of its rows.
struct LayOffSeen {
    bool opened = false;
    QStringList labelsBefore;
    std::optional<ReviewedNumber> handed;
    QStringList rowsAfter;
    QStringList labelsAfter;
    // Stays Other unless the callback ran, so a window that never opened cannot match a risk view.
    View viewAfter = View::Other;
};

// Opens the risk window from the review, runs the side's analysis, lays off the amount from the
// row, and closes the window.
LayOffSeen layOffThroughTheWindows(ExposurePage& page, Side side, int row, const QString& amount)
{
    LayOffSeen seen;
    WhenModal<RiskAnalysisWindow> risk([&](RiskAnalysisWindow& window) {
        analyse(window, side);
        seen.labelsBefore = labels(window, side);
        seen.handed = layOffFromRow(window, row, amount);
        seen.rowsAfter = listRows(window);
        seen.labelsAfter = labels(window, side);
        seen.viewAfter = programState().currentView;
    });
    QTest::mouseClick(control<QPushButton>(page, "riskButton"), Qt::LeftButton);
    seen.opened = risk.opened;
    return seen;
}

// "number shown" per row of a list of the review.
QStringList reviewRows(const ExposurePage& page, BetCategory category)
{
    // One "number amount" string per row of the review list of one category.
    QStringList rows;
    const CategoryListModel& model = page.listModel(category);
    for (int r = 0; r < model.rowCount(); ++r)
        rows << shownText(model, r, CategoryListModel::Number) + ' ' +
                    shownText(model, r, CategoryListModel::Amount);
    return rows;
}

std::unique_ptr<ExposurePage> openReview()
{
    // The unique_ptr deletes the page at the end of the test, so delete-on-close is turned off to
    // stop a second deletion.
    auto page = std::make_unique<ExposurePage>();
    page->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    page->show();
    QApplication::setActiveWindow(page.get());
    return page;
}

} // namespace

class TestRiskAnalysisWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and carries out deleteLater deletions still queued, so objects from one
    // test do not reach into the next.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void openingRunsNoAnalysis()
    {
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("วิเคราะห์เลขที่มีความเสี่ยง"));
        QCOMPARE(control<QPushButton>(window, "analyseTopButton")->text(), QStringLiteral("วิเคราะห์เลขบน"));
        QCOMPARE(control<QPushButton>(window, "analyseBottomButton")->text(),
                 QStringLiteral(" วิเคราะห์เลขล่าง"));
        QCOMPARE(labels(window, Side::Top), kTopBeforeAnalysis);
        QCOMPARE(labels(window, Side::Bottom), kBottomBeforeAnalysis);
        QCOMPARE(bars(window, Side::Top), QStringList({"1000/1000", "210/210", "100/100", "45/45", "10/10"}));
        const RiskListModel& model = modelOf<RiskListModel>(window, "riskList");
        const ListView& list = *control<ListView>(window, "riskList");
        QCOMPARE(model.rowCount(), 0);
        // Six columns: kind, number, stake, figure and two button columns with blank headings.
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(list.listHeader()->headerRowCount(), 1);
        QStringList headings;
        for (int col = 0; col < R::ColumnCount; ++col)
            headings << list.listHeader()->cellText(0, col);
        QCOMPARE(headings, QStringList({"ประเภท", "เลข", "ยอดเงิน", "ความเสี่ยง", " ", " "}));
        QCOMPARE(model.headerData(R::Figure, Qt::Horizontal, headerRole(HeaderPart::Alignment, 0)).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // Width of the Figure column in the list's own units.
        QCOMPARE(list.columnUnits(R::Figure), 19.1);
        // The list covers both bar areas until an analysis runs.
        QCOMPARE(list.geometry().top(), twipsToPixels(645));
        // QRect::bottom() is top plus height minus one, hence the +1 to compare against the list's
        // lower edge in twips.
        QCOMPARE(list.geometry().bottom() + 1, twipsToPixels(9835));
        QCOMPARE(programState().currentView, View::Exposure);
        QCOMPARE(boxes.count(), 0);
    }

    // Bottom text rows are listed before each other on one line. numbers is the count the window's
    // progress bar runs over: 13 on top and 8 below. listTop and listBottom give the list's twips
    // after the analysis: 2085 to 9835 on top and 645 to 9095 below, against 645 to 9835 before
    // any analysis.
    void analysisOfEachSide_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<QStringList>("sideLabels");
        QTest::addColumn<QStringList>("sideBars");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("relatedOfFirst");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("listTop");
        QTest::addColumn<int>("listBottom");
        QTest::newRow("top") << Side::Top << kTopLabels
                             << QStringList{"4/1000", "3/210", "2/100", "1/45", "3/10"} << kTopRows
                             << "1  =  123      ยอด  75\n1  =  213      ยอด  25\n1  =  312      ยอด  500"
                             << 13 << 2085 << 9835;
        QTest::newRow("bottom") << Side::Bottom << kBottomLabels << QStringList{"2/1000", "4/100", "2/10"}
                                << kBottomRows << "1  =  57      ยอด  20\n1  =  75      ยอด  30" << 8 << 645
                                << 9095;
    }
    void analysisOfEachSide()
    {
        QFETCH(Side, side);
        QFETCH(QStringList, sideLabels);
        QFETCH(QStringList, sideBars);
        QFETCH(QStringList, rows);
        QFETCH(QString, relatedOfFirst);
        QFETCH(int, numbers);
        QFETCH(int, listTop);
        QFETCH(int, listBottom);
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, side);
        QCOMPARE(boxes.count(), 0);
        // riskView maps Top to View::RiskTop and Bottom to View::RiskBottom, as the later tests
        // show.
        QCOMPARE(programState().currentView, riskView(side));
        QCOMPARE(labels(window, side), sideLabels);
        QCOMPARE(bars(window, side), sideBars);
        // The other side's bars keep what they showed.
        const Side other = side == Side::Top ? Side::Bottom : Side::Top;
        QCOMPARE(labels(window, other), other == Side::Top ? kTopBeforeAnalysis : kBottomBeforeAnalysis);
        QCOMPARE(listRows(window), rows);
        const RiskListModel& model = modelOf<RiskListModel>(window, "riskList");
        const ListView& list = *control<ListView>(window, "riskList");
        // The related lines go with the row, not in a hidden column.
        QCOMPARE(model.row(0).relatedLines().join('\n'), relatedOfFirst);
        for (int r = 0; r < model.rowCount(); ++r) {
            QCOMPARE(model.index(r, R::Check).data(ButtonCaptionRole).toString(), QStringLiteral("ตรวจสอบเลข"));
            QCOMPARE(model.index(r, R::LayOff).data(ButtonCaptionRole).toString(), QStringLiteral("คัดเลขออก"));
            // Every row has Check and LayOff buttons, and no Figure cell can be edited.
            QVERIFY(!(model.flags(model.index(r, R::Figure)) & Qt::ItemIsEditable));
        }
        QCOMPARE(skinColour(u"buttonFace"), QColor(192, 192, 192));
        QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list.geometry().top(), twipsToPixels(listTop));
        QCOMPARE(list.geometry().bottom() + 1, twipsToPixels(listBottom));
        // The window's own bar went over every number of the side.
        QCOMPARE(control<QProgressBar>(window, "progressBar")->maximum(), numbers);
        QCOMPARE(control<QProgressBar>(window, "progressBar")->value(), numbers);
    }

    // Each analysis replaces the list and the view, but the top labels from the first run stay
    // after the bottom run.
    void secondAnalysisReplacesTheFirst()
    {
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, Side::Top);
        analyse(window, Side::Bottom);
        QCOMPARE(listRows(window), kBottomRows);
        QCOMPARE(labels(window, Side::Top), kTopLabels);
        QCOMPARE(programState().currentView, View::RiskBottom);
        analyse(window, Side::Top);
        QCOMPARE(listRows(window), kTopRows);
        QCOMPARE(programState().currentView, View::RiskTop);
        QCOMPARE(boxes.count(), 0);
    }

    void noRiskyNumber_data()
    {
        QTest::addColumn<Side>("side");
        QTest::newRow("top: bets, none related") << Side::Top;
        QTest::newRow("bottom: two- and three-digit bets only") << Side::Bottom;
    }
    // The side has bets, yet none of them makes a risky row. That gives one exclamation box, an
    // empty list and a switch to the side's risk view anyway.
    void noRiskyNumber()
    {
        QFETCH(Side, side);
        RiskTest t(false);
        putCustomer(t.db, 1, QStringLiteral("Ann"));
        putBet(t.db, kTable, 1, C::Up3, QStringLiteral("123"), 50);
        putBet(t.db, kTable, 1, C::RunUp, QStringLiteral("9"), 20);
        putBet(t.db, kTable, 1, C::Down3, QStringLiteral("555"), 30);
        putBet(t.db, kTable, 1, C::Down2, QStringLiteral("55"), 30);
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, side);
        QCOMPARE(modelOf<RiskListModel>(window, "riskList").rowCount(), 0);
        QCOMPARE(boxes.texts(), QStringList{"ไม่พบ ( เลขที่มีความเสี่ยง !! ) ยินดีด้วย . . ."});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(programState().currentView, riskView(side));
    }

    // With no bets at all on the bottom side, no box appears, unlike noRiskyNumber, and each label
    // counts 0 against its maximum.
    void emptySideShowsNoMessage()
    {
        RiskTest t(false);
        putCustomer(t.db, 1, QStringLiteral("Ann"));
        putBet(t.db, kTable, 1, C::Up3, QStringLiteral("123"), 50);
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, Side::Bottom);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(modelOf<RiskListModel>(window, "riskList").rowCount(), 0);
        QCOMPARE(labels(window, Side::Bottom),
                 QStringList({"3 ตัวตรง : เสี่ยงถูก ( 0 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 0 / 100 )",
                              "วิ่งล่าง : เสี่ยงถูก ( 0 / 10 )"}));
        QCOMPARE(bars(window, Side::Bottom), QStringList({"0/1000", "0/100", "0/10"}));
    }

    // With Ann as the review customer, only her numbers count toward coverage: 3, 1, 2, 0 and 1.
    // The risky list is the same as for all customers.
    void coverageFollowsTheReviewsCustomer()
    {
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open(1); // Ann
        analyse(window, Side::Top);
        QCOMPARE(labels(window, Side::Top),
                 QStringList({"3 ตัวตรง : เสี่ยงถูก ( 3 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 1 / 210 )",
                              "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 0 / 45 )",
                              "วิ่งบน : เสี่ยงถูก ( 1 / 10 )"}));
        // The risky numbers still cover all customers.
        QCOMPARE(listRows(window), kTopRows);
        // Clearing the customer and running again brings back the all-customer counts.
        window.setReviewCustomer(std::nullopt);
        analyse(window, Side::Top);
        QCOMPARE(labels(window, Side::Top), kTopLabels);
    }

    // Bets on every pair of distinct digits with the lower digit first give 45 tod numbers. The
    // extra "21" makes 46, which is more than the maximum of 45.
    void countAboveTheMaximumFillsTheBar()
    {
        RiskTest t(false);
        putCustomer(t.db, 1, QStringLiteral("Ann"));
        // The 45 pairs of digits and 21 besides 12: 46 tod numbers.
        for (int first = 0; first <= 9; ++first) {
            for (int second = first + 1; second <= 9; ++second)
                putBet(t.db, kTable, 1, C::Tod2, QString::number(first) + QString::number(second), 10);
        }
        putBet(t.db, kTable, 1, C::Tod2, QStringLiteral("21"), 10);
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, Side::Top);
        QCOMPARE(control<QLabel>(window, "coverageLabel", 4)->text(),
                 QStringLiteral("2 ตัวโต๊ด : เสี่ยงถูก ( 46 / 45 )"));
        // The label shows the raw 46, while the bar's value is held at its maximum of 45.
        QCOMPARE(control<QProgressBar>(window, "coverageBar", 4)->value(), 45);
        QCOMPARE(control<QProgressBar>(window, "coverageBar", 4)->maximum(), 45);
    }

    // A failed read shows one box with the read-failure prefix and leaves the list, labels and
    // view as they were. Once the table is back, a rerun adds no box. A failure of the bottom
    // side's table then leaves the top analysis showing and the view on RiskTop.
    void failedReadIsReportedAndTheWindowStays()
    {
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        // A failure before any analysis: the message, never an empty list's "no risk".
        t.db.execute(QStringLiteral("ALTER TABLE tblNumber RENAME TO tblGone"));
        analyse(window, Side::Top);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ")));
        QCOMPARE(modelOf<RiskListModel>(window, "riskList").rowCount(), 0);
        QCOMPARE(labels(window, Side::Top), kTopBeforeAnalysis);
        QCOMPARE(programState().currentView, View::Exposure);
        t.db.execute(QStringLiteral("ALTER TABLE tblGone RENAME TO tblNumber"));
        analyse(window, Side::Top);
        QCOMPARE(boxes.count(), 1);
        // A failure of the other side: the top list stays whole and in front.
        t.db.execute(QStringLiteral("ALTER TABLE tblNumberFix RENAME TO tblGone"));
        analyse(window, Side::Bottom);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ")));
        QCOMPARE(listRows(window), kTopRows);
        QCOMPARE(labels(window, Side::Top), kTopLabels);
        QCOMPARE(labels(window, Side::Bottom), kBottomBeforeAnalysis);
        QCOMPARE(programState().currentView, View::RiskTop);
    }

    // Every risky row of both sides, through the window: the list row of the index.
    void numberCheckOfARow_data() { addRiskBookChecks(); }
    // Rows from addRiskBookChecks count from 0 and go straight to clickRow, unlike layOffFromRow.
    // fetchCheckTexts gives the dialog texts expected for that row. Comparing dumpBook before and
    // after shows the check writes nothing to the book.
    void numberCheckOfARow()
    {
        QFETCH(Side, side);
        QFETCH(int, row);
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, side);
        const QString before = dumpBook(t.db);
        QStringList shown;
        bool readOnly = false;
        WhenModal<NumberCheckDialog> check([&](NumberCheckDialog& dialog) {
            shown = QStringList{dialog.windowTitle(),
                                control<QLabel>(dialog, "headingLabel")->text(),
                                control<FigureLabel>(dialog, "stakeLabel")->text(),
                                control<FigureLabel>(dialog, "lossLabel")->text(),
                                control<FigureLabel>(dialog, "riskLabel")->text(),
                                control<QPlainTextEdit>(dialog, "relatedBox")->toPlainText()};
            readOnly = control<QPlainTextEdit>(dialog, "relatedBox")->isReadOnly();
        });
        clickRow(*control<ListView>(window, "riskList"), row, R::Check);
        QVERIFY(check.opened);
        QCOMPARE(shown, fetchCheckTexts());
        QVERIFY(readOnly);
        // Closing the check changes nothing.
        QCOMPARE(programState().currentView, riskView(side));
        QCOMPARE(dumpBook(t.db), before);
        QCOMPARE(modelOf<RiskListModel>(window, "riskList").rowCount(),
                 side == Side::Top ? kTopRows.size() : kBottomRows.size());
        QCOMPARE(boxes.count(), 0);
    }

    void closingBringsTheReviewToTheFront_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Esc") << true;
    }
    // Whether closed by the close call or by Esc, the window hides and the view goes back to
    // Exposure.
    void closingBringsTheReviewToTheFront()
    {
        QFETCH(bool, byEscape);
        RiskTest t;
        ScriptedMessageBoxes boxes;
        RiskAnalysisWindow& window = t.open();
        analyse(window, Side::Bottom);
        QCOMPARE(programState().currentView, View::RiskBottom);
        if (byEscape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
        QVERIFY(window.isHidden());
        QCOMPARE(programState().currentView, View::Exposure);
    }

    // From the customer view of Ann: Bo's 2,500 on the top tod 321 is laid off by 1,000. The
    // analysis reruns with 1,500 (shown 750), the review leaves the customer view as after its
    // own lay-off, and the coverage then counts all customers as the review does.
    void layOffFromTheTopAnalysisInTheCustomerView()
    {
        // The review starts in the customer view for Ann. After the lay-off, the window's labels
        // show all-customer counts again, which matches the review leaving the customer view. The
        // lay-off is stored as one row in tblNumberCut. The grand total of 2,715 is the top's
        // 2,515 plus the 200 below. Tab 1 is the top tab.
        RiskTest t;
        TestPageHost host;
        ScriptedMessageBoxes boxes;
        std::unique_ptr<ExposurePage> page = openReview();
        control<QComboBox>(*page, "customerCombo")->setEditText(QStringLiteral("Ann"));
        // Return in the customer combo applies the typed name and switches the review into its
        // customer view.
        QTest::keyClick(control<QComboBox>(*page, "customerCombo"), Qt::Key_Return);
        QVERIFY(page->inCustomerView());
        const LayOffSeen seen = layOffThroughTheWindows(*page, Side::Top, 1, QStringLiteral("1000"));
        QVERIFY(seen.opened);
        QCOMPARE(seen.handed,
                 std::optional(ReviewedNumber{3, BetType::AnyOrder, Side::Top, QStringLiteral("321")}));
        QCOMPARE(seen.labelsBefore,
                 QStringList({"3 ตัวตรง : เสี่ยงถูก ( 3 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 1 / 210 )",
                              "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 0 / 45 )",
                              "วิ่งบน : เสี่ยงถูก ( 1 / 10 )"}));
        QCOMPARE(seen.rowsAfter,
                 QStringList({"โต๊ด 321 750 3%", "ตรง 12 30 2%", "โต๊ด 45 60 2%", "วิ่ง 5 10 1%", "วิ่ง 6 80 1%"}));
        QCOMPARE(seen.labelsAfter, kTopLabels);
        QCOMPARE(seen.viewAfter, View::RiskTop);
        QCOMPARE(programState().currentView, View::Exposure);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("คัดออกเป็นเงิน = 1,000 บาท")});
        QCOMPARE(rowCount(t.db, QStringLiteral("tblNumberCut")), 1);
        // The review behind: all customers again, 3,515 - 1,000 on top, 200 below.
        QVERIFY(!page->inCustomerView());
        // The host's strip stays hidden once the review has left the customer view.
        QVERIFY(!host.stripShown);
        QCOMPARE(reviewRows(*page, C::Tod3), QStringList({"321 750", "512 35", "354 25"}));
        QCOMPARE(control<TabControl>(*page, "sideTabs")->tabCaption(1),
                 QStringLiteral("   บน ( ยอดรวม 2,515 )"));
        QCOMPARE(control<FigureBox>(*page, "grandTotalBox")->text(), QStringLiteral("2,715"));
        QCOMPARE(control<TabControl>(*page, "sideTabs")->currentTab(), 1);
    }

    // Ann's whole 15 on the bottom running 7 is laid off: the rerun keeps the 0 alone, and the
    // review reloads its running list and shows the bottom tab.
    void layOffFromTheBottomAnalysis()
    {
        // With the full 15 laid off on running 7, that row drops out and running 0 alone remains.
        // The bottom running count falls from 2 to 1. The bottom total becomes 200 minus 15, which
        // is 185, and the grand total is 3,515 plus 185, which is 3,700. Tab 0 is the bottom tab.
        RiskTest t;
        TestPageHost host;
        ScriptedMessageBoxes boxes;
        std::unique_ptr<ExposurePage> page = openReview();
        const LayOffSeen seen = layOffThroughTheWindows(*page, Side::Bottom, 1, QStringLiteral("15"));
        QVERIFY(seen.opened);
        QCOMPARE(seen.handed,
                 std::optional(ReviewedNumber{1, BetType::Running, Side::Bottom, QStringLiteral("7")}));
        QCOMPARE(seen.labelsBefore, kBottomLabels);
        QCOMPARE(seen.rowsAfter, QStringList{"วิ่ง 0 5 1%"});
        QCOMPARE(seen.labelsAfter,
                 QStringList({"3 ตัวตรง : เสี่ยงถูก ( 2 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 4 / 100 )",
                              "วิ่งล่าง : เสี่ยงถูก ( 1 / 10 )"}));
        QCOMPARE(seen.viewAfter, View::RiskBottom);
        QCOMPARE(programState().currentView, View::Exposure);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("คัดออกเป็นเงิน = 15 บาท")});
        QCOMPARE(reviewRows(*page, C::RunDown), QStringList{"0 5"});
        QCOMPARE(control<TabControl>(*page, "sideTabs")->tabCaption(0),
                 QStringLiteral("   ล่าง ( ยอดรวม 185 )"));
        QCOMPARE(control<FigureBox>(*page, "grandTotalBox")->text(), QStringLiteral("3,700"));
        QCOMPARE(control<TabControl>(*page, "sideTabs")->currentTab(), 0);
    }
};

// Creates the application and runs each private slot in order. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRiskAnalysisWindow)
#include "tst_riskanalysiswindow.moc"
