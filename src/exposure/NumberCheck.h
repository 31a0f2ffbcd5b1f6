#pragma once

#include "data/BetCategory.h"
#include "exposure/RiskAnalysis.h"

#include <QString>

#include <optional>

namespace tally {

// What the single-number check shows of one number of the risk list: its kind and number, the
// stake, what the book would pay if it wins, the risk figure and the related bet groups.

struct NumberCheck {
    QString caption; // "ตรวจสอบเลข ( บน )" or "ตรวจสอบเลข ( ล่าง )", by the row's side
    QString heading; // "ประเภท : โต๊ด  /  เลข : 123"
    QString stakeText;   // the stake as the risk list shows it (half for a popular number)
    QString lossText;    // the shown stake times the category's payout rate; empty when none applies
    QString riskText;    // "3%"
    QString relatedText; // the related lines, one per line
    bool operator==(const NumberCheck&) const = default;
};

NumberCheck numberCheck(const RiskRow& row, const CategoryRates& rates);

// The payout rate of the loss figure: the rate of the row's category for the kinds the risk list
// can hold (three-digit tod, two-digit straight and tod, running digits); none for three-digit
// straight numbers and the bottom two- and three-digit numbers.
std::optional<qint64> lossRate(const RiskRow& row, const CategoryRates& rates);

// The fixed texts of the number check window.
inline const QString kNumberCheckTopCaption = QStringLiteral("ตรวจสอบเลข ( บน )");
inline const QString kNumberCheckBottomCaption = QStringLiteral("ตรวจสอบเลข ( ล่าง )");
inline const QString kNumberCheckStakeCaption = QStringLiteral("ยอดซื้อ");
inline const QString kNumberCheckLossCaption = QStringLiteral("หากถูก (เสีย)");
inline const QString kNumberCheckRiskCaption = QStringLiteral("ความเสี่ยง");
inline const QString kNumberCheckRelatedCaption = QStringLiteral("* เลขที่มีความสัมพันธ์กัน *");
inline const QString kNumberCheckStraightLegend = QStringLiteral("1 = ตรง");
inline const QString kNumberCheckTodLegend = QStringLiteral("2 = โต๊ด");
inline const QString kNumberCheckCloseButton = QStringLiteral("ออกจากหน้านี้");

} // namespace tally
