/*
 * Builds each side tab's caption around that side's total as formatMoney shows it, so a zero total
 * shows nothing between the brackets.
 */
#include "data/TabCaptions.h"

#include "data/Money.h"

namespace tally {

QString bottomTabCaption(qint64 bottomTotal)
{
    return QStringLiteral("   ล่าง ( ยอดรวม ") + formatMoney(bottomTotal) + QStringLiteral(" )");
}

QString topTabCaption(qint64 topTotal)
{
    return QStringLiteral("   บน ( ยอดรวม ") + formatMoney(topTotal) + QStringLiteral(" )");
}

} // namespace tally
