/*
 * Tests checkWinners and its helpers against a real book, from start to finish. Digit boxes are
 * checked and turned into draw numbers, and the draw gives the winning numbers per category.
 * checkWinners then reads the book or the laid-off lines and sums each customer's lines of one
 * number. It pays each at the rate in kTestRates, halves popular numbers, sorts the rows and
 * totals stakes, discounts and payouts. Tests that need only customer 1 share db_ and empty the
 * book lines first, while tests that add customers, popular numbers or discounts open their own
 * TestBook. Expected payouts are stake times rate, so each table can be checked by hand.
 */
#include "ResultsBook.h"
#include "data/Money.h"
#include "results/Winners.h"
#include "support/TestBook.h"
#include "support/ThaiNames.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// This is the draw most tests use: top 123, four three-digit bottoms and the two-digit bottom 58.
// matchRules lists what wins against it.
const QString kTop = QStringLiteral("123");
const QStringList kBottom3{QStringLiteral("456"), QStringLiteral("901"), QStringLiteral("789"),
                           QStringLiteral("012")};
const QString kBottom2 = QStringLiteral("58");

// Builds the boxes from the numbers and reads them back, so tests take the same path as a typed
// draw.
DrawNumbers drawOf(const QString& top, const QStringList& bottom3 = kBottom3,
                   const QString& bottom2 = kBottom2)
{
    return drawNumbersOf(boxesOf(top, bottom3, bottom2));
}

// "name|kind|number" of each row, in the order of the check.
QStringList rowKeys(const WinnerCheck& check)
{
    QStringList keys;
    for (const WinnerRow& row : check.rows)
        keys << row.name + QLatin1Char('|') + typeAndSideText(row.category) + QLatin1Char('|') + row.number;
    return keys;
}

// winnerCells gives a fixed array of cell texts, copied here into a list so it compares with
// QStringList literals.
QStringList cellsOf(const WinnerRow& row)
{
    const auto cells = winnerCells(row);
    return QStringList(cells.begin(), cells.end());
}

} // namespace

class TestWinners : public QObject {
    Q_OBJECT
    // One book for the many small checks, opened apart from the program's connection.
    TestBook shared_;
    // Opened once in initTestCase. Tests on it clear kBook first, because otherwise lines would
    // pile up across the rows of data-driven tests.
    std::unique_ptr<Database> db_;

private slots:
    // Adds customer 1 Anan, who owns the lines booked by the tests that share db_.
    void initTestCase()
    {
        db_ = Database::open(shared_.bookPath(), kTestPassword);
        putCustomer(*db_, 1, QStringLiteral("Anan"));
    }

    void emptyBoxRefusesTheCheck_data()
    {
        QTest::addColumn<QList<int>>("empty");
        QTest::addColumn<int>("firstEmpty");
        QTest::newRow("first top digit") << QList<int>{0} << 0;
        QTest::newRow("last box") << QList<int>{16} << 16;
        // The refusal names the lowest empty box, not the first one listed, so boxes 9 and 5 give
        // 5.
        QTest::newRow("the first of two") << QList<int>{9, 5} << 5;
    }
    void emptyBoxRefusesTheCheck()
    {
        QFETCH(QList<int>, empty);
        QFETCH(int, firstEmpty);
        DigitBoxes boxes = boxesOf(kTop, kBottom3, kBottom2);
        QCOMPARE(checkDigitBoxes(boxes).ok(), true);
        for (int box : empty)
            boxes[static_cast<size_t>(box)] = box == 5 ? QStringLiteral(" ") : QString(); // a blank is empty
        const auto refusal = checkDigitBoxes(boxes);
        QVERIFY(refusal.isRefused());
        QCOMPARE(refusal.detail, firstEmpty);
        // The refusal text is the same whichever box is empty, and only detail changes.
        QCOMPARE(refusal.text, QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนประมวลผล"));
    }

    void numbersComeFromTheBoxesInOrder()
    {
        DigitBoxes boxes = boxesOf(
            QStringLiteral("123"),
            {QStringLiteral("456"), QStringLiteral("789"), QStringLiteral("012"), QStringLiteral("345")},
            QStringLiteral("67"));
        // Whitespace around a digit is trimmed, so box 1 still reads as the top's 2.
        boxes[1] = QStringLiteral(" 2 ");
        const DrawNumbers draw = drawNumbersOf(boxes);
        QCOMPARE(draw.top, QStringLiteral("123"));
        QCOMPARE(QStringList(draw.bottom3.begin(), draw.bottom3.end()),
                 QStringList({"456", "789", "012", "345"}));
        QCOMPARE(draw.bottom2, QStringLiteral("67"));
    }

    void repeatedDigitsWinOnce()
    {
        // The digits of 112 give three orderings, not six, because each distinct number wins once.
        const auto wins = winningNumbers(drawOf(QStringLiteral("112")));
        QCOMPARE(wins[size_t(categoryIndex(BetCategory::Tod3))], QStringList({"112", "121", "211"}));
        // Pairs of the top's digits in either order, with 11 included because 1 appears twice.
        QCOMPARE(wins[size_t(categoryIndex(BetCategory::Tod2))], QStringList({"11", "12", "21"}));
        // Each digit is listed once, even though 1 appears twice in the top.
        QCOMPARE(wins[size_t(categoryIndex(BetCategory::RunUp))], QStringList({"1", "2"}));
    }

    void matchRules_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QStringList>("bottom3");
        QTest::addColumn<QString>("bottom2");
        QTest::addColumn<Side>("side");
        QTest::addColumn<BetType>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("wins");
        const QStringList b = kBottom3;
        const QStringList twice{"456", "456", "789", "012"};
        const QString t = kTop, d = kBottom2;
        // Every row bets 10 for customer 1 and states whether that line wins against the given
        // draw.
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("3up exact") << t << b << d << Side::Top << BetType::Straight << "123" << true;
        row("3up other order") << t << b << d << Side::Top << BetType::Straight << "132" << false;
        row("3up number on the bottom side")
            << t << b << d << Side::Bottom << BetType::Straight << "123" << false;
        row("3tod 321") << t << b << d << Side::Top << BetType::AnyOrder << "321" << true;
        row("3tod 231") << t << b << d << Side::Top << BetType::AnyOrder << "231" << true;
        row("3tod 123 itself") << t << b << d << Side::Top << BetType::AnyOrder << "123" << true;
        row("3tod other digit") << t << b << d << Side::Top << BetType::AnyOrder << "124" << false;
        row("3tod 121 of 112") << "112" << b << d << Side::Top << BetType::AnyOrder << "121" << true;
        row("3tod 211 of 112") << "112" << b << d << Side::Top << BetType::AnyOrder << "211" << true;
        row("3tod 122 not of 112") << "112" << b << d << Side::Top << BetType::AnyOrder << "122" << false;
        // 2up matches only the last two digits of the top, in order.
        row("2up last two digits") << t << b << d << Side::Top << BetType::Straight << "23" << true;
        row("2up first two digits") << t << b << d << Side::Top << BetType::Straight << "12" << false;
        row("2up reversed") << t << b << d << Side::Top << BetType::Straight << "32" << false;
        // 2tod takes any two of the top's three digits in either order, which from 123 gives 12,
        // 13, 23 and their reverses.
        row("2tod 12") << t << b << d << Side::Top << BetType::AnyOrder << "12" << true;
        row("2tod 31") << t << b << d << Side::Top << BetType::AnyOrder << "31" << true;
        row("2tod 32") << t << b << d << Side::Top << BetType::AnyOrder << "32" << true;
        row("2tod other digit") << t << b << d << Side::Top << BetType::AnyOrder << "14" << false;
        // 11 wins only when the top holds the digit 1 twice.
        row("2tod 11 of 123") << t << b << d << Side::Top << BetType::AnyOrder << "11" << false;
        row("2tod 11 of 112") << "112" << b << d << Side::Top << BetType::AnyOrder << "11" << true;
        row("runup first digit") << t << b << d << Side::Top << BetType::Running << "1" << true;
        row("runup last digit") << t << b << d << Side::Top << BetType::Running << "3" << true;
        row("runup other digit") << t << b << d << Side::Top << BetType::Running << "4" << false;
        row("runup digit held twice") << "112" << b << d << Side::Top << BetType::Running << "1" << true;
        row("runup on a bottom digit") << t << b << d << Side::Top << BetType::Running << "5" << false;
        row("3down first") << t << b << d << Side::Bottom << BetType::Straight << "456" << true;
        row("3down second") << t << b << d << Side::Bottom << BetType::Straight << "901" << true;
        row("3down third") << t << b << d << Side::Bottom << BetType::Straight << "789" << true;
        row("3down fourth") << t << b << d << Side::Bottom << BetType::Straight << "012" << true;
        // The same bottom drawn twice still gives one winning row.
        row("3down drawn twice") << t << twice << d << Side::Bottom << BetType::Straight << "456" << true;
        row("3down reversed") << t << b << d << Side::Bottom << BetType::Straight << "654" << false;
        row("3down the top number") << t << b << d << Side::Bottom << BetType::Straight << "123" << false;
        row("2down exact") << t << b << d << Side::Bottom << BetType::Straight << "58" << true;
        row("2down reversed") << t << b << d << Side::Bottom << BetType::Straight << "85" << false;
        row("2down the top's last two") << t << b << d << Side::Bottom << BetType::Straight << "23" << false;
        // Rundown looks only at the two-digit bottom, never at the three-digit bottoms.
        row("rundown first digit") << t << b << d << Side::Bottom << BetType::Running << "5" << true;
        row("rundown second digit") << t << b << d << Side::Bottom << BetType::Running << "8" << true;
        row("rundown digit held twice") << t << b << "55" << Side::Bottom << BetType::Running << "5" << true;
        row("rundown digit of a three-digit bottom")
            << t << b << d << Side::Bottom << BetType::Running << "4" << false;
        // An any-order line on the bottom side never wins, whatever its digits.
        row("bottom tod two digits never")
            << t << b << d << Side::Bottom << BetType::AnyOrder << "58" << false;
        row("bottom tod reversed never") << t << b << d << Side::Bottom << BetType::AnyOrder << "85" << false;
        row("bottom tod three digits never")
            << t << b << d << Side::Bottom << BetType::AnyOrder << "456" << false;
    }
    void matchRules()
    {
        QFETCH(QString, top);
        QFETCH(QStringList, bottom3);
        QFETCH(QString, bottom2);
        QFETCH(Side, side);
        QFETCH(BetType, type);
        QFETCH(QString, number);
        QFETCH(bool, wins);
        Database& db = *db_;
        // Clears the shared book so that only this row's line is read.
        db.deleteAll(kBook);
        putBet(db, kBook, 1, side, type, number, 10);
        const WinnerCheck check =
            checkWinners(db, drawOf(top, bottom3, bottom2), LineSource::Book, kTestRates);
        // A winning line gives exactly one row, even when it matches more than one bottom.
        QCOMPARE(check.rows.size(), size_t(wins ? 1 : 0));
        if (wins) {
            QCOMPARE(check.rows[0].number, number);
            QCOMPARE(check.rows[0].stake, qint64(10)); // counted once
        }
    }

    void eachCategoryPaysAtItsRate_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("stake");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("payout");
        using C = BetCategory;
        // The payout is stake times the category's rate in kTestRates: 30 × 500 = 15,000.
        QTest::newRow("3up 30 x 500") << C::Up3 << "123" << qint64(30) << "ตรง-บน"
                                      << "15,000";
        QTest::newRow("3tod 10 x 90") << C::Tod3 << "321" << qint64(10) << "โต๊ด-บน"
                                      << "900";
        QTest::newRow("2up 7 x 70") << C::Up2 << "23" << qint64(7) << "ตรง-บน"
                                    << "490";
        QTest::newRow("2tod 25 x 12") << C::Tod2 << "31" << qint64(25) << "โต๊ด-บน"
                                      << "300";
        QTest::newRow("runup 100 x 3") << C::RunUp << "2" << qint64(100) << "วิ่ง-บน"
                                       << "300";
        // 789 is the third three-digit bottom, and 9 × 110 = 990.
        QTest::newRow("3down 9 x 110") << C::Down3 << "789" << qint64(9) << "ตรง-ล่าง"
                                       << "990";
        QTest::newRow("2down 11 x 65") << C::Down2 << "58" << qint64(11) << "ตรง-ล่าง"
                                       << "715";
        QTest::newRow("rundown 13 x 4") << C::RunDown << "8" << qint64(13) << "วิ่ง-ล่าง"
                                        << "52";
    }
    void eachCategoryPaysAtItsRate()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(qint64, stake);
        QFETCH(QString, kind);
        QFETCH(QString, payout);
        Database& db = *db_;
        db.deleteAll(kBook);
        putBet(db, kBook, 1, category, number, stake);
        const WinnerCheck check = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        QCOMPARE(check.rows.size(), size_t(1));
        const WinnerRow& row = check.rows[0];
        QCOMPARE(row.category, category);
        // Cell 0 is the kind text, and cell 4 is the payout with thousands separators.
        QCOMPARE(winnerCells(row)[0], kind);
        QCOMPARE(winnerCells(row)[4], payout);
        // With a single winner, the total equals that one payout.
        QCOMPARE(formatMoney(check.totalPayout), payout);
        QVERIFY(!row.halved);
    }

    void aCustomersLinesOfOneNumberAreSummed()
    {
        TestBook book;
        Database& db = book.connect();
        // Anan takes 15 percent and has a contact, while Bee has no contact and 0 percent.
        putCustomer(db, 1, QStringLiteral("Anan"), 812345678, 15);
        putCustomer(db, 2, QStringLiteral("Bee"), QVariant(), 0);
        // Two lines of 3up 123 by one customer become one row of stake 50, paying 50 × 500 =
        // 25,000.
        putBet(db, kBook, 1, BetCategory::Up3, QStringLiteral("123"), 20);
        putBet(db, kBook, 1, BetCategory::Up3, QStringLiteral("123"), 30);
        putBet(db, kBook, 1, BetCategory::Tod3, QStringLiteral("321"), 10);
        // Another customer's line of the same number stays a row of its own.
        putBet(db, kBook, 2, BetCategory::Up3, QStringLiteral("123"), 1);
        const WinnerCheck check = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        QCOMPARE(check.rows.size(), size_t(3));
        QCOMPARE(cellsOf(check.rows[0]),
                 QStringList({"ตรง-บน", " 123", " 15", "50", "25,000", " Anan", "0812345678"}));
        QCOMPARE(cellsOf(check.rows[1]),
                 QStringList({"โต๊ด-บน", " 321", " 15", "10", "900", " Anan", "0812345678"}));
        // Bee's null contact shows as 0, and a percent of 0 is still shown.
        QCOMPARE(cellsOf(check.rows[2]), QStringList({"ตรง-บน", " 123", " 0", "1", "500", " Bee", "0"}));
        QCOMPARE(check.totalPayout, qint64(25000 + 900 + 500));
        // stakeTotal counts each line: 20 + 30 + 10 + 1 = 61.
        QCOMPARE(check.stakeTotal, qint64(61));
    }

    void popularNumbersHalveThePayoutOnce_data()
    {
        QTest::addColumn<QStringList>("popular");
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("stake");
        QTest::addColumn<qint64>("payout");
        QTest::addColumn<bool>("halved");
        using C = BetCategory;
        // 31 × 500 = 15,500, which is halved to 7,750.
        QTest::newRow("3up 31 x 500 halved")
            << QStringList{"123"} << C::Up3 << "123" << qint64(31) << qint64(7750) << true;
        // 160 × 90 = 14,400. The number 213 matches both popular numbers in some order, but the
        // payout is halved only once, to 7,200.
        QTest::newRow("tod matching two popular numbers: half, not a quarter")
            << QStringList{"123", "321"} << C::Tod3 << "213" << qint64(160) << qint64(7200) << true;
        // 1 × 65 = 65, whose half is 32.5, and the expected payout is 33, so the half rounds up.
        QTest::newRow("odd payout 65 rounds to 33")
            << QStringList{"58"} << C::Down2 << "58" << qint64(1) << qint64(33) << true;
        // 5 × 12 = 60, halved to 30, because a tod line is halved by a popular number in any
        // order.
        QTest::newRow("2tod in the other order")
            << QStringList{"12"} << C::Tod2 << "21" << qint64(5) << qint64(30) << true;
        QTest::newRow("3down on the bottom side")
            << QStringList{"456"} << C::Down3 << "456" << qint64(3) << qint64(165) << true;
        // A straight line is halved only by its own digits in its own order, so 23 against popular
        // 32 pays the full 5 × 70.
        QTest::newRow("2up is straight: other order stays")
            << QStringList{"32"} << C::Up2 << "23" << qint64(5) << qint64(350) << false;
        // Running lines are never halved, even when a popular number holds the digit.
        QTest::newRow("runup never halved")
            << QStringList{"12", "123"} << C::RunUp << "1" << qint64(10) << qint64(30) << false;
        // 124 differs from 123 in one digit, so 2 × 500 = 1,000 is paid in full.
        QTest::newRow("other popular number")
            << QStringList{"124"} << C::Up3 << "123" << qint64(2) << qint64(1000) << false;
    }
    void popularNumbersHalveThePayoutOnce()
    {
        QFETCH(QStringList, popular);
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(qint64, stake);
        QFETCH(qint64, payout);
        QFETCH(bool, halved);
        TestBook book;
        Database& db = book.connect();
        for (qsizetype i = 0; i < popular.size(); ++i)
            putPopular(db, i + 1, popular[i]);
        putBet(db, kBook, 0, category, number, stake);
        const WinnerCheck check = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        QCOMPARE(check.rows.size(), size_t(1));
        QCOMPARE(check.rows[0].payout, payout);
        QCOMPARE(check.rows[0].halved, halved);
        QCOMPARE(check.totalPayout, payout);
    }

    void laidOffLinesAreReadApartAndNeverHalved()
    {
        TestBook book;
        Database& db = book.connect();
        putPopular(db, 1, QStringLiteral("123"));
        putDiscount(db, 40);
        // Both sources hold a 3up 123 line, and the LineSource passed decides which one is read.
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 5);
        putBet(db, kLaidOff, 0, BetCategory::Up3, QStringLiteral("123"), 31);
        putBet(db, kLaidOff, 0, BetCategory::Down2, QStringLiteral("58"), 2);

        // The laid-off check pays 31 × 500 = 15,500, not halved although 123 is popular, plus 2 ×
        // 65 = 130.
        const WinnerCheck laidOff = checkWinners(db, drawOf(kTop), LineSource::LaidOff, kTestRates);
        // Lines of key 0 show the name -, while a deleted customer's name is empty.
        QCOMPARE(rowKeys(laidOff), QStringList({"-|ตรง-บน|123", "-|ตรง-ล่าง|58"}));
        QCOMPARE(laidOff.rows[0].payout, qint64(15500));
        QVERIFY(!laidOff.rows[0].halved);
        QCOMPARE(laidOff.totalPayout, qint64(15500 + 130));
        // When the check has rows, the laid-off payout and profit texts show the label instead of
        // the amounts, and the discount of 40 does not appear.
        QCOMPARE(laidOff.payoutText(), QStringLiteral("เลขคัดออก"));
        QCOMPARE(laidOff.profitText(), QStringLiteral("เลขคัดออก"));

        // The book check reads only the book line of 5, and because 123 is popular, 5 × 500 =
        // 2,500 is halved to 1,250.
        const WinnerCheck ours = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        QCOMPARE(rowKeys(ours), QStringList({"-|ตรง-บน|123"}));
        QCOMPARE(ours.rows[0].stake, qint64(5));
        QCOMPARE(ours.rows[0].payout, qint64(1250));

        // Nothing matches this draw, and with no rows both texts fall back to 0, even for laid-off
        // lines.
        const WinnerCheck none =
            checkWinners(db, drawOf(QStringLiteral("777"), kBottom3, QStringLiteral("00")),
                         LineSource::LaidOff, kTestRates);
        QVERIFY(none.rows.empty());
        QCOMPARE(none.payoutText(), QStringLiteral("0"));
        QCOMPARE(none.profitText(), QStringLiteral("0"));
    }

    void rowsByNameThenSideKindDigitsNumber()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Bee"));
        // Lowercase anan still sorts before Bee, so names are not compared by raw code point.
        putCustomer(db, 2, QStringLiteral("anan"));
        using C = BetCategory;
        // Bee's lines are entered out of order, and each one wins against 123 and 58 at stake 1.
        const std::pair<C, const char*> bee[] = {{C::Down2, "58"}, {C::Up3, "123"},  {C::RunUp, "1"},
                                                 {C::Tod3, "321"}, {C::Tod3, "213"}, {C::Up2, "23"},
                                                 {C::Tod2, "12"},  {C::RunDown, "5"}};
        for (const auto& [category, number] : bee)
            putBet(db, kBook, 1, category, QString::fromLatin1(number), 1);
        putBet(db, kBook, 2, C::RunDown, QStringLiteral("8"), 1);
        putBet(db, kBook, 2, C::Up3, QStringLiteral("123"), 1);
        putBet(db, kBook, 9, C::Up3, QStringLiteral("123"), 2); // customer 9 was deleted

        const WinnerCheck check = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        // The deleted customer's empty name comes first, then rows go by name. Within a name, top
        // side comes before bottom, then straight before tod before running, then two digits
        // before three (23 before 123), then by number (213 before 321).
        QCOMPARE(rowKeys(check),
                 QStringList({"|ตรง-บน|123", "anan|ตรง-บน|123", "anan|วิ่ง-ล่าง|8", "Bee|ตรง-บน|23",
                              "Bee|ตรง-บน|123", "Bee|โต๊ด-บน|12", "Bee|โต๊ด-บน|213", "Bee|โต๊ด-บน|321",
                              "Bee|วิ่ง-บน|1", "Bee|ตรง-ล่าง|58", "Bee|วิ่ง-ล่าง|5"}));
    }

    // Winners go by name as the Thai dictionary orders names.
    void rowsInThaiNameOrder_data()
    {
        // Supplies pairs of name lists: the names sorted by code point, and the same names in Thai
        // dictionary order.
        addThaiOrderRows();
    }
    void rowsInThaiNameOrder()
    {
        QFETCH(QStringList, codePointOrder);
        QFETCH(QStringList, thaiOrder);
        TestBook book;
        Database& db = book.connect();
        // Customers are stored in code point order with keys from 1 upward, so sorting by key or
        // by code point would give the wrong result.
        putCustomers(db, codePointOrder);
        // Every customer gets the same winning 3up 123 line, so only the name decides the order.
        for (qint64 key = 1; key <= codePointOrder.size(); ++key)
            putBet(db, kBook, key, BetCategory::Up3, kTop, 1);
        QStringList expected;
        for (const QString& name : thaiOrder)
            expected << name + QStringLiteral("|ตรง-บน|123");
        QCOMPARE(rowKeys(checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates)), expected);
    }

    void aDeletedCustomersLineStillWins()
    {
        TestBook book;
        Database& db = book.connect();
        // Key 9 has no customer row in this fresh book.
        putBet(db, kBook, 9, BetCategory::Up3, QStringLiteral("123"), 2);
        const WinnerCheck check = checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates);
        QCOMPARE(check.rows.size(), size_t(1));
        QCOMPARE(check.rows[0].customerKey, qint64(9));
        QVERIFY(!check.rows[0].customerKnown);
        // The unknown customer's percent, name and contact cells stay empty, while stake and
        // payout still show.
        QCOMPARE(cellsOf(check.rows[0]), QStringList({"ตรง-บน", " 123", "", "2", "1,000", "", ""}));
        QCOMPARE(check.totalPayout, qint64(1000));
    }

    void profit_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<QString>("payoutText");
        QTest::addColumn<QString>("profitText");
        // Stakes 420: 3up 123 of 10 (pays 5,000), 3up 999 of 400 (pays 200,000), runup 7 of 10 (pays 30).
        QTest::newRow("winners, a gain less the discount") << "777" << qint64(100) << "30"
                                                           << "290";
        // 3up 123 pays 5,000, so 420 − 100 − 5,000 = −4,680.
        QTest::newRow("winners, a loss") << "123" << qint64(100) << "5,000"
                                         << "-4,680";
        // 400 × 500 = 200,000, so 420 − 10 − 200,000 = −199,590.
        QTest::newRow("winners, a large loss") << "999" << qint64(10) << "200,000"
                                               << "-199,590";
        QTest::newRow("no winners") << "555" << qint64(100) << "0"
                                    << "320";
        QTest::newRow("no winners, no discount") << "555" << qint64(0) << "0"
                                                 << "420";
        // 420 − 420 = 0, and a profit of zero is shown as an empty text.
        QTest::newRow("no winners, profit 0 is empty") << "555" << qint64(420) << "0"
                                                       << "";
    }
    void profit()
    {
        QFETCH(QString, top);
        QFETCH(qint64, discount);
        QFETCH(QString, payoutText);
        QFETCH(QString, profitText);
        TestBook book;
        Database& db = book.connect();
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("123"), 10);
        putBet(db, kBook, 0, BetCategory::Up3, QStringLiteral("999"), 400);
        putBet(db, kBook, 0, BetCategory::RunUp, QStringLiteral("7"), 10);
        if (discount > 0) {
            // The discount is entered as two entries, so discountTotal has to sum them.
            putDiscount(db, discount - 1);
            putDiscount(db, 1);
        }
        const WinnerCheck check = checkWinners(db, drawOf(top), LineSource::Book, kTestRates);
        QCOMPARE(check.stakeTotal, qint64(420));
        QCOMPARE(check.discountTotal, discount);
        QCOMPARE(check.payoutText(), payoutText);
        QCOMPARE(check.profitText(), profitText);
        // profit() agrees with the text, with an empty text reading as 0.
        QCOMPARE(check.profit(), parseMoney(profitText));
    }

    void progressIsReportedPerRow()
    {
        Database& db = *db_;
        db.deleteAll(kBook);
        // Runup 1, 2 and 3 all win against top 123.
        for (const char* number : {"1", "2", "3"})
            putBet(db, kBook, 1, BetCategory::RunUp, QString::fromLatin1(number), 1);
        QList<QPair<int, int>> calls;
        const auto record = [&](int done, int count) { calls.append({done, count}); };
        checkWinners(db, drawOf(kTop), LineSource::Book, kTestRates, record);
        // The callback first reports (0, count), then once per row, ending at (count, count).
        QCOMPARE(calls, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        calls.clear();
        checkWinners(db, drawOf(QStringLiteral("777")), LineSource::Book, kTestRates, record);
        // When nothing wins, the callback is never called, not even with (0, 0).
        QVERIFY(calls.isEmpty());
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestWinners)
#include "tst_winners.moc"
