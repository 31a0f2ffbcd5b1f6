#include "data/Money.h"
#include "data/ProgramState.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberLinesModel.h"
#include "master/CustomerListModel.h"
#include "master/CustomersPage.h"
#include "master/PayRates.h"
#include "platform/Twips.h"
#include "results/ResultCheckPage.h"
#include "results/WinnerListModel.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/TestPageHost.h"
#include "widgets/ListView.h"
#include "widgets/WholeText.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// A name of 129 characters, as many as the customer page takes, and a short one.
const QString kLongName = QStringLiteral("นายวิทยา ศรีสุข ").repeated(8) + QStringLiteral("ก");
const QString kShortName = QStringLiteral("สุดา ใจดี");
constexpr qint64 kLargestAmount = 999999999999999;

// A list of a window with a long name in its first row and a short one in its second; where the
// list has amounts, the first row's is the largest.
struct NamedList {
    std::unique_ptr<QWidget> window;
    ListView* view = nullptr;
    int nameColumn = 0;
    int amountColumn = -1;
};

template <class Window> Window& shownAtDesignSize(std::unique_ptr<QWidget>& owner, Window* window)
{
    owner.reset(window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QApplication::setActiveWindow(window);
    return *window;
}

template <class PageClass> PageClass& openPage(std::unique_ptr<QWidget>& owner)
{
    auto& page = shownAtDesignSize(owner, new PageClass);
    page.resize(twipsToPixels(15360), twipsToPixels(9800));
    page.layoutPage();
    return page;
}

NamedList winnersList()
{
    NamedList list;
    auto& page = openPage<ResultCheckPage>(list.window);
    list.view = control<ListView>(page, "winnersView");
    WinnerCheck check;
    check.rows.resize(2);
    check.rows[0].name = kLongName;
    check.rows[0].stake = check.rows[0].payout = kLargestAmount;
    check.rows[1].name = kShortName;
    check.rows[1].stake = check.rows[1].payout = 5;
    modelOf<WinnerListModel>(page, "winnersView").setCheck(check);
    list.nameColumn = WinnerListModel::Name;
    list.amountColumn = WinnerListModel::Payout;
    return list;
}

NamedList layOffList()
{
    NamedList list;
    auto& dialog = shownAtDesignSize(
        list.window, new LayOffDialog(ReviewedNumber::of(BetCategory::Up3, QStringLiteral("123"))));
    list.view = control<ListView>(dialog, "linesView");
    modelOf<NumberLinesModel>(dialog, "linesView")
        .setRows({{1, 1, kLongName, QStringLiteral("123"), kLargestAmount, {}},
                  {2, 2, kShortName, QStringLiteral("123"), 5, {}}});
    list.nameColumn = NumberLinesModel::Name;
    list.amountColumn = NumberLinesModel::Amount;
    return list;
}

NamedList customerList()
{
    NamedList list;
    auto& page = openPage<CustomersPage>(list.window);
    list.view = control<ListView>(page, "customerView");
    modelOf<CustomerListModel>(page, "customerView")
        .setRows({{1, kLongName, QStringLiteral("0812345678"), 0}, {2, kShortName, QStringLiteral("0"), 5}});
    list.nameColumn = CustomerListModel::Name;
    return list;
}

// The cell's tool tip, as a pause of the mouse over it shows it; empty when none shows.
QString toolTipOf(const ListView& view, const QModelIndex& cell)
{
    const QPoint centre = view.visualRect(cell).center();
    QHelpEvent pause(QEvent::ToolTip, centre, view.viewport()->mapToGlobal(centre));
    QApplication::sendEvent(view.viewport(), &pause);
    if (!pause.isAccepted() || !QToolTip::isVisible())
        return {};
    return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
}

} // namespace

class TestListNames : public QObject {
    Q_OBJECT

    TestBook book;
    TestPageHost host;
    ScriptedMessageBoxes boxes;

private slots:
    void initTestCase()
    {
        Database& db = book.connect();
        loadPayRates(db, programState().payRates);
    }

    // A name too long for its cell is set smaller only to a readable size, three quarters of the
    // list's font and at least 11 pixels, and shown from its start, cut with an ellipsis; the
    // tool tip and a screen reader have it whole. An amount beside it still shows every digit.
    void longNameShowsReadablyFromItsStart_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("the result check's winners") << 0;
        QTest::newRow("the lay-off dialog's lines") << 1;
        QTest::newRow("the customer page's list") << 2;
    }
    void longNameShowsReadablyFromItsStart()
    {
        QFETCH(int, list);
        const NamedList named = list == 0 ? winnersList() : list == 1 ? layOffList() : customerList();
        const ListView& view = *named.view;
        QVERIFY(QTest::qWaitForWindowExposed(named.window.get()));
        const QModelIndex cell = view.model()->index(0, named.nameColumn);
        const QString whole = cell.data().toString();
        QVERIFY(whole.contains(kLongName));

        const QFont font = view.shownFont(cell);
        QVERIFY2(font.pointSizeF() >= view.font().pointSizeF() * 3 / 4 && QFontInfo(font).pixelSize() >= 11,
                 qPrintable(
                     QStringLiteral("%1 pt, %2 px").arg(font.pointSizeF()).arg(QFontInfo(font).pixelSize())));
        const QString shown = view.shownCell(cell).text;
        QVERIFY2(shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY(shown.size() > 10);
        QVERIFY(textWidth(font, shown) <= view.textRoom(cell));
        // The short name below keeps the list's own font.
        QCOMPARE(view.shownFont(view.model()->index(1, named.nameColumn)), view.font());

        QCOMPARE(toolTipOf(view, cell), whole.trimmed());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(named.view);
        QCOMPARE(table->tableInterface()->cellAt(0, named.nameColumn)->text(QAccessible::Name), whole);

        if (named.amountColumn >= 0) {
            const QModelIndex amount = view.model()->index(0, named.amountColumn);
            QCOMPARE(view.shownCell(amount).text, amount.data().toString());
            QVERIFY(amount.data().toString().contains(formatMoney(kLargestAmount)));
            QVERIFY(textWidth(view.shownFont(amount), amount.data().toString()) <= view.textRoom(amount));
            QVERIFY(toolTipOf(view, amount).isEmpty());
        }
    }
};

QTEST_MAIN(TestListNames)
#include "tst_listnames.moc"
