#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "results/Winners.h"

#include <QString>

namespace tally::test {

// The seventeen boxes from the six numbers' digits, one digit a box.
DigitBoxes boxesOf(const QString& top, const QStringList& bottom3, const QString& bottom2);

// 3up 500, 3tod 90, 2up 70, 2tod 12, runup 3, 3down 110, 2down 65, rundown 4: all different, so
// a payout at the wrong rate shows.
inline constexpr CategoryRates kTestRates{500, 90, 70, 12, 3, 110, 65, 4};

inline const QString kBook = QStringLiteral("tblNumber");
inline const QString kLaidOff = QStringLiteral("tblNumberCut");

} // namespace tally::test
