#pragma once

#include "data/BetCategory.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tally {

// Orders of the digits of a two- or three-digit number. Every rule that turns a number around
// (reversed entry, tod filing, popular numbers, exposure and winner checks) builds on these.

// The characters of number at the positions (0-based digits): arrangeDigits("123", "021") is "132".
QString arrangeDigits(const QString& number, const char* positions);
QStringList arrangeDigits(const QString& number, std::initializer_list<const char*> orders);

// True when both texts hold the same characters, each as often, in any order ("123" and "312").
bool isDigitOrderOf(const QString& number, const QString& other);

// Whether a bet line is paid at half because of the popular number: a straight line when its
// number equals it, a tod line when its number is any order of it, running digits never. The
// texts are compared as stored, so "5" does not mark "05".
bool matchesPopular(BetType type, const QString& numValue, const QString& popular);
// True when any popular number marks the line; a line marked by several is still one match.
bool matchesAnyPopular(BetType type, const QString& numValue, const QStringList& popular);

} // namespace tally
