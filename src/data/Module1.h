#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"

#include <QString>

#include <memory>
#include <optional>

namespace tally {

// Which view is in front (CurrentView).
enum ViewCode : quint8 { ViewOther = 0, ViewExposure = 1, ViewRiskTop = 2, ViewRiskBottom = 3 };

// The state the whole program shares: the connection, the payout rates and what one window
// hands to another. Everything starts empty, zero or false.
struct Module1 {
    std::unique_ptr<Database> Conn;

    // Baht paid per baht staked, read from tblMoney at start.
    qint16 PayRate3Up = 0;
    qint16 PayRate3Tod = 0;
    qint16 PayRate2Up = 0;
    qint16 PayRate2Tod = 0;
    qint16 PayRateRunUp = 0;
    qint16 PayRate3Down = 0;
    qint16 PayRate2Down = 0;
    qint16 PayRateRunDown = 0;

    qint32 RiskRow = 0;  // risk-analysis row handed to the number check
    quint8 SelNum23 = 0; // the number under review, handed to the lay-off dialog
    quint8 SelNumType = 0;
    bool SelUpDown = false;
    QString SelNumValue;
    bool Form3FilterOn = false; // the exposure review shows one customer
    quint8 CurrentView = ViewOther;
    QString UserTag; // station tag written into every new line

    qint16& payRate(BetCategory category);
    qint16 payRate(BetCategory category) const;
    CategoryRates rates() const;
};

Module1& module1();
// Puts every variable back to its start value and drops the connection.
void resetModule1();

// The open connection; throws DbError when there is none.
Database& conn();

// Opens the program folder's book into Conn and checks that the program can work on it. On
// failure returns the reason the user reads.
std::optional<QString> connectBook(const QString& programFolder);
// Closes Conn if it is open; does nothing otherwise.
void CloseDatabase();

// A stored rate as the program uses it: NULL, malformed or outside 16 bits reads as 0.
qint16 rateFromField(const QVariant& field);
// The tblMoney row 1 that holds the eight rates, if the book has it.
std::optional<Row> readMoneyRow(const Database& db);
// Reads the eight rates of tblMoney row 1 into the program-wide rates; without the row they stay.
void loadPayRates(Database& db, Module1& state);

} // namespace tally
