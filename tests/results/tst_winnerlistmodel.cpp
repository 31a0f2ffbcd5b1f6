/*
 * Tests the list model that shows one winner check. A check goes in through setCheck, which swaps
 * all rows in a single model reset. It comes back out as display texts, a tint role, alignment,
 * header roles, widest-row hints for the amount columns and a report source. Each test builds the
 * same three-row check with checkOver, reads the texts back through shownRows and compares them
 * with literal cells, so any change in how a number, name or contact is formatted fails here
 * first.
 */
#include "results/WinnerListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using C = BetCategory;
using W = WinnerListModel;

namespace {

// Fills a row the way a check would. An empty name stands for a customer no longer on file, so
// that row has no contact and no percent, and customerKnown is false.
WinnerRow winner(const QString& name, C category, const QString& number, qint64 stake, qint64 payout,
                 bool halved = false)
{
    WinnerRow row;
    row.customerKnown = !name.isEmpty();
    row.name = name;
    // The stored contact has no leading zero, and the model shows it as 0812345678.
    row.contact = name.isEmpty() ? QString() : QStringLiteral("812345678");
    row.percent = name.isEmpty() ? QString() : QStringLiteral("10");
    row.category = category;
    row.number = number;
    row.stake = stake;
    row.payout = payout;
    row.halved = halved;
    return row;
}

// A deleted customer's 3down 456, Anan's popular 3up 123 paid half, Anan's rundown 5.
WinnerCheck checkOver(LineSource source)
{
    WinnerCheck check;
    check.source = source;
    check.rows = {winner(QString(), C::Down3, QStringLiteral("456"), 10, 1100),
                  winner(QStringLiteral("Anan"), C::Up3, QStringLiteral("123"), 30, 7500, true),
                  winner(QStringLiteral("Anan"), C::RunDown, QStringLiteral("5"), 100, 400)};
    // The totals are set by hand and are not the sums of the rows, whose stakes add to 10 + 30 +
    // 100 = 140. The model shows what the check holds, so profit() gives 20000 − 9000 = 11000.
    check.totalPayout = 9000;
    check.stakeTotal = 20000;
    return check;
}

// Reads every cell's display text row by row, which are the texts a view would draw.
QList<QStringList> shownRows(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}

// Asks header row 0 for one part of a column's heading, through the role that headerRole builds
// from the part and the row.
QVariant heading(const QAbstractItemModel& model, int column, HeaderPart part)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, 0));
}

} // namespace

class TestWinnerListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the result check makes.
    void passesTheModelTester()
    {
        WinnerListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCheck(checkOver(LineSource::Book));
        // An empty check clears every row, and the tester then watches the model reset back to
        // three rows.
        model.setCheck({});
        model.setCheck(checkOver(LineSource::LaidOff));
        QCOMPARE(model.rowCount(), 3);
    }

    void rowsAsTheCheckShowsThem()
    {
        WinnerListModel model;
        model.setCheck(checkOver(LineSource::Book));
        // Amounts carry thousands separators, and number, percent and name get a leading space.
        // The unknown customer's percent, name and contact stay empty.
        const QList<QStringList> rows{
            {"ตรง-ล่าง", " 456", "", "10", "1,100", "", ""},
            {"ตรง-บน", " 123", " 10", "30", "7,500", " Anan", "0812345678"},
            {"วิ่ง-ล่าง", " 5", " 10", "100", "400", " Anan", "0812345678"},
        };
        QCOMPARE(shownRows(model), rows);
        // The payout cell of the halved payout alone carries the tint.
        for (int r = 0; r < model.rowCount(); ++r) {
            // PopularRole is true only on row 1's payout cell, the row built with halved set.
            for (int c = 0; c < W::ColumnCount; ++c)
                QCOMPARE(model.index(r, c).data(PopularRole).toBool(), r == 1 && c == W::Payout);
        }
        for (int c = 0; c < W::ColumnCount; ++c) {
            // Stake and payout are aligned right and centred vertically, and every other column is
            // centred.
            const bool amount = c == W::Stake || c == W::Payout;
            QCOMPARE(model.index(0, c).data(Qt::TextAlignmentRole).toInt(),
                     int(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
        }
        // The typed rows stay behind the texts.
        QCOMPARE(model.row(1).payout, 7500);
        // 11000 is the hand-set stakeTotal of 20000 less the totalPayout of 9000.
        QCOMPARE(model.check().profit(), 11000);
    }

    void headings()
    {
        WinnerListModel model;
        // The heading has a single row, so every column spans one cell and none is bold.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 1);
        QStringList texts;
        for (int c = 0; c < W::ColumnCount; ++c) {
            texts << heading(model, c, HeaderPart::Text).toString();
            const bool amount = c == W::Stake || c == W::Payout;
            QCOMPARE(heading(model, c, HeaderPart::Alignment).toInt(),
                     int(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
            QCOMPARE(heading(model, c, HeaderPart::Span).toInt(), 1);
            QVERIFY(!heading(model, c, HeaderPart::Bold).toBool());
        }
        // There are seven headings in column order, and the third is the percent column, between
        // number and stake.
        QCOMPARE(texts, (QStringList{"ประเภท", "เลข", "หัก %", "ถูก", "ได้เงิน", "ชื่อลูกค้า", "เบอร์ติดต่อ"}));
    }

    // A check replaces the rows in one reset: no signal per row.
    // The list view measures an amount column by these rows alone: the smallest and the largest.
    void widestRowsOfTheAmounts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("rows");
        // Stakes are 10, 30 and 100, so the smallest is row 0 and the largest is row 2.
        QTest::newRow("stake") << int(W::Stake) << QList<int>{0, 2};
        // Payouts are 1,100, 7,500 and 400, so the smallest is row 2 and the largest is row 1. The
        // list goes smallest first, not in row order.
        QTest::newRow("payout") << int(W::Payout) << QList<int>{2, 1};
    }
    void widestRowsOfTheAmounts()
    {
        QFETCH(int, column);
        QFETCH(QList<int>, rows);
        W model;
        // An empty model still answers for an amount column, with an empty list.
        QCOMPARE(model.widestRows(column), std::optional<QList<int>>(QList<int>{}));
        model.setCheck(checkOver(LineSource::Book));
        QCOMPARE(model.widestRows(column), std::optional<QList<int>>(rows));
        // Text columns return no value at all, not even an empty list.
        for (int other : {int(W::Kind), int(W::Number), int(W::Name), int(W::Contact)})
            QVERIFY(!model.widestRows(other));
    }

    void oneResetPerCheck()
    {
        WinnerListModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setCheck(checkOver(LineSource::Book));
        QCOMPARE(resets.count(), 1);
        // Neither row insertions nor cell changes are signalled, so the reset alone tells views to
        // reload.
        QCOMPARE(inserted.count() + changed.count(), 0);
    }

    // The report prints the texts the list shows, made from the typed rows, all but the percent;
    // the total payout as its label shows it after the check.
    void reportSourceIsWhatTheListShows_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("total");
        QTest::newRow("the book") << int(LineSource::Book) << "9,000";
        QTest::newRow("the laid-off lines") << int(LineSource::LaidOff) << "เลขคัดออก";
    }
    void reportSourceIsWhatTheListShows()
    {
        QFETCH(int, source);
        QFETCH(QString, total);
        const auto lines = static_cast<LineSource>(source);
        WinnerListModel model;
        model.setCheck(checkOver(lines));
        const WinnersReportSource report = model.reportSource();
        QCOMPARE(report.laidOffLines, lines == LineSource::LaidOff);
        QCOMPARE(report.totalPayout, total);
        // For laid-off lines the total is the label text rather than a number, and the report
        // copies it unchanged.
        QCOMPARE(report.totalPayout, model.check().payoutText());
        const QList<QStringList> shown = shownRows(model);
        QCOMPARE(int(report.rows.size()), shown.size());
        for (int r = 0; r < shown.size(); ++r) {
            const WinnersReportSource::Row& row = report.rows[size_t(r)];
            const QStringList& cells = shown[r];
            // The percent cell is left out of the comparison, because a report row has no percent.
            QCOMPARE((QStringList{row.kind, row.number, row.stake, row.payout, row.name, row.contact}),
                     (QStringList{cells[W::Kind], cells[W::Number], cells[W::Stake], cells[W::Payout],
                                  cells[W::Name], cells[W::Contact]}));
        }
        QCOMPARE(report.rows[1].payout, QStringLiteral("7,500"));
        // After an empty check the report has no rows and its total reads 0.
        model.setCheck({});
        QVERIFY(model.reportSource().rows.empty());
        QCOMPARE(model.reportSource().totalPayout, QStringLiteral("0"));
    }
};

// Runs the slots under a QCoreApplication, so the model is tested without widgets.
QTEST_GUILESS_MAIN(TestWinnerListModel)
#include "tst_winnerlistmodel.moc"
