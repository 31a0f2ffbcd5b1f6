/*
 * Tests LaidOffListModel, the table model behind one side's laid-off list. The model has three
 * columns (kind, number and amount) and a header of three rows (title, total and headings). The
 * header rows are read through headerData with roles that headerRole builds. Each test builds a
 * model for a side, fills it from topList through setList if the test needs rows, and then reads
 * back cell text, alignment, header parts and the texts that reportTexts hands to the printed
 * report. Amounts are shown with thousands separators. A model that was never filled shows a total
 * of "0".
 */
#include "exposure/LaidOffListModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace tally;
using L = LaidOffListModel;

namespace {

// The top side: 123 straight 1,250, 12 straight 5, 123 tod 10.
LaidOffList topList()
{
    // Each row is given as type, digit count, kind text, number and amount. The list total of 1265
    // is the sum of the row amounts: 1250 + 5 + 10.
    return {Side::Top,
            {{BetType::Straight, 3, QStringLiteral("ตรง"), QStringLiteral("123"), 1250},
             {BetType::Straight, 2, QStringLiteral("ตรง"), QStringLiteral("12"), 5},
             {BetType::AnyOrder, 3, QStringLiteral("โต๊ด"), QStringLiteral("123"), 10}},
            1265};
}

QString text(const QAbstractItemModel& model, int row, int column)
{
    // A data() call with no role asks for Qt::DisplayRole, so this returns the text the view
    // shows.
    return model.index(row, column).data().toString();
}

QVariant header(const QAbstractItemModel& model, int column, HeaderPart part, int headerRow)
{
    // headerRole joins a header part and a header row into one role, so each part of each header
    // row is asked for on its own.
    return model.headerData(column, Qt::Horizontal, headerRole(part, headerRow));
}

} // namespace

class TestLaidOffListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the window makes.
    void passesTheModelTester()
    {
        LaidOffListModel model(Side::Top);
        // The tester is attached before the first setList, so it watches every change: filling the
        // list, emptying it and filling it again.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setList(topList());
        // An empty list with a total of 0 must remove every row and still pass the tester's
        // checks.
        model.setList({Side::Top, {}, 0});
        model.setList(topList());
        QCOMPARE(model.rowCount(), 3);
    }

    void rowsAsTheWindowShowsThem()
    {
        LaidOffListModel model(Side::Top);
        model.setList(topList());
        QCOMPARE(model.columnCount(), 3);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << text(model, r, L::Kind) + ' ' + text(model, r, L::Number) + ' ' + text(model, r, L::Amount);
        // Rows keep the order in which the list gives them, and 1250 is shown as "1,250".
        QCOMPARE(shown, (QStringList{"ตรง 123 1,250", "ตรง 12 5", "โต๊ด 123 10"}));
        // The kind and number columns are centred, while the amount column is right-aligned like
        // the total and heading above it.
        QCOMPARE(model.index(0, L::Kind).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(0, L::Number).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(0, L::Amount).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // row() returns the typed row, not its texts, so it compares equal to the row that was put
        // in.
        QCOMPARE(model.row(2), topList().rows[2]);
    }

    void headerRows_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        // The title depends only on the side. The total is "0" until a list is set, so the bottom
        // case checks an unfilled model.
        QTest::newRow("top, nothing laid off") << Side::Top << false << "(  บน  )"
                                               << "0";
        QTest::newRow("top") << Side::Top << true << "(  บน  )"
                             << "1,265";
        QTest::newRow("bottom") << Side::Bottom << false << "(  ล่าง  )"
                                << "0";
    }
    void headerRows()
    {
        QFETCH(Side, side);
        QFETCH(bool, filled);
        QFETCH(QString, title);
        QFETCH(QString, total);
        LaidOffListModel model(side);
        if (filled)
            model.setList(topList());
        // HeaderRowCountRole reports three header rows: title, total and headings.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 3);
        QCOMPARE(header(model, L::Kind, HeaderPart::Text, L::TitleRow).toString(), title);
        // The title spans all three columns from the kind column and is drawn bold.
        QCOMPARE(header(model, L::Kind, HeaderPart::Span, L::TitleRow).toInt(), 3);
        QVERIFY(header(model, L::Kind, HeaderPart::Bold, L::TitleRow).toBool());
        QCOMPARE(header(model, L::Kind, HeaderPart::Text, L::TotalRow).toString(), QStringLiteral("รวมเงิน"));
        // The total stands across the number and the amount.
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TotalRow).toString(), total);
        // A span of 2 from the number column covers the amount column as well, so the amount
        // column has no total cell of its own.
        QCOMPARE(header(model, L::Number, HeaderPart::Span, L::TotalRow).toInt(), 2);
        QCOMPARE(header(model, L::Number, HeaderPart::Alignment, L::TotalRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QStringList headings;
        for (int column = 0; column < L::ColumnCount; ++column)
            headings << header(model, column, HeaderPart::Text, L::HeadingRow).toString();
        QCOMPARE(headings, (QStringList{"ประเภท", "เลข", "บาท"}));
        QCOMPARE(header(model, L::Amount, HeaderPart::Alignment, L::HeadingRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
    }

    // The report prints the texts the list shows, made from the typed rows.
    void reportTextsAreTheShownTexts()
    {
        LaidOffListModel model(Side::Top);
        // Before any setList, the report already has a total of "0" and no rows.
        QCOMPARE(model.reportTexts().total, QStringLiteral("0"));
        QVERIFY(model.reportTexts().rows.empty());
        model.setList(topList());
        const LaidOffListTexts texts = model.reportTexts();
        // The printed total and each printed row must match the shown strings exactly, so any
        // change to the display formatting also changes the report.
        QCOMPARE(texts.total, header(model, L::Number, HeaderPart::Text, L::TotalRow).toString());
        QCOMPARE(int(texts.rows.size()), model.rowCount());
        for (int r = 0; r < model.rowCount(); ++r) {
            const LaidOffListTexts::Row& printed = texts.rows[size_t(r)];
            QCOMPARE(QStringList({printed.kind, printed.number, printed.amount}),
                     QStringList({text(model, r, L::Kind), text(model, r, L::Number), text(model, r, L::Amount)}));
        }
        QCOMPARE(texts.rows[0].amount, QStringLiteral("1,250"));
    }
};

QTEST_GUILESS_MAIN(TestLaidOffListModel)
#include "tst_laidofflistmodel.moc"
