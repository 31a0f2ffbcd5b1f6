/*
 * Seeds a book with two customers, one popular number and a fixed set of bet lines. It also
 * supplies the data rows and a fetch helper for tests that check the risk dialog's texts against
 * that book. fillRiskBook must run on the database before the dialog reads it. addRiskBookChecks
 * belongs in a _data function and fetchCheckTexts in the matching test function, since QFETCH
 * reads the current row's columns by name.
 */
#include "RiskBook.h"

#include <QtTest>

namespace tally::test {

void fillRiskBook(Database& db)
{
    using C = BetCategory;
    // The keys are 1 and 2, with percents of 10 and 5 in the last argument of putCustomer.
    const qint64 ann = 1, bo = 2;
    putCustomer(db, ann, QStringLiteral("Ann"), QVariant(), 10);
    putCustomer(db, bo, QStringLiteral("Bo"), QVariant(), 5);
    // 123 is the only popular number, and it has key 1.
    putPopular(db, 1, QStringLiteral("123"));
    const struct {
        C category;
        qint64 customer;
        const char* number;
        qint64 amount;
    } lines[] = {
        {C::Up3, ann, "123", 50},   {C::Up3, bo, "123", 25},   {C::Up3, ann, "312", 300},
        {C::Up3, bo, "312", 200},   {C::Up3, bo, "213", 25},   {C::Up3, ann, "456", 100},
        {C::Tod3, bo, "321", 2500}, {C::Tod3, ann, "512", 35}, {C::Tod3, bo, "354", 25},
        {C::Up2, ann, "12", 30},    {C::Up2, ann, "45", 60},   {C::Tod2, bo, "45", 60},
        {C::RunUp, ann, "5", 10},   {C::RunUp, bo, "9", 15},   {C::RunUp, bo, "6", 80},
        {C::Down3, ann, "123", 60}, {C::Down3, bo, "777", 40}, {C::Down2, ann, "57", 20},
        {C::Down2, bo, "75", 30},   {C::Down2, bo, "05", 20},  {C::Down2, ann, "12", 10},
        {C::RunDown, ann, "7", 15}, {C::RunDown, bo, "0", 5},
    };
    // Every line goes into tblNumber with putBet's default tag.
    for (const auto& line : lines)
        putBet(db, QStringLiteral("tblNumber"), line.customer, line.category,
               QString::fromLatin1(line.number), line.amount);
}

void addRiskBookChecks()
{
    // side and row choose which line of which list is checked. The other six columns are the
    // expected texts.
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("stake");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<QString>("related");
    // 321 is an order of the popular 123: 2,500 shows 1,250, times the 3tod rate 100.
    QTest::newRow("top 3tod") << Side::Top << 0 << "ตรวจสอบเลข ( บน )"
                              << "ประเภท : โต๊ด  /  เลข : 321"
                              << "1,250"
                              << "125,000"
                              << "3%"
                              << "1  =  123      ยอด  75\n1  =  213      ยอด  25\n1  =  312      ยอด  500";
    // The loss is the stake times the rate: 30 × 70 = 2,100. 312 ranks first with Ann's 300 plus
    // Bo's 200.
    QTest::newRow("top 2up") << Side::Top << 1 << "ตรวจสอบเลข ( บน )"
                             << "ประเภท : ตรง  /  เลข : 12"
                             << "30"
                             << "2,100"
                             << "2%"
                             << "1  =  312      ยอด  500\n2  =  512      ยอด  35";
    // The loss is 60 × 12 = 720.
    QTest::newRow("top 2tod") << Side::Top << 2 << "ตรวจสอบเลข ( บน )"
                              << "ประเภท : โต๊ด  /  เลข : 45"
                              << "60"
                              << "720"
                              << "2%"
                              << "1  =  456      ยอด  100\n2  =  354      ยอด  25";
    // The loss is 10 × 3 = 30.
    QTest::newRow("top runup") << Side::Top << 3 << "ตรวจสอบเลข ( บน )"
                               << "ประเภท : วิ่ง  /  เลข : 5"
                               << "10"
                               << "30"
                               << "1%"
                               << "1  =  456      ยอด  100";
    // The loss is 15 × 4 = 60. 57 and 75 share rank 1 with different amounts.
    QTest::newRow("bottom rundown") << Side::Bottom << 0 << "ตรวจสอบเลข ( ล่าง )"
                                    << "ประเภท : วิ่ง  /  เลข : 7"
                                    << "15"
                                    << "60"
                                    << "2%"
                                    << "1  =  57      ยอด  20\n1  =  75      ยอด  30";
    QTest::newRow("bottom rundown 0") << Side::Bottom << 1 << "ตรวจสอบเลข ( ล่าง )"
                                      << "ประเภท : วิ่ง  /  เลข : 0"
                                      << "5"
                                      << "20"
                                      << "1%"
                                      << "1  =  05      ยอด  20";
}

QStringList fetchCheckTexts()
{
    // These names must match the columns that addRiskBookChecks declares, or QFETCH fails the
    // test.
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QString, stake);
    QFETCH(QString, loss);
    QFETCH(QString, risk);
    QFETCH(QString, related);
    return {caption, heading, stake, loss, risk, related};
}

} // namespace tally::test
