#include "data/DigitOrders.h"

#include "data/BetCategory.h"

#include <QVarLengthArray>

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

namespace {

// Sorted on the stack: the lists match every row against every popular number.
using SortedDigits = QVarLengthArray<QChar, 8>;

SortedDigits sortedDigits(const QString& number)
{
    SortedDigits digits(number.begin(), number.end());
    std::sort(digits.begin(), digits.end());
    return digits;
}

} // namespace

bool isDigitOrderOf(const QString& number, const QString& other)
{
    return number.size() == other.size() && sortedDigits(number) == sortedDigits(other);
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
