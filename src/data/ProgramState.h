#pragma once

#include "data/BetCategory.h"
#include "data/Book.h"
#include "data/BookCheck.h"
#include "data/Database.h"
#include "data/Outcome.h"

#include <QString>

#include <memory>
#include <optional>

namespace tally {

// Which view is in front: the exposure review, or the risk analysis over one side of it.
enum class View : quint8 { Other = 0, Exposure = 1, RiskTop = 2, RiskBottom = 3 };

// The state the whole program shares: the connection, the payout rates, the view in front and
// the station tag. Everything starts empty, zero or Other.
struct ProgramState {
    std::unique_ptr<Database> connection;
    CategoryRates payRates{}; // read from tblMoney at start
    View currentView = View::Other;
    QString stationTag; // station tag written into every new line
};

ProgramState& programState();
// Puts everything back to its start value and drops the connection.
void resetProgramState();

// The open connection; throws DbError when there is none.
Database& conn();

// Opens the program folder's book as the connection and checks that the program can work on it;
// an older book is first brought up to date as openBook does. On failure the outcome holds the
// reason the user reads.
Outcome<> connectBook(const QString& programFolder, const UpgradeProgress& upgradeProgress = {},
                      const UpgradeRunner& runUpgrade = {});
// Closes the connection if it is open; does nothing otherwise.
void closeDatabase();

} // namespace tally
