/*
 * Tests the lay-off functions: ReviewedNumber codes, loading a number's bet lines, checks on typed
 * amounts, laying off all or part of a line, and deleting a keyed line, along with the texts shown
 * for each. init fills a shared ExposureBook with six lines whose keys 1 to 6 the tests depend on.
 * Three of those lines are 3up 123, the number k3up123 stands for. layOff moves an amount from a
 * tblNumber line into a new tblNumberCut row under the given tag, and lowers or removes the source
 * line. It refuses, or fails without writing anything, when the amount is wrong, when the line has
 * changed since it was loaded, or when the insert fails. Results are Outcome values with a kind of
 * Done, Refused or Failed, a text and a detail.
 */
#include "ExposureBook.h"
#include "LayOffTexts.h"
#include "exposure/LayOff.h"

#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;

// The declaration lets BetCategory be used as a QTest data column in
// layOffKeepsTheNumbersCodes_data.
Q_DECLARE_METATYPE(tally::BetCategory)

namespace {

const QString kUserTag = QStringLiteral("sv");

// "key customer-key name number amount tag" per line, joined by " | ".
QString describe(const QList<NumberLine>& lines)
{
    QStringList texts;
    for (const NumberLine& line : lines)
        texts << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(line.key)
                     .arg(line.customerKey)
                     .arg(line.customerName, line.number)
                     .arg(line.amount)
                     .arg(line.tag);
    return texts.join(QStringLiteral(" | "));
}

// Only key and amount are set, which is all that checkLayOff needs to compare a typed amount
// against the line.
NumberLine lineOf(qint64 key, qint64 amount)
{
    NumberLine line;
    line.key = key;
    line.amount = amount;
    return line;
}

// Shared by every test, so all of them work on the three 3up 123 lines that init creates.
const ReviewedNumber k3up123 = ReviewedNumber::of(C::Up3, QStringLiteral("123"));

} // namespace

class TestLayOff : public QObject {
    Q_OBJECT
private slots:
    // One book serves the whole class. init clears it and rekeys the same lines, so keys restart
    // at 1 for each test.
    void initTestCase() { book_ = std::make_unique<ExposureBook>(); }
    void init()
    {
        book_->clear();
        book_->customer(1, QStringLiteral("Ann"));
        book_->customer(2, QStringLiteral("Bo"));
        book_->line(C::Up3, 1, QStringLiteral("123"), 50);                       // key 1
        book_->line(C::Up3, 2, QStringLiteral("123"), 80, QStringLiteral("s2")); // key 2
        book_->line(C::Up3, 1, QStringLiteral("123"), 50);                       // key 3
        book_->line(C::Up3, 1, QStringLiteral("456"), 30);                       // key 4
        book_->line(C::Down3, 2, QStringLiteral("123"), 40);                     // key 5
        book_->line(C::Tod3, 2, QStringLiteral("123"), 70);                      // key 6
    }
    void cleanupTestCase() { book_.reset(); }

    void reviewedNumberCodes()
    {
        // Tod2 gives 2 digits, the any-order type and the top side, and category() maps these back
        // to Tod2.
        const ReviewedNumber number = ReviewedNumber::of(C::Tod2, QStringLiteral("12"));
        QCOMPARE(number.digits, 2);
        QCOMPARE(number.type, BetType::AnyOrder);
        QCOMPARE(number.side, Side::Top);
        QCOMPARE(number.category(), std::optional<BetCategory>(C::Tod2));
        // No category exists for a bottom any-order number, so category() is empty.
        // typeAndSideText likewise gives an empty label for that pair.
        QCOMPARE((ReviewedNumber{3, BetType::AnyOrder, Side::Bottom, QStringLiteral("123")}.category()),
                 std::optional<BetCategory>());
    }

    void listsTheNumbersLinesLargestFirst()
    {
        const QList<NumberLine> lines = loadNumberLines(book_->db(), k3up123);
        // Lines are listed by amount, largest first: Bo's 80, then Ann's two 50s, keys 1 and 3.
        // Keys 4 to 6 belong to other numbers or categories and are left out. The total is
        // 80+50+50 = 180.
        QCOMPARE(describe(lines), QStringLiteral("2 2 Bo 123 80 s2 | 1 1 Ann 123 50 sv | 3 1 Ann 123 50 sv"));
        QCOMPARE(linesTotal(lines), qint64(180));
        // A number handed over with blanks lists the same lines.
        QCOMPARE(loadNumberLines(book_->db(), ReviewedNumber::of(C::Up3, QStringLiteral(" 123 "))), lines);
        QCOMPARE(describe(loadNumberLines(book_->db(), ReviewedNumber::of(C::Down3, QStringLiteral("123")))),
                 QStringLiteral("5 2 Bo 123 40 sv"));
        QVERIFY(loadNumberLines(book_->db(), ReviewedNumber::of(C::Up3, QStringLiteral("999"))).isEmpty());
    }

    void typeAndSideText_data()
    {
        QTest::addColumn<BetType>("type");
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("label");
        QTest::newRow("straight top") << BetType::Straight << Side::Top << "ตรง-บน";
        QTest::newRow("tod top") << BetType::AnyOrder << Side::Top << "โต๊ด-บน";
        QTest::newRow("run top") << BetType::Running << Side::Top << "วิ่ง-บน";
        QTest::newRow("straight bottom") << BetType::Straight << Side::Bottom << "ตรง-ล่าง";
        QTest::newRow("tod bottom") << BetType::AnyOrder << Side::Bottom << "";
        QTest::newRow("run bottom") << BetType::Running << Side::Bottom << "วิ่ง-ล่าง";
    }
    void typeAndSideText()
    {
        QFETCH(BetType, type);
        QFETCH(Side, side);
        QFETCH(QString, label);
        QCOMPARE(tally::typeAndSideText(type, side), label);
    }

    void refusalsInOrder_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("focusAmount");
        QTest::addColumn<QString>("amountBack");
        const QString none = QStringLiteral("<none>");
        // The rows follow the order in which the checks run, and each row fails only the check it
        // names. Nothing listed gives a silent refusal with empty text. No chosen line gives
        // chooseLine whether or not an amount was typed. An empty or blank amount, then a zero of
        // any length, both send focus to the amount box. An amount over the line puts the line's
        // 50 back into the box.
        QTest::newRow("nothing listed, silent") << false << false << ""
                                                << "" << false << none;
        QTest::newRow("no line, amount typed")
            << true << false << "20" << layOffSays::chooseLine << false << none;
        QTest::newRow("no line, no amount") << true << false << "" << layOffSays::chooseLine << false << none;
        QTest::newRow("empty amount") << true << true << "" << layOffSays::amountEmpty << true << none;
        QTest::newRow("blank amount") << true << true << "  " << layOffSays::amountEmpty << true << none;
        QTest::newRow("0") << true << true << "0" << layOffSays::amountZero << true << none;
        QTest::newRow("00") << true << true << "00" << layOffSays::amountZero << true << none;
        QTest::newRow("000") << true << true << "000" << layOffSays::amountZero << true << none;
        QTest::newRow("more than the line") << true << true << "60" << layOffSays::tooMuch << false << "50";
    }
    void refusalsInOrder()
    {
        QFETCH(bool, listed);
        QFETCH(bool, chosen);
        QFETCH(QString, amount);
        QFETCH(QString, text);
        QFETCH(bool, focusAmount);
        QFETCH(QString, amountBack);
        const std::optional<NumberLine> line = chosen ? std::optional(lineOf(1, 50)) : std::nullopt;
        // The arguments are whether any line is listed, the chosen line if there is one, and the
        // typed amount text.
        const Outcome<LayOffBoxes> refusal = checkLayOff(listed, line, amount);
        QVERIFY(refusal.isRefused());
        QCOMPARE(refusal.text, text);
        QCOMPARE(refusal.detail.focus == LayOffBox::Amount, focusAmount);
        QCOMPARE(refusal.detail.amountText.value_or(QStringLiteral("<none>")), amountBack);
    }

    void acceptedAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("value");
        QTest::newRow("part") << "20" << qint64(20);
        QTest::newRow("whole") << "50" << qint64(50);
        // "050" parses as 50, which equals the whole line and is accepted.
        QTest::newRow("leading zero") << "050" << qint64(50);
    }
    void acceptedAmounts()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, value);
        QVERIFY(checkLayOff(true, lineOf(1, 50), amount).ok());
        QCOMPARE(typedAmount(amount), value);
    }

    // The confirmation shows the amount with a thousands separator, so 1500 appears as "1,500".
    void confirmation() { QCOMPARE(confirmLayOffText(1500), QStringLiteral("คัดออกเป็นเงิน = 1,500 บาท")); }

    void partialAndWholeLayOffs()
    {
        const QList<NumberLine> lines = loadNumberLines(book_->db(), k3up123);
        // Part of Bo's line keyed at station "s2": the laid-off line carries this station's tag.
        Outcome<qint64> result = layOff(book_->db(), k3up123, lines[0], 30, kUserTag);
        QCOMPARE(result.kind, OutcomeKind::Done);
        // The detail is the key of the new tblNumberCut row, and keys run 1, 2, 3 over this test.
        QCOMPARE(result.detail, qint64(1));
        // The whole of Ann's line 1.
        result = layOff(book_->db(), k3up123, lines[1], 50, kUserTag);
        QCOMPARE(result.kind, OutcomeKind::Done);
        QCOMPARE(result.detail, qint64(2));
        // Bo's line again, as it now stands.
        const QList<NumberLine> after = loadNumberLines(book_->db(), k3up123);
        QCOMPARE(describe(after), QStringLiteral("2 2 Bo 123 50 s2 | 3 1 Ann 123 50 sv"));
        result = layOff(book_->db(), k3up123, after[0], 20, kUserTag);
        QCOMPARE(result.detail, qint64(3));

        QCOMPARE(book_->rows(QStringLiteral("tblNumber")),
                 QStringLiteral("2 2 1 1 3 123 30 s2|3 1 1 1 3 123 50 sv|4 1 1 1 3 456 30 sv|"
                                "5 2 0 1 3 123 40 sv|6 2 1 2 3 123 70 sv"));
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")),
                 QStringLiteral("1 2 1 1 3 123 30 sv|2 1 1 1 3 123 50 sv|3 2 1 1 3 123 20 sv"));
    }

    void layOffKeepsTheNumbersCodes_data()
    {
        QTest::addColumn<BetCategory>("category");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cut");
        QTest::newRow("3down") << C::Down3 << "123"
                               << "1 2 0 1 3 123 15 sv";
        QTest::newRow("3tod") << C::Tod3 << "123"
                              << "1 2 1 2 3 123 15 sv";
    }
    void layOffKeepsTheNumbersCodes()
    {
        QFETCH(BetCategory, category);
        QFETCH(QString, number);
        QFETCH(QString, cut);
        const ReviewedNumber reviewed = ReviewedNumber::of(category, number);
        const QList<NumberLine> lines = loadNumberLines(book_->db(), reviewed);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(layOff(book_->db(), reviewed, lines[0], 15, kUserTag).kind, OutcomeKind::Done);
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), cut);
    }

    void refusedAmountWritesNothing_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << layOffSays::amountZero;
        // An amount of 81 is one more than Bo's 80 line. In both cases neither table changes.
        QTest::newRow("too much") << qint64(81) << layOffSays::tooMuch;
    }
    void refusedAmountWritesNothing()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        const QString before = book_->rows(QStringLiteral("tblNumber"));
        const Outcome<qint64> result =
            layOff(book_->db(), k3up123, loadNumberLines(book_->db(), k3up123)[0], amount, kUserTag);
        QCOMPARE(result.kind, OutcomeKind::Refused);
        QCOMPARE(result.text, text);
        QCOMPARE(book_->rows(QStringLiteral("tblNumber")), before);
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), QString());
    }

    void lineChangedBehindTheDialog_data()
    {
        QTest::addColumn<QString>("change");
        // Each change makes the stored line differ from the loaded one in amount, existence,
        // number or tag, and any one of these must be caught.
        QTest::newRow("amount changed") << "UPDATE tblNumber SET numBuy = 70 WHERE NPK = 2";
        QTest::newRow("line deleted") << "DELETE FROM tblNumber WHERE NPK = 2";
        QTest::newRow("key given to another line") << "UPDATE tblNumber SET numValue = '999' WHERE NPK = 2";
        QTest::newRow("tag changed") << "UPDATE tblNumber SET nuser = 'sv' WHERE NPK = 2";
    }
    void lineChangedBehindTheDialog()
    {
        QFETCH(QString, change);
        const NumberLine shown = loadNumberLines(book_->db(), k3up123)[0];
        book_->db().execute(change);
        const QString before = book_->rows(QStringLiteral("tblNumber"));
        // Both a part (20) and the whole shown amount (80) are refused, so both the update path
        // and the removal path check the line first.
        for (qint64 amount : {qint64(20), qint64(80)}) {
            const Outcome<qint64> result = layOff(book_->db(), k3up123, shown, amount, kUserTag);
            QCOMPARE(result.kind, OutcomeKind::Refused);
            QCOMPARE(result.text, layOffSays::lineChanged);
        }
        // Deleting compares the line in the same way and refuses with its own text.
        const Outcome<> deleted = deleteNumberLine(book_->db(), k3up123, shown);
        QCOMPARE(deleted.kind, OutcomeKind::Refused);
        QCOMPARE(deleted.text, layOffSays::deleteLineChanged);
        QCOMPARE(book_->rows(QStringLiteral("tblNumber")), before);
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), QString());
    }

    void failureInTheMiddleRollsBack_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::newRow("part") << qint64(30);
        QTest::newRow("whole") << qint64(80);
    }
    void failureInTheMiddleRollsBack()
    {
        QFETCH(qint64, amount);
        // The trigger aborts every insert into tblNumberCut. The change already made to tblNumber
        // has to be rolled back, both for a part and for the whole line.
        book_->db().executeScript(QStringLiteral(
            "CREATE TRIGGER refuseCut BEFORE INSERT ON tblNumberCut BEGIN SELECT RAISE(ABORT, 'no'); END"));
        const QString before = book_->rows(QStringLiteral("tblNumber"));
        const Outcome<qint64> result =
            layOff(book_->db(), k3up123, loadNumberLines(book_->db(), k3up123)[0], amount, kUserTag);
        QCOMPARE(result.kind, OutcomeKind::Failed);
        // The failure text ends with the database's own message from the trigger.
        QVERIFY2(result.text.endsWith(QStringLiteral(": no")), qPrintable(result.text));
        QCOMPARE(book_->rows(QStringLiteral("tblNumber")), before);
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), QString());
        // The connection is usable again afterwards.
        book_->db().executeScript(QStringLiteral("DROP TRIGGER refuseCut"));
        // After the trigger is dropped the same lay-off succeeds, and it gets cut key 1, so the
        // failed attempt left no cut row behind.
        QCOMPARE(
            layOff(book_->db(), k3up123, loadNumberLines(book_->db(), k3up123)[0], amount, kUserTag).detail,
            qint64(1));
    }

    void deleteOfAKeyedMistake()
    {
        // Without a chosen line, deletion is refused with chooseLineToDelete.
        QCOMPARE(checkDeleteLine(std::nullopt), Outcome<>::refused(layOffSays::chooseLineToDelete));
        const QList<NumberLine> lines = loadNumberLines(book_->db(), k3up123);
        QVERIFY(checkDeleteLine(lines[0]).ok());
        // The confirmation names the number, the type and side label, the customer and the amount,
        // on lines separated by CRLF.
        QCOMPARE(confirmDeleteLineText(k3up123, lines[0]),
                 QStringLiteral("คุณแน่ใจว่าต้องการลบรายการนี้ ออกจากฐานข้อมูล แน่ใจ?\r\n\r\n"
                                "[  เลข 123  ตรง-บน ][  ลูกค้า Bo ][  80 บาท ]"));
        // Deletion removes Bo's line and writes no cut row, unlike a lay-off.
        QCOMPARE(deleteNumberLine(book_->db(), k3up123, lines[0]).kind, OutcomeKind::Done);
        QCOMPARE(describe(loadNumberLines(book_->db(), k3up123)),
                 QStringLiteral("1 1 Ann 123 50 sv | 3 1 Ann 123 50 sv"));
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), QString());
    }

    void lineOfADeletedCustomer()
    {
        // Customer 99 does not exist. The line is still listed, with an empty name, and sorts by
        // its 60 between 80 and the 50s. The total becomes 240.
        book_->line(C::Up3, 99, QStringLiteral("123"), 60); // key 7
        const QList<NumberLine> lines = loadNumberLines(book_->db(), k3up123);
        QCOMPARE(
            describe(lines),
            QStringLiteral("2 2 Bo 123 80 s2 | 7 99  123 60 sv | 1 1 Ann 123 50 sv | 3 1 Ann 123 50 sv"));
        QCOMPARE(linesTotal(lines), qint64(240));
        QVERIFY(checkLayOff(true, lines[1], QStringLiteral("60")).ok());
        // The missing customer is shown with a not-found text in place of a name.
        QVERIFY(confirmDeleteLineText(k3up123, lines[1]).contains(QStringLiteral("ลูกค้า ( ไม่พบในฐานข้อมูล )")));
        QCOMPARE(layOff(book_->db(), k3up123, lines[1], 60, kUserTag).kind, OutcomeKind::Done);
        QCOMPARE(book_->rows(QStringLiteral("tblNumberCut")), QStringLiteral("1 99 1 1 3 123 60 sv"));
        // Laying off the whole 60 removes the line, which leaves three lines for 3up 123.
        QCOMPARE(loadNumberLines(book_->db(), k3up123).size(), 3);
    }

private:
    std::unique_ptr<ExposureBook> book_;
};

QTEST_GUILESS_MAIN(TestLayOff)
#include "tst_layoff.moc"
