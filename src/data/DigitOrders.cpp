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

// Each character as often in both. The numbers are three digits at most, so counting them is
// cheaper than sorting: the lists and the risk analysis ask this of every pair of numbers.
bool isDigitOrderOf(const QString& number, const QString& other)
{
    if (number.size() != other.size())
        return false;
    return std::all_of(number.begin(), number.end(), [&](QChar digit) {
        return std::count(number.begin(), number.end(), digit) == std::count(other.begin(), other.end(), digit);
    });
}

bool matchesPopular(BetType type, const QString& numValue, const QString& popular)
{
    switch (type) {
    case BetType::Straight:
        return numValue == popular;
    case BetType::AnyOrder:
        return isDigitOrderOf(numValue, popular);
    case BetType::Running:
        return false;
    }
    return false;
}

bool matchesAnyPopular(BetType type, const QString& numValue, const QStringList& popular)
{
    return std::any_of(popular.begin(), popular.end(),
                       [&](const QString& number) { return matchesPopular(type, numValue, number); });
}

} // namespace tally
