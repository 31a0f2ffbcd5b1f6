/*
 * Checks numberCheck, which turns a RiskRow and a table of payout rates into the texts of a number
 * check: caption, heading, stake, loss, risk and related lines. One ExposureBook is filled once in
 * initTestCase and shared by every test, so a test that changes it affects the ones after it. The
 * expected texts of the risky rows come from the shared RiskBook data functions, addRiskBookChecks
 * and fetchCheckTexts.
 */
#include "ExposureBook.h"
#include "RiskBook.h"
#include "exposure/NumberCheck.h"
#include "master/PayRates.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

// The declaration lets BetCategory be a QTest data column.
Q_DECLARE_METATYPE(tally::BetCategory)

class TestNumberCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        book_ = std::make_unique<ExposureBook>();
        fillRiskBook(*book_);
    }
    void cleanupTestCase() { book_.reset(); }

    void checkOfRiskyRow_data() { addRiskBookChecks(); }
    void checkOfRiskyRow()
    {
        QFETCH(Side, side);
        QFETCH(int, row);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        // The row is picked by its index in the risky list of the chosen side.
        const NumberCheck check = numberCheck(analysis.risky.at(row), kRates);
        QCOMPARE(QStringList({check.caption, check.heading, check.stakeText, check.lossText, check.riskText,
                              check.relatedText}),
                 fetchCheckTexts());
    }

    void noLossForKindsNeverRisky_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stake");
        // The three categories here get a stake text but no loss, risk or related text, and
        // lossRate returns no value for them.
        QTest::newRow("3up") << Side::Top << C::Up3 << "312"
                             << "500";
        QTest::newRow("3down") << Side::Bottom << C::Down3 << "777"
                               << "40";
        QTest::newRow("2down") << Side::Bottom << C::Down2 << "75"
                               << "30";
    }
    void noLossForKindsNeverRisky()
    {
        QFETCH(Side, side);
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(QString, stake);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        const auto row =
            std::find_if(analysis.numbers.begin(), analysis.numbers.end(),
                         [&](const RiskRow& r) { return r.category == category && r.number == number; });
        QVERIFY(row != analysis.numbers.end());
        const NumberCheck check = numberCheck(*row, kRates);
        QCOMPARE(check.stakeText, stake);
        QVERIFY(check.lossText.isEmpty());
        QVERIFY(check.riskText.isEmpty());
        QVERIFY(check.relatedText.isEmpty());
        QVERIFY(!lossRate(*row, kRates).has_value());
    }

    void lossAtTheBooksRateBeyondSixteenBits()
    {
        // The rate 40000 does not fit a signed 16-bit value. It is loaded into rates and then set
        // to 100 in the book, so the later tests that read the shared book see 100.
        putRate(book_->db(), C::Tod3, 40000);
        CategoryRates rates{};
        loadPayRates(book_->db(), rates);
        putRate(book_->db(), C::Tod3, 100);
        RiskRow row;
        row.category = C::Tod3;
        row.number = QStringLiteral("123");
        row.shownAmount = 30;
        // The loss is the shown amount times the rate: 30 × 40000 = 1,200,000, grouped with
        // commas.
        QCOMPARE(numberCheck(row, rates).lossText, QStringLiteral("1,200,000"));
    }

    void emptyStakeGivesNoLoss()
    {
        // No shownAmount is set, so stake and loss stay empty. One related group still gives a
        // risk of "1%".
        RiskRow row;
        row.category = C::Tod3;
        row.number = QStringLiteral("123");
        row.related = {RelatedGroup{C::Up3, QStringLiteral("321"), 10}};
        const NumberCheck check = numberCheck(row, kRates);
        QVERIFY(check.stakeText.isEmpty());
        QVERIFY(check.lossText.isEmpty());
        QCOMPARE(check.riskText, QStringLiteral("1%"));
    }

private:
    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestNumberCheck)
#include "tst_numbercheck.moc"
