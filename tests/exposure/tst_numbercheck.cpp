#include "ExposureBook.h"
#include "RiskBook.h"
#include "exposure/NumberCheck.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

Q_DECLARE_METATYPE(tally::BetCategory)
Q_DECLARE_METATYPE(tally::RiskSide)

class TestNumberCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        book_ = std::make_unique<ExposureBook>();
        fillRiskBook(*book_);
    }
    void cleanupTestCase() { book_.reset(); }

    void checkOfRiskyRow_data()
    {
        QTest::addColumn<RiskSide>("side");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("related");
        // 321 is an order of the popular 123: 2,500 shows 1,250, times the 3tod rate 100.
        QTest::newRow("top 3tod")
            << RiskSide::Top << 0 << "ตรวจสอบเลข ( บน )"
            << "ประเภท : โต๊ด  /  เลข : 321"
            << "1,250"
            << "125,000"
            << "3%"
            << "1  =  123      ยอด  75\n1  =  213      ยอด  25\n1  =  312      ยอด  500";
        QTest::newRow("top 2up") << RiskSide::Top << 1 << "ตรวจสอบเลข ( บน )"
                                 << "ประเภท : ตรง  /  เลข : 12"
                                 << "30"
                                 << "2,100"
                                 << "2%"
                                 << "1  =  312      ยอด  500\n2  =  512      ยอด  35";
        QTest::newRow("top 2tod") << RiskSide::Top << 2 << "ตรวจสอบเลข ( บน )"
                                  << "ประเภท : โต๊ด  /  เลข : 45"
                                  << "60"
                                  << "720"
                                  << "2%"
                                  << "1  =  456      ยอด  100\n2  =  354      ยอด  25";
        QTest::newRow("top runup") << RiskSide::Top << 3 << "ตรวจสอบเลข ( บน )"
                                   << "ประเภท : วิ่ง  /  เลข : 5"
                                   << "10"
                                   << "30"
                                   << "1%"
                                   << "1  =  456      ยอด  100";
        QTest::newRow("bottom rundown") << RiskSide::Bottom << 0 << "ตรวจสอบเลข ( ล่าง )"
                                        << "ประเภท : วิ่ง  /  เลข : 7"
                                        << "15"
                                        << "60"
                                        << "2%"
                                        << "1  =  57      ยอด  20\n1  =  75      ยอด  30";
        QTest::newRow("bottom rundown 0") << RiskSide::Bottom << 1 << "ตรวจสอบเลข ( ล่าง )"
                                          << "ประเภท : วิ่ง  /  เลข : 0"
                                          << "5"
                                          << "20"
                                          << "1%"
                                          << "1  =  05      ยอด  20";
    }
    void checkOfRiskyRow()
    {
        QFETCH(RiskSide, side);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, stake);
        QFETCH(QString, loss);
        QFETCH(QString, risk);
        QFETCH(QString, related);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        const NumberCheck check = numberCheck(analysis.risky.at(row), kRates);
        QCOMPARE(check.caption, caption);
        QCOMPARE(check.heading, heading);
        QCOMPARE(check.stakeText, stake);
        QCOMPARE(check.lossText, loss);
        QCOMPARE(check.riskText, risk);
        QCOMPARE(check.relatedText, related);
    }

    void noLossForKindsNeverRisky_data()
    {
        QTest::addColumn<RiskSide>("side");
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stake");
        QTest::newRow("3up") << RiskSide::Top << C::Up3 << "312"
                             << "500";
        QTest::newRow("3down") << RiskSide::Bottom << C::Down3 << "777"
                               << "40";
        QTest::newRow("2down") << RiskSide::Bottom << C::Down2 << "75"
                               << "30";
    }
    void noLossForKindsNeverRisky()
    {
        QFETCH(RiskSide, side);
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

    void emptyStakeGivesNoLoss()
    {
        RiskRow row;
        row.category = C::Tod3;
        row.number = QStringLiteral("123");
        row.related = {RelatedGroup{C::Up3, QStringLiteral("321"), 10}};
        const NumberCheck check = numberCheck(row, kRates);
        QVERIFY(check.stakeText.isEmpty());
        QVERIFY(check.lossText.isEmpty());
        QCOMPARE(check.riskText, QStringLiteral("1%"));
    }

    void fixedTexts()
    {
        QCOMPARE(kNumberCheckCaption, QStringLiteral("ตรวจสอบเลข"));
        QCOMPARE(kNumberCheckStakeCaption, QStringLiteral("ยอดซื้อ"));
        QCOMPARE(kNumberCheckLossCaption, QStringLiteral("หากถูก (เสีย)"));
        QCOMPARE(kNumberCheckRiskCaption, QStringLiteral("ความเสี่ยง"));
        QCOMPARE(kNumberCheckRelatedCaption, QStringLiteral("* เลขที่มีความสัมพันธ์กัน *"));
        QCOMPARE(kNumberCheckStraightLegend, QStringLiteral("1 = ตรง"));
        QCOMPARE(kNumberCheckTodLegend, QStringLiteral("2 = โต๊ด"));
        QCOMPARE(kNumberCheckCloseButton, QStringLiteral("ออกจากหน้านี้"));
    }

private:
    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestNumberCheck)
#include "tst_numbercheck.moc"
