#pragma once

#include "ExposureBook.h"
#include "exposure/RiskAnalysis.h"

#include <QMetaType>
#include <QStringList>

namespace tally::test {

// A small book of two customers, Ann (1) and Bo (2), with the popular number 123, whose risk
// figures are worked out by hand in the risk analysis and number check tests:
// top  3up 123 (50 + 25), 312 (300 + 200), 213 (25), 456 (100); 3tod 321 (2,500), 512 (35),
//      354 (25); 2up 12 (30), 45 (60); 2tod 45 (60); runup 5 (10), 9 (15), 6 (80);
// bottom 3down 123 (60), 777 (40); 2down 57 (20), 75 (30), 05 (20), 12 (10); rundown 7 (15), 0 (5).
void fillRiskBook(Database& db);
inline void fillRiskBook(ExposureBook& book)
{
    fillRiskBook(book.db());
}

// The _data rows of the number check of every risky row of the risk book, worked by hand:
// the side, the row's index in the risky list (0 the first), and the texts the check shows:
// caption, heading, stake, loss, risk and related lines.
void addRiskBookChecks();
// The texts of the current row of those: caption, heading, stake, loss, risk, related lines.
QStringList fetchCheckTexts();

} // namespace tally::test

Q_DECLARE_METATYPE(tally::Side)
