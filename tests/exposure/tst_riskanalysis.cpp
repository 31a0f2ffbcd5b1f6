/*
 * Checks analyseRisk over one side of the book. Its result holds the side's numbers with their
 * stakes, the risky ones among them with their related groups, and a coverage bar per category of
 * that side. One ExposureBook is kept for the whole class and cleared before every test, so each
 * test fills only the lines it needs, often through the shared fillRiskBook data. The tests also
 * cover the relation rule as a table of cases, a random book cross-checked against isRelated, the
 * customer filter on coverage, reads that throw DbError, the hand-over to the lay-off dialog and
 * the progress callback.
 */
#include "ExposureBook.h"
#include "RiskBook.h"
#include "exposure/RiskAnalysis.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <utility>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

QString fieldOf(BetCategory category)
{
    // The category's field text, such as "3tod", is used as the category's name in the described
    // rows.
    return QString::fromLatin1(categoryInfo(category).field);
}

// "category number stake risk" (no risk text on a row without risk), rows joined by " | ".
QString describe(const QList<RiskRow>& rows)
{
    QStringList texts;
    // A row without risk gets no risk text, so "3up 312 500" has three parts and "3tod 321 1,250
    // 3%" has four.
    for (const RiskRow& row : rows) {
        QStringList fields{fieldOf(row.category), row.number, row.stakeText()};
        if (row.isRisky())
            fields << row.riskText();
        texts << fields.join(QLatin1Char(' '));
    }
    return texts.join(QStringLiteral(" | "));
}

// The related lines of every risky row, rows joined by " | ", lines by " / ".
QString relatedOf(const QList<RiskRow>& rows)
{
    QStringList texts;
    // Every row gives one entry, even when it has no related lines, so the entries line up with
    // the rows.
    for (const RiskRow& row : rows)
        texts << row.relatedLines().join(QStringLiteral(" / "));
    return texts.join(QStringLiteral(" | "));
}

QStringList labelsOf(const RiskAnalysis& analysis)
{
    QStringList labels;
    for (const Coverage& bar : analysis.coverage)
        labels << bar.label;
    return labels;
}

// The top side has five bars in category order: 3up, 3tod, 2up, 2tod and runup. Each label shows
// the number of distinct numbers with bets over the category's maximum.
const QStringList kTopLabels{"3 ตัวตรง : เสี่ยงถูก ( 4 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 3 / 210 )",
                             "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 1 / 45 )",
                             "วิ่งบน : เสี่ยงถูก ( 3 / 10 )"};
// The bottom side has three bars. Their labels call 3down and 2down straight, like their top
// counterparts.
const QStringList kBottomLabels{"3 ตัวตรง : เสี่ยงถูก ( 2 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 4 / 100 )",
                                "วิ่งล่าง : เสี่ยงถูก ( 2 / 10 )"};

} // namespace

class TestRiskAnalysis : public QObject {
    Q_OBJECT
private slots:
    // The book is built once for the class; init clears it before every test, so no lines carry
    // over between tests.
    void initTestCase() { book_ = std::make_unique<ExposureBook>(); }
    void init() { book_->clear(); }
    void cleanupTestCase() { book_.reset(); }

    void sideAnalysis_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("risky");
        QTest::addColumn<QString>("related");
        // Summed stakes of both customers, the popular 123 and 321 shown at half; ties by number,
        // then category (2up 45 before 2tod 45). Equal figures in category order, then number:
        // not in the order of the stakes. Full sums in the related lines, within a row in
        // category order, then number.
        QTest::newRow("top")
            << Side::Top << kTopLabels
            << QStringLiteral("3tod 321 1,250 3% | 3up 312 500 | 3up 456 100 | runup 6 80 1% | "
                              "3up 123 38 | 2up 45 60 | 2tod 45 60 2% | 3tod 512 35 | 2up 12 30 2% | "
                              "3up 213 25 | 3tod 354 25 | runup 9 15 | runup 5 10 1%")
            << QStringLiteral("3tod 321 1,250 3% | 2up 12 30 2% | 2tod 45 60 2% | runup 5 10 1% | "
                              "runup 6 80 1%")
            << QStringLiteral("1  =  123      ยอด  75 / 1  =  213      ยอด  25 / 1  =  312      ยอด  500 | "
                              "1  =  312      ยอด  500 / 2  =  512      ยอด  35 | "
                              "1  =  456      ยอด  100 / 2  =  354      ยอด  25 | "
                              "1  =  456      ยอด  100 | 1  =  456      ยอด  100");
        // 777 holds 7 but is a three-digit number: only two-digit bottom numbers count.
        QTest::newRow("bottom")
            << Side::Bottom << kBottomLabels
            << QStringLiteral("3down 123 30 | 3down 777 40 | 2down 75 30 | 2down 05 20 | 2down 57 20 | "
                              "rundown 7 15 2% | 2down 12 10 | rundown 0 5 1%")
            << QStringLiteral("rundown 7 15 2% | rundown 0 5 1%")
            << QStringLiteral("1  =  57      ยอด  20 / 1  =  75      ยอด  30 | 1  =  05      ยอด  20");
    }
    void sideAnalysis()
    {
        QFETCH(Side, side);
        QFETCH(QStringList, labels);
        QFETCH(QString, numbers);
        QFETCH(QString, risky);
        QFETCH(QString, related);
        // The shared fixture is filled here because init has just emptied the book.
        fillRiskBook(*book_);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        QCOMPARE(analysis.side, side);
        QCOMPARE(labelsOf(analysis), labels);
        QCOMPARE(describe(analysis.numbers), numbers);
        QCOMPARE(describe(analysis.risky), risky);
        QCOMPARE(relatedOf(analysis.risky), related);
        // The side has risky rows, so no no-risk message is due.
        QVERIFY(!analysis.showsNoRiskMessage());
    }

    void kindTexts()
    {
        fillRiskBook(*book_);
        QStringList kinds;
        // The kinds follow the risky order 3tod, 2up, 2tod, runup, runup, giving one kind text
        // each.
        for (const RiskRow& row : analyseRisk(book_->db(), Side::Top).risky)
            kinds << row.kind();
        QCOMPARE(kinds, QStringList({"โต๊ด", "ตรง", "โต๊ด", "วิ่ง", "วิ่ง"}));
    }

    void coverageFollowsCustomerFilter_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QStringList>("labels");
        // Coverage counts distinct numbers, so the customers' counts overlap. On top, the first
        // customer has 3 3up numbers and the second has 3, while both together have 4.
        QTest::newRow("top, Ann") << Side::Top << qint64(1)
                                  << QStringList{"3 ตัวตรง : เสี่ยงถูก ( 3 / 1000 )",
                                                 "3 ตัวโต๊ด : เสี่ยงถูก ( 1 / 210 )",
                                                 "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )",
                                                 "2 ตัวโต๊ด : เสี่ยงถูก ( 0 / 45 )", "วิ่งบน : เสี่ยงถูก ( 1 / 10 )"};
        QTest::newRow("top, Bo") << Side::Top << qint64(2)
                                 << QStringList{"3 ตัวตรง : เสี่ยงถูก ( 3 / 1000 )",
                                                "3 ตัวโต๊ด : เสี่ยงถูก ( 2 / 210 )",
                                                "2 ตัวตรง : เสี่ยงถูก ( 0 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 1 / 45 )",
                                                "วิ่งบน : เสี่ยงถูก ( 2 / 10 )"};
        QTest::newRow("bottom, Ann") << Side::Bottom << qint64(1)
                                     << QStringList{"3 ตัวตรง : เสี่ยงถูก ( 1 / 1000 )",
                                                    "2 ตัวตรง : เสี่ยงถูก ( 2 / 100 )",
                                                    "วิ่งล่าง : เสี่ยงถูก ( 1 / 10 )"};
        // A customer with no lines gets zero on every bar.
        QTest::newRow("no such customer")
            << Side::Bottom << qint64(99)
            << QStringList{"3 ตัวตรง : เสี่ยงถูก ( 0 / 1000 )", "2 ตัวตรง : เสี่ยงถูก ( 0 / 100 )",
                           "วิ่งล่าง : เสี่ยงถูก ( 0 / 10 )"};
    }
    void coverageFollowsCustomerFilter()
    {
        QFETCH(Side, side);
        QFETCH(qint64, customer);
        QFETCH(QStringList, labels);
        fillRiskBook(*book_);
        const RiskAnalysis all = analyseRisk(book_->db(), side);
        const RiskAnalysis one = analyseRisk(book_->db(), side, customer);
        QCOMPARE(labelsOf(one), labels);
        // The list and its relations still cover all customers.
        QCOMPARE(one.numbers, all.numbers);
        QCOMPARE(one.risky, all.risky);
    }

    void relations_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<BetCategory>("otherCategory");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("related");
        // 3tod relates to a 3up with the same digits in any order. Repeated digits must match in
        // count, so 112 relates to 121 but not to 122. 3tod never relates to another 3tod.
        QTest::newRow("3tod, 3up in another order") << C::Tod3 << "123" << C::Up3 << "312" << true;
        QTest::newRow("3tod, 3up as stored") << C::Tod3 << "123" << C::Up3 << "123" << true;
        QTest::newRow("3tod, 3up with other digits") << C::Tod3 << "123" << C::Up3 << "124" << false;
        QTest::newRow("3tod, 3tod in another order") << C::Tod3 << "123" << C::Tod3 << "321" << false;
        QTest::newRow("3tod of a repeated digit") << C::Tod3 << "112" << C::Up3 << "121" << true;
        QTest::newRow("3tod of a repeated digit, other count")
            << C::Tod3 << "112" << C::Up3 << "122" << false;
        // 2up relates to a 3up or 3tod whose last two digits match it in order; a match at the
        // start or in reverse does not count.
        QTest::newRow("2up, 3up ending in it") << C::Up2 << "12" << C::Up3 << "412" << true;
        QTest::newRow("2up, 3tod ending in it") << C::Up2 << "12" << C::Tod3 << "512" << true;
        QTest::newRow("2up, 3up beginning with it") << C::Up2 << "12" << C::Up3 << "124" << false;
        QTest::newRow("2up, 3up ending reversed") << C::Up2 << "12" << C::Up3 << "421" << false;
        QTest::newRow("2up, 2tod") << C::Up2 << "12" << C::Tod2 << "12" << false;
        // 2tod relates to a 3up or 3tod that holds both of its digits, in either order.
        QTest::newRow("2tod, 3up holding both") << C::Tod2 << "12" << C::Up3 << "231" << true;
        QTest::newRow("2tod, 3tod holding both") << C::Tod2 << "12" << C::Tod3 << "921" << true;
        QTest::newRow("2tod, 3up holding one") << C::Tod2 << "12" << C::Up3 << "145" << false;
        QTest::newRow("2tod, 3up holding neither") << C::Tod2 << "12" << C::Up3 << "334" << false;
        QTest::newRow("2tod, 2up") << C::Tod2 << "12" << C::Up2 << "12" << false;
        // runup relates only to a 3up that holds its digit. rundown relates only to a 2down that
        // holds its digit.
        QTest::newRow("runup, 3up holding it") << C::RunUp << "5" << C::Up3 << "456" << true;
        QTest::newRow("runup, 3tod holding it") << C::RunUp << "5" << C::Tod3 << "456" << false;
        QTest::newRow("runup, 2up holding it") << C::RunUp << "5" << C::Up2 << "55" << false;
        QTest::newRow("runup, 3up without it") << C::RunUp << "5" << C::Up3 << "123" << false;
        QTest::newRow("rundown, 2down holding it") << C::RunDown << "5" << C::Down2 << "15" << true;
        QTest::newRow("rundown, 3down holding it") << C::RunDown << "5" << C::Down3 << "555" << false;
        QTest::newRow("rundown, 2down without it") << C::RunDown << "5" << C::Down2 << "12" << false;
        // Only numbers of the same side are related.
        QTest::newRow("runup, 3down holding it") << C::RunUp << "5" << C::Down3 << "456" << false;
        QTest::newRow("2tod, 3down holding both") << C::Tod2 << "12" << C::Down3 << "231" << false;
        QTest::newRow("rundown, 2up holding it") << C::RunDown << "5" << C::Up2 << "15" << false;
        // A number of another length than its category's digits (a line the book holds from
        // elsewhere) relates to nothing; the numbers related to a number of the right length are
        // found by their digits, whatever their own length.
        QTest::newRow("2up of one digit, 3up ending in it") << C::Up2 << "2" << C::Up3 << "412" << false;
        QTest::newRow("2tod of one digit, 3up holding it") << C::Tod2 << "1" << C::Up3 << "231" << false;
        QTest::newRow("runup of two digits, 3up holding them")
            << C::RunUp << "45" << C::Up3 << "456" << false;
        QTest::newRow("runup, 3up of two digits holding it") << C::RunUp << "5" << C::Up3 << "55" << true;
        // 3up, 2down and 3down never relate to anything, so they never become risky.
        QTest::newRow("3up, never") << C::Up3 << "123" << C::Up3 << "321" << false;
        QTest::newRow("2down, never") << C::Down2 << "12" << C::Down3 << "312" << false;
        QTest::newRow("3down, never") << C::Down3 << "123" << C::Down3 << "321" << false;
    }
    void relations()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(BetCategory, otherCategory);
        QFETCH(QString, other);
        QFETCH(bool, related);
        book_->customer(1, QStringLiteral("Ann"));
        book_->line(category, 1, number, 40);
        book_->line(otherCategory, 1, other, 70);
        const Side side = sideOf(category);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        // Without a relation the side still has numbers but no risky rows, so the no-risk message
        // is due.
        if (!related) {
            QVERIFY(analysis.risky.isEmpty());
            QVERIFY(analysis.showsNoRiskMessage());
            return;
        }
        QCOMPARE(analysis.risky.size(), 1);
        const RiskRow& row = analysis.risky.first();
        QCOMPARE(row.category, category);
        QCOMPARE(row.number, number);
        QCOMPARE(row.riskText(), QStringLiteral("1%"));
        QCOMPARE(row.related, QList<RelatedGroup>({RelatedGroup{otherCategory, other, 70}}));
        QVERIFY(!analysis.showsNoRiskMessage());
    }

    // Every number's groups are exactly the numbers of its side that the rule relates to it, in
    // category then number order, on a book where most numbers have many related ones.
    void relatedGroupsAreEveryRelatedNumber_data()
    {
        QTest::addColumn<Side>("side");
        QTest::newRow("top") << Side::Top;
        QTest::newRow("bottom") << Side::Bottom;
    }
    void relatedGroupsAreEveryRelatedNumber()
    {
        QFETCH(Side, side);
        book_->customer(1, QStringLiteral("Ann"));
        // The fixed seed 7 builds the same book on every run.
        QRandomGenerator random(7);
        // All 1500 lines go in one transaction. Each has a random category from the eight, a
        // number with that category's digit count, and a stake of 5 to 100 in steps of 5.
        book_->db().transaction([&] {
            for (int i = 0; i < 1500; ++i) {
                const CategoryInfo& info = betCategories()[random.bounded(8)];
                QString number;
                for (int digit = 0; digit < info.digits; ++digit)
                    number += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
                book_->line(info.category, 1, number, 5 * (1 + random.bounded(20)));
            }
        });
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        QList<RiskRow> byCategory = analysis.numbers;
        // Sorting by category index and then by number gives the order in which the groups of each
        // row are expected.
        std::sort(byCategory.begin(), byCategory.end(), [](const RiskRow& a, const RiskRow& b) {
            return std::pair(categoryIndex(a.category), a.number) < std::pair(categoryIndex(b.category), b.number);
        });
        int risky = 0;
        for (const RiskRow& row : std::as_const(analysis.numbers)) {
            QList<RelatedGroup> expected;
            for (const RiskRow& other : std::as_const(byCategory)) {
                // Every listed number must belong to the side that was asked for.
                QCOMPARE(categoryInfo(other.category).side, side);
                if (isRelated(row.category, row.number, other.category, other.number))
                    expected << RelatedGroup{other.category, other.number, other.amount};
            }
            QCOMPARE(row.related, expected);
            risky += row.isRisky() ? 1 : 0;
        }
        // Every row that is risky, and only those, appears in the risky list.
        QCOMPARE(analysis.risky.size(), risky);
        QVERIFY(risky > 0);
    }

    void noRiskMessage_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("message");
        // Top has lines but nothing related: runup 9 is in neither 123 nor 456. Bottom has 3down
        // and 2down lines, but no rundown line to relate them.
        QTest::newRow("top with bets, none related") << Side::Top << true;
        QTest::newRow("bottom with bets, no running digit") << Side::Bottom << true;
    }
    void noRiskMessage()
    {
        QFETCH(Side, side);
        QFETCH(bool, message);
        book_->customer(1, QStringLiteral("Ann"));
        book_->customer(2, QStringLiteral("Bo"));
        // Top: straight three-digit numbers and running digits they do not hold.
        book_->line(C::Up3, 1, QStringLiteral("123"), 50);
        book_->line(C::Up3, 2, QStringLiteral("456"), 50);
        book_->line(C::RunUp, 2, QStringLiteral("9"), 20);
        // Bottom: two- and three-digit numbers only.
        book_->line(C::Down3, 1, QStringLiteral("555"), 30);
        book_->line(C::Down2, 2, QStringLiteral("55"), 30);
        const RiskAnalysis analysis = analyseRisk(book_->db(), side);
        QVERIFY(!analysis.numbers.isEmpty());
        QVERIFY(analysis.risky.isEmpty());
        QCOMPARE(analysis.showsNoRiskMessage(), message);
    }

    void emptySideShowsNoMessage()
    {
        book_->customer(1, QStringLiteral("Ann"));
        book_->line(C::Down2, 1, QStringLiteral("12"), 30);
        const RiskAnalysis top = analyseRisk(book_->db(), Side::Top);
        // A side with no lines shows no no-risk message, yet all its bars are still listed with
        // zero counts.
        QVERIFY(top.numbers.isEmpty());
        QVERIFY(top.risky.isEmpty());
        QVERIFY(!top.showsNoRiskMessage());
        QCOMPARE(labelsOf(top), QStringList({"3 ตัวตรง : เสี่ยงถูก ( 0 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 0 / 210 )",
                                             "2 ตัวตรง : เสี่ยงถูก ( 0 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 0 / 45 )",
                                             "วิ่งบน : เสี่ยงถูก ( 0 / 10 )"}));
    }

    void coverageBar_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("barValue");
        QTest::newRow("none") << C::Up3 << 0 << "3 ตัวตรง : เสี่ยงถูก ( 0 / 1000 )" << 0;
        QTest::newRow("some") << C::Tod3 << 7 << "3 ตัวโต๊ด : เสี่ยงถูก ( 7 / 210 )" << 7;
        QTest::newRow("all") << C::RunUp << 10 << "วิ่งบน : เสี่ยงถูก ( 10 / 10 )" << 10;
        // The bar value is capped at the maximum (46 becomes 45, 1001 becomes 1000), while the
        // label keeps the true count.
        QTest::newRow("above the maximum") << C::Tod2 << 46 << "2 ตัวโต๊ด : เสี่ยงถูก ( 46 / 45 )" << 45;
        QTest::newRow("3down reads 3 straight")
            << C::Down3 << 1001 << "3 ตัวตรง : เสี่ยงถูก ( 1001 / 1000 )" << 1000;
        QTest::newRow("2down reads 2 straight") << C::Down2 << 3 << "2 ตัวตรง : เสี่ยงถูก ( 3 / 100 )" << 3;
    }
    void coverageBar()
    {
        QFETCH(BetCategory, category);
        QFETCH(int, count);
        QFETCH(QString, label);
        QFETCH(int, barValue);
        const Coverage bar = coverageOf(category, count);
        QCOMPARE(bar.category, category);
        QCOMPARE(bar.count, count);
        QCOMPARE(bar.label, label);
        QCOMPARE(bar.barValue, barValue);
    }

    void barsBeforeAnyAnalysis()
    {
        QStringList labels;
        // Each category is taken at its own maximum, in the betCategories order: the five top
        // categories, then the three bottom ones.
        for (const CategoryInfo& info : betCategories())
            labels << coverageOf(info.category, coverageMaximum(info.category)).label;
        QCOMPARE(labels, QStringList({"3 ตัวตรง : เสี่ยงถูก ( 1000 / 1000 )", "3 ตัวโต๊ด : เสี่ยงถูก ( 210 / 210 )",
                                      "2 ตัวตรง : เสี่ยงถูก ( 100 / 100 )", "2 ตัวโต๊ด : เสี่ยงถูก ( 45 / 45 )",
                                      "วิ่งบน : เสี่ยงถูก ( 10 / 10 )", "3 ตัวตรง : เสี่ยงถูก ( 1000 / 1000 )",
                                      "2 ตัวตรง : เสี่ยงถูก ( 100 / 100 )", "วิ่งล่าง : เสี่ยงถูก ( 10 / 10 )"}));
    }

    void coverageAboveMaximumOnRealBook()
    {
        // The same tod digits stored in two orders: 45 pairs and 21 besides 12.
        book_->customer(1, QStringLiteral("Ann"));
        // This adds the 45 ascending pairs from 01 to 89, each once.
        for (int first = 0; first <= 9; ++first) {
            for (int second = first + 1; second <= 9; ++second)
                book_->line(C::Tod2, 1, QString::number(first) + QString::number(second), 10);
        }
        // "21" repeats the digits of 12, yet it is counted as a number of its own, giving 46
        // against a maximum of 45. Bar 3 is the 2tod bar.
        book_->line(C::Tod2, 1, QStringLiteral("21"), 10);
        const Coverage bar = analyseRisk(book_->db(), Side::Top).coverage.at(3);
        QCOMPARE(bar.category, C::Tod2);
        QCOMPARE(bar.count, 46);
        QCOMPARE(bar.barValue, 45);
        QCOMPARE(bar.label, QStringLiteral("2 ตัวโต๊ด : เสี่ยงถูก ( 46 / 45 )"));
    }

    void failedReadThrows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("oneCustomer");
        QTest::newRow("bet lines, top") << "tblNumber" << Side::Top << false;
        QTest::newRow("bet lines, bottom, one customer") << "tblNumber" << Side::Bottom << true;
        QTest::newRow("popular numbers, top") << "tblNumberFix" << Side::Top << false;
        QTest::newRow("popular numbers, bottom, one customer") << "tblNumberFix" << Side::Bottom << true;
    }
    void failedReadThrows()
    {
        QFETCH(QString, table);
        QFETCH(Side, side);
        QFETCH(bool, oneCustomer);
        // A separate book is broken, so the shared book keeps all its tables.
        ExposureBook broken;
        fillRiskBook(broken);
        // With either table dropped, on either side, with or without a customer filter, the
        // analysis throws DbError and returns no partial result.
        broken.db().execute(QStringLiteral("DROP TABLE ") + table);
        const std::optional<qint64> customer = oneCustomer ? std::optional<qint64>(1) : std::nullopt;
        QVERIFY_THROWS_EXCEPTION(DbError, analyseRisk(broken.db(), side, customer));
    }

    void handOverToLayOff()
    {
        fillRiskBook(*book_);
        // The first risky top row is 3tod 321. It hands over as a three-digit number of type
        // AnyOrder on the top side.
        const RiskRow tod = analyseRisk(book_->db(), Side::Top).risky.first();
        QCOMPARE(layOffNumberOf(tod),
                 (ReviewedNumber{3, BetType::AnyOrder, Side::Top, QStringLiteral("321")}));
        // The first risky bottom row is rundown 7. It hands over as a one-digit Running number on
        // the bottom side.
        const RiskRow run = analyseRisk(book_->db(), Side::Bottom).risky.first();
        QCOMPARE(layOffNumberOf(run),
                 (ReviewedNumber{1, BetType::Running, Side::Bottom, QStringLiteral("7")}));
    }

    void viewOfEachSide()
    {
        QCOMPARE(riskView(Side::Top), View::RiskTop);
        QCOMPARE(riskView(Side::Bottom), View::RiskBottom);
        QCOMPARE(riskSideOf(View::RiskTop), std::optional<Side>(Side::Top));
        QCOMPARE(riskSideOf(View::RiskBottom), std::optional<Side>(Side::Bottom));
        // Only the two risk views map back to a side; every other view gives an empty optional.
        QCOMPARE(riskSideOf(View::Exposure), std::optional<Side>());
        QCOMPARE(riskSideOf(View::Other), std::optional<Side>());
    }

    void progressStepsOncePerNumber()
    {
        fillRiskBook(*book_);
        QStringList calls;
        const RiskProgress record = [&](int done, int count) {
            calls << QStringLiteral("%1/%2").arg(done).arg(count);
        };
        // The bottom side has eight numbers. The callback gets 0/8 before the first number and
        // then one call per number, up to 8/8: nine calls in all.
        analyseRisk(book_->db(), Side::Bottom, std::nullopt, record);
        QCOMPARE(calls.join(QLatin1Char(' ')), QStringLiteral("0/8 1/8 2/8 3/8 4/8 5/8 6/8 7/8 8/8"));
        calls.clear();
        book_->clear();
        analyseRisk(book_->db(), Side::Top, std::nullopt, record);
        // On an empty book the callback is never called, not even with 0/0.
        QVERIFY(calls.isEmpty());
    }

private:
    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestRiskAnalysis)
#include "tst_riskanalysis.moc"
