/*
 * Checks that a text is a short run of ASCII digits, the rule the rate and popular-number checks
 * share.
 */
#include "master/MasterTexts.h"

namespace tally {

bool isDigitText(const QString& text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace tally
