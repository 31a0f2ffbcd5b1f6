/*
 * Inserts rows straight into tblNumLog with putHistory and tests the history built from them. The
 * cases cover the order loadHistory gives, the texts historyCells gives under a Thai locale, the
 * delete confirmation text, and deleteHistoryRow, including its failure when the table is gone.
 */
#include "results/History.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Years show in the Thai Buddhist calendar: 2024 is 2567, shown as 67.
const QLocale kThai(QLocale::Thai, QLocale::Thailand);

void putHistory(Database& db, const QString& day, const QString& top,
                const QString& profit = QStringLiteral("0"), const QString& payout = QStringLiteral("0"))
{
    // Values follow kDrawResultFields: top, the four bottom numbers, bottom2, day, profit, payout.
    db.execute(QStringLiteral("INSERT INTO tblNumLog (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(kDrawResultFields),
               {top, QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789"),
                QStringLiteral("012"), QStringLiteral("07"), day, profit, payout});
}

QStringList tops(const std::vector<HistoryRow>& history)
{
    QStringList numbers;
    for (const HistoryRow& row : history)
        numbers << row.result.top;
    return numbers;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void latestDayFirstThenLatestAdded()
    {
        TestBook book;
        Database& db = book.connect();
        putHistory(db, QStringLiteral("2024-03-16"), QStringLiteral("316"));
        putHistory(db, QStringLiteral("2023-12-30"), QStringLiteral("230"));
        putHistory(db, QStringLiteral("2024-04-01"), QStringLiteral("401"));
        putHistory(db, QStringLiteral("2024-03-16"), QStringLiteral("999")); // the same day, added later
        // The latest day comes first. Of the two 2024-03-16 rows, the later insert (999) comes
        // before 316.
        QCOMPARE(tops(loadHistory(db)), QStringList({"401", "999", "316", "230"}));
    }

    void emptyHistory()
    {
        TestBook book;
        QVERIFY(loadHistory(book.connect()).empty());
    }

    void cells_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("payout");
        QTest::addColumn<QStringList>("cells");
        // The four bottom numbers share one cell, joined by "  ,  ".
        const QString bottom = QStringLiteral("123  ,  456  ,  789  ,  012");
        // Cells are day, top, bottom numbers, bottom2, payout, then profit.
        QTest::newRow("a loss") << "2024-03-16"
                                << "-1,500"
                                << "16,500"
                                << QStringList{"16/3/67", "070", bottom, "07", "16,500", "-1,500"};
        // A payout of "0" shows as an empty cell.
        QTest::newRow("no winners: payout empty")
            << "2024-03-01"
            << "3,010"
            << "0" << QStringList{"1/3/67", "070", bottom, "07", "", "3,010"};
        // A profit of "0" shows as an empty cell.
        QTest::newRow("profit 0 empty") << "2024-03-01"
                                        << "0"
                                        << "250" << QStringList{"1/3/67", "070", bottom, "07", "250", ""};
        // A day not in yyyy-MM-dd form shows as stored, while the profit 1250 gains its thousands
        // separator.
        QTest::newRow("an older book's date as it is")
            << "1/3/2567"
            << "1250"
            << "0" << QStringList{"1/3/2567", "070", bottom, "07", "", "1,250"};
    }
    void cells()
    {
        QFETCH(QString, day);
        QFETCH(QString, profit);
        QFETCH(QString, payout);
        QFETCH(QStringList, cells);
        TestBook book;
        Database& db = book.connect();
        putHistory(db, day, QStringLiteral("070"), profit, payout);
        const auto history = loadHistory(db);
        QCOMPARE(history.size(), size_t(1));
        const auto shown = historyCells(history[0], kThai);
        QCOMPARE(QStringList(shown.begin(), shown.end()), cells);
    }

    void deleteOneRow()
    {
        TestBook book;
        Database& db = book.connect();
        putHistory(db, QStringLiteral("2024-03-01"), QStringLiteral("301"));
        putHistory(db, QStringLiteral("2024-03-16"), QStringLiteral("316"));
        const auto history = loadHistory(db);
        // The latest row comes first, so history[1] is the 2024-03-01 row, whose date shows as
        // 1/3/67.
        QCOMPARE(confirmDeleteHistoryText(history[1], kThai),
                 QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  งวดที่ ][  1/3/67  ][  301  ][  "
                                "123  ,  456  ,  789  ,  012  ][  07  ]"));
        QCOMPARE(deleteHistoryRow(db, history[1].key), Outcome<>::done());
        QCOMPARE(tops(loadHistory(db)), QStringList({"316"}));
    }

    void deleteFailureIsReported()
    {
        TestBook book;
        Database& db = book.connect();
        db.execute(QStringLiteral("DROP TABLE tblNumLog"));
        const auto failure = deleteHistoryRow(db, 1);
        // With tblNumLog dropped, the delete reports a failure whose text names the table.
        QVERIFY(failure.isFailed());
        QVERIFY(failure.text.contains(QStringLiteral("tblNumLog")));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
