#pragma once

#include "data/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tally {

// A popular number as the book holds it (tblNumberFix).
struct StoredPopularNumber {
    qint64 key = 0; // PK
    QString number; // Fnumber as stored
};

// Every popular number, newest (largest key) first. Throws DbError.
QList<StoredPopularNumber> readPopularNumbers(const Database& db);
// Only their numbers, in the same order. Throws DbError.
QStringList readPopularNumberTexts(const Database& db);

// What a line on a popular number counts and pays: half the amount, a half baht rounded away
// from zero as the money format shows it (75 gives 38).
qint64 popularHalf(qint64 amount);

} // namespace tally
