/*
 * Reads the closed draws from tblNumLog and turns each into the texts that the history list and
 * its delete question show. It also deletes one draw by key. loadHistory reports progress as it
 * copies rows, and historyCells formats the day and the amounts for display. deleteHistoryRow runs
 * its statement through writeAll, so a failure comes back as the text to show.
 */
#include "results/History.h"

#include "data/BookTexts.h"
#include "data/Dates.h"
#include "data/Money.h"
#include "data/WriteFailures.h"

#include <QStringList>

namespace tally {

namespace {

QString joinedBottom3(const DrawResult& result)
{
    // The four bottom numbers in stored order; for example 123, 456, 789 and 012 become "123  ,
    // 456  ,  789  ,  012".
    return QStringList(result.bottom3.begin(), result.bottom3.end()).join(QStringLiteral("  ,  "));
}

// A stored amount in the money format; the stored text may carry separators and a minus sign.
QString shownAmount(const QString& stored)
{
    return formatMoney(parseMoney(stored));
}

} // namespace

std::vector<HistoryRow> loadHistory(const Database& db, const HistoryProgress& progress)
{
    // Sorting by day and then by PK puts the newest day first, and within one day the higher key
    // first.
    const RowSet rows = db.select(
        QStringLiteral("SELECT PK, %1 FROM tblNumLog ORDER BY numdate DESC, PK DESC").arg(kDrawResultFields));
    const int rowCount = rows.count();
    // The first call, with 0, lets the bar set its range before any row is copied; an empty result
    // set makes no call at all.
    if (progress && rowCount > 0)
        progress(0, rowCount);
    std::vector<HistoryRow> history;
    history.reserve(static_cast<size_t>(rowCount));
    for (const Row& row : rows) {
        // Each row keeps its PK, so a later delete can name exactly this draw.
        history.push_back(HistoryRow{row.integer(u"PK"), readDrawResult(row)});
        if (progress)
            progress(static_cast<int>(history.size()), rowCount);
    }
    return history;
}

std::array<QString, 6> historyCells(const HistoryRow& row, const QLocale& locale)
{
    const DrawResult& result = row.result;
    return {shownDay(result.day, locale), result.top,
            joinedBottom3(result),        result.bottom2,
            shownAmount(result.payout),   shownAmount(result.profit)};
}

QString confirmDeleteHistoryText(const HistoryRow& row, const QLocale& locale)
{
    const DrawResult& result = row.result;
    return QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ") + kLineBreaks + QStringLiteral("[  งวดที่ ][  ") +
           shownDay(result.day, locale) + QStringLiteral("  ][  ") + result.top + QStringLiteral("  ][  ") +
           joinedBottom3(result) + QStringLiteral("  ][  ") + result.bottom2 + QStringLiteral("  ]");
}

Outcome<> deleteHistoryRow(Database& db, qint64 key)
{
    return writeAll(db, deleteFailedText,
                    [&] { db.execute(QStringLiteral("DELETE FROM tblNumLog WHERE PK = ?"), {key}); });
}

} // namespace tally
