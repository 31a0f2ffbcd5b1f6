/*
 * Checks NumberLinesModel, which holds the lines given to setRows for one reviewed number. It
 * shows them in five columns, each with its own text format and alignment, under a two-row header.
 * The header has a heading row and a title row, and the title row carries the total of the
 * amounts. The rows stay in the order given; rowOfKey maps a line's key back to its row. The kind
 * column comes from the reviewed number's category, not from the lines. Qt's
 * QAbstractItemModelTester watches every reset.
 */
#include "exposure/NumberLinesModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace tally;
using L = NumberLinesModel;

Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

// The lines of 3up 123: Bo 80 keyed at another station, Ann 1,250 and 30 of a customer deleted
// since.
QList<NumberLine> lines()
{
    // The fields are key, customer key, name, number, amount and tag. The keys 7, 2, 3 are
    // deliberately out of order to show that the model keeps the order it is given. The null name
    // stands for a customer that no longer exists.
    return {{7, 1, QStringLiteral("Ann"), QStringLiteral("123"), 1250, QStringLiteral("sv")},
            {2, 2, QStringLiteral("Bo"), QStringLiteral("123"), 80, QStringLiteral("s2")},
            {3, 9, QString(), QStringLiteral("123"), 30, QStringLiteral("sv")}};
}

const ReviewedNumber k3up123 = ReviewedNumber::of(BetCategory::Up3, QStringLiteral("123"));

// headerRole combines the header part and the header row into one role, so a single headerData
// call reads, for example, the title row's alignment.
QVariant header(const QAbstractItemModel& model, int column, HeaderPart part, int headerRow)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, headerRow));
}

} // namespace

class TestNumberLinesModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the dialog makes.
    void passesTheModelTester()
    {
        NumberLinesModel model(k3up123);
        // The tester is attached before the first setRows, so it checks the fill, the reset to
        // empty and the refill.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(lines());
        model.setRows({});
        model.setRows(lines());
        QCOMPARE(model.rowCount(), 3);
    }

    void rowsAsTheDialogListsThem_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        // The order column numbers the rows 1, 2, 3 by position, not by key.
        QTest::newRow("order") << int(L::Order) << QStringList{"1", "2", "3"} << int(Qt::AlignCenter);
        // Names get a leading space, and the null name becomes a lone space.
        QTest::newRow("name") << int(L::Name) << QStringList{" Ann", " Bo", " "} << left;
        QTest::newRow("kind") << int(L::Kind) << QStringList{"ตรง-บน", "ตรง-บน", "ตรง-บน"}
                              << int(Qt::AlignCenter);
        QTest::newRow("number") << int(L::Number) << QStringList{"123", "123", "123"} << int(Qt::AlignCenter);
        // Amounts are grouped with commas and get a trailing space: 1250 shows as "1,250 ".
        QTest::newRow("amount") << int(L::Amount) << QStringList{"1,250 ", "80 ", "30 "} << right;
    }
    void rowsAsTheDialogListsThem()
    {
        QFETCH(int, column);
        QFETCH(QStringList, texts);
        QFETCH(int, alignment);
        NumberLinesModel model(k3up123);
        model.setRows(lines());
        QCOMPARE(model.columnCount(), 5);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r) {
            shown << model.index(r, column).data().toString();
            QCOMPARE(model.index(r, column).data(Qt::TextAlignmentRole).toInt(), alignment);
        }
        QCOMPARE(shown, texts);
        // row() returns the line exactly as given. Key 2 is second in the list, so it maps to row
        // 1; the unknown key 5 maps to -1.
        QCOMPARE(model.row(2), lines()[2]);
        QCOMPARE(model.rowOfKey(2), 1);
        QCOMPARE(model.rowOfKey(5), -1);
    }

    void kindOfTheNumber_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("kind");
        QTest::newRow("2tod") << BetCategory::Tod2 << "โต๊ด-บน";
        QTest::newRow("rundown") << BetCategory::RunDown << "วิ่ง-ล่าง";
    }
    void kindOfTheNumber()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, kind);
        // The reviewed number is "1" while every line's number is "123". The kind still follows
        // only the category given here.
        NumberLinesModel model(ReviewedNumber::of(category, QStringLiteral("1")));
        model.setRows(lines());
        QCOMPARE(model.index(1, L::Kind).data().toString(), kind);
    }

    void headerRows_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("total");
        // With no lines the total is empty and only the unit shows. With the lines it is 1250 + 80
        // + 30 = 1360, shown as "1,360 บาท".
        QTest::newRow("no line") << false << " บาท";
        QTest::newRow("the listed amounts") << true << "1,360 บาท";
    }
    void headerRows()
    {
        QFETCH(bool, filled);
        QFETCH(QString, total);
        NumberLinesModel model(k3up123);
        if (filled)
            model.setRows(lines());
        // The header row count is read through column 0, and the header has two rows whether or
        // not any lines are set.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 2);
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TitleRow).toString(),
                 QStringLiteral("ยอดรวม"));
        QVERIFY(header(model, L::Number, HeaderPart::Bold, L::TitleRow).toBool());
        QCOMPARE(header(model, L::Amount, HeaderPart::Text, L::TitleRow).toString(), total);
        QVERIFY(header(model, L::Amount, HeaderPart::Bold, L::TitleRow).toBool());
        QCOMPARE(header(model, L::Amount, HeaderPart::Alignment, L::TitleRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // The title row leaves the name column empty; only the number and amount columns carry the
        // caption and the total.
        QVERIFY(header(model, L::Name, HeaderPart::Text, L::TitleRow).toString().isEmpty());
        // The headings stand aligned like their columns.
        QStringList headings;
        QList<int> alignments;
        for (int column = 0; column < L::ColumnCount; ++column) {
            headings << header(model, column, HeaderPart::Text, L::HeadingRow).toString();
            alignments << header(model, column, HeaderPart::Alignment, L::HeadingRow).toInt();
        }
        QCOMPARE(headings, (QStringList{"ลำดับ", " ชื่อลูกค้า", "ประเภท", "เลข", "ยอดซื้อ"}));
        const int centre = Qt::AlignCenter;
        QCOMPARE(alignments, (QList<int>{centre, Qt::AlignLeft | Qt::AlignVCenter, centre, centre,
                                         Qt::AlignRight | Qt::AlignVCenter}));
    }
};

QTEST_GUILESS_MAIN(TestNumberLinesModel)
#include "tst_numberlinesmodel.moc"
