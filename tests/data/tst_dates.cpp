/*
 * Tests the date text helpers: a stored form of a day that sorts as text, short and long forms for
 * each locale, format patterns with quoted text, and a stored day turned into the Thai short form.
 * The Thai locale counts years in the Buddhist era, 543 ahead, so 2024 shows as 2567.
 */
#include "data/Dates.h"

#include <QtTest>

using namespace tally;

namespace {

const QLocale kThai(QLocale::Thai, QLocale::Thailand);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestDates : public QObject {
    Q_OBJECT
private slots:
    void storedDaySortsAsADate()
    {
        // The stored form is yyyy-MM-dd with zero padding, so comparing the texts orders the days:
        // "2023-12-31" sorts before "2024-01-02".
        QCOMPARE(storedDay(QDate(2024, 3, 1)), QStringLiteral("2024-03-01"));
        QVERIFY(storedDay(QDate(2023, 12, 31)) < storedDay(QDate(2024, 1, 2)));
    }

    void shortAndLong_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        const QDate day(2024, 3, 1);
        QTest::newRow("C") << QLocale::c() << day << "1 Mar 2024"
                           << "Friday, 1 March 2024";
        QTest::newRow("English") << kEnglish << day << "3/1/24"
                                 << "Friday, March 1, 2024";
        QTest::newRow("Thai: Buddhist year") << kThai << day << "1/3/67"
                                             << "วันศุกร์ที่ 1 มีนาคม 2567";
        // 2057 plus 543 gives 2600, and the two-digit year keeps its zero: "00", not "0".
        QTest::newRow("Thai: two-digit year keeps its zero") << kThai << QDate(2057, 1, 9) << "9/1/00"
                                                             << "วันอังคารที่ 9 มกราคม 2600";
    }
    void shortAndLong()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, day);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        QCOMPARE(shortDate(day, locale), shortText);
        QCOMPARE(longDate(day, locale), longText);
    }

    void quotedTextKeepsItsLetters()
    {
        const QDate day(2024, 3, 1);
        // Quoted letters stay as they are instead of being read as a pattern, and two quotes
        // inside quoted text give one quote.
        QCOMPARE(formatDate(day, QStringLiteral("'year' yyyy, 'y''s' d"), kThai),
                 QStringLiteral("year 2567, y's 1"));
        QCOMPARE(formatDate(day, QStringLiteral("dd-MM-yy"), kThai), QStringLiteral("01-03-67"));
    }

    void shownDay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A stored day becomes the Thai short form: 2024-03-16 gives 16/3/67.
        QTest::newRow("stored day") << "2024-03-16"
                                    << "16/3/67";
        // Text that is not in the stored form is shown unchanged, and empty text stays empty.
        QTest::newRow("an older regional text") << "16/3/2567"
                                                << "16/3/2567";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shownDay()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(tally::shownDay(stored, kThai), shown);
    }
};

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
