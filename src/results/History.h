#pragma once

#include "data/Database.h"
#include "data/Outcome.h"
#include "results/DrawResult.h"

#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tally {

// The history of closed draws (tblNumLog) as the history page lists it.

struct HistoryRow {
    qint64 key = 0; // PK
    DrawResult result;
};

inline const std::array<QString, 6> kHistoryHeadings{QStringLiteral("งวดที่"),    QStringLiteral("3 ตัวบน"),
                                                     QStringLiteral("3 ตัวล่าง"), QStringLiteral("2 ตัวล่าง"),
                                                     QStringLiteral("เสียรวม"),  QStringLiteral("กำไร")};

inline const QString kChooseHistoryRowToDelete =
    QStringLiteral("กรุณาเลือกรายการ ( งวด ) ที่ต้องการลบก่อนดำเนินการ");

// Called with done 0 before the first row and after each row, for the progress bar; not called
// when there is no closed draw.
using HistoryProgress = std::function<void(int done, int rowCount)>;

// Every closed draw, the latest day first, then the latest added first. Throws DbError.
std::vector<HistoryRow> loadHistory(const Database& db, const HistoryProgress& progress = {});

// The texts of the list's first six columns under kHistoryHeadings: the short date, the top
// number, the four bottom numbers joined by "  ,  ", the two-digit bottom number, the total payout
// and the profit in the money format (0 empty, a loss with its minus sign).
std::array<QString, 6> historyCells(const HistoryRow& row, const QLocale& locale = QLocale::system());

// The question asked before a delete; it names the draw's day and numbers.
QString confirmDeleteHistoryText(const HistoryRow& row, const QLocale& locale = QLocale::system());
// Deletes one closed draw. Returns the text to show on failure.
Outcome<> deleteHistoryRow(Database& db, qint64 key);

} // namespace tally
