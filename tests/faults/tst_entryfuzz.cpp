/*
 * Feeds hostile and random entry lines through the entry rules and counts the outcomes in
 * FuzzCounts. tryLine runs a single line for one bet kind's caption. fuzzEntryRules generates many
 * lines from a seed. Every test checks that nothing crashes and that accepted lines hold
 * digit-only numbers.
 */
#include "EntryFuzz.h"
#include "entry/BetKinds.h"
#include "entry/EntryLine.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

// Hostile entry lines through the entry rules: nothing crashes, and every accepted line writes
// numbers of digits 0 to 9 of its category's digit count with amounts from 1 to 99,999.
class TestEntryFuzz : public QObject {
    Q_OBJECT
private slots:
    // Each row names the bet kind by its caption, the raw line and whether it must be accepted.
    void hostileLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        const QString top = kindCaption(BetKind::StraightTop);
        QTest::newRow("empty") << top << "" << false;
        QTest::newRow("a dash alone") << top << "-" << false;
        QTest::newRow("many dashes") << top << "1-2-3-4-5" << false;
        QTest::newRow("negative amount") << top << "123--50" << false;
        // Amounts are limited to five characters and 99,999. These three rows probe an amount too
        // large, a zero written as five zeros, and six characters whose value would still fit.
        QTest::newRow("huge amount") << top << "123-99999999999999999999" << false;
        QTest::newRow("zero amount of five zeros") << top << "123-00000" << false;
        QTest::newRow("six characters of amount") << top << "123-099999" << false;
        QTest::newRow("very long number") << top << QString(10000, QLatin1Char('7')) + "-5" << false;
        QTest::newRow("amount with a letter") << top << "123-5x" << false;
        QTest::newRow("amount in Thai digits") << top << "123-๕๐" << false;
        // Leading zeros count as characters, not value. "00050" is five characters and is accepted
        // as 50.
        QTest::newRow("leading zeros in the amount") << top << "123-00050" << true;
        QTest::newRow("blanks around") << top << "\t 123 - 50 " << true;
        QTest::newRow("largest amount") << top << "007-99999" << true;
        QTest::newRow("doubles with a number") << kindCaption(BetKind::DoublesTop) << "12-50" << false;
        // The doubles kind takes no number of its own: only "-amount" is accepted, and "12-50" is
        // refused.
        QTest::newRow("doubles") << kindCaption(BetKind::DoublesTop) << "-50" << true;
        QTest::newRow("reversed with one amount") << kindCaption(BetKind::ReversedTop) << "123-50" << false;
        QTest::newRow("Thai digits") << top << "๑๒๓-50" << false;
        QTest::newRow("letter inside") << top << "1a3-50" << false;
        QTest::newRow("control character inside") << top << QStringLiteral("1\u00012-50") << false;
        QTest::newRow("blank inside") << kindCaption(BetKind::StraightBottom) << "1 3-50" << false;
        // Non-ASCII digits, full-width or Thai, are refused in both number and amount, since only
        // 0 to 9 may be stored.
        QTest::newRow("full-width digits") << kindCaption(BetKind::AnyOrderTop) << "１２３-5" << false;
        QTest::newRow("nineteen doors of a Thai digit")
            << kindCaption(BetKind::NineteenDoorsTop) << "๕-10" << false;
        QTest::newRow("running digit NUL")
            << kindCaption(BetKind::RunningTop) << QString(QChar(0)) + "-10" << false;
    }
    void hostileLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        BetSheet sheet;
        FuzzCounts counts;
        // A single line is expected to be either accepted or refused. otherBreaks and notDigits
        // must stay at zero in every row.
        tryLine(line, kind, sheet, counts);
        QCOMPARE(counts.otherBreaks, 0);
        QCOMPARE(counts.accepted, accepted ? 1 : 0);
        QCOMPARE(counts.notDigits, 0);
    }

    // A fixed-seed pass; scripts/fuzz-entry.sh runs a million lines under the sanitizers.
    void randomLines()
    {
        // A fixed seed makes a failing run repeat exactly. 20,000 lines keeps this pass short.
        const FuzzCounts counts = fuzzEntryRules(20240601, 20000);
        qInfo("%s", qPrintable(describe(counts)));
        // More than 1,000 accepted and more than 1,000 refused lines show the generator reaches
        // both paths.
        QVERIFY(counts.accepted > 1000);
        QVERIFY(counts.refused > 1000);
        QCOMPARE(counts.otherBreaks, 0);
        QCOMPARE(counts.notDigits, 0);
    }
};

// No widgets here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestEntryFuzz)
#include "tst_entryfuzz.moc"
