#pragma once

#include "data/Database.h"

#include <QRandomGenerator>
#include <QString>

namespace tally::bench {

// A random number of the given count of digits, leading zeros included.
QString randomNumber(QRandomGenerator& random, int digits);

// Customers 1 to customers and lines random bet lines over the eight categories, spread over
// them and the walk-in customer, in one transaction.
void fillBook(Database& db, QRandomGenerator& random, int customers, int lines);

// Popular numbers 1 to count, of two or three random digits.
void putPopularNumbers(Database& db, QRandomGenerator& random, int count);

} // namespace tally::bench
