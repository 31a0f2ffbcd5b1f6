/*
 * Tests boxAfterKey, which gives the index of the box that takes focus after a key in box 0 to 16.
 * Boxes 0–2 hold the top number, 3–14 the four bottom three-digit numbers, and 15–16 the two-digit
 * one. A digit moves on, even across numbers; Enter moves only within a number and stays on its
 * last digit; box 16 keeps the focus on either key.
 */
#include "results/DigitBoxFocus.h"

#include <QtTest>

using namespace tally;

// Where the focus goes after a key in a digit box of the result check.
class TestDigitBoxFocus : public QObject {
    Q_OBJECT
private slots:
    void boxAfterKey_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("next");
        QTest::newRow("top, first digit, a digit") << 0 << false << 1;
        QTest::newRow("top, first digit, Enter") << 0 << true << 1;
        QTest::newRow("top, last digit, a digit: first bottom number") << 2 << false << 3;
        QTest::newRow("top, last digit, Enter stays") << 2 << true << 2;
        QTest::newRow("bottom 1, last digit, a digit") << 5 << false << 6;
        QTest::newRow("bottom 1, last digit, Enter stays") << 5 << true << 5;
        QTest::newRow("bottom 4, middle digit, Enter") << 13 << true << 14;
        QTest::newRow("bottom 4, last digit, a digit: the two-digit number") << 14 << false << 15;
        QTest::newRow("bottom 4, last digit, Enter stays") << 14 << true << 14;
        QTest::newRow("two-digit, first digit, Enter") << 15 << true << 16;
        QTest::newRow("the last box keeps the focus on a digit") << 16 << false << 16;
        QTest::newRow("the last box keeps the focus on Enter") << 16 << true << 16;
    }
    void boxAfterKey()
    {
        QFETCH(int, box);
        QFETCH(bool, enter);
        QFETCH(int, next);
        QCOMPARE(tally::boxAfterKey(box, enter), next);
    }

    // Typing seventeen keys from the first box walks every box once, in order.
    void aWholeResultWalksEveryBox()
    {
        // Starts on box 0 and feeds sixteen digit keys, each one from the box the previous key
        // reached.
        QList<int> walked{0};
        for (int key = 1; key < 17; ++key)
            walked << tally::boxAfterKey(walked.last(), false);
        QList<int> everyBox;
        for (int box = 0; box < 17; ++box)
            everyBox << box;
        QCOMPARE(walked, everyBox);
        // A seventeenth digit leaves the focus on box 16.
        QCOMPARE(tally::boxAfterKey(16, false), 16);
    }
};

QTEST_GUILESS_MAIN(TestDigitBoxFocus)
#include "tst_digitboxfocus.moc"
