/*
 * Builds the current draw's result from the check page's digit boxes, the check day and a winner
 * check, writes it to the single row of tblTrue with PK 1, and reads that row back.
 * storeCheckResult runs drawResultOf and then saveDrawResult, and it skips checks over the
 * laid-off lines. readDrawResult maps a row's named columns back into the struct, and the history
 * load uses it for tblNumLog rows too.
 */
#include "results/DrawResult.h"

#include "data/Dates.h"

namespace tally {

namespace {

// Trims the text and returns "0" when nothing is left, so a blank or all-space amount is stored as
// 0.
QString zeroWhenEmpty(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("0") : trimmed;
}

} // namespace

DrawResult drawResultOf(const DigitBoxes& boxes, const QDate& day, const WinnerCheck& check)
{
    // Blanks inside a number stay; only the joined text is trimmed.
    const auto numbers = boxesByNumber(boxes);
    DrawResult result;
    // Group 0 feeds the top number, groups 1 to 4 feed the four bottom numbers in order, and group
    // 5 feeds the two-digit bottom number.
    result.top = numbers[0].join(QString()).trimmed();
    for (size_t k = 0; k < 4; ++k)
        result.bottom3[k] = numbers[k + 1].join(QString()).trimmed();
    result.bottom2 = numbers[5].join(QString()).trimmed();
    result.day = storedDay(day);
    result.profit = zeroWhenEmpty(check.profitText());
    // With no winner rows the payout is "0", whatever the payout label shows; with winners, a
    // blank text also becomes "0".
    result.payout = check.rows.empty() ? QStringLiteral("0") : zeroWhenEmpty(check.payoutText());
    return result;
}

void saveDrawResult(Database& db, const DrawResult& result)
{
    // INSERT OR REPLACE on PK 1 keeps at most one row: the first save creates it and later saves
    // overwrite it. The values bind, in this order, to the fields kDrawResultFields names.
    db.execute(QStringLiteral("INSERT OR REPLACE INTO tblTrue (PK, %1) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(kDrawResultFields),
               {result.top, result.bottom3[0], result.bottom3[1], result.bottom3[2], result.bottom3[3],
                result.bottom2, result.day, result.profit, result.payout});
}

bool storeCheckResult(Database& db, const DigitBoxes& boxes, const QDate& day, const WinnerCheck& check)
{
    // Only a check over the book is written; the false return tells the caller that nothing
    // changed.
    if (check.source != LineSource::Book)
        return false;
    saveDrawResult(db, drawResultOf(boxes, day, check));
    return true;
}

std::optional<DrawResult> loadDrawResult(const Database& db)
{
    const auto row =
        db.selectOne(QStringLiteral("SELECT %1 FROM tblTrue WHERE PK = ?").arg(kDrawResultFields), {1});
    // A missing row gives nullopt rather than a result of empty texts.
    if (!row)
        return std::nullopt;
    return readDrawResult(*row);
}

DrawResult readDrawResult(const Row& row)
{
    DrawResult result;
    result.top = row.text(u"num3up");
    for (int k = 0; k < 4; ++k)
        result.bottom3[static_cast<size_t>(k)] = row.text(QStringLiteral("num3down%1").arg(k + 1));
    result.bottom2 = row.text(u"num2down");
    result.day = row.text(u"numdate");
    result.profit = row.text(u"moneyup");
    result.payout = row.text(u"moneydown");
    return result;
}

} // namespace tally
