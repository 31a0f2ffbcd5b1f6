/*
 * Tests RiskListModel by feeding it two fixed rows and reading back cells, roles and header data.
 * Qt's model tester watches the model across a fill, an empty list and a refill. The other tests
 * check several things: the display text of the four data columns; that only the two button
 * columns carry a caption under ButtonCaptionRole; the related-group lines kept with each row; and
 * the header's single row of headings and alignments. riskyRows builds the fixture, and text reads
 * one cell as a string.
 */
#include "exposure/RiskListModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace tally;
using R = RiskListModel;
using C = BetCategory;

namespace {

// The popular tod 321 staked 2,500, shown at 1,250, with three related groups; the running 5
// staked 10 with one.
QList<RiskRow> riskyRows()
{
    // The amounts 75, 25 and 500 come back in this same order through relatedLines in
    // rowsAsTheAnalysisShowsThem.
    const QList<RelatedGroup> three{{C::Up3, QStringLiteral("123"), 75},
                                    {C::Up3, QStringLiteral("213"), 25},
                                    {C::Up3, QStringLiteral("312"), 500}};
    // The fourth value, 1250 and not the staked 2500, is what the Stake column displays, so the
    // expected text is "1,250".
    return {{C::Tod3, QStringLiteral("321"), 2500, 1250, three},
            {C::RunUp, QStringLiteral("5"), 10, 10, {{C::Up3, QStringLiteral("456"), 100}}}};
}

// An invalid variant converts to an empty string, which is how the button columns are found to
// have no display text.
QString text(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role).toString();
}

} // namespace

class TestRiskListModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of a model, over every change the window makes.
    void passesTheModelTester()
    {
        RiskListModel model;
        // In QtTest mode a broken model rule fails this test instead of only printing a warning.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(riskyRows());
        // The empty list takes the model down to zero rows, so the tester sees rows removed as
        // well as added.
        model.setRows({});
        model.setRows(riskyRows());
        // Two rows and not four: the third setRows replaces the earlier rows rather than appending
        // to them.
        QCOMPARE(model.rowCount(), 2);
    }

    void rowsAsTheAnalysisShowsThem()
    {
        RiskListModel model;
        model.setRows(riskyRows());
        // Four data columns plus the two button columns.
        QCOMPARE(model.columnCount(), 6);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << QStringList{text(model, r, R::Kind), text(model, r, R::Number), text(model, r, R::Stake),
                                 text(model, r, R::Figure)}
                         .join(' ');
        QCOMPARE(shown, (QStringList{"โต๊ด 321 1,250 3%", "วิ่ง 5 10 1%"}));
        // The loop relies on Kind through Figure being consecutive column values.
        for (int column = R::Kind; column <= R::Figure; ++column) {
            QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            // Data cells give no caption, so a view can tell them from the button cells by this
            // role alone.
            QVERIFY(!model.index(0, column).data(ButtonCaptionRole).isValid());
        }
        // The related groups go with the typed row, for the number check.
        QCOMPARE(model.row(0).relatedLines(),
                 (QStringList{"1  =  123      ยอด  75", "1  =  213      ยอด  25", "1  =  312      ยอด  500"}));
    }

    // Every row ends in the two push buttons, which show no text of their own.
    void buttonCells()
    {
        RiskListModel model;
        model.setRows(riskyRows());
        for (int r = 0; r < model.rowCount(); ++r) {
            QCOMPARE(text(model, r, R::Check, ButtonCaptionRole), QStringLiteral("ตรวจสอบเลข"));
            QCOMPARE(text(model, r, R::LayOff, ButtonCaptionRole), QStringLiteral("คัดเลขออก"));
            QVERIFY(text(model, r, R::Check).isEmpty());
            QVERIFY(text(model, r, R::LayOff).isEmpty());
        }
    }

    void headerRow()
    {
        RiskListModel model;
        // The header reports exactly one heading row.
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 1);
        QStringList headings;
        for (int column = 0; column < R::ColumnCount; ++column)
            headings << model.headerData(column, Qt::Horizontal).toString();
        // The two button columns head with a single space, not an empty string.
        QCOMPARE(headings, (QStringList{"ประเภท", "เลข", "ยอดเงิน", "ความเสี่ยง", " ", " "}));
        const auto alignment = [&](int column) {
            // headerRole combines the part asked for with the heading row, here row 0.
            return model.headerData(column, Qt::Horizontal, headerRole(HeaderPart::Alignment, 0)).toInt();
        };
        // The figure column is right aligned, while the stake column is centred.
        QCOMPARE(alignment(R::Figure), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(alignment(R::Stake), int(Qt::AlignCenter));
    }
};

QTEST_GUILESS_MAIN(TestRiskListModel)
#include "tst_risklistmodel.moc"
