/*
 * Checks that money figures from 9 to 15 digits, negatives included, show whole in every place the
 * program draws them. The places are labels, figure boxes, list cells, list header total rows,
 * side tab captions and report text boxes. Each test formats the row's amount and puts it into the
 * real widgets or models of a page, window or dialog. It collects the text, font and width of each
 * place as Shown records. verifyWhole then measures every text in its font against its width. The
 * run first connects the test book, loads pay rates into the program state and installs a
 * recording clip player.
 */
#include "app/MainWindow.h"
#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/TabCaptions.h"
#include "entry/BetEntryPage.h"
#include "entry/BetSheet.h"
#include "entry/SheetModel.h"
#include "exposure/CategoryListModel.h"
#include "exposure/ExposurePage.h"
#include "exposure/LaidOffWindow.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberCheckDialog.h"
#include "exposure/RiskAnalysisWindow.h"
#include "master/PayRates.h"
#include "platform/Twips.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"
#include "results/HistoryListModel.h"
#include "results/HistoryPage.h"
#include "results/ResultCheckPage.h"
#include "results/WinnerListModel.h"
#include "support/Controls.h"
#include "support/ListDriving.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/FigureBox.h"
#include "widgets/FigureLabel.h"
#include "widgets/ListHeader.h"
#include "widgets/ListView.h"
#include "widgets/TabControl.h"
#include "widgets/WholeText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTabBar>
#include <QtTest>

#include <memory>
#include <vector>

using namespace tally;
using namespace tally::test;

namespace {

// A figure as one place shows it: its text, the font it is drawn in and the width it has there.
struct Shown {
    // Names the place in failure messages.
    QString place;
    QString text;
    QFont font;
    // A place that reports no width keeps 0, which verifyWhole counts as a failure.
    int room = 0;
};

// The text is read back after setText, so the place's own reformatting is what gets measured. The
// font and room are also read after the text is set.
template <class Place> Shown inPlace(const QString& place, Place* shown, const QString& figure)
{
    shown->setText(figure);
    return {place, shown->text(), shown->shownFont(), shown->textRoom()};
}

// qFatal ends the whole run, because every caller dereferences the result.
template <class Child> Child* child(const QObject& window, const QString& name)
{
    auto* found = window.findChild<Child*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// The amount cell and the total row of the review's eight lists, named `listView1` to 8, each
// showing one number staked with the figure.
void inReviewLists(std::vector<Shown>& places, const QWidget& page, const QString& figure)
{
    using L = CategoryListModel;
    // The formatted figure is parsed back into an amount, so the models get exactly the amount of
    // the row.
    const qint64 amount = parseMoney(figure);
    for (int list = 1; list <= 8; ++list) {
        const QString name = QStringLiteral("listView%1").arg(list);
        auto* view = child<ListView>(page, name);
        auto* model = qobject_cast<CategoryListModel*>(view->model());
        QVERIFY(model);
        // Replaces the list with a single row staked with the amount, keeping the model's own
        // category.
        model->setList({model->category(), {{QStringLiteral("123"), amount, amount, false}}, amount, 0});
        const QModelIndex cell = model->index(0, L::Amount);
        // The cell's text is what the model shows in that column. The total comes from the list
        // header's total row, with the header's own font and room.
        places.push_back({name + QStringLiteral(" amount"), shownText(*model, 0, L::Amount),
                          view->shownFont(cell), view->textRoom(cell)});
        places.push_back(
            {name + QStringLiteral(" total"), view->listHeader()->cellText(L::TotalRow, L::Amount),
             view->headerShownFont(L::TotalRow, L::Amount), view->headerTextRoom(L::TotalRow, L::Amount)});
    }
}

// The model of a list view, of the class the window gives it.
template <class Model> Model& modelOf(const ListView& view)
{
    // qobject_cast gives null when the view's model is of another class.
    auto* model = qobject_cast<Model*>(view.model());
    if (!model)
        qFatal("no %s", Model::staticMetaObject.className());
    return *model;
}

// The cells of a list view's first row in the columns, each named for its place.
void inFirstRow(std::vector<Shown>& places, const ListView& view, const QList<std::pair<QString, int>>& cells)
{
    for (const auto& [place, column] : cells) {
        // Reads row 0, so the caller must have put at least one row in the model first.
        const QModelIndex cell = view.model()->index(0, column);
        places.push_back({place, cell.data().toString(), view.shownFont(cell), view.textRoom(cell)});
    }
}

// The stake and the payout of a winner paid the figure, in the result check's list.
void inWinnersList(std::vector<Shown>& places, const QWidget& page, const QString& figure)
{
    using W = WinnerListModel;
    WinnerCheck check;
    check.rows.resize(1);
    // Stake and payout both get the same amount.
    check.rows[0].stake = check.rows[0].payout = parseMoney(figure);
    const ListView& view = *child<ListView>(page, "winnersView");
    modelOf<W>(view).setCheck(check);
    inFirstRow(places, view,
               {{QStringLiteral("winner stake"), W::Stake}, {QStringLiteral("winner payout"), W::Payout}});
}

// The payout and the profit of a closed draw of the figure each, in the history's list.
void inHistoryList(std::vector<Shown>& places, const QWidget& page, const QString& figure)
{
    using H = HistoryListModel;
    HistoryRow closed;
    // The result's payout and profit hold texts, so the formatted figure goes in as it is.
    closed.result.payout = closed.result.profit = figure;
    const ListView& view = *child<ListView>(page, "historyView");
    modelOf<H>(view).setRows({closed});
    inFirstRow(places, view,
               {{QStringLiteral("draw payout"), H::Payout}, {QStringLiteral("draw profit"), H::Profit}});
}

// The amount cell and the total row of bet entry's eight lists, each holding one number staked
// with the figure.
void inSheetLists(std::vector<Shown>& places, BetEntryPage& page, const QString& figure)
{
    using L = SheetListModel;
    // Each bet category gets one sheet line for number 123 with the amount. showTotals is called
    // before any header total row is read.
    for (const CategoryInfo& info : betCategories())
        control<SheetModel>(page, "sheetModel")
            ->apply({{info.category, QStringLiteral("123"), parseMoney(figure)}});
    control<SheetModel>(page, "sheetModel")->showTotals();
    // The page is expected to hold eight list views named with "grid". Each view's object name
    // prefixes its places.
    for (const ListView* view : controls<ListView>(page, "grid", 8)) {
        const QString name = view->objectName();
        inFirstRow(places, *view, {{name + QStringLiteral(" amount"), L::Amount}});
        places.push_back(
            {name + QStringLiteral(" total"), view->listHeader()->cellText(L::TotalRow, L::Amount),
             view->headerShownFont(L::TotalRow, L::Amount), view->headerTextRoom(L::TotalRow, L::Amount)});
    }
}

// The side tabs with the figure in both captions: the tabs are whole when the strip has the width
// their captions ask for.
void verifyWholeTabs(TabControl& tabs, const QString& figure)
{
    // Both side tabs carry the figure, and on failure the message shows the second tab's caption.
    tabs.setTabCaption(0, bottomTabCaption(parseMoney(figure)));
    tabs.setTabCaption(1, topTabCaption(parseMoney(figure)));
    const QTabBar* bar = tabs.tabBar();
    // The strip passes only when the width the tabs ask for fits the width the bar has.
    QVERIFY2(bar->sizeHint().width() <= bar->width(), qPrintable(bar->tabText(1)));
}

// A text is whole when its width in the font it is drawn in fits the width it has.
void verifyWhole(const std::vector<Shown>& places)
{
    for (const Shown& shown : places) {
        const int width = QFontMetrics(shown.font).horizontalAdvance(shown.text);
        // The room must be positive, so a place given no width fails even when its text measures
        // nothing.
        QVERIFY2(shown.room > 0 && width <= shown.room,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide in %4 px")
                                .arg(shown.place, shown.text)
                                .arg(width)
                                .arg(shown.room)));
    }
}

// Shows the window at the size the program gives it, laid out.
template <class Window> Window& shown(Window& window)
{
    // The windows are owned by the stack or a unique_ptr. Deleting one when it closes would
    // destroy it a second time when its owner does.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::setActiveWindow(&window);
    return window;
}

template <class PageClass> PageClass& openPage(std::unique_ptr<PageClass>& page)
{
    // Each call builds a fresh page, destroying any earlier one held in the same pointer.
    page = std::make_unique<PageClass>();
    // The pages' design size, that of the main window on the smallest screen the program is for.
    page->resize(twipsToPixels(15360), twipsToPixels(9800));
    shown(*page);
    // The page is laid out after it is shown at the design size, so the rooms read later are those
    // of that size.
    page->layoutPage();
    return *page;
}

} // namespace

class TestFigurePlaces : public QObject {
    Q_OBJECT

    TestBook book;
    TestPageHost host;
    ScriptedMessageBoxes boxes;
    RecordingClipPlayer player;

    // Data rows shared by every data-driven test. 2147483648 is one past the largest 32-bit signed
    // integer, so it fails any place that cuts amounts to 32 bits. The negative rows add the width
    // of the minus sign.
    static void amounts()
    {
        QTest::addColumn<qint64>("amount");
        QTest::newRow("9 digits") << qint64(123456789);
        QTest::newRow("10 digits past 32 bits") << qint64(2147483648);
        QTest::newRow("12 digits") << qint64(987654321098);
        QTest::newRow("15 digits") << qint64(999999999999999);
        QTest::newRow("negative 14 digits") << qint64(-69804613643379);
        QTest::newRow("negative 15 digits") << qint64(-999999999999999);
    }

    // The money text of the row's amount.
    static QString fetchedFigure()
    {
        // QFETCH reads the current data row, so this is only valid while a test function with an
        // amounts() data function runs.
        QFETCH(qint64, amount);
        return formatMoney(amount);
    }

private slots:
    void initTestCase()
    {
        Database& db = book.connect();
        loadPayRates(db, programState().payRates);
        // The program's clips go to the recorder for the whole run. cleanupTestCase removes it
        // before the member is destroyed.
        setClipPlayer(&player);
    }

    void cleanupTestCase() { setClipPlayer(nullptr); }

    // The font steps down only as far as the text needs.
    void fontStepsDownToTheLargestSizeThatFits()
    {
        QFont font(QString::fromLatin1(kThaiFace));
        font.setPointSizeF(12);
        const QString figure = formatMoney(-999999999999999);
        // The room is two thirds of the text's width at 12 pt, so the font must step down to fit.
        const int room = textWidth(font, figure) * 2 / 3;
        const QFont fitted = wholeTextFont(font, figure, room);
        QVERIFY(textWidth(fitted, figure) <= room);
        QFont larger = fitted;
        // One quarter point larger must no longer fit, which shows the size found is the largest
        // that fits at that step.
        larger.setPointSizeF(fitted.pointSizeF() + 0.25);
        QVERIFY(textWidth(larger, figure) > room);
        QCOMPARE(fitted.family(), font.family());
        // When the room equals the text's width, the font comes back unchanged.
        QCOMPARE(wholeTextFont(font, figure, textWidth(font, figure)), font);
    }

    void exposureReview_data() { amounts(); }
    void exposureReview()
    {
        const QString figure = fetchedFigure();
        std::unique_ptr<ExposurePage> page;
        openPage(page);
        std::vector<Shown> places;
        inReviewLists(places, *page, figure);
        verifyWholeTabs(*control<TabControl>(*page, "sideTabs"), figure);
        // The page has eight max-loss labels, named maxLossLabel1 to maxLossLabel8, and each one
        // gets the figure.
        for (int list = 1; list <= 8; ++list) {
            const QString name = QStringLiteral("maxLossLabel%1").arg(list);
            places.push_back(inPlace(name, child<FigureLabel>(*page, name), figure));
        }
        places.push_back(
            inPlace(QStringLiteral("grand total"), child<FigureBox>(*page, "grandTotalBox"), figure));
        verifyWhole(places);
    }

    void reviewDialogs_data() { amounts(); }
    void reviewDialogs()
    {
        const QString figure = fetchedFigure();
        std::vector<Shown> places;

        // The dialogs' models take amounts, while the labels take the formatted text.
        const qint64 amount = parseMoney(figure);
        // A shown cell and a header cell of the list views of the review's dialogs.
        const auto inListCell = [&](const QString& place, const ListView& view, int row, int column) {
            const QModelIndex cell = view.model()->index(row, column);
            places.push_back({place, shownText(*view.model(), row, column), view.shownFont(cell),
                              view.textRoom(cell)});
        };
        const auto inListHeader = [&](const QString& place, const ListView& view, int headerRow, int column) {
            places.push_back({place, view.listHeader()->cellText(headerRow, column),
                              view.headerShownFont(headerRow, column), view.headerTextRoom(headerRow, column)});
        };

        using Lines = NumberLinesModel;
        // The lay-off dialog gets one line staked with the amount. Its title row's amount column
        // is then read as the total.
        LayOffDialog layOff(ReviewedNumber::of(BetCategory::Up3, QStringLiteral("123")));
        shown(layOff);
        modelOf<NumberLinesModel>(layOff, "linesView")
            .setRows({{1, 1, QStringLiteral("Ann"), QStringLiteral("123"), amount, {}}});
        inListCell(QStringLiteral("lay-off line"), *control<ListView>(layOff, "linesView"), 0, Lines::Amount);
        inListHeader(QStringLiteral("lay-off total"), *control<ListView>(layOff, "linesView"),
                     Lines::TitleRow, Lines::Amount);

        using LaidOff = LaidOffListModel;
        LaidOffWindow laidOff;
        shown(laidOff);
        // The top and bottom views each get one row of the amount and the amount as their total.
        for (auto [model, view] : {std::pair{&modelOf<LaidOffListModel>(laidOff, "topView"),
                                             control<ListView>(laidOff, "topView")},
                                   std::pair{&modelOf<LaidOffListModel>(laidOff, "bottomView"),
                                             control<ListView>(laidOff, "bottomView")}}) {
            const LaidOffRow row{BetType::Straight, 3, kindText(BetType::Straight), QStringLiteral("123"),
                                 amount};
            // The list keeps the side it already had, so each view still shows its own side.
            model->setList({model->list().side, {row}, amount});
            inListCell(QStringLiteral("laid-off amount"), *view, 0, LaidOff::Amount);
            // The laid-off total is read from the header's total row in the Number column.
            inListHeader(QStringLiteral("laid-off total"), *view, LaidOff::TotalRow, LaidOff::Number);
        }

        RiskAnalysisWindow risk(std::nullopt);
        shown(risk);
        modelOf<RiskListModel>(risk, "riskList")
            .setRows({{BetCategory::Tod3, QStringLiteral("123"), amount, amount, {}}});
        inListCell(QStringLiteral("risk stake"), *control<ListView>(risk, "riskList"), 0,
                   RiskListModel::Stake);

        // The check dialog is shown inline before its stake label is looked up. inPlace then sets
        // both labels to the figure.
        NumberCheckDialog check(NumberCheck{});
        places.push_back(
            inPlace(QStringLiteral("check stake"), control<FigureLabel>(shown(check), "stakeLabel"), figure));
        places.push_back(
            inPlace(QStringLiteral("check loss"), control<FigureLabel>(check, "lossLabel"), figure));
        verifyWhole(places);
    }

    void results_data() { amounts(); }
    void results()
    {
        const QString figure = fetchedFigure();
        std::vector<Shown> places;

        // Both pages are opened at the same design size before their lists are filled.
        std::unique_ptr<ResultCheckPage> check;
        openPage(check);
        places.push_back(
            inPlace(QStringLiteral("profit"), control<FigureLabel>(*check, "profitLabel"), figure));
        places.push_back(
            inPlace(QStringLiteral("total payout"), control<FigureLabel>(*check, "payoutLabel"), figure));
        inWinnersList(places, *check, figure);

        std::unique_ptr<HistoryPage> history;
        openPage(history);
        inHistoryList(places, *history, figure);
        verifyWhole(places);
    }

    void betEntry_data() { amounts(); }
    void betEntry()
    {
        const QString figure = fetchedFigure();
        std::unique_ptr<BetEntryPage> page;
        openPage(page);
        std::vector<Shown> places{
            inPlace(QStringLiteral("sheet total"), control<FigureBox>(*page, "totalBox"), figure),
            inPlace(QStringLiteral("discount"), control<FigureBox>(*page, "discountBox"), figure)};
        inSheetLists(places, *page, figure);
        verifyWholeTabs(*control<TabControl>(*page, "sideTabs"), figure);
        verifyWhole(places);
    }

    void customerStrip_data() { amounts(); }
    void customerStrip()
    {
        MainWindow main;
        shown(main);
        // The strip's discount box is found as a line edit. If it is not a FigureBox, the cast
        // gives null and QVERIFY fails the row.
        auto* discount = qobject_cast<FigureBox*>(control<QLineEdit>(main, "stripDiscountBox"));
        QVERIFY(discount);
        verifyWhole({inPlace(QStringLiteral("customer discount"), discount, fetchedFigure())});
    }

    // The reports set a text too wide for its box smaller: every text holding the figure fits.
    void reports_data() { amounts(); }
    void reports()
    {
        const QString figure = fetchedFigure();
        WinnersReportSource winners;
        winners.totalPayout = figure;
        winners.rows.push_back({QStringLiteral("3 ตัวบน"), QStringLiteral("123"), figure, figure,
                                QStringLiteral("Anan"), QStringLiteral("0812345678")});
        ExposureReportSource exposure;
        for (ExposureListTexts& list : exposure.lists)
            list = {figure, {{QStringLiteral("123"), figure}}};
        // The captions embed the figure in longer text, so the box must fit the whole caption and
        // not just the number.
        exposure.topCaption = QStringLiteral("   บน ( ยอดรวม ") + figure + QStringLiteral(" )");
        exposure.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม ") + figure + QStringLiteral(" )");
        exposure.customer = ExposureReportSource::CustomerLine{QStringLiteral("Anan"), figure};
        LaidOffReportSource laidOff;
        laidOff.top = laidOff.bottom = {figure, {{QStringLiteral("3 ตัวบน"), QStringLiteral("123"), figure}}};

        // Counts the text boxes holding the figure across every page of the three reports.
        int fields = 0;
        for (const Report& report :
             {winnersReport(winners), exposureReport(exposure), laidOffReport(laidOff)}) {
            for (const LaidOutPage& page : prepareReport(report).pages) {
                for (const TextBox* text : page.texts()) {
                    // Texts without the figure are not checked.
                    if (!text->text.contains(figure))
                        continue;
                    ++fields;
                    // The width is measured in the font the painter uses, in fractional pixels,
                    // and compared with the box's width.
                    const double width = QFontMetricsF(painterFont(text->font)).horizontalAdvance(text->text);
                    QVERIFY2(width <= text->box.width(),
                             qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in %4")
                                            .arg(text->name, text->text)
                                            .arg(width)
                                            .arg(text->box.width())));
                }
            }
        }
        // At least eight checked fields are required, so a layout that drops the figure cannot
        // pass by checking nothing.
        QVERIFY(fields >= 8);
    }
};

QTEST_MAIN(TestFigurePlaces)
#include "tst_figureplaces.moc"
