#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "data/Outcome.h"

#include <QString>

#include <array>
#include <optional>

namespace tally {

// The payout rates of the settings window: the eight boxes' texts, in BetCategory order.
using RateTexts = std::array<QString, 8>;

// A refused rate; its detail is the box that gets the focus.
using RateRefusal = Outcome<BetCategory>;

inline const QString kConfirmSaveRatesTitle = QStringLiteral("ยืนยันการบันทึกข้อมูล");
inline const QString kConfirmSaveRates = QStringLiteral("คุณแน่ใจว่าต้องการบันทึก ( อัตราจ่าย ) ใหม่ แน่ใจ?");

// The label of a category's rate box, without its access-key mark ("3 ตัวบน").
QString rateLabel(BetCategory category);

// The stored rates of tblMoney row 1 as texts ("" for a field without a value); nullopt when
// the row is missing. Throws DbError.
std::optional<RateTexts> loadRateTexts(const Database& db);

// Every box must hold a number of at most four digits; the first that does not is named.
RateRefusal checkRates(const RateTexts& texts);

// Stores the eight rates into tblMoney row 1 (created when missing) in one transaction, then
// reads them back into rates. Returns the text to show on failure.
Outcome<> saveRates(Database& db, const RateTexts& texts, CategoryRates& rates);

// Why a stored rate cannot be used, as the start-up tells it after "เชื่อมต่อฐานข้อมูลไม่ได้ : ".
QString negativeRateText(BetCategory category, const QString& stored);
QString rateNotWholeText(BetCategory category, const QString& stored);

// Reads the eight rates of tblMoney row 1 into rates; without the row they stay as they are.
// A field without a value reads as 0, as the settings window shows it (an empty box). A rate
// that is negative or not a whole number throws DbError with its reason, and rates stay as
// they were.
void loadPayRates(const Database& db, CategoryRates& rates);

} // namespace tally
