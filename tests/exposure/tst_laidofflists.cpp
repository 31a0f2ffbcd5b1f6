/*
 * Tests the functions that read laid-off lines from the database into LaidOffLists, which holds
 * one LaidOffList per side, and then format and search them. Each test starts from a cleared
 * ExposureBook holding customer 1. The test lays off amounts through layOffNew, which keys a bet
 * line and then lays off from it with layOff, and then calls loadLaidOffLists on the book's
 * database. Lay-offs of the same category and number come back summed into a single row. Each side
 * keeps its own total, which laidOffTotalText formats with thousands separators.
 */
#include "ExposureBook.h"
#include "exposure/LaidOffLists.h"
#include "exposure/LayOff.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

namespace {

// "kind number amount" per row, joined by " | ".
QString describe(const LaidOffList& list)
{
    QStringList rows;
    for (const LaidOffRow& row : list.rows)
        rows << QStringLiteral("%1 %2 %3").arg(row.kind, row.number).arg(row.amount);
    return rows.join(QStringLiteral(" | "));
}

} // namespace

class TestLaidOffLists : public QObject {
    Q_OBJECT
private slots:
    // One book serves the whole class. init clears it and puts customer 1 back before each test,
    // so lay-offs from an earlier test never appear in a later one.
    void initTestCase() { book_ = std::make_unique<ExposureBook>(); }
    void init()
    {
        book_->clear();
        book_->customer(1, QStringLiteral("Ann"));
    }
    void cleanupTestCase() { book_.reset(); }

    void nothingLaidOff()
    {
        // With nothing laid off, both sides are empty and their totals read "0".
        const LaidOffLists lists = loadLaidOffLists(book_->db());
        QVERIFY(lists.isEmpty());
        QCOMPARE(laidOffTotalText(lists.top), QStringLiteral("0"));
        QCOMPARE(laidOffTotalText(lists.bottom), QStringLiteral("0"));
        QCOMPARE(lists.top.total, qint64(0));
    }

    void severalLayOffsOfOneNumberSum()
    {
        // Three lay-offs of 20, 30 and 1200 on the same number come back as one row of 1250, shown
        // as "1,250".
        layOffNew(C::Up3, QStringLiteral("123"), 20);
        layOffNew(C::Up3, QStringLiteral("123"), 30);
        layOffNew(C::Up3, QStringLiteral("123"), 1200);
        const LaidOffLists lists = loadLaidOffLists(book_->db());
        QCOMPARE(describe(lists.top), QStringLiteral("ตรง 123 1250"));
        QCOMPARE(lists.top.total, qint64(1250));
        QCOMPARE(laidOffTotalText(lists.top), QStringLiteral("1,250"));
        // Only top categories were laid off, so the bottom list is empty with total "0". The lists
        // as a whole are still not empty.
        QVERIFY(lists.bottom.rows.isEmpty());
        QCOMPARE(laidOffTotalText(lists.bottom), QStringLiteral("0"));
        QVERIFY(!lists.isEmpty());
    }

    void orderByKindThenDigitsThenNumber()
    {
        layOffNew(C::RunUp, QStringLiteral("5"), 5);
        layOffNew(C::Tod3, QStringLiteral("123"), 10);
        layOffNew(C::Up2, QStringLiteral("12"), 20);
        layOffNew(C::Up3, QStringLiteral("123"), 30);
        layOffNew(C::Up3, QStringLiteral("045"), 40);
        layOffNew(C::Tod2, QStringLiteral("21"), 50);
        layOffNew(C::RunDown, QStringLiteral("5"), 7);
        layOffNew(C::Down2, QStringLiteral("45"), 8);
        layOffNew(C::Down3, QStringLiteral("123"), 9);
        const LaidOffLists lists = loadLaidOffLists(book_->db());
        // Straight rows come first, then any-order, then running. Within a kind, three-digit
        // numbers come before two-digit ones, and "045" sorts before "123" by text. The top total
        // is 40+30+20+10+50+5 = 155 and the bottom total is 9+8+7 = 24.
        QCOMPARE(describe(lists.top),
                 QStringLiteral("ตรง 045 40 | ตรง 123 30 | ตรง 12 20 | โต๊ด 123 10 | โต๊ด 21 50 | วิ่ง 5 5"));
        QCOMPARE(lists.top.total, qint64(155));
        QCOMPARE(describe(lists.bottom), QStringLiteral("ตรง 123 9 | ตรง 45 8 | วิ่ง 5 7"));
        QCOMPARE(lists.bottom.total, qint64(24));
        // Row 2 is the straight "12" row and row 3 is the first any-order row, so the typed fields
        // follow the sort.
        QCOMPARE(lists.top.rows[2].digits, 2);
        QCOMPARE(lists.top.rows[3].type, std::optional(BetType::AnyOrder));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("bottomRow");
        // The expected values are row indexes on each side, with -1 meaning no match. The search
        // text "5" finds the running row on both sides: top row 2 after straight 123 and any-order
        // 123, and bottom row 1 after straight 45. The text "12" finds nothing because only a
        // whole-number match counts. The text "123" gives the first of the two top rows. A blank
        // text matches nothing.
        QTest::newRow("in both") << "5" << 2 << 1;
        QTest::newRow("whole text only") << "12" << -1 << -1;
        QTest::newRow("top only") << "123" << 0 << -1;
        QTest::newRow("bottom only") << "45" << -1 << 0;
        QTest::newRow("blank") << " " << -1 << -1;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(int, topRow);
        QFETCH(int, bottomRow);
        layOffNew(C::Up3, QStringLiteral("123"), 30);
        layOffNew(C::Tod3, QStringLiteral("123"), 10);
        layOffNew(C::RunUp, QStringLiteral("5"), 5);
        layOffNew(C::Down2, QStringLiteral("45"), 8);
        layOffNew(C::RunDown, QStringLiteral("5"), 7);
        QCOMPARE(searchLaidOff(loadLaidOffLists(book_->db()), text), (LaidOffSearch{topRow, bottomRow}));
    }

    void texts()
    {
        QCOMPARE(laidOffTitle(Side::Top), QStringLiteral("(  บน  )"));
        QCOMPARE(laidOffTitle(Side::Bottom), QStringLiteral("(  ล่าง  )"));
        QCOMPARE(kindText(BetType::Straight), QStringLiteral("ตรง"));
        QCOMPARE(kindText(BetType::AnyOrder), QStringLiteral("โต๊ด"));
        QCOMPARE(kindText(BetType::Running), QStringLiteral("วิ่ง"));
    }

    void progressAndFailure()
    {
        layOffNew(C::Up3, QStringLiteral("123"), 30);
        layOffNew(C::Up2, QStringLiteral("12"), 30);
        QStringList calls;
        loadLaidOffLists(book_->db(),
                         [&](int done, int count) { calls << QStringLiteral("%1/%2").arg(done).arg(count); });
        // With two lay-offs the count is 2, and the callback is called once before any progress
        // and once after each step.
        QCOMPARE(calls.join(QLatin1Char(' ')), QStringLiteral("0/2 1/2 2/2"));
        ExposureBook broken;
        // Without the table the query fails, and loadLaidOffLists throws DbError instead of
        // returning empty lists.
        broken.db().execute(QStringLiteral("DROP TABLE tblNumberCut"));
        QVERIFY_THROWS_EXCEPTION(DbError, loadLaidOffLists(broken.db()));
    }

private:
    // Lays off amount from the first line of the number, keying a line of that size first.
    void layOffNew(BetCategory category, const QString& number, qint64 amount)
    {
        // The line is keyed for customer 1 with exactly the amount to lay off, so each lay-off
        // takes the whole of a freshly keyed line.
        book_->line(category, 1, number, amount);
        const ReviewedNumber reviewed = ReviewedNumber::of(category, number);
        const NumberLine line = loadNumberLines(book_->db(), reviewed).constFirst();
        // The lay-off is made under station tag "sv". A result other than Done fails the calling
        // test at this point.
        QCOMPARE(layOff(book_->db(), reviewed, line, amount, QStringLiteral("sv")).kind, OutcomeKind::Done);
    }

    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestLaidOffLists)
#include "tst_laidofflists.moc"
