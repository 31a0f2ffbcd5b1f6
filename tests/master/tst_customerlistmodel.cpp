/*
 * Checks CustomerListModel, the table model of the customer page, in a test run without a GUI
 * application. setRows replaces all rows at once, and each row shows five columns: a place counted
 * from 1, the name with a blank in front, the contact text, the percent, and an empty last cell.
 * The typed Customer behind each row stays reachable through row() and rowOfKey(), so the page can
 * find a customer by key. Qt's model tester watches a sequence of fills, including an empty one,
 * for breaches of the model contract.
 */
#include "master/CustomerListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using M = CustomerListModel;

namespace {

// Anan without a contact number, Somchai with a discount, in the list's name order.
QList<Customer> twoCustomers()
{
    // The keys 7 and 3 differ from the places 1 and 2, so the tests can tell a key from a shown
    // place. A contact of "0" stands for no number.
    return {{7, QStringLiteral("Anan"), QStringLiteral("0"), 0},
            {3, QStringLiteral("Somchai"), QStringLiteral("0898765432"), 15}};
}

QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// Header texts and alignments are asked for by part through headerRole for heading row 0.
// headings() checks that there is only that one row.
QVariant header(const QAbstractItemModel& model, int column, HeaderPart part)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, 0));
}

} // namespace

class TestCustomerListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the page makes.
    void passesTheModelTester()
    {
        CustomerListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(twoCustomers());
        // The empty fill between two full ones lets the tester see a change to zero rows and back.
        model.setRows({});
        model.setRows(twoCustomers());
        QCOMPARE(model.rowCount(), 2);
    }

    void rowsAsTheListShowsThem()
    {
        CustomerListModel model;
        model.setRows(twoCustomers());
        QCOMPARE(model.columnCount(), 5);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << text(model, r, c);
            shown << cells.join('|');
        }
        // Places 1 and 2 come from the row order, not from the keys 7 and 3. Each name carries its
        // leading blank, and the fifth cell is empty.
        QCOMPARE(shown, (QStringList{"1| Anan|0|0|", "2| Somchai|0898765432|15|"}));
        const int centred = Qt::AlignCenter;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        QCOMPARE(model.index(0, M::Place).data(Qt::TextAlignmentRole).toInt(), centred);
        QCOMPARE(model.index(0, M::Name).data(Qt::TextAlignmentRole).toInt(), left);
        QCOMPARE(model.index(0, M::Contact).data(Qt::TextAlignmentRole).toInt(), centred);
        QCOMPARE(model.index(0, M::Percent).data(Qt::TextAlignmentRole).toInt(), centred);
        // The typed row carries the key; nothing is tinted.
        QCOMPARE(model.row(1).key, 3);
        for (int c = 0; c < model.columnCount(); ++c)
            QVERIFY(!model.index(1, c).data(PopularRole).toBool());
        // The typed row behind the shown texts: the name without the blank in front.
        QCOMPARE(model.row(1).name, QStringLiteral("Somchai"));
    }

    void headings()
    {
        CustomerListModel model;
        // There is one heading row, and the fifth heading is empty like its cells.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 1);
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << header(model, c, HeaderPart::Text).toString();
        QCOMPARE(texts, (QStringList{"ลำดับ", " ชื่อลูกค้า", "เบอร์ติดต่อ", "ส่วนลด (%)", ""}));
        QCOMPARE(header(model, M::Name, HeaderPart::Alignment).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));
        for (int c : {M::Place, M::Contact, M::Percent})
            QCOMPARE(header(model, c, HeaderPart::Alignment).toInt(), int(Qt::AlignCenter));
    }

    // After an edit the page finds the edited customer again by its key.
    void findsTheRowOfAKey()
    {
        CustomerListModel model;
        // Before any fill every key gives nullopt. After the fill, key 3 maps to row 1 and key 7
        // to row 0, while key 1 gives nullopt because it is only a place number.
        QCOMPARE(model.rowOfKey(3), std::optional<int>());
        model.setRows(twoCustomers());
        QCOMPARE(model.rowOfKey(3), std::optional(1));
        QCOMPARE(model.rowOfKey(7), std::optional(0));
        QCOMPARE(model.rowOfKey(1), std::optional<int>());
    }

    // A fill replaces the rows in one reset: no signal per row.
    void oneResetPerFill()
    {
        CustomerListModel model;
        QList<Customer> customers;
        // 500 rows would show up any per-row signal as hundreds of emissions.
        for (int n = 1; n <= 500; ++n)
            customers << Customer{n, QStringLiteral("c%1").arg(n), QStringLiteral("0"), 0};
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setRows(customers);
        QCOMPARE(resets.count(), 1);
        // No rowsInserted or dataChanged fires, so the single modelReset covers the whole fill.
        // Place 500 on row 499 confirms that every row arrived.
        QCOMPARE(inserted.count() + changed.count(), 0);
        QCOMPARE(text(model, 499, M::Place), QStringLiteral("500"));
    }
};

QTEST_GUILESS_MAIN(TestCustomerListModel)
#include "tst_customerlistmodel.moc"
