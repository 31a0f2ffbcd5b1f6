#pragma once

#include "data/Database.h"
#include "data/Outcome.h"

#include <QList>
#include <QString>

#include <optional>

namespace tally {

// The popular numbers, paid at half rate (tblNumberFix), as the settings window keeps them.

struct PopularNumber {
    qint64 key = 0; // PK
    QString number; // Fnumber as stored
    QString orders; // every digit order, see digitOrders()
};

inline const QString kConfirmDeleteAllPopular =
    QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล (  เลขดัง !! ) ออกทั้งหมด แน่ใจ?");
inline const QString kAllPopularDeleted = QStringLiteral("ลบข้อมูลทั้งหมดเสร็จสิ้นแล้ว . . . . .");

// The number's digit orders joined by " , ", the number first: "12" gives "12 , 21", a number
// of equal digits "-", a number that is not 2 or 3 long "".
QString digitOrders(const QString& number);

// Every popular number, newest (largest key) first. Throws DbError.
QList<PopularNumber> loadPopularNumbers(const Database& db);

// The checks made before the confirmation: blank, fewer than two digits, not digits.
Outcome<> checkPopularNumber(const QString& boxText);
QString confirmAddPopularText(const QString& boxText);
// Adds the number under the next key unless it is held already. Refused or failed with the
// text to show, or done when stored.
Outcome<> addPopularNumber(Database& db, const QString& boxText);

QString confirmDeletePopularText(const QString& number);
Outcome<> deletePopularNumber(Database& db, qint64 key);
Outcome<> deleteAllPopularNumbers(Database& db);

} // namespace tally
