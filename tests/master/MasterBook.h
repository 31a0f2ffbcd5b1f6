#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

namespace tally::test {

// Rows for the master-data tests, written straight into a book.
void putCustomer(Database& db, qint64 key, const QString& name, const QVariant& contact = 812345678,
                 int percent = 0);
// One line of tblNumber or tblNumberCut for the customer.
void putLine(Database& db, const QString& table, qint64 customer,
             const QString& number = QStringLiteral("123"), qint64 amount = 50);
void putPopular(Database& db, qint64 key, const QString& number);
// Every row of the tables (all eight when none are named), one text per row, to tell whether
// anything changed.
QString dumpBook(const Database& db, const QStringList& tables = {});

} // namespace tally::test
