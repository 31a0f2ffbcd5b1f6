/*
 * Qt Test cases for CategoryListModel, the two-column item model behind one bet category's
 * exposure list. Each case builds the model for a category and feeds it a CategoryExposure through
 * setList. It then reads the list back in three ways: through the item-model interface (display,
 * alignment and PopularRole data, and the three header rows reached through headerRole); through
 * the typed accessors row, list and numberAt; and through widestRows and reportTexts. up3List is
 * the shared fixture. Its popular row has a full amount of 75 beside a shown amount of 38, so
 * every check can tell which of the two a reader uses.
 */
#include "exposure/CategoryListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using C = BetCategory;
using L = CategoryListModel;

// Registers BetCategory with Qt's meta-type system so a _data function can declare it as a column
// and QFETCH can read it back.
Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

// 3up: 456 staked 1,000; the popular 123 staked 75, shown at 38; 789 staked 20.
CategoryExposure up3List()
{
    // The fields are the category, the rows, the total and the figure. The total 1095 is the sum
    // of the full amounts (1000 + 75 + 20), not of the shown ones (1058). The rows are listed
    // largest first, and the model is expected to keep that order as given.
    return {C::Up3,
            {{QStringLiteral("456"), 1000, 1000, false},
             {QStringLiteral("123"), 75, 38, true},
             {QStringLiteral("789"), 20, 20, false}},
            1095,
            500000};
}

// Reads one cell's data as text; with no role given it reads the display text.
QString text(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role).toString();
}

// headerRole folds the header part and the header row into one role number, so a single headerData
// call reaches one piece of one header row.
QVariant header(const QAbstractItemModel& model, int column, HeaderPart part, int headerRow)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, headerRow));
}

} // namespace

class TestCategoryListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the review makes.
    void passesTheModelTester()
    {
        // The tester watches the model from here on, so each setList below is checked as it
        // happens.
        CategoryListModel model(C::Up3);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setList(up3List());
        // A fill with no rows between two full fills, so the tester also sees the model shrink to
        // zero rows and grow again.
        model.setList({C::Up3, {}, 0, 0});
        model.setList(up3List());
        QCOMPARE(model.rowCount(), 3);
    }

    void rowsAsTheReviewShowsThem()
    {
        CategoryListModel model(C::Up3);
        model.setList(up3List());
        // Only the number and the amount are columns; the codes of a row travel in the typed row,
        // not in hidden columns.
        QCOMPARE(model.columnCount(), 2);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << text(model, r, L::Number) + ' ' + text(model, r, L::Amount);
        // The amount column shows shownAmount with a thousands separator, so the popular 123 reads
        // 38, not 75.
        QCOMPARE(shown, (QStringList{"456 1,000", "123 38", "789 20"}));
        // The number cell of the popular number alone carries the tint.
        for (int r = 0; r < model.rowCount(); ++r) {
            QCOMPARE(model.index(r, L::Number).data(PopularRole).toBool(), r == 1);
            QVERIFY(!model.index(r, L::Amount).data(PopularRole).toBool());
        }
        QCOMPARE(model.index(0, L::Number).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(0, L::Amount).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // The typed rows keep the full amount behind the halved text.
        QCOMPARE(model.row(1), (ExposureRow{QStringLiteral("123"), 75, 38, true}));
        // maxLoss is passed through untouched; the model does not work it out.
        QCOMPARE(model.list().maxLoss, 500000);
    }

    // The list view sizes the amounts by the rows the model names: those of the largest and the
    // smallest amount as shown, a popular number's half rather than its full amount.
    void namesTheRowsOfTheWidestAmounts()
    {
        CategoryListModel model(C::Up3);
        // Before any fill the Amount column gives a list that exists but is empty.
        QVERIFY(model.widestRows(L::Amount)->isEmpty());
        model.setList(up3List());
        // The smallest shown amount comes first, then the largest: row 2 (20), then row 0 (1,000).
        QCOMPARE(*model.widestRows(L::Amount), (QList<int>{2, 0}));
        model.setList({C::Up3,
                       {{QStringLiteral("123"), 2000000, 1000000, true},
                        {QStringLiteral("456"), 1500000, 1500000, false},
                        {QStringLiteral("789"), -5, -5, false}},
                       3499995,
                       0});
        // The smallest is row 2 (-5). The largest is row 1 (1,500,000) rather than row 0, because
        // row 0 shows 1,000,000 even though its full amount is 2,000,000.
        QCOMPARE(*model.widestRows(L::Amount), (QList<int>{2, 1}));
        // The Number column gives no list at all, as opposed to an empty one.
        QVERIFY(!model.widestRows(L::Number));
    }

    void headerRows_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("total");
        QTest::newRow("after set-up") << false << "0";
        QTest::newRow("with rows: the full amounts") << true << "1,095";
    }
    void headerRows()
    {
        QFETCH(bool, filled);
        QFETCH(QString, total);
        CategoryListModel model(C::Tod3);
        if (filled) {
            CategoryExposure list = up3List();
            list.category = C::Tod3;
            model.setList(list);
        }
        // Three header rows whether or not a list is set.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 3);
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TitleRow).toString(),
                 QStringLiteral("3 ตัวโต๊ด"));
        QCOMPARE(header(model, L::Number, HeaderPart::Span, L::TitleRow).toInt(), 2);
        QVERIFY(header(model, L::Number, HeaderPart::Bold, L::TitleRow).toBool());
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TotalRow).toString(),
                 QStringLiteral("รวมเงิน"));
        // The total row shows the list's total field: "0" before any fill, and the full 1,095
        // after one.
        QCOMPARE(header(model, L::Amount, HeaderPart::Text, L::TotalRow).toString(), total);
        QCOMPARE(header(model, L::Amount, HeaderPart::Alignment, L::TotalRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::HeadingRow).toString(), QStringLiteral("เลข"));
        QCOMPARE(header(model, L::Amount, HeaderPart::Text, L::HeadingRow).toString(), QStringLiteral("บาท"));
        // A plain DisplayRole header request for the amount column returns the heading row's text.
        QCOMPARE(model.headerData(L::Amount, Qt::Horizontal).toString(), QStringLiteral("บาท"));
    }

    // A fill replaces the rows in one reset: no signal per row, whatever the list's length.
    void oneResetPerFill()
    {
        CategoryListModel model(C::Up3);
        CategoryExposure list{C::Up3, {}, 0, 0};
        // 1,000 rows numbered 000 to 999 with falling amounts: a long list whose length would show
        // if the model signalled row by row.
        for (int n = 0; n < 1000; ++n)
            list.rows.push_back(
                {QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), 1000 - n, 1000 - n, false});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setList(list);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserted.count() + changed.count(), 0);
        QCOMPARE(model.rowCount(), 1000);
    }

    void handsOverTheNumberWithItsCodes_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<BetType>("type");
        QTest::addColumn<int>("digits");
        QTest::addColumn<Side>("side");
        QTest::newRow("3up") << C::Up3 << "123" << BetType::Straight << 3 << Side::Top;
        QTest::newRow("2tod") << C::Tod2 << "12" << BetType::AnyOrder << 2 << Side::Top;
        QTest::newRow("runup") << C::RunUp << "5" << BetType::Running << 1 << Side::Top;
        QTest::newRow("3down") << C::Down3 << "789" << BetType::Straight << 3 << Side::Bottom;
        QTest::newRow("rundown") << C::RunDown << "0" << BetType::Running << 1 << Side::Bottom;
    }
    void handsOverTheNumberWithItsCodes()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(BetType, type);
        QFETCH(int, digits);
        QFETCH(Side, side);
        CategoryListModel model(category);
        // The number sits in row 1 behind a "9" row, so numberAt must take the row index into
        // account rather than always reading row 0.
        model.setList({category, {{QStringLiteral("9"), 50, 50, false}, {number, 40, 40, false}}, 90, 0});
        const std::optional<ReviewedNumber> handed = model.numberAt(1);
        QVERIFY(handed);
        QCOMPARE(handed->number, number);
        QCOMPARE(handed->type, type);
        QCOMPARE(handed->digits, digits);
        QCOMPARE(handed->side, side);
        // The handed number maps back to the category the model was built for.
        QCOMPARE(handed->category(), std::optional(category));
        // Indices before the first row and past the last give an empty optional.
        QCOMPARE(model.numberAt(-1), std::optional<ReviewedNumber>());
        QCOMPARE(model.numberAt(2), std::optional<ReviewedNumber>());
    }

    // The report prints the texts the list shows, made from the typed rows.
    void reportTextsAreTheShownTexts()
    {
        CategoryListModel model(C::Up3);
        // An empty model still reports a total text of "0", matching its header.
        QCOMPARE(model.reportTexts().total, QStringLiteral("0"));
        QVERIFY(model.reportTexts().rows.empty());
        model.setList(up3List());
        const ExposureListTexts texts = model.reportTexts();
        QCOMPARE(texts.total, header(model, L::Amount, HeaderPart::Text, L::TotalRow).toString());
        QCOMPARE(int(texts.rows.size()), model.rowCount());
        for (int r = 0; r < model.rowCount(); ++r) {
            QCOMPARE(texts.rows[size_t(r)].number, text(model, r, L::Number));
            QCOMPARE(texts.rows[size_t(r)].amount, text(model, r, L::Amount));
        }
        // The report carries the halved text 38, not the full 75 kept in the typed row.
        QCOMPARE(texts.rows[1].amount, QStringLiteral("38"));
    }
};

QTEST_GUILESS_MAIN(TestCategoryListModel)
#include "tst_categorylistmodel.moc"
