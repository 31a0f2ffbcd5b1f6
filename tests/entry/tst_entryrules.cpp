/*
 * Qt test suite for the bet-entry rules and the sheet they write to. An entry line goes through
 * splitEntryLine, which checks its minus signs against the chosen kind. runKind then validates the
 * number and amounts and expands them into category lines. enterLine does both steps on a
 * BetSheet, which sums repeated numbers and puts new rows on top. Other slots check the kind list
 * rows, the totals and captions, the discount text, row removal and type-ahead in a list. Each
 * _data slot feeds rows to the slot of the same name through QFETCH.
 */
#include "data/Money.h"
#include "entry/BetKinds.h"
#include "entry/BetSheet.h"
#include "entry/EntryLine.h"
#include "entry/EntryTexts.h"
#include "entry/KindRules.h"
#include "entry/SheetModel.h"
#include "input/TypeAhead.h"

#include <QtTest>

using namespace tally;

namespace {

// The refusals of the entry line as the user reads them.
namespace refusal {
// Returned by splitEntryLine for empty text or text without a minus, and by runKind when a number
// holds anything but the ASCII digits 0 to 9.
const QString noMinus = QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( รูปแบบตัวเลข - ) ไม่ถูกต้อง !! โปรดลองอีกครั้ง.. ");
// Comes only after the minus check passes, and is the one refusal that sets focusKindList.
const QString noKind = QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( โปรดเลือกประเภทของตัวเลข ) โปรดลองอีกครั้ง.. ");
// Single kinds need exactly one minus and reversed kinds exactly two, so "12-50" on a reversed
// kind and "123-50-20" on a straight kind both get this text.
const QString minusCount =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ เลขกลับที่ถูกต้อง ( เลข-จำนวนเงินหลัก-จำนวนเงินลอง ) โปรดลองอีกครั้ง.. ");
// Checked before the number's length, so "-50" gets this text rather than the short-number one.
const QString numberEmpty = QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนเริ่มบันทึก");
// For kinds that need two or three digits. A one-digit number such as "5-10" on a straight kind
// lands here.
const QString numberShort =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขต้องมีอย่างน้อย 2 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
// Four or more digits on the two-or-three-digit kinds, for example "1234-10".
const QString numberOver3 =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขมีได้สูงสุดเพียง 3 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
// Running and nineteen-doors kinds take exactly one digit, so "12-5" is refused with this text.
const QString numberOver1 =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขมีได้สูงสุดเพียง 1 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
// Any-order, paired straight-and-any-order and reversed kinds refuse numbers whose digits are all
// the same, such as "111" or "22". This is checked before the amount.
const QString allEqual =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( เนื่องจากตัวเลขซ้ำกันหมด ) โปรดบันทึกเป็นประเภท ตรง แทน..");
// Empty amount after the minus, for example "123-".
const QString amountEmpty = QStringLiteral("กรุณาระบุ ( จำนวนเงิน ) ที่ต้องการ  ก่อนเริ่มบันทึก");
// The amount's value is zero. "000000" still gets this text even though it has six characters, so
// the zero check runs before the length check.
const QString amountMin = QStringLiteral("ไม่สามารถบันทึกได้ ( จำนวนเงิน ขั้นต่ำ = 1 บาท ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
// More than five characters or above 99999. "000001" lands here while "00001" is taken as 1.
const QString amountMax =
    QStringLiteral("ไม่สามารถบันทึกได้ ( จำนวนเงิน สูงสุด = 99,999 บาท ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
// Doubles kinds take only an amount. Any number before the minus gets this text.
const QString doublesTakeNoNumber =
    QStringLiteral("ไม่สามารถบันทึกได้ ( 00-99 ไม่ต้องใส่เลข ให้ใส่จำนวนเงิน เช่น -500 ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
} // namespace refusal

// Short field name of a category as used in the expected strings, such as "3up" or "2tod".
QString field(BetCategory category)
{
    // The field is read as Latin-1, so the names compared in the tests are plain ASCII.
    return QString::fromLatin1(categoryInfo(category).field);
}

// "3up 123 50, 3tod 123 50": lines in their writing order.
QString describe(const std::vector<BetLine>& lines)
{
    // Empty input gives an empty string, which is what refused kind rows expect.
    QStringList parts;
    for (const BetLine& line : lines)
        parts << QStringLiteral("%1 %2 %3").arg(field(line.category), line.number).arg(line.amount);
    return parts.join(QStringLiteral(", "));
}

// "123 100, 321 50": a grid from the top down.
QString describe(const QList<SheetRow>& rows)
{
    // Rows are joined in the order sheet.rows returns them, which is top down.
    QStringList parts;
    for (const SheetRow& row : rows)
        parts << QStringLiteral("%1 %2").arg(row.number).arg(row.amount);
    return parts.join(QStringLiteral(", "));
}

// The text of a list's total row.
QString totalRow(const SheetModel& sheet, BetCategory category)
{
    // Reads the Amount column's header text for the total row through headerRole. An empty
    // category gives an empty string, as the Tod3 check in figures shows.
    return sheet.list(category)
        ->headerData(SheetListModel::Amount, Qt::Horizontal,
                     headerRole(HeaderPart::Text, SheetListModel::TotalRow))
        .toString();
}

// The same category and amount for every number of a space-separated list.
QString same(const char* category, int amount, const char* numbers)
{
    // Splits on single spaces, so the numbers must be separated by exactly one blank.
    QStringList parts;
    for (const QString& number : QString::fromLatin1(numbers).split(QLatin1Char(' ')))
        parts << QStringLiteral("%1 %2 %3").arg(QLatin1String(category), number).arg(amount);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Each private slot is one test. Slots ending in _data build a table whose rows run the slot of
// the same name once each.
class TestEntryRules : public QObject {
    Q_OBJECT
private slots:
    void kindList()
    {
        // kindRows is walked once, gathering the shown text, the caption and a y/n focus flag for
        // each row.
        const auto& rows = kindRows();
        QStringList shown;
        QStringList labels;
        QString focus;
        for (const KindRow& row : rows) {
            shown << row.shown;
            labels << row.caption;
            focus += row.focusEntry ? QLatin1Char('y') : QLatin1Char('n');
            // A row takes focus exactly when it carries a kind, so the placeholder row and the
            // separator rows have no kind.
            QCOMPARE(row.kind.has_value(), row.focusEntry);
        }
        // Separator rows are 29 hyphens and, as the labels list shows, carry the same caption as
        // the placeholder row.
        const QString separator(29, QLatin1Char('-'));
        QCOMPARE(shown,
                 QStringList({"- เลือกประเภท", "- บน", "- โต๊ด", "- ล่าง", "- วิ่งบน", "- วิ่งล่าง", "- กลับบน",
                              "- กลับล่าง", separator, "- ตรง+โต๊ด", "- บน+ล่าง", separator, "- 19 ประตู (บน)",
                              "- 00-99 (บน)", separator, "- 19 ประตู (ล่าง)", "- 00-99 (ล่าง)"}));
        QCOMPARE(labels, QStringList({"ประเภท", "บน", "โต๊ด", "ล่าง", "วิ่งบน", "วิ่งล่าง", "กลับบน", "กลับล่าง",
                                      "ประเภท", "ตรง+โต๊ด", "บน+ล่าง", "ประเภท", "19 ประตู (บน)", "00-99 (บน)",
                                      "ประเภท", "19 ประตู (ล่าง)", "00-99 (ล่าง)"}));
        // One letter per row, 17 in all: n for the placeholder and the three separators, y for
        // every kind.
        QCOMPARE(focus, QStringLiteral("nyyyyyyynyynyynyy"));
        // kindOfCaption matches captions, not shown text. The placeholder caption and the
        // dash-prefixed shown text both yield no kind.
        QVERIFY(!kindOfCaption(QStringLiteral("ประเภท")));
        QVERIFY(!kindOfCaption(QStringLiteral("- บน")));
    }

    // Tests only the shape check. parts holds number, amount and second amount, and is compared
    // only when the split is accepted.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("focusKindList");
        QTest::addColumn<QStringList>("parts");
        const QStringList none;
        // An empty box has no minus, so it fails the first check.
        QTest::newRow("empty box") << ""
                                   << "บน" << refusal::noMinus << false << none;
        QTest::newRow("no minus") << "123"
                                  << "บน" << refusal::noMinus << false << none;
        // The minus check runs before the kind check, so "123" with no kind chosen still gets
        // noMinus and does not move focus to the kind list.
        QTest::newRow("no minus before no kind") << "123"
                                                 << "ประเภท" << refusal::noMinus << false << none;
        // A well-formed line with no kind chosen is the only case that sets focusKindList.
        QTest::newRow("no kind") << "123-50"
                                 << "ประเภท" << refusal::noKind << true << none;
        QTest::newRow("two minus on a single kind") << "123-50-20"
                                                    << "บน" << refusal::minusCount << false << none;
        QTest::newRow("one minus on a reversed kind") << "12-50"
                                                      << "กลับบน" << refusal::minusCount << false << none;
        QTest::newRow("three minus on a reversed kind") << "12-5-2-1"
                                                        << "กลับล่าง" << refusal::minusCount << false << none;
        // A reversed kind fills all three parts. Single kinds leave secondAmount empty.
        QTest::newRow("reversed") << "12-50-20"
                                  << "กลับบน"
                                  << "" << false << QStringList{"12", "50", "20"};
        // Splitting accepts an empty number. The doubles kind needs exactly that, and other kinds
        // refuse it later in runKind.
        QTest::newRow("no number") << "-500"
                                   << "00-99 (บน)"
                                   << "" << false << QStringList{"", "500", ""};
        // An empty amount also passes the split and is refused by runKind.
        QTest::newRow("no amount") << "12-"
                                   << "บน"
                                   << "" << false << QStringList{"12", "", ""};
        // The split keeps blanks around each part. Trimming happens in runKind, as the "up pasted
        // blanks" row in kinds shows.
        QTest::newRow("nothing trimmed") << " 12 - 5"
                                         << "บน"
                                         << "" << false << QStringList{" 12 ", " 5", ""};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, refusal);
        QFETCH(bool, focusKindList);
        QFETCH(QStringList, parts);
        // kindOfCaption turns the caption into an optional kind. The placeholder caption gives
        // none, which yields noKind once the minus check passes.
        const EntrySplit result = splitEntryLine(text, kindOfCaption(label));
        QCOMPARE(result.text, refusal);
        QCOMPARE(result.detail.focusKindList, focusKindList);
        // A refused split leaves the line parts unspecified, so they are compared only on success.
        if (result.ok())
            QCOMPARE(QStringList({result.detail.line.number, result.detail.line.amount,
                                  result.detail.line.secondAmount}),
                     parts);
    }

    // The rows are grouped by kind, and each kind's refusals follow its acceptances. lines is the
    // describe() string of runKind's output in writing order.
    void kinds_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("lines");
        auto accept = [](const char* name, const char* label, const char* text, Side side,
                         const QString& lines) {
            // Labels are Thai captions, so they are read as UTF-8. An accepted row expects an
            // empty refusal text.
            QTest::newRow(name) << QString::fromUtf8(label) << text << QString() << side << lines;
        };
        auto refuse = [](const char* name, const char* label, const char* text, const QString& message) {
            // A refused row expects no lines. kinds() compares side only when the outcome is
            // accepted.
            QTest::newRow(name) << QString::fromUtf8(label) << text << message << Side::Bottom << QString();
        };
        // Straight top, with every refusal in order and the amount limits.
        accept("up 3", "บน", "123-50", Side::Top, "3up 123 50");
        accept("up 2", "บน", "12-50", Side::Top, "2up 12 50");
        // The number stays text, so a leading zero is kept and "012" counts as three digits.
        accept("up leading zero kept", "บน", "012-5", Side::Top, "3up 012 5");
        // Straight kinds allow repeated digits. Only the any-order and reversed kinds refuse them.
        accept("up same digits", "บน", "111-10", Side::Top, "3up 111 10");
        accept("up pasted blanks", "บน", " 123 - 50 ", Side::Top, "3up 123 50");
        // Leading zeros in the amount are dropped: "00001" has five characters and becomes 1.
        accept("up 00001 is 1", "บน", "123-00001", Side::Top, "3up 123 1");
        accept("up 99999", "บน", "123-99999", Side::Top, "3up 123 99999");
        refuse("up empty", "บน", "-50", refusal::numberEmpty);
        refuse("up short", "บน", "5-10", refusal::numberShort);
        refuse("up long", "บน", "1234-10", refusal::numberOver3);
        refuse("up amount empty", "บน", "123-", refusal::amountEmpty);
        refuse("up amount zero", "บน", "123-0", refusal::amountMin);
        // Zero is caught before length, so this six-character amount gets amountMin.
        refuse("up 000000 is zero", "บน", "123-000000", refusal::amountMin);
        // The same length gives amountMax once the value is not zero, so the limit is five
        // characters and not only the value.
        refuse("up 000001 too long", "บน", "123-000001", refusal::amountMax);
        refuse("up amount too long", "บน", "123-100000", refusal::amountMax);
        // The number is checked before the amount, so "5-" reports the short number and not the
        // empty amount.
        refuse("up number before amount", "บน", "5-", refusal::numberShort);
        // Straight bottom.
        accept("down 3", "ล่าง", "123-50", Side::Bottom, "3down 123 50");
        accept("down 2", "ล่าง", "05-50", Side::Bottom, "2down 05 50");
        refuse("down empty", "ล่าง", "-50", refusal::numberEmpty);
        refuse("down short", "ล่าง", "5-50", refusal::numberShort);
        refuse("down long", "ล่าง", "1234-50", refusal::numberOver3);
        refuse("down amount empty", "ล่าง", "12-", refusal::amountEmpty);
        refuse("down amount zero", "ล่าง", "12-00", refusal::amountMin);
        refuse("down amount too long", "ล่าง", "12-123456", refusal::amountMax);
        // Any order top.
        accept("tod 3", "โต๊ด", "123-10", Side::Top, "3tod 123 10");
        // Two equal digits are still allowed for any order. Only all-equal numbers are refused.
        accept("tod two equal", "โต๊ด", "112-10", Side::Top, "3tod 112 10");
        accept("tod 2", "โต๊ด", "12-10", Side::Top, "2tod 12 10");
        refuse("tod empty", "โต๊ด", "-10", refusal::numberEmpty);
        refuse("tod short", "โต๊ด", "1-10", refusal::numberShort);
        refuse("tod long", "โต๊ด", "1234-10", refusal::numberOver3);
        refuse("tod all equal 3", "โต๊ด", "111-10", refusal::allEqual);
        refuse("tod all equal 2", "โต๊ด", "22-10", refusal::allEqual);
        // The all-equal check runs before the amount check.
        refuse("tod equal before amount", "โต๊ด", "22-", refusal::allEqual);
        refuse("tod amount empty", "โต๊ด", "123-", refusal::amountEmpty);
        refuse("tod amount zero", "โต๊ด", "123-0", refusal::amountMin);
        refuse("tod amount too long", "โต๊ด", "123-000001", refusal::amountMax);
        // Running digits.
        accept("run up", "วิ่งบน", "5-10", Side::Top, "runup 5 10");
        refuse("run up empty", "วิ่งบน", "-10", refusal::numberEmpty);
        refuse("run up long", "วิ่งบน", "12-5", refusal::numberOver1);
        refuse("run up amount empty", "วิ่งบน", "5-", refusal::amountEmpty);
        refuse("run up amount zero", "วิ่งบน", "5-0", refusal::amountMin);
        refuse("run up 000000 is zero", "วิ่งบน", "5-000000", refusal::amountMin);
        refuse("run up amount too long", "วิ่งบน", "5-100000", refusal::amountMax);
        accept("run down", "วิ่งล่าง", "0-10", Side::Bottom, "rundown 0 10");
        refuse("run down empty", "วิ่งล่าง", "-10", refusal::numberEmpty);
        refuse("run down long", "วิ่งล่าง", "12-5", refusal::numberOver1);
        refuse("run down amount empty", "วิ่งล่าง", "5-", refusal::amountEmpty);
        refuse("run down amount zero", "วิ่งล่าง", "5-0", refusal::amountMin);
        refuse("run down amount too long", "วิ่งล่าง", "5-999999", refusal::amountMax);
        // Paired kinds write both grids, in their order.
        accept("straight and tod 2", "ตรง+โต๊ด", "12-30", Side::Top, "2up 12 30, 2tod 12 30");
        accept("straight and tod 3", "ตรง+โต๊ด", "123-30", Side::Top, "3up 123 30, 3tod 123 30");
        refuse("straight and tod empty", "ตรง+โต๊ด", "-30", refusal::numberEmpty);
        refuse("straight and tod short", "ตรง+โต๊ด", "1-30", refusal::numberShort);
        refuse("straight and tod long", "ตรง+โต๊ด", "1234-30", refusal::numberOver3);
        refuse("straight and tod all equal", "ตรง+โต๊ด", "11-30", refusal::allEqual);
        refuse("straight and tod amount empty", "ตรง+โต๊ด", "12-", refusal::amountEmpty);
        refuse("straight and tod amount zero", "ตรง+โต๊ด", "12-0", refusal::amountMin);
        refuse("straight and tod amount too long", "ตรง+โต๊ด", "12-100000", refusal::amountMax);
        // Writes the bottom line first, then the top, and reports the top side. A single digit
        // maps to the running categories, which is why this kind has no short-number refusal.
        accept("top and bottom 1", "บน+ล่าง", "5-10", Side::Top, "rundown 5 10, runup 5 10");
        accept("top and bottom 2", "บน+ล่าง", "12-10", Side::Top, "2down 12 10, 2up 12 10");
        accept("top and bottom 3", "บน+ล่าง", "123-5", Side::Top, "3down 123 5, 3up 123 5");
        refuse("top and bottom empty", "บน+ล่าง", "-5", refusal::numberEmpty);
        refuse("top and bottom long", "บน+ล่าง", "1234-5", refusal::numberOver3);
        refuse("top and bottom amount empty", "บน+ล่าง", "12-", refusal::amountEmpty);
        refuse("top and bottom amount zero", "บน+ล่าง", "12-0", refusal::amountMin);
        refuse("top and bottom amount too long", "บน+ล่าง", "12-000001", refusal::amountMax);
        // Reversed kinds: the typed order gets the first amount.
        accept("reversed up 2", "กลับบน", "12-100-50", Side::Top, "2up 12 100, 2up 21 50");
        // "123" gives the typed order plus five more orders, in the sequence runKind writes them.
        accept("reversed down 3", "กลับล่าง", "123-100-50", Side::Bottom,
               "3down 123 100, " + same("3down", 50, "321 312 231 213 132"));
        refuse("reversed empty", "กลับบน", "-100-50", refusal::numberEmpty);
        refuse("reversed short", "กลับบน", "1-100-50", refusal::numberShort);
        refuse("reversed long", "กลับบน", "1234-100-50", refusal::numberOver3);
        refuse("reversed equal 2", "กลับบน", "11-100-50", refusal::allEqual);
        refuse("reversed equal 3", "กลับล่าง", "111-100-50", refusal::allEqual);
        refuse("reversed first empty", "กลับบน", "12--50", refusal::amountEmpty);
        refuse("reversed first zero", "กลับบน", "12-0-50", refusal::amountMin);
        refuse("reversed first too long", "กลับบน", "12-100000-50", refusal::amountMax);
        // The first amount is checked before the second, so "0" wins over the empty second amount.
        refuse("reversed first before second", "กลับบน", "12-0-", refusal::amountMin);
        refuse("reversed second empty", "กลับบน", "12-100-", refusal::amountEmpty);
        refuse("reversed second zero", "กลับบน", "12-100-0", refusal::amountMin);
        // "099999" is refused for its six characters even though its value is 99999.
        refuse("reversed second too long", "กลับบน", "12-100-099999", refusal::amountMax);
        // Nineteen doors: d0 to d9, then 0d to 9d without dd.
        accept("nineteen up 5", "19 ประตู (บน)", "5-100", Side::Top,
               same("2up", 100, "50 51 52 53 54 55 56 57 58 59 05 15 25 35 45 65 75 85 95"));
        // The same pattern for digit 0, where 00 is the number skipped in the second run.
        accept("nineteen down 0", "19 ประตู (ล่าง)", "0-100", Side::Bottom,
               same("2down", 100, "00 01 02 03 04 05 06 07 08 09 10 20 30 40 50 60 70 80 90"));
        refuse("nineteen empty", "19 ประตู (บน)", "-100", refusal::numberEmpty);
        refuse("nineteen long", "19 ประตู (บน)", "55-100", refusal::numberOver1);
        refuse("nineteen amount empty", "19 ประตู (ล่าง)", "5-", refusal::amountEmpty);
        refuse("nineteen amount zero", "19 ประตู (ล่าง)", "5-0", refusal::amountMin);
        refuse("nineteen amount too long", "19 ประตู (ล่าง)", "5-100000", refusal::amountMax);
        // Doubles.
        accept("doubles up", "00-99 (บน)", "-500", Side::Top,
               same("2up", 500, "00 11 22 33 44 55 66 77 88 99"));
        accept("doubles down", "00-99 (ล่าง)", "-500", Side::Bottom,
               same("2down", 500, "00 11 22 33 44 55 66 77 88 99"));
        refuse("doubles with a number", "00-99 (บน)", "5-500", refusal::doublesTakeNoNumber);
        refuse("doubles amount empty", "00-99 (บน)", "-", refusal::amountEmpty);
        refuse("doubles amount zero", "00-99 (ล่าง)", "-0", refusal::amountMin);
        refuse("doubles amount too long", "00-99 (ล่าง)", "-000001", refusal::amountMax);
        // Only the digits 0 to 9 make a number, whatever the kind.
        refuse("letter in a number", "บน", "1a3-50", refusal::noMinus);
        refuse("Thai digits", "ล่าง", "๑๒๓-50", refusal::noMinus);
        refuse("Thai digit running", "วิ่งบน", "๕-50", refusal::noMinus);
        refuse("blank inside", "โต๊ด", "1 3-10", refusal::noMinus);
        refuse("sign", "กลับบน", "+12-10-10", refusal::noMinus);
        refuse("control character", "19 ประตู (บน)", "\a5-100", refusal::noMinus);
        refuse("fullwidth digit", "บน+ล่าง", "１2-100", refusal::noMinus);
    }
    void kinds()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(Side, side);
        QFETCH(QString, lines);
        // The split must be accepted here, so every row in this table reaches runKind.
        const EntrySplit split = splitEntryLine(text, kindOfCaption(label));
        QVERIFY(split.ok());
        // The dereference relies on each label in the table naming a kind.
        const KindOutcome outcome = runKind(*kindOfCaption(label), split.detail.line);
        QCOMPARE(outcome.text, refusal);
        // A refused outcome carries no lines, so describe gives the empty string the refuse rows
        // expect.
        QCOMPARE(describe(outcome.detail.lines), lines);
        if (outcome.ok())
            QCOMPARE(outcome.detail.side, side);
    }

    // written is runKind's order. topDown is the sheet after enterLine, which is that order
    // reversed because each new row goes on top.
    void reversedOrders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("topDown");
        QTest::newRow("123") << "123-100-50"
                             << "123 321 312 231 213 132"
                             << "132 50, 213 50, 231 50, 312 50, 321 50, 123 100";
        // Repeated digits give fewer orders: 112 has only three distinct arrangements, each
        // written once.
        QTest::newRow("112") << "112-100-50"
                             << "112 211 121"
                             << "121 50, 211 50, 112 100";
        QTest::newRow("121") << "121-100-50"
                             << "121 211 112"
                             << "112 50, 211 50, 121 100";
        QTest::newRow("122") << "122-100-50"
                             << "122 221 212"
                             << "212 50, 221 50, 122 100";
        QTest::newRow("01") << "01-100-50"
                            << "01 10"
                            << "10 50, 01 100";
        QTest::newRow("012") << "012-100-50"
                             << "012 210 201 120 102 021"
                             << "021 50, 102 50, 120 50, 201 50, 210 50, 012 100";
    }
    void reversedOrders()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(QString, topDown);
        BetSheet sheet;
        const EntryOutcome outcome = enterLine(sheet, text, BetKind::ReversedTop);
        QVERIFY(outcome.ok());
        QCOMPARE(outcome.detail.side, std::optional<Side>(Side::Top));
        // Only "01 10" is five characters long, so the two-digit case reads the Up2 grid and every
        // other row reads Up3.
        const BetCategory grid = written.size() == 5 ? BetCategory::Up2 : BetCategory::Up3;
        QCOMPARE(describe(sheet.rows(grid)), topDown);
        QStringList order;
        // runKind is run again on a fresh split so that the written order is checked apart from
        // how the sheet stores rows.
        for (const BetLine& line :
             runKind(BetKind::ReversedTop, splitEntryLine(text, BetKind::ReversedTop).detail.line)
                 .detail.lines)
            order << line.number;
        QCOMPARE(order.join(QLatin1Char(' ')), written);
    }

    void reversedAddsToExistingRows()
    {
        BetSheet sheet;
        sheet.addBetLine(BetCategory::Up2, QStringLiteral("21"), 30);
        enterLine(sheet, QStringLiteral("12-100-50"), BetKind::ReversedTop);
        // 12 is new and goes on top with 100. 21 keeps its row and becomes 30 + 50 = 80.
        QCOMPARE(describe(sheet.rows(BetCategory::Up2)), QStringLiteral("12 100, 21 80"));
    }

    void nineteenDoorsGridOrder()
    {
        BetSheet sheet;
        enterLine(sheet, QStringLiteral("5-100"), BetKind::NineteenDoorsTop);
        QStringList numbers;
        for (const SheetRow& row : sheet.rows(BetCategory::Up2))
            numbers << row.number;
        // Each of the 19 rows was inserted on top, so the grid shows runKind's order reversed.
        QCOMPARE(numbers.join(QLatin1Char(' ')),
                 QStringLiteral("95 85 75 65 45 35 25 15 05 59 58 57 56 55 54 53 52 51 50"));
        enterLine(sheet, QStringLiteral("-500"), BetKind::DoublesTop);
        // The doubles add nine new rows. 55 already exists and is summed instead of inserted.
        QCOMPARE(sheet.rows(BetCategory::Up2).size(), 19 + 9);
        // Nine new doubles now sit above the old rows, and 55 was at index 13 of them, so it moves
        // to index 22. Its amount is 100 + 500 = 600.
        QCOMPARE(sheet.rows(BetCategory::Up2).at(9 + 13), (SheetRow{QStringLiteral("55"), 600}));
    }

    void doublesMergeWithExisting()
    {
        BetSheet sheet;
        sheet.addBetLine(BetCategory::Up2, QStringLiteral("55"), 20);
        const EntryOutcome outcome = enterLine(sheet, QStringLiteral("-500"), BetKind::DoublesTop);
        QCOMPARE(outcome.detail.side, std::optional<Side>(Side::Top));
        QCOMPARE(
            describe(sheet.rows(BetCategory::Up2)),
            QStringLiteral("99 500, 88 500, 77 500, 66 500, 44 500, 33 500, 22 500, 11 500, 00 500, 55 520"));
    }

    void pairedKindsWriteBothGrids()
    {
        BetSheet sheet;
        enterLine(sheet, QStringLiteral("12-30"), BetKind::StraightAndAnyOrder);
        enterLine(sheet, QStringLiteral("123-5"), BetKind::TopAndBottom);
        QCOMPARE(describe(sheet.rows(BetCategory::Up2)), QStringLiteral("12 30"));
        QCOMPARE(describe(sheet.rows(BetCategory::Tod2)), QStringLiteral("12 30"));
        QCOMPARE(describe(sheet.rows(BetCategory::Down3)), QStringLiteral("123 5"));
        QCOMPARE(describe(sheet.rows(BetCategory::Up3)), QStringLiteral("123 5"));
    }

    void addBetLineSumsAndInsertsOnTop()
    {
        BetSheet sheet;
        // -1 means a new row was inserted. Each insert goes on top, so 33 ends up first.
        QCOMPARE(sheet.addBetLine(BetCategory::Up2, QStringLiteral("11"), 1), -1);
        QCOMPARE(sheet.addBetLine(BetCategory::Up2, QStringLiteral("22"), 2), -1);
        QCOMPARE(sheet.addBetLine(BetCategory::Up2, QStringLiteral("33"), 3), -1);
        // The existing 22 is at index 1 when its amount is summed, and that index is returned: 2 +
        // 20 = 22.
        QCOMPARE(sheet.addBetLine(BetCategory::Up2, QStringLiteral("22"), 20), 1);
        QCOMPARE(describe(sheet.rows(BetCategory::Up2)), QStringLiteral("33 3, 22 22, 11 1"));
        // The number text is the key: 12 and 012 are two rows, 123 and 321 too.
        sheet.addBetLine(BetCategory::Up2, QStringLiteral("012"), 5);
        QCOMPARE(sheet.rows(BetCategory::Up2).size(), 4);
        QVERIFY(sheet.rows(BetCategory::Up3).isEmpty());
    }

    // dispatched is true when the split was accepted and runKind ran, and false when the shape or
    // the missing kind stopped the line first.
    void refusedLineChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("dispatched");
        // The second amount is refused after the split accepted the line, so runKind ran and must
        // not have written the first amount.
        QTest::newRow("second amount refused") << "12-100-0"
                                               << "กลับบน" << true;
        QTest::newRow("refused by the kind") << "111-10"
                                             << "ตรง+โต๊ด" << true;
        QTest::newRow("refused by the shape") << "12-100"
                                              << "กลับบน" << false;
        QTest::newRow("no kind") << "12-100"
                                 << "ประเภท" << false;
    }
    void refusedLineChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(bool, dispatched);
        BetSheet sheet;
        // A row is seeded so that any partial write would show in the rows or in the total of 30.
        enterLine(sheet, QStringLiteral("21-30"), BetKind::StraightTop);
        const QList<SheetRow> before = sheet.rows(BetCategory::Up2);
        const EntryOutcome outcome = enterLine(sheet, text, kindOfCaption(label));
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.detail.dispatched, dispatched);
        // A refused line reports no side.
        QVERIFY(!outcome.detail.side);
        QCOMPARE(sheet.rows(BetCategory::Up2), before);
        QCOMPARE(sheet.grandTotal(), qint64(30));
    }

    void acceptedLineReportsItsSide()
    {
        BetSheet sheet;
        // Straight bottom with three digits reports the bottom side.
        QCOMPARE(enterLine(sheet, QStringLiteral("123-50"), BetKind::StraightBottom).detail.side,
                 std::optional<Side>(Side::Bottom));
        const EntryOutcome top = enterLine(sheet, QStringLiteral("12-50"), BetKind::StraightTop);
        QVERIFY(top.detail.dispatched);
        QCOMPARE(top.detail.side, std::optional<Side>(Side::Top));
    }

    void figures()
    {
        SheetModel sheet;
        sheet.showTotals();
        // With no lines, the captions hold no figure and the grand total is an empty string.
        SheetFigures empty = sheetFigures(sheet.sheet());
        QCOMPARE(empty.bottomCaption, QStringLiteral("   ล่าง ( ยอดรวม  )"));
        QCOMPARE(empty.topCaption, QStringLiteral("   บน ( ยอดรวม  )"));
        QCOMPARE(empty.grandTotal, QString());
        sheet.apply({{BetCategory::Up3, QStringLiteral("123"), 50},
                     {BetCategory::Up3, QStringLiteral("456"), 1250},
                     {BetCategory::Down2, QStringLiteral("12"), 30}});
        const SheetFigures shown = sheetFigures(sheet.sheet());
        // Totals are shown with thousands separators: 50 + 1250 = 1,300.
        QCOMPARE(totalRow(sheet, BetCategory::Up3), QStringLiteral("1,300"));
        QCOMPARE(totalRow(sheet, BetCategory::Down2), QStringLiteral("30"));
        // A category with no rows shows an empty total and not 0.
        QCOMPARE(totalRow(sheet, BetCategory::Tod3), QString());
        // Down2 feeds the bottom caption and Up3 the top one. The grand total is 1,300 + 30 =
        // 1,330.
        QCOMPARE(shown.bottomCaption, QStringLiteral("   ล่าง ( ยอดรวม 30 )"));
        QCOMPARE(shown.topCaption, QStringLiteral("   บน ( ยอดรวม 1,300 )"));
        QCOMPARE(shown.grandTotal, QStringLiteral("1,330"));
        sheet.apply({{BetCategory::RunDown, QStringLiteral("1"), 99999}});
        sheet.apply({{BetCategory::RunDown, QStringLiteral("1"), 1}});
        // Summing two entries takes a row past the 99,999 limit that applies to a single entry,
        // and the total shows 100,000.
        QCOMPARE(totalRow(sheet, BetCategory::RunDown), QStringLiteral("100,000"));
    }

    // Totals and percentages are parsed with parseMoney, so "1,250" reads as 1250. An empty result
    // means nothing is shown.
    void discount_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::newRow("1,250 at 10") << "1,250"
                                     << "10"
                                     << "125";
        // 1234 × 5 / 100 = 61.7, shown as 62.
        QTest::newRow("1,234 at 5") << "1,234"
                                    << "5"
                                    << "62";
        // 4 × 10 / 100 = 0.4, which gives an empty text, as do a missing total, a missing
        // percentage and zero percent.
        QTest::newRow("4 at 10") << "4"
                                 << "10"
                                 << "";
        QTest::newRow("no percentage") << "1,250"
                                       << ""
                                       << "";
        QTest::newRow("empty total") << ""
                                     << "10"
                                     << "";
        QTest::newRow("zero percent") << "1,330"
                                      << "0"
                                      << "";
    }
    void discount()
    {
        QFETCH(QString, total);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QCOMPARE(discountText(parseMoney(total), parseMoney(percent)), amount);
    }

    void removeAndClear()
    {
        BetSheet sheet;
        QVERIFY(sheet.isEmpty());
        enterLine(sheet, QStringLiteral("123-50"), BetKind::StraightTop);
        enterLine(sheet, QStringLiteral("456-50"), BetKind::StraightTop);
        enterLine(sheet, QStringLiteral("5-10"), BetKind::TopAndBottom);
        // Up3 holds 456 on top and 123 below, so index 2 is out of range and removeLine reports
        // false.
        QVERIFY(!sheet.removeLine(BetCategory::Up3, 2));
        // Index 0 is the newest row, 456.
        QVERIFY(sheet.removeLine(BetCategory::Up3, 0));
        QCOMPARE(describe(sheet.rows(BetCategory::Up3)), QStringLiteral("123 50"));
        // The top total is 123's 50 plus runup 5's 10. The bottom holds only rundown 5's 10.
        QCOMPARE(sheet.topTotal(), qint64(60));
        QCOMPARE(sheet.bottomTotal(), qint64(10));
        sheet.clear();
        QVERIFY(sheet.isEmpty());
        QCOMPARE(sheet.grandTotal(), qint64(0));
    }

    // Each row gives the box text, its selection and a key. The expected result is the matched
    // item index, or -1, the new text and selection, and whether the key is passed on.
    void typeAhead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newLength");
        QTest::addColumn<bool>("passKey");
        // The text before the selection plus the key is the prefix: "s" matches item 1
        // case-insensitively. The item's text is taken, and the rest after the prefix is selected.
        QTest::newRow("first letter") << "" << 0 << 0 << QChar('s') << 1 << "Somchai" << 1 << 6 << false;
        QTest::newRow("next letter replaces the tail")
            << "Somchai" << 1 << 6 << QChar('o') << 1 << "Somchai" << 2 << 5 << false;
        // The prefix is the three unselected characters plus the key, which fits item 2 and not
        // item 1.
        QTest::newRow("case ignored, later item")
            << "Somchai" << 3 << 4 << QChar('S') << 2 << "somsak" << 4 << 2 << false;
        // With two items matching, the earlier index wins.
        QTest::newRow("earlier item first") << "" << 0 << 0 << QChar('a') << 3 << "Anan" << 1 << 3 << false;
        // When the prefix is the whole item, the selection is empty and sits at the end.
        QTest::newRow("whole name") << "Ana" << 3 << 0 << QChar('n') << 3 << "Anan" << 4 << 0 << false;
        // No match leaves the text alone and passes the key on.
        QTest::newRow("no item continues") << "Som" << 3 << 0 << QChar('x') << -1 << "Som" << 3 << 0 << true;
        // Backspace removes the selected tail, finds no item and passes the key on.
        QTest::newRow("backspace drops the tail")
            << "Somchai" << 2 << 5 << QChar('\b') << -1 << "So" << 2 << 0 << true;
        // Any character can start a prefix, so a digit matches item 5.
        QTest::newRow("percent is a letter") << "" << 0 << 0 << QChar('5') << 5 << "50%" << 1 << 2 << false;
        // A Thai first letter matches item 4 in the same way.
        QTest::newRow("thai") << "" << 0 << 0 << QChar(0x0E2D) << 4 << "อนันต์" << 1 << 5 << false;
        // A null key changes nothing and is not passed on.
        QTest::newRow("dropped key") << "Somchai" << 2 << 5 << QChar() << -1 << "Somchai" << 2 << 5 << false;
    }
    void typeAhead()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QChar, key);
        QFETCH(int, index);
        QFETCH(QString, newText);
        QFETCH(int, newStart);
        QFETCH(int, newLength);
        QFETCH(bool, passKey);
        // The index in each row counts from this list, so "-" at index 0 is never matched by the
        // keys used.
        const QStringList items{"-", "Somchai", "somsak", "Anan", "อนันต์", "50%", "Anand"};
        const TypeAhead result = tally::typeAhead(items, text, selectionStart, selectionLength, key);
        QCOMPARE(result.index, index);
        QCOMPARE(result.text, newText);
        QCOMPARE(result.selectionStart, newStart);
        QCOMPARE(result.selectionLength, newLength);
        QCOMPARE(result.passKey, passKey);
    }
};

// Runs the slots under a QCoreApplication, so the SheetModel checks need no GUI.
QTEST_GUILESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
