#pragma once

#include "data/Database.h"

#include <QRandomGenerator>
#include <QString>

#include <memory>

namespace tally::bench {

// A number of that many random digits, "0" digits included ("007").
QString randomNumber(QRandomGenerator& random, int digits);

// A new book at path holding, written in one transaction, customers 1 to customers
// ("customer 1", ...) and bet lines 1 to lines, each of a random category, customer (0 the
// walk-in one included), number and amount from 1 to 500.
std::unique_ptr<Database> createRandomBook(const QString& path, const QString& password,
                                           QRandomGenerator& random, int customers, int lines);

} // namespace tally::bench
