#pragma once

#include <QString>

namespace tally {

// The nine fields of a draw's result, in the order both the current draw's row (tblTrue) and the
// history (tblNumLog) hold them: closing a draw copies one into the other.
inline const QString kDrawResultFields = QStringLiteral(
    "num3up, num3down1, num3down2, num3down3, num3down4, num2down, numdate, moneyup, moneydown");

} // namespace tally
