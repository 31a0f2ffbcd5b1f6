#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"

#include <QRandomGenerator>
#include <QString>

namespace tally::bench {

// The book every benchmark measures on: 100,000 random lines of 500 customers, 20 popular
// numbers, at the rates of a new book.
inline const QString kPassword = QStringLiteral("bench");
inline constexpr int kCustomers = 500;
inline constexpr int kBookLines = 100000;
inline constexpr int kPopular = 20;
inline constexpr CategoryRates kRates{500, 100, 70, 12, 3, 100, 70, 4};

// A random number of the given count of digits, leading zeros included.
QString randomNumber(QRandomGenerator& random, int digits);

// Customers 1 to customers and lines random bet lines over the eight categories, spread over
// them and the walk-in customer, in one transaction.
void fillBook(Database& db, QRandomGenerator& random, int customers, int lines);

// Popular numbers 1 to count, of two or three random digits.
void putPopularNumbers(Database& db, QRandomGenerator& random, int count);

} // namespace tally::bench
