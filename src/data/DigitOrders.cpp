#include "data/DigitOrders.h"

#include "data/BetCategory.h"

#include <algorithm>

namespace tally {

QString arrangeDigits(const QString& number, const char* positions)
{
    QString result;
    for (const char* p = positions; *p; ++p)
        result += number.at(*p - '0');
    return result;
}

QStringList arrangeDigits(const QString& number, std::initializer_list<const char*> orders)
{
    QStringList result;
    for (const char* positions : orders)
        result << arrangeDigits(number, positions);
    return result;
}

bool isDigitOrderOf(const QString& number, const QString& other)
{
    if (number.size() != other.size())
        return false;
    QString a = number, b = other;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool matchesPopular(int numType, const QString& numValue, const QString& popular)
{
    switch (numType) {
    case Straight:
        return numValue == popular;
    case Tod:
        return isDigitOrderOf(numValue, popular);
    default:
        return false;
    }
}

bool matchesAnyPopular(int numType, const QString& numValue, const QStringList& popular)
{
    return std::any_of(popular.begin(), popular.end(),
                       [&](const QString& number) { return matchesPopular(numType, numValue, number); });
}

} // namespace tally
