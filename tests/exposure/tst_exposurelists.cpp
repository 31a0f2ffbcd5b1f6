/*
 * Qt Test cases for the loaders and helpers that turn a book's bet lines into per-category
 * exposure lists. The loaders are loadBookExposure and loadCategoryExposure for all customers and
 * loadCustomerExposure for one named customer; the helpers cover totals, captions, discounts, the
 * customer name list and the number search. One ExposureBook serves the whole run and is cleared
 * before each case, so each case starts from an empty book and fills it through customer, popular
 * and line. Expected rows are written as describe text, which puts each row's full and shown
 * amounts side by side. Every load passes kRates as the pay rates, except one case that loads
 * rates from the book.
 */
#include "ExposureBook.h"
#include "exposure/ExposureLists.h"
#include "master/PayRates.h"
#include "support/ThaiNames.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

// Lets BetCategory serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

// "number amount shown" per row, " *" after a popular one, rows joined by " | ".
QString describe(const CategoryExposure& list)
{
    QStringList rows;
    for (const ExposureRow& row : list.rows)
        rows << QStringLiteral("%1 %2 %3%4")
                    .arg(row.number)
                    .arg(row.amount)
                    .arg(row.shownAmount)
                    .arg(row.popular ? QStringLiteral(" *") : QString());
    // Joining with " | " turns a list with no rows into the empty string, which the "2tod empty"
    // row expects.
    return rows.join(QStringLiteral(" | "));
}

// Two customers, the popular number 123, lines in seven of the eight categories.
void fillSmallBook(ExposureBook& book)
{
    // The third argument is each customer's percentage: Ann 10, Bo 5. customerView turns these
    // into discounts.
    book.customer(1, QStringLiteral("Ann"), 10);
    book.customer(2, QStringLiteral("Bo"), 5);
    book.popular(QStringLiteral("123"));
    // Two lines on the popular 123 from different customers. The all-customer 3up list sums them
    // to 75, while each customer's own view shows only that customer's line.
    book.line(C::Up3, 1, QStringLiteral("123"), 50);
    book.line(C::Up3, 2, QStringLiteral("123"), 25);
    book.line(C::Up3, 1, QStringLiteral("456"), 1000);
    book.line(C::Up3, 2, QStringLiteral("789"), 100);
    book.line(C::Tod3, 1, QStringLiteral("123"), 10);
    book.line(C::Tod3, 2, QStringLiteral("321"), 20);
    book.line(C::Up2, 1, QStringLiteral("12"), 30);
    book.line(C::RunUp, 2, QStringLiteral("1"), 40);
    book.line(C::Down3, 1, QStringLiteral("123"), 60);
    book.line(C::Down2, 2, QStringLiteral("05"), 20);
    book.line(C::RunDown, 1, QStringLiteral("7"), 15);
}

} // namespace

class TestExposureLists : public QObject {
    Q_OBJECT
private slots:
    // One book serves the whole run; init clears it before every case so no case sees another's
    // lines.
    void initTestCase() { book_ = std::make_unique<ExposureBook>(); }
    void init() { book_->clear(); }
    void cleanupTestCase() { book_.reset(); }

    void listsOfAllCustomers_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("maxLoss");
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<QString>("maxLossText");
        // Ties by number text; 123 sums 50 + 25 and shows 38; the figure is 1,000 x 500.
        QTest::newRow("3up") << C::Up3 << "456 1000 1000 | 789 100 100 | 123 75 38 *" << qint64(1175)
                             << qint64(500000) << "1,175"
                             << "500,000";
        // 321 is marked because the popular 123 matches 3tod in any order. Both rows are halved,
        // 20 to 10 and 10 to 5, and the figure 1,000 is the largest shown amount, 10, times the
        // 3tod rate of 100.
        QTest::newRow("3tod") << C::Tod3 << "321 20 10 * | 123 10 5 *" << qint64(30) << qint64(1000) << "30"
                              << "1,000";
        QTest::newRow("2up") << C::Up2 << "12 30 30" << qint64(30) << qint64(2100) << "30"
                             << "2,100";
        // No 2tod line at all: the list still exists, with a zero total and figure, and both texts
        // read "0".
        QTest::newRow("2tod empty") << C::Tod2 << "" << qint64(0) << qint64(0) << "0"
                                    << "0";
        QTest::newRow("runup") << C::RunUp << "1 40 40" << qint64(40) << qint64(120) << "40"
                               << "120";
        // 3down halves the popular 123 from 60 to 30, and the figure 3,000 comes from that shown
        // 30 times 100, not from the full 60.
        QTest::newRow("3down") << C::Down3 << "123 60 30 *" << qint64(60) << qint64(3000) << "60"
                               << "3,000";
        QTest::newRow("2down") << C::Down2 << "05 20 20" << qint64(20) << qint64(1400) << "20"
                               << "1,400";
        QTest::newRow("rundown") << C::RunDown << "7 15 15" << qint64(15) << qint64(60) << "15"
                                 << "60";
    }
    void listsOfAllCustomers()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, rows);
        QFETCH(qint64, total);
        QFETCH(qint64, maxLoss);
        QFETCH(QString, totalText);
        QFETCH(QString, maxLossText);
        fillSmallBook(*book_);
        // loadBookExposure reads all eight lists in one call; list picks one by category.
        const BookExposure all = loadBookExposure(book_->db(), kRates);
        const CategoryExposure& list = all.list(category);
        QCOMPARE(list.category, category);
        QCOMPARE(describe(list), rows);
        QCOMPARE(list.total, total);
        QCOMPARE(list.maxLoss, maxLoss);
        QCOMPARE(tally::listTotalText(list), totalText);
        QCOMPARE(tally::maxLossText(list), maxLossText);
        // The lay-off dialog's close reloads one list: the same list.
        const CategoryExposure one = loadCategoryExposure(book_->db(), category, kRates);
        QCOMPARE(describe(one), rows);
        QCOMPARE(one.total, total);
        QCOMPARE(one.maxLoss, maxLoss);
    }

    void sideTotalsAndCaptions()
    {
        fillSmallBook(*book_);
        const BookExposure all = loadBookExposure(book_->db(), kRates);
        // Top is 3up 1,175 + 3tod 30 + 2up 30 + runup 40 = 1,275, and bottom is 3down 60 + 2down
        // 20 + rundown 15 = 95. The side totals add full amounts, not the halved shown ones.
        QCOMPARE(all.topTotal(), qint64(1275));
        QCOMPARE(all.bottomTotal(), qint64(95));
        QCOMPARE(all.grandTotal(), qint64(1370));
        QCOMPARE(topCaption(all), QStringLiteral("   บน ( ยอดรวม 1,275 )"));
        QCOMPARE(bottomCaption(all), QStringLiteral("   ล่าง ( ยอดรวม 95 )"));
        QVERIFY(!all.isEmpty());
    }

    void emptyBook()
    {
        // init has just cleared the book, so this loads nothing.
        const BookExposure all = loadBookExposure(book_->db(), kRates);
        QVERIFY(all.isEmpty());
        QCOMPARE(all.grandTotal(), qint64(0));
        // The money text of 0 is empty: two blanks stand before the parenthesis.
        QCOMPARE(topCaption(all), QStringLiteral("   บน ( ยอดรวม  )"));
        QCOMPARE(bottomCaption(all), QStringLiteral("   ล่าง ( ยอดรวม  )"));
    }

    void popularMarks_data()
    {
        QTest::addColumn<QString>("popular");
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("marked");
        // 3up and 3down mark only the popular number's exact digit order.
        QTest::newRow("3up exact") << "123" << C::Up3 << "123" << true;
        QTest::newRow("3up other order") << "123" << C::Up3 << "321" << false;
        QTest::newRow("3down exact") << "123" << C::Down3 << "123" << true;
        QTest::newRow("3down other order") << "123" << C::Down3 << "132" << false;
        // All six orders of the digits 1, 2 and 3 mark a 3tod line of the popular 123.
        for (const char* order : {"123", "132", "213", "231", "312", "321"})
            QTest::newRow(qPrintable(QStringLiteral("3tod %1").arg(QLatin1String(order))))
                << "123" << C::Tod3 << order << true;
        QTest::newRow("3tod other digits") << "123" << C::Tod3 << "124" << false;
        QTest::newRow("3-digit popular, 2up") << "123" << C::Up2 << "12" << false;
        QTest::newRow("3-digit popular, 2tod") << "123" << C::Tod2 << "12" << false;
        QTest::newRow("2up exact") << "12" << C::Up2 << "12" << true;
        QTest::newRow("2up reversed") << "12" << C::Up2 << "21" << false;
        // 2tod marks a line in either order; 2up and 2down, like 3up, want the exact order.
        QTest::newRow("2tod as stored") << "12" << C::Tod2 << "12" << true;
        QTest::newRow("2tod reversed") << "12" << C::Tod2 << "21" << true;
        QTest::newRow("2down exact") << "12" << C::Down2 << "12" << true;
        QTest::newRow("2down reversed") << "12" << C::Down2 << "21" << false;
        QTest::newRow("2-digit popular, 3up") << "12" << C::Up3 << "123" << false;
        QTest::newRow("2-digit popular, 3tod") << "12" << C::Tod3 << "120" << false;
        // Numbers compare as text, so the popular 5 does not mark the two-digit 05.
        QTest::newRow("5 does not mark 05") << "5" << C::Up2 << "05" << false;
        QTest::newRow("05 marks 05") << "05" << C::Down2 << "05" << true;
        // Running bets are never marked, even when the number equals a popular entry.
        QTest::newRow("runup never") << "5" << C::RunUp << "5" << false;
        QTest::newRow("rundown never") << "5" << C::RunDown << "5" << false;
    }
    void popularMarks()
    {
        QFETCH(QString, popular);
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(bool, marked);
        book_->customer(1, QStringLiteral("Ann"));
        book_->popular(popular);
        // 75 is odd, so the halving shows: a marked row shows 38 (37.5 rounded up), while the list
        // total keeps the full 75.
        book_->line(category, 1, number, 75);
        const CategoryExposure list = loadBookExposure(book_->db(), kRates).list(category);
        QCOMPARE(list.rows.size(), 1);
        QCOMPARE(list.rows[0].popular, marked);
        QCOMPARE(list.rows[0].shownAmount, marked ? qint64(38) : qint64(75));
        QCOMPARE(list.total, qint64(75));
    }

    void numberMatchingTwoPopularEntriesIsHalvedOnce()
    {
        book_->customer(1, QStringLiteral("Ann"));
        book_->popular(QStringLiteral("123"));
        book_->popular(QStringLiteral("321"));
        // 213 matches both popular entries in 3tod. It is halved once, 100 to 50 and not to 25,
        // and the figure is 50 times the 3tod rate of 100.
        book_->line(C::Tod3, 1, QStringLiteral("213"), 100);
        const CategoryExposure list = loadBookExposure(book_->db(), kRates).list(C::Tod3);
        QCOMPARE(describe(list), QStringLiteral("213 100 50 *"));
        QCOMPARE(list.maxLoss, qint64(50 * 100));
    }

    void maxLossTakesTheLargestShownAmount()
    {
        // 123 stands first by its full 300 but shows 150; 456 shows 200 and gives the figure.
        book_->customer(1, QStringLiteral("Ann"));
        book_->popular(QStringLiteral("123"));
        book_->line(C::Up3, 1, QStringLiteral("123"), 300);
        book_->line(C::Up3, 1, QStringLiteral("456"), 200);
        const CategoryExposure list = loadBookExposure(book_->db(), kRates).list(C::Up3);
        QCOMPARE(describe(list), QStringLiteral("123 300 150 * | 456 200 200"));
        // 100,000 is 200 x 500; taking the largest full amount instead would give 150 x 500 =
        // 75,000.
        QCOMPARE(list.maxLoss, qint64(100000));
        QCOMPARE(tally::maxLossText(list), QStringLiteral("100,000"));
    }

    void maxLossAtTheBooksRatesBeyondSixteenBits()
    {
        book_->customer(1, QStringLiteral("Ann"));
        book_->line(C::Up3, 1, QStringLiteral("123"), 300);
        book_->line(C::RunDown, 1, QStringLiteral("7"), 25);
        // The rates are written to the book and loaded into rates, and then the book is set to 500
        // and 4. The figures follow the loaded rates, so loadBookExposure uses the rates passed to
        // it and does not read the book's current ones. 300 x 40,000 = 12,000,000 and 25 x
        // 3,000,000,000 = 75,000,000,000, which is well past both 16 and 32 bits.
        putRate(book_->db(), C::Up3, 40000);
        putRate(book_->db(), C::RunDown, qint64(3000000000));
        CategoryRates rates{};
        loadPayRates(book_->db(), rates);
        putRate(book_->db(), C::Up3, 500);
        putRate(book_->db(), C::RunDown, 4);
        const BookExposure all = loadBookExposure(book_->db(), rates);
        QCOMPARE(tally::maxLossText(all.list(C::Up3)), QStringLiteral("12,000,000"));
        QCOMPARE(tally::maxLossText(all.list(C::RunDown)), QStringLiteral("75,000,000,000"));
    }

    void customerView_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("up3");
        QTest::addColumn<QString>("tod3");
        QTest::addColumn<qint64>("grandTotal");
        QTest::addColumn<qint64>("discount");
        // Ann: 1,165 at 10 % gives 116.5, shown 117.
        QTest::newRow("Ann") << " ann "
                             << "Ann"
                             << "456 1000 1000 | 123 50 25 *"
                             << "123 10 5 *" << qint64(1165) << qint64(117);
        // Bo: 123 at 25 shows 13; 205 at 5 % gives 10.25, shown 10.
        QTest::newRow("Bo") << "Bo"
                            << "Bo"
                            << "789 100 100 | 123 25 13 *"
                            << "321 20 10 *" << qint64(205) << qint64(10);
    }
    void customerView()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, up3);
        QFETCH(QString, tod3);
        QFETCH(qint64, grandTotal);
        QFETCH(qint64, discount);
        fillSmallBook(*book_);
        // The typed " ann " finds Ann: the lookup ignores surrounding blanks and letter case.
        // customerNameMustBeWhole shows it does not accept part of a name.
        const std::optional<CustomerExposure> view = loadCustomerExposure(book_->db(), kRates, typed);
        QVERIFY(view.has_value());
        QCOMPARE(view->customer.name, name);
        QCOMPARE(describe(view->book.list(C::Up3)), up3);
        QCOMPARE(describe(view->book.list(C::Tod3)), tod3);
        QCOMPARE(view->book.grandTotal(), grandTotal);
        QCOMPARE(view->discount, discount);
    }

    void customerWithApostropheAndCustomerWithoutLines()
    {
        fillSmallBook(*book_);
        book_->customer(3, QStringLiteral("O'Brien"), 20);
        book_->customer(4, QStringLiteral("Cy"));
        book_->line(C::Down2, 3, QStringLiteral("45"), 250);
        // A name with an apostrophe, typed in another letter case, finds customer 3. The discount
        // is 20 % of 250 = 50.
        const auto brien = loadCustomerExposure(book_->db(), kRates, QStringLiteral("o'brien"));
        QVERIFY(brien.has_value());
        QCOMPARE(brien->customer.key, qint64(3));
        QCOMPARE(describe(brien->book.list(C::Down2)), QStringLiteral("45 250 250"));
        QCOMPARE(brien->book.grandTotal(), qint64(250));
        QCOMPARE(brien->discount, qint64(50));
        // Cy exists but has no lines: a view is still returned, with an empty book and a zero
        // discount.
        const auto cy = loadCustomerExposure(book_->db(), kRates, QStringLiteral("Cy"));
        QVERIFY(cy.has_value());
        QVERIFY(cy->book.isEmpty());
        QCOMPARE(cy->discount, qint64(0));
    }

    void customerNameMustBeWhole()
    {
        fillSmallBook(*book_);
        // A prefix of a name, an empty name and a lone % sign all match nobody.
        QVERIFY(!loadCustomerExposure(book_->db(), kRates, QStringLiteral("An")).has_value());
        QVERIFY(!loadCustomerExposure(book_->db(), kRates, QStringLiteral("")).has_value());
        QVERIFY(!loadCustomerExposure(book_->db(), kRates, QStringLiteral("%")).has_value());
    }

    void customerDiscount_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<qint64>("discount");
        // 123.4 gives 123, and in the next row 1.5 gives 2: halves round up.
        QTest::newRow("10 % of 1,234") << qint64(1234) << qint64(10) << qint64(123);
        QTest::newRow("5 % of 30") << qint64(30) << qint64(5) << qint64(2);
        QTest::newRow("no percentage") << qint64(500) << qint64(0) << qint64(0);
    }
    void customerDiscount()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, percent);
        QFETCH(qint64, discount);
        BookExposure book;
        // A bare BookExposure with a total in one list is enough; no database is involved.
        book.list(C::Down3).total = total;
        QCOMPARE(tally::customerDiscount(book, percent), discount);
    }

    void lineOfDeletedCustomerCountsForAllCustomers()
    {
        fillSmallBook(*book_);
        // Customer 99 has no customer record. Its line still joins the all-customer 456 (1,000 + 5
        // = 1,005) and the grand total (1,370 + 5 = 1,375). It leaves Ann's view at 1,165 and adds
        // no name to customersWithBets.
        book_->line(C::Up3, 99, QStringLiteral("456"), 5);
        const BookExposure all = loadBookExposure(book_->db(), kRates);
        QCOMPARE(describe(all.list(C::Up3)), QStringLiteral("456 1005 1005 | 789 100 100 | 123 75 38 *"));
        QCOMPARE(all.grandTotal(), qint64(1375));
        QCOMPARE(loadCustomerExposure(book_->db(), kRates, QStringLiteral("Ann"))->book.grandTotal(),
                 qint64(1165));
        QCOMPARE(customersWithBets(book_->db()), QStringList({"Ann", "Bo"}));
    }

    void customersWithBetsOnceInNameOrder()
    {
        book_->customer(1, QStringLiteral("Zed"));
        book_->customer(2, QStringLiteral("amy"));
        book_->customer(3, QStringLiteral("Bob"));
        book_->customer(4, QStringLiteral("No lines"));
        // Zed has two lines yet is listed once, and No lines has none and is left out. The order
        // ignores letter case, which puts amy before Bob.
        book_->line(C::Up3, 1, QStringLiteral("123"), 10);
        book_->line(C::Up2, 1, QStringLiteral("12"), 10);
        book_->line(C::RunUp, 2, QStringLiteral("1"), 10);
        book_->line(C::Down2, 3, QStringLiteral("12"), 10);
        QCOMPARE(customersWithBets(book_->db()), QStringList({"amy", "Bob", "Zed"}));
    }

    // The review's customer drop-down lists the names as the Thai dictionary orders them.
    void customersWithBetsInThaiOrder_data()
    {
        // addThaiOrderRows supplies the codePointOrder and thaiOrder columns fetched below.
        addThaiOrderRows();
    }
    void customersWithBetsInThaiOrder()
    {
        QFETCH(QStringList, codePointOrder);
        QFETCH(QStringList, thaiOrder);
        qint64 key = 1;
        // Customers are written in code-point order with one line each, so only the sort in
        // customersWithBets can produce the Thai order.
        for (const QString& name : codePointOrder) {
            book_->customer(key, name);
            book_->line(C::Up2, key++, QStringLiteral("12"), 10);
        }
        QCOMPARE(customersWithBets(book_->db()), thaiOrder);
    }

    void progressStepsOncePerRow()
    {
        fillSmallBook(*book_);
        QStringList calls;
        // The callback records, per call, the category index, the rows done and the row count.
        loadBookExposure(book_->db(), kRates, std::nullopt, [&](BetCategory category, int done, int count) {
            calls << QStringLiteral("%1:%2/%3").arg(categoryIndex(category)).arg(done).arg(count);
        });
        // Each category with rows reports 0 first and then once per row up to its count: 3up at
        // index 0 runs 0 to 3, 3tod at index 1 runs 0 to 2. 2tod at index 3 has no rows in this
        // book and is not reported at all.
        QCOMPARE(calls.join(QLatin1Char(' ')),
                 QStringLiteral("0:0/3 0:1/3 0:2/3 0:3/3 1:0/2 1:1/2 1:2/2 2:0/1 2:1/1 "
                                "4:0/1 4:1/1 5:0/1 5:1/1 6:0/1 6:1/1 7:0/1 7:1/1"));
    }

    void failedReadThrows()
    {
        // A separate book, so dropping a table here does not spoil book_ for later cases.
        ExposureBook broken;
        fillSmallBook(broken);
        // Without tblNumberFix the read fails, and both loaders report it by throwing DbError.
        broken.db().execute(QStringLiteral("DROP TABLE tblNumberFix"));
        QVERIFY_THROWS_EXCEPTION(DbError, loadBookExposure(broken.db(), kRates));
        QVERIFY_THROWS_EXCEPTION(DbError, loadCategoryExposure(broken.db(), C::Up3, kRates));
    }

    void searchCategories_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<BetCategory>>("categories");
        // The categories are chosen by the number of digits: three digits pick three categories,
        // two digits three, one digit the two running ones.
        QTest::newRow("3") << "123" << QList<BetCategory>{C::Up3, C::Tod3, C::Down3};
        QTest::newRow("2") << "12" << QList<BetCategory>{C::Up2, C::Tod2, C::Down2};
        QTest::newRow("1") << "5" << QList<BetCategory>{C::RunUp, C::RunDown};
        // Four digits, empty text and blank text pick no category.
        QTest::newRow("4") << "1234" << QList<BetCategory>{};
        QTest::newRow("empty") << "" << QList<BetCategory>{};
        QTest::newRow("blank") << " " << QList<BetCategory>{};
    }
    void searchCategories()
    {
        QFETCH(QString, text);
        QFETCH(QList<BetCategory>, categories);
        QCOMPARE(tally::searchCategories(text), categories);
    }

    void searchFindsTheExactNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "456" << 0;
        QTest::newRow("last") << "123" << 2;
        QTest::newRow("not listed") << "124" << -1;
        // 45 is the start of 456 but still gives -1, because only a whole match counts.
        QTest::newRow("part of a number") << "45" << -1;
    }
    void searchFindsTheExactNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        fillSmallBook(*book_);
        const BookExposure all = loadBookExposure(book_->db(), kRates);
        // The 3up rows are 456, 789, 123 as in listsOfAllCustomers, so 456 is row 0 and 123 row 2.
        QCOMPARE(rowOfNumber(all.list(C::Up3).rows, text), row);
    }

private:
    // Made in initTestCase, cleared in init and destroyed in cleanupTestCase.
    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestExposureLists)
#include "tst_exposurelists.moc"
