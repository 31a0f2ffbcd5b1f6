/*
 * Feeds HistoryListModel with HistoryRow values made in the test and checks it as a Qt model. The
 * checks cover Qt's model tester across resets, and cell texts taken from historyCells plus a
 * seventh, empty column. They also cover alignments, the PopularRole flag, and the headings read
 * through headerRole.
 */
#include "results/HistoryListModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace tally;
using H = HistoryListModel;

namespace {

// Builds a row with the fixed bottom numbers 123, 456, 789, 012 and 07; only key, day, top, profit
// and payout vary.
HistoryRow closedDraw(qint64 key, const QString& day, const QString& top, const QString& profit,
                      const QString& payout)
{
    HistoryRow row;
    row.key = key;
    row.result.top = top;
    row.result.bottom3 = {QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789"),
                          QStringLiteral("012")};
    row.result.bottom2 = QStringLiteral("07");
    row.result.day = day;
    row.result.profit = profit;
    row.result.payout = payout;
    return row;
}

// Two draws, a loss and a payout of 0, keys out of order.
QList<HistoryRow> twoDraws()
{
    // Keys 7 then 3: the model keeps the given order, so row 1 has key 3.
    return {closedDraw(7, QStringLiteral("2024-04-01"), QStringLiteral("401"), QStringLiteral("-1,500"),
                       QStringLiteral("16,500")),
            closedDraw(3, QStringLiteral("2024-03-16"), QStringLiteral("316"), QStringLiteral("250"),
                       QStringLiteral("0"))};
}

QVariant heading(const QAbstractItemModel& model, int column, HeaderPart part)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, 0));
}

} // namespace

class TestHistoryListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the history page makes.
    void passesTheModelTester()
    {
        HistoryListModel model;
        // The tester checks the model's answers and signals on every change made after this point.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(twoDraws());
        // Emptying and then refilling runs the reset both ways.
        model.setRows({});
        model.setRows(twoDraws());
        QCOMPARE(model.rowCount(), 2);
    }

    // The texts of the history's cells, an empty column last; the key on every column of the row.
    void rowsAsTheHistoryShowsThem()
    {
        HistoryListModel model;
        model.setRows(twoDraws());
        QCOMPARE(model.columnCount(), 7);
        for (int r = 0; r < model.rowCount(); ++r) {
            const auto cells = historyCells(model.row(r));
            QStringList expected(cells.begin(), cells.end());
            // The seventh column has no text.
            expected << QString();
            QStringList shown;
            for (int c = 0; c < H::ColumnCount; ++c) {
                shown << model.index(r, c).data().toString();
                // No history cell is marked popular.
                QVERIFY(!model.index(r, c).data(PopularRole).toBool());
            }
            QCOMPARE(shown, expected);
        }
        QCOMPARE(model.index(0, H::Profit).data().toString(), QStringLiteral("-1,500"));
        // Row 1's payout of "0" shows empty.
        QCOMPARE(model.index(1, H::Payout).data().toString(), QString());
        QCOMPARE(model.row(1).key, 3);
        // The four number columns are centred, payout and profit are right-aligned, and the empty
        // last column is left-aligned.
        const QList<int> alignments{Qt::AlignCenter,
                                    Qt::AlignCenter,
                                    Qt::AlignCenter,
                                    Qt::AlignCenter,
                                    Qt::AlignRight | Qt::AlignVCenter,
                                    Qt::AlignRight | Qt::AlignVCenter,
                                    Qt::AlignLeft | Qt::AlignVCenter};
        for (int c = 0; c < H::ColumnCount; ++c)
            QCOMPARE(model.index(0, c).data(Qt::TextAlignmentRole).toInt(), alignments[c]);
    }

    void headings()
    {
        HistoryListModel model;
        // The model has one header row.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 1);
        QStringList texts;
        for (int c = 0; c < H::ColumnCount; ++c) {
            texts << heading(model, c, HeaderPart::Text).toString();
            // Amount headings are right-aligned and the others centred, including the last
            // heading, even though its cells are left-aligned.
            const bool amount = c == H::Payout || c == H::Profit;
            QCOMPARE(heading(model, c, HeaderPart::Alignment).toInt(),
                     int(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
        }
        QCOMPARE(texts, (QStringList{"งวดที่", "3 ตัวบน", "3 ตัวล่าง", "2 ตัวล่าง", "เสียรวม", "กำไร", ""}));
    }
};

QTEST_GUILESS_MAIN(TestHistoryListModel)
#include "tst_historylistmodel.moc"
