/*
 * Lays off part or all of a customer's line on a reviewed number, and deletes lines, working on
 * tblNumber and tblNumberCut. The dialog lists a number's lines with loadNumberLines and checks
 * its input with checkLayOff or checkDeleteLine. It asks with the confirm texts built here, then
 * calls layOff or deleteNumberLine. Both writes go through writeOnLine, which first rechecks
 * inside writeAll that the line still matches what was listed. A line changed since it was listed
 * is refused and left untouched.
 */
#include "exposure/LayOff.h"

#include "data/BetCodes.h"
#include "data/BookTexts.h"
#include "data/Money.h"
#include "data/WriteFailures.h"

namespace tally {

namespace {

// The order matches the num23, numType, updown placeholders, which the queries below keep.
QVariantList codesOf(const ReviewedNumber& number)
{
    return {number.digits, storedType(number.type), storedSide(number.side)};
}

// The line as the dialog listed it: its key and own tag, and the customer, number, codes and
// amount it showed. A line changed or deleted since, or a key given again to a new line, fails.
bool lineStandsAsListed(const Database& db, const ReviewedNumber& number, const NumberLine& line)
{
    // The values follow the placeholders: key, tag, customer, number and amount, then the three
    // codes. ifnull lets a line with no stored tag match an empty tag text.
    QVariantList values{line.key, line.tag, line.customerKey, line.number, line.amount};
    values << codesOf(number);
    return db.scalar(QStringLiteral("SELECT count(*) FROM tblNumber WHERE NPK = ? AND ifnull(nuser, '') = ? "
                                    "AND nameFK = ? AND numValue = ? AND numBuy = ? "
                                    "AND num23 = ? AND numType = ? AND updown = ?"),
                     values)
               .toLongLong() == 1;
}

void takeOutOfLine(Database& db, const NumberLine& line, qint64 amount)
{
    // Laying off the whole amount removes the line; a part only lowers numBuy. For example, 100
    // staked with 30 laid off leaves a line of 70.
    if (amount == line.amount)
        db.execute(QStringLiteral("DELETE FROM tblNumber WHERE NPK = ?"), {line.key});
    else
        db.execute(QStringLiteral("UPDATE tblNumber SET numBuy = numBuy - ? WHERE NPK = ?"),
                   {amount, line.key});
}

qint64 addLaidOffLine(Database& db, const ReviewedNumber& number, const NumberLine& line, qint64 amount,
                      const QString& stationTag)
{
    // The new tblNumberCut row gets the next free NPK. The row keeps the customer and the station
    // tag, even though the laid-off lists sum without them.
    const qint64 key = db.nextKey(QStringLiteral("tblNumberCut"), QStringLiteral("NPK"));
    db.insert(QStringLiteral("tblNumberCut"), {{QStringLiteral("NPK"), key},
                                               {QStringLiteral("nameFK"), line.customerKey},
                                               {QStringLiteral("updown"), storedSide(number.side)},
                                               {QStringLiteral("numType"), storedType(number.type)},
                                               {QStringLiteral("num23"), number.digits},
                                               {QStringLiteral("numValue"), number.number},
                                               {QStringLiteral("numBuy"), amount},
                                               {QStringLiteral("nuser"), stationTag}});
    return key;
}

// Runs a write on a line that must still stand as listed; changed names the message for a line
// that no longer does.
template <class Result, class Work>
Result writeOnLine(Database& db, const ReviewedNumber& number, const NumberLine& line,
                   QString (*failed)(const DbError&), const QString& changed, Work&& work)
{
    // result stays default unless the refusal or the work fills it.
    Result result;
    const Outcome<> written = writeAll(db, failed, [&] {
        // The check runs inside writeAll, before the work, so nothing is written for a line that
        // no longer stands as listed.
        if (!lineStandsAsListed(db, number, line)) {
            result = Result::refused(changed);
            return;
        }
        work(result);
    });
    // A failed writeAll is turned into the Result, replacing whatever the work had set.
    if (!written.ok())
        return Result::from(written);
    return result;
}

} // namespace

ReviewedNumber ReviewedNumber::of(BetCategory category, const QString& number)
{
    // The digits, type and side all come from the category's info; only the number text comes from
    // the caller.
    const CategoryInfo& info = categoryInfo(category);
    return ReviewedNumber{info.digits, info.type, info.side, number};
}

std::optional<BetCategory> ReviewedNumber::category() const
{
    // May be empty when no category has this side, type and digit count.
    return categoryOf(side, type, digits);
}

// Lines are ordered by the biggest stake first, then by number and key, so equal stakes keep a
// fixed order.
QString numberLinesQuery()
{
    // A left join: the lines of a deleted customer are listed with an empty name.
    return QStringLiteral("SELECT tblNumber.NPK, tblNumber.nameFK, tblMember.Mname, tblNumber.numValue, "
                          "tblNumber.numBuy, tblNumber.nuser "
                          "FROM tblNumber LEFT JOIN tblMember ON tblNumber.nameFK = tblMember.MPK "
                          "WHERE num23 = ? AND numType = ? AND updown = ? AND numValue = ? "
                          "ORDER BY numBuy DESC, numValue, NPK");
}

QVariantList numberLinesValues(const ReviewedNumber& number)
{
    QVariantList values = codesOf(number);
    // The number is trimmed before it meets numValue, so spaces typed around it still match; it
    // takes the last placeholder, after the codes.
    values << number.number.trimmed();
    return values;
}

QList<NumberLine> loadNumberLines(const Database& db, const ReviewedNumber& number)
{
    QList<NumberLine> lines;
    SharedTexts texts; // the number, the names and the station tags repeat over the lines
    // forEachRow gives each row to the lambda, which appends a NumberLine in query order.
    db.forEachRow(numberLinesQuery(), numberLinesValues(number), [&lines, &texts](const RowReader& row) {
        lines << NumberLine{row.integer(u"NPK"),          row.integer(u"nameFK"), row.text(u"Mname", texts),
                            row.text(u"numValue", texts), row.integer(u"numBuy"), row.text(u"nuser", texts)};
    });
    return lines;
}

qint64 linesTotal(const QList<NumberLine>& lines)
{
    qint64 total = 0;
    for (const NumberLine& line : lines)
        total += line.amount;
    return total;
}

Outcome<LayOffBoxes> checkLayOff(bool linesListed, const std::optional<NumberLine>& chosen,
                                 const QString& amountText)
{
    using Refusal = Outcome<LayOffBoxes>;
    // Without listed lines, the refusal carries no message.
    if (!linesListed)
        return Refusal::refused({});
    if (!chosen)
        return Refusal::refused(kChooseLineToLayOff);
    if (amountText.trimmed().isEmpty())
        return Refusal::refused(kLayOffAmountEmpty, {LayOffBox::Amount});
    // typedAmount gives 0 for text that is not a whole number, so such text is refused as a zero
    // amount.
    const qint64 amount = typedAmount(amountText);
    if (amount <= 0)
        return Refusal::refused(kLayOffAmountZero, {LayOffBox::Amount});
    // For example, 150 against a line of 100 is refused, and the refusal carries "100", the line's
    // amount as text.
    if (amount > chosen->amount)
        return Refusal::refused(kLayOffTooMuch, {LayOffBox::None, QString::number(chosen->amount)});
    return Refusal::done();
}

qint64 typedAmount(const QString& amountText)
{
    bool ok = false;
    // Surrounding spaces are trimmed, so " 50 " gives 50; "5.5" or an overflowing value fails and
    // gives 0.
    const qint64 amount = amountText.trimmed().toLongLong(&ok);
    return ok ? amount : 0;
}

QString confirmLayOffText(qint64 amount)
{
    return QStringLiteral("คัดออกเป็นเงิน = ") + formatMoney(amount) + QStringLiteral(" บาท");
}

Outcome<qint64> layOff(Database& db, const ReviewedNumber& number, const NumberLine& line, qint64 amount,
                       const QString& stationTag)
{
    // Runs checkLayOff again, so a direct call with zero or with more than the line holds is
    // refused the same way as in the dialog.
    if (const auto refusal = checkLayOff(true, line, QString::number(amount)); !refusal.ok())
        return Outcome<qint64>::from(refusal);
    return writeOnLine<Outcome<qint64>>(
        db, number, line, saveFailedText, kLayOffLineChanged, [&](Outcome<qint64>& result) {
            // The amount is taken out of the line before the tblNumberCut row is added, and the
            // new row's key becomes the result's detail.
            takeOutOfLine(db, line, amount);
            result.detail = addLaidOffLine(db, number, line, amount, stationTag);
        });
}

Outcome<> checkDeleteLine(const std::optional<NumberLine>& chosen)
{
    if (!chosen)
        return Outcome<>::refused(kChooseLineToDelete);
    return Outcome<>::done();
}

QString confirmDeleteLineText(const ReviewedNumber& number, const NumberLine& line)
{
    // A line whose customer was deleted has an empty name from the left join, so a fixed text is
    // shown in the name's place.
    const QString customer =
        line.customerName.isEmpty() ? QStringLiteral("( ไม่พบในฐานข้อมูล )") : line.customerName;
    return QStringLiteral("คุณแน่ใจว่าต้องการลบรายการนี้ ออกจากฐานข้อมูล แน่ใจ?") + kLineBreaks +
           QStringLiteral("[  เลข ") + line.number + QStringLiteral("  ") +
           typeAndSideText(number.type, number.side) + QStringLiteral(" ][  ลูกค้า ") + customer +
           QStringLiteral(" ][  ") + formatMoney(line.amount) + QStringLiteral(" บาท ]");
}

Outcome<> deleteNumberLine(Database& db, const ReviewedNumber& number, const NumberLine& line)
{
    return writeOnLine<Outcome<>>(db, number, line, deleteFailedText, kDeleteLineChanged, [&](Outcome<>&) {
        // Deletes by key alone, because writeOnLine has already matched every listed field of the
        // line.
        db.execute(QStringLiteral("DELETE FROM tblNumber WHERE NPK = ?"), {line.key});
    });
}

} // namespace tally
