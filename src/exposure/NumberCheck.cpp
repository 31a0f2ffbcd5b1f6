/*
 * Builds the texts that the single-number check window shows for one risk row. The loss figure
 * appears only for the categories that lossRate gives a rate.
 */
#include "exposure/NumberCheck.h"

#include "data/Money.h"

namespace tally {

std::optional<qint64> lossRate(const RiskRow& row, const CategoryRates& rates)
{
    switch (row.category) {
    case BetCategory::Tod3:
    case BetCategory::Up2:
    case BetCategory::Tod2:
    case BetCategory::RunUp:
    case BetCategory::RunDown:
        return rateOf(rates, row.category);
    // Up3, Down3 and Down2 fall through here, so their loss text stays empty.
    default:
        return std::nullopt;
    }
}

NumberCheck numberCheck(const RiskRow& row, const CategoryRates& rates)
{
    NumberCheck check;
    check.caption = sideOf(row.category) == Side::Top ? kNumberCheckTopCaption : kNumberCheckBottomCaption;
    check.heading = QStringLiteral("ประเภท : ") + row.kind().trimmed() + QStringLiteral("  /  เลข : ") +
                    row.number.trimmed();
    check.stakeText = row.stakeText();
    // From the stake as shown: a popular number is paid at half, and shows half.
    if (const std::optional<qint64> rate = lossRate(row, rates))
        check.lossText = formatMoney(row.shownAmount * *rate);
    check.riskText = row.riskText();
    check.relatedText = row.relatedLines().join(QLatin1Char('\n'));
    return check;
}

} // namespace tally
