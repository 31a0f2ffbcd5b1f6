#pragma once

#include "data/Database.h"
#include "data/Outcome.h"
#include "entry/BetSheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace tally {

// The order in which the save writes the grids: 3up, 3tod, 2tod, 2up, runup, 3down, 2down, rundown.
const std::array<BetCategory, 8>& saveOrder();

// The other digit orders a tod number may already be stored under, in the order they are tried.
QStringList todCandidates(const QString& number);

// Files tod numbers: a number is stored under the lowest of its other digit orders that already
// stands as a tod line of its digit count for an existing customer, else as it is (trimmed).
// Prepares its query once, for many look-ups.
class TodFiling {
public:
    explicit TodFiling(const Database& db);
    QString findTodOrder(const QString& number, int digits);

private:
    Statement lookup_;
};

QString findTodOrder(const Database& db, const QString& number, int digits);

// The save's failure when the book refuses it; the cause follows (dbFailureText).
QString sheetSaveFailedText(const DbError& error);

// The refusals of the save button before it asks, in order: no customer selected, empty sheet.
Outcome<> checkBeforeSave(bool customerSelected, const BetSheet& sheet);

// Called when a grid starts (done 0) and after each of its rows, for the progress bar.
using SaveProgress = std::function<void(int done, int rowCount)>;

// Stores the sheet as bet lines of the customer, in the save order, row 1 of a grid first, each
// with the next key; then the discount row when the discount is not 0. One transaction: on any
// failure nothing is stored. A customer key missing from the book refuses the save.
Outcome<> saveSheet(Database& db, const BetSheet& sheet, qint64 customerKey, qint64 discount,
                    const QString& stationTag, const SaveProgress& progress = {});

} // namespace tally
