#include "widgets/ColumnWidths.h"

#include <QGuiApplication>
#include <QtTest>

using namespace tally;

namespace {

using Needs = QHash<int, int>;

// Columns 0 (a lender, e.g. the numbers) and 1 (its figures) of the bases given, with the needs
// of their widest texts.
struct Pair {
    explicit Pair(int lenderBase, int figureBase)
    {
        widths.setBase(0, lenderBase);
        widths.setBase(1, figureBase);
        widths.lend(0, 1);
    }
    QList<int> settle(const Needs& needs)
    {
        return widths.settle(2, [&](int column) {
            measured << column;
            return needs.value(column);
        });
    }
    ColumnWidths widths;
    QList<int> measured;
};

} // namespace

class TestColumnWidths : public QObject {
    Q_OBJECT
private slots:
    // Why a column is as wide as it is: the figures take what they lack from their lender, as
    // far as the lender's own widest text leaves room; a hidden column neither lends nor borrows.
    void figuresBorrowWhatTheyLack_data()
    {
        QTest::addColumn<int>("lenderBase");
        QTest::addColumn<int>("figureBase");
        QTest::addColumn<int>("lenderNeed");
        QTest::addColumn<int>("figureNeed");
        QTest::addColumn<int>("lenderWidth");
        QTest::addColumn<int>("figureWidth");
        QTest::addColumn<QList<int>>("measured");
        QTest::newRow("figures fit: the lender is not read") << 100 << 80 << 40 << 70 << 100 << 80 << QList<int>{1};
        QTest::newRow("figures fit exactly") << 100 << 80 << 40 << 80 << 100 << 80 << QList<int>{1};
        QTest::newRow("figures lack 30, the lender spares 60") << 100 << 80 << 40 << 110 << 70 << 110
                                                                << QList<int>{1, 0};
        QTest::newRow("the lender spares less than is lacking") << 100 << 80 << 90 << 120 << 90 << 90
                                                                 << QList<int>{1, 0};
        QTest::newRow("the lender needs all it has") << 100 << 80 << 120 << 120 << 100 << 80 << QList<int>{1, 0};
        QTest::newRow("the lender is hidden") << 0 << 80 << 0 << 120 << 0 << 80 << QList<int>{1};
        QTest::newRow("the figures are hidden") << 100 << 0 << 40 << 120 << 100 << 0 << QList<int>{};
    }

    void figuresBorrowWhatTheyLack()
    {
        QFETCH(int, lenderBase);
        QFETCH(int, figureBase);
        QFETCH(int, lenderNeed);
        QFETCH(int, figureNeed);
        QFETCH(int, lenderWidth);
        QFETCH(int, figureWidth);
        QFETCH(QList<int>, measured);
        Pair pair(lenderBase, figureBase);
        const QList<int> changed = pair.settle({{0, lenderNeed}, {1, figureNeed}});
        QCOMPARE(pair.widths.width(0), lenderWidth);
        QCOMPARE(pair.widths.width(1), figureWidth);
        QCOMPARE(pair.measured, measured);
        QCOMPARE(pair.widths.measurements(), static_cast<int>(measured.size()));
        QCOMPARE(changed.isEmpty(), lenderWidth == lenderBase);
    }

    // Each column is measured once until the rows or the look change; a new base width lends
    // again from what was measured.
    void measuredOnceUntilForgotten()
    {
        Pair pair(100, 80);
        const Needs needs{{0, 40}, {1, 110}};
        pair.settle(needs);
        QCOMPARE(pair.widths.measurements(), 2);
        pair.widths.setBase(1, 60);
        QCOMPARE(pair.settle(needs), (QList<int>{0, 1}));
        QCOMPARE(pair.widths.width(1), 110);
        QCOMPARE(pair.widths.width(0), 50);
        QCOMPARE(pair.widths.measurements(), 2);
        pair.widths.forget();
        QVERIFY(!pair.widths.isSettled());
        pair.settle({{0, 40}, {1, 70}});
        QCOMPARE(pair.widths.measurements(), 4);
        QCOMPARE(pair.widths.width(1), 70);
        QCOMPARE(pair.widths.width(0), 90);
    }

    // Two figure columns share one lender's spare room, the first served first; columns beyond
    // the model's count are passed over.
    void oneLenderForTwo()
    {
        ColumnWidths widths;
        for (int column = 0; column < 3; ++column)
            widths.setBase(column, 100);
        QVERIFY(widths.lend(0, 1));
        QVERIFY(widths.lend(0, 2));
        QVERIFY(!widths.lend(0, 2));
        QVERIFY(!widths.lend(1, 1));
        const Needs needs{{0, 40}, {1, 140}, {2, 150}};
        widths.settle(3, [&](int column) { return needs.value(column); });
        QCOMPARE(widths.width(1), 140);
        QCOMPARE(widths.width(2), 120);
        QCOMPARE(widths.width(0), 40);
        widths.forget();
        widths.settle(2, [&](int column) { return needs.value(column); });
        QCOMPARE(widths.width(2), 100);
        QCOMPARE(widths.width(0), 60);
    }
};

QTEST_MAIN(TestColumnWidths)
#include "tst_columnwidths.moc"
