/*
 * Converts between book amounts and their shown text, and takes a rounded percentage of an amount.
 * parseMoney reads back the grouped, signed digits that formatMoney writes, and the empty text
 * that formatMoney gives for zero reads back as 0.
 */
#include "data/Money.h"

namespace tally {

QString formatMoney(qint64 baht)
{
    if (baht == 0)
        return QString();
    const bool negative = baht < 0;
    // Work on the unsigned magnitude so the smallest 64-bit value formats too.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(baht) : static_cast<quint64>(baht);
    QString digits = QString::number(magnitude);
    // Commas go in from the right, every third digit. For example, "1234567" gets one at 4, giving
    // "1234,567", and one at 1, giving "1,234,567". The loop stops before position 0.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

qint64 parseMoney(QStringView text)
{
    QString plain = text.trimmed().toString();
    plain.remove(QLatin1Char(','));
    if (plain.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = plain.toLongLong(&ok);
    return ok ? value : 0;
}

qint64 percentOf(qint64 amount, qint64 percent)
{
    // The remainder carries the sign of the product, so halves round away from zero. For example,
    // 75 × 50 = 3750 gives 37 with a remainder of 50, so 38. Also, −3750 gives −37 with a
    // remainder of −50, so −38.
    const qint64 hundredths = amount * percent;
    const qint64 whole = hundredths / 100;
    const qint64 rest = hundredths % 100;
    if (rest >= 50)
        return whole + 1;
    if (rest <= -50)
        return whole - 1;
    return whole;
}

} // namespace tally
