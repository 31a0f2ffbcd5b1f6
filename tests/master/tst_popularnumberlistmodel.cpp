/*
 * Tests the list model behind the popular-number grid. setRows replaces all rows at once, each row
 * is a PopularNumber, and the model shows four centred columns under a single header row.
 */
#include "master/PopularNumberListModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace tally;
using P = PopularNumberListModel;

namespace {

// Newest first, as the settings window lists them.
QList<PopularNumber> twoNumbers()
{
    // Keys 5 and 2 are not positions, which lets the tests tell the place column apart from the
    // stored key.
    return {{5, QStringLiteral("007"), digitOrders(QStringLiteral("007"))},
            {2, QStringLiteral("12"), digitOrders(QStringLiteral("12"))}};
}

QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

QVariant header(const QAbstractItemModel& model, int column, HeaderPart part)
{
    // headerRole(part, 0) builds the role for one part of header row 0.
    return model.headerData(column, Qt::Horizontal, headerRole(part, 0));
}

} // namespace

class TestPopularNumberListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the window makes.
    void passesTheModelTester()
    {
        // The tester watches every signal and query while rows are filled, emptied and filled
        // again, and fails the test on any broken model rule.
        PopularNumberListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(twoNumbers());
        model.setRows({});
        model.setRows(twoNumbers());
        QCOMPARE(model.rowCount(), 2);
    }

    void rowsAsTheListShowsThem()
    {
        PopularNumberListModel model;
        model.setRows(twoNumbers());
        QCOMPARE(model.columnCount(), 4);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << text(model, r, c);
            shown << cells.join('|');
        }
        // The place column counts rows from 1, so keys 5 and 2 appear as 1 and 2. The fourth
        // column is empty.
        QCOMPARE(shown, (QStringList{"1|007|007 , 700 , 070|", "2|12|12 , 21|"}));
        for (int c : {P::Place, P::Number, P::Orders})
            QCOMPARE(model.index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // The typed row carries the key; the list tints nothing.
        QCOMPARE(model.row(0).key, 5);
        // PopularRole is false in every cell, so no row is tinted.
        for (int c = 0; c < model.columnCount(); ++c)
            QVERIFY(!model.index(0, c).data(PopularRole).toBool());
        QCOMPARE(model.row(1).key, 2);
    }

    void headings()
    {
        PopularNumberListModel model;
        // The header has one row. Each column's text and centre alignment come through headerRole.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 1);
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c) {
            texts << header(model, c, HeaderPart::Text).toString();
            QCOMPARE(header(model, c, HeaderPart::Alignment).toInt(), int(Qt::AlignCenter));
        }
        QCOMPARE(texts, (QStringList{"ลำดับ", " เลขตรง", "เลขโต๊ด", " "}));
    }
};

QTEST_GUILESS_MAIN(TestPopularNumberListModel)
#include "tst_popularnumberlistmodel.moc"
