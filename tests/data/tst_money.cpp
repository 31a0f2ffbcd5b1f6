/*
 * Checks money text, money arithmetic and the bet category table with the codes each category is
 * stored as. Each _data slot builds rows of typed columns, and its partner slot fetches them by
 * column name, so names and types must match in both. Formatting is tested as a round trip: any
 * text formatMoney gives must parse back to its amount, including zero's empty text.
 */
#include "data/BetCategory.h"
#include "data/BetCodes.h"
#include "data/Money.h"

#include <QtTest>

using namespace tally;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    // Zero is shown as no text at all, not "0", and 5,000,000,000 is beyond a 32-bit int, so
    // amounts must stay qint64 from end to end.
    void format_data()
    {
        QTest::addColumn<qint64>("baht");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero is empty") << qint64(0) << QString();
        QTest::newRow("one") << qint64(1) << QStringLiteral("1");
        QTest::newRow("thousands") << qint64(1250) << QStringLiteral("1,250");
        QTest::newRow("hundred thousand") << qint64(100000) << QStringLiteral("100,000");
        QTest::newRow("negative") << qint64(-16483) << QStringLiteral("-16,483");
        QTest::newRow("beyond 32 bits") << qint64(5000000000) << QStringLiteral("5,000,000,000");
    }
    void format()
    {
        QFETCH(qint64, baht);
        QFETCH(QString, shown);
        QCOMPARE(formatMoney(baht), shown);
        // The reverse check makes the zero row's empty text parse to 0 and each grouped text parse
        // back, so parseMoney has to skip the commas that formatMoney inserts.
        QCOMPARE(parseMoney(shown), baht);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("baht");
        // Empty text and "abc" both give 0, so a result of 0 does not tell a blank field from a
        // wrong one; blanks around the digits and leading zeros are ignored.
        QTest::newRow("separators") << QStringLiteral("1,250") << qint64(1250);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("blanks") << QStringLiteral(" 50 ") << qint64(50);
        QTest::newRow("leading zeros") << QStringLiteral("00001") << qint64(1);
        QTest::newRow("not a number") << QStringLiteral("abc") << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(qint64, baht);
        QCOMPARE(parseMoney(text), baht);
    }

    // The rows named as holding the widest money text: the smallest amount's and the largest's,
    // and no other row's text has more characters than the longer of theirs.
    void widestMoneyRows_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QList<int>>("named");
        QTest::newRow("no rows") << QList<qint64>{} << QList<int>{};
        QTest::newRow("one row") << QList<qint64>{250} << QList<int>{0, 0};
        // The smallest amount is 0 at row 3 and the largest is 1,250,000 at row 1, giving {3, 1};
        // zero's text is empty, so "1,250,000" is the widest.
        QTest::newRow("the largest") << QList<qint64>{5, 1250000, 70, 0} << QList<int>{3, 1};
        // The smallest is -16,483 (row 1) and the largest is 9,999 (row 2): "-16,483" has seven
        // characters against five, so the widest text can be on the negative side.
        QTest::newRow("a negative with more digits")
            << QList<qint64>{500, -16483, 9999, 12} << QList<int>{1, 2};
        QTest::newRow("beyond 32 bits") << QList<qint64>{5000000000, -7, 80} << QList<int>{1, 0};
    }
    void widestMoneyRows()
    {
        QFETCH(QList<qint64>, amounts);
        QFETCH(QList<int>, named);
        QCOMPARE(tally::widestMoneyRows(amounts, [](qint64 amount) { return amount; }), named);
        qsizetype longest = 0;
        for (int row : named)
            longest = std::max(longest, formatMoney(amounts[row]).size());
        for (qint64 amount : amounts)
            QVERIFY(formatMoney(amount).size() <= longest);
    }

    void percent_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<qint64>("result");
        QTest::newRow("1250 at 10") << qint64(1250) << qint64(10) << qint64(125);
        // Results round to the nearest baht: 1234 × 5 / 100 = 61.7 gives 62, 4 × 10 / 100 = 0.4
        // gives 0, and 5 × 10 / 100 = 0.5 rounds away from zero to 1.
        QTest::newRow("1234 at 5 rounds up") << qint64(1234) << qint64(5) << qint64(62);
        QTest::newRow("4 at 10 rounds to 0") << qint64(4) << qint64(10) << qint64(0);
        QTest::newRow("half rounds away from 0") << qint64(5) << qint64(10) << qint64(1);
        QTest::newRow("no percent") << qint64(999) << qint64(0) << qint64(0);
    }
    void percent()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, percent);
        QFETCH(qint64, result);
        QCOMPARE(percentOf(amount, percent), result);
    }

    void categoriesInOrder()
    {
        QStringList fields;
        for (const auto& info : betCategories())
            fields << QString::fromLatin1(info.field);
        // categoryOf maps a side, a bet type and a digit count to one category, or to nothing, as
        // for a three-digit AnyOrder bet on the bottom.
        QCOMPARE(fields, QStringList({"3up", "3tod", "2up", "2tod", "runup", "3down", "2down", "rundown"}));
        QCOMPARE(categoryOf(Side::Top, BetType::AnyOrder, 2), BetCategory::Tod2);
        QCOMPARE(categoryOf(Side::Bottom, BetType::Running, 1), BetCategory::RunDown);
        QVERIFY(!categoryOf(Side::Bottom, BetType::AnyOrder, 3));
        QCOMPARE(categoryInfo(BetCategory::Down3).label, QStringLiteral("3 ตัวล่าง"));
    }

    // The book's updown, numType and num23 of each category's lines, as every query binds them.
    void storedCodesOfTheCategories_data()
    {
        // Codes are updown, numType and num23, in that order: updown is 1 for the first five
        // categories and 0 for the last three, and num23 is the digit count, which is 1 for the
        // running kinds.
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QVariantList>("codes");
        using C = BetCategory;
        QTest::newRow("3up") << C::Up3 << QVariantList{1, 1, 3};
        QTest::newRow("3tod") << C::Tod3 << QVariantList{1, 2, 3};
        QTest::newRow("2up") << C::Up2 << QVariantList{1, 1, 2};
        QTest::newRow("2tod") << C::Tod2 << QVariantList{1, 2, 2};
        QTest::newRow("runup") << C::RunUp << QVariantList{1, 3, 1};
        QTest::newRow("3down") << C::Down3 << QVariantList{0, 1, 3};
        QTest::newRow("2down") << C::Down2 << QVariantList{0, 1, 2};
        QTest::newRow("rundown") << C::RunDown << QVariantList{0, 3, 1};
    }
    void storedCodesOfTheCategories()
    {
        QFETCH(BetCategory, category);
        QFETCH(QVariantList, codes);
        QCOMPARE(storedCodes(category), codes);
        const CategoryInfo& info = categoryInfo(category);
        QCOMPARE(sideOfStored(codes[0].toLongLong()), info.side);
        QCOMPARE(typeOfStored(codes[1].toLongLong()), std::optional(info.type));
    }

    void storedCodesOutsideTheCategories()
    {
        // Only 1 to 3 read as bet types, while a side is always read: 0 gives Bottom and -1 gives
        // Top.
        QVERIFY(!typeOfStored(0));
        QVERIFY(!typeOfStored(4));
        QCOMPARE(sideOfStored(0), Side::Bottom);
        QCOMPARE(sideOfStored(-1), Side::Top);
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
