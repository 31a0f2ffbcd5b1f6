/*
 * Tests matching a bet's number against popular numbers by bet type, and arranging digits by
 * position strings. A straight match needs the same text; an any-order match needs the same digits
 * in any order, with as many of each and the same length; a running bet never matches.
 */
#include "data/BetCategory.h"
#include "data/DigitOrders.h"

#include <QTest>

using namespace tally;

class TestDigitOrders : public QObject {
    Q_OBJECT
private slots:
    void popularMatch_data()
    {
        QTest::addColumn<BetType>("type");
        QTest::addColumn<QString>("numValue");
        QTest::addColumn<QString>("popular");
        QTest::addColumn<bool>("matches");

        QTest::newRow("straight equal") << BetType::Straight << "123"
                                        << "123" << true;
        QTest::newRow("straight other order") << BetType::Straight << "321"
                                              << "123" << false;
        QTest::newRow("straight 2 digits") << BetType::Straight << "12"
                                           << "12" << true;
        // The match compares texts, so "5" does not mark "05".
        QTest::newRow("5 does not mark 05") << BetType::Straight << "05"
                                            << "5" << false;
        QTest::newRow("tod any of six orders") << BetType::AnyOrder << "312"
                                               << "123" << true;
        // Repeated digits count: "211" and "112" hold the same digits, one 2 and two 1s.
        QTest::newRow("tod repeated digits") << BetType::AnyOrder << "211"
                                             << "112" << true;
        QTest::newRow("tod other digits") << BetType::AnyOrder << "124"
                                          << "123" << false;
        QTest::newRow("tod 2 reversed") << BetType::AnyOrder << "21"
                                        << "12" << true;
        // Lengths must agree: a two-digit number never matches a three-digit popular number, and
        // the other way round.
        QTest::newRow("tod 2 never by 3") << BetType::AnyOrder << "12"
                                          << "123" << false;
        QTest::newRow("tod 3 never by 2") << BetType::AnyOrder << "123"
                                          << "12" << false;
        // A running bet is never marked, even when the texts are equal.
        QTest::newRow("run never") << BetType::Running << "5"
                                   << "5" << false;
    }
    void popularMatch()
    {
        QFETCH(BetType, type);
        QFETCH(QString, numValue);
        QFETCH(QString, popular);
        QFETCH(bool, matches);
        QCOMPARE(matchesPopular(type, numValue, popular), matches);
    }

    void severalPopularNumbersAreOneMatch()
    {
        // A match with any one number in the list is enough; an empty list matches nothing.
        QVERIFY(matchesAnyPopular(BetType::AnyOrder, QStringLiteral("123"),
                                  {QStringLiteral("123"), QStringLiteral("321")}));
        QVERIFY(!matchesAnyPopular(BetType::AnyOrder, QStringLiteral("123"), {}));
    }

    void arrangeByPositions()
    {
        // Each character of the position string picks a digit by index: "021" takes the digits at
        // 0, 2 and 1 of "123", giving "132".
        QCOMPARE(arrangeDigits(QStringLiteral("123"), "021"), QStringLiteral("132"));
        // A list of position strings gives one arrangement for each, in the list's order.
        QCOMPARE(arrangeDigits(QStringLiteral("12"), {"01", "10"}),
                 (QStringList{QStringLiteral("12"), QStringLiteral("21")}));
    }
};

QTEST_GUILESS_MAIN(TestDigitOrders)
#include "tst_digitorders.moc"
