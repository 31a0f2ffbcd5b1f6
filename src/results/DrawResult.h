#pragma once

#include "data/Database.h"
#include "data/DrawResultFields.h"
#include "results/Winners.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace tally {

// The current draw's result (tblTrue, the row with PK 1): what the last check over the book
// found. Closing the draw copies it into the history (tblNumLog).

struct DrawResult {
    QString top;                    // num3up
    std::array<QString, 4> bottom3; // num3down1 to num3down4
    QString bottom2;                // num2down
    QString day;                    // numdate: "yyyy-MM-dd" (an older book may hold another text)
    QString profit;                 // moneyup as the page showed it, "0" for an empty text
    QString payout;                 // moneydown likewise; "0" when nothing won
};

// The result of a check over the book on the given day: the numbers as their boxes' texts joined
// and trimmed, the amounts as the check's labels show them.
DrawResult drawResultOf(const DigitBoxes& boxes, const QDate& day, const WinnerCheck& check);

// Writes the row, creating it when it is missing, in one statement. Throws DbError.
void saveDrawResult(Database& db, const DrawResult& result);
// Stores the result of a check over the book; a check over the laid-off lines stores nothing.
// Returns whether it stored. Throws DbError.
bool storeCheckResult(Database& db, const DigitBoxes& boxes, const QDate& day, const WinnerCheck& check);

// The stored row; nullopt when it is missing. Throws DbError.
std::optional<DrawResult> loadDrawResult(const Database& db);
// The nine fields of a row of tblTrue or tblNumLog.
DrawResult readDrawResult(const Row& row);

} // namespace tally
