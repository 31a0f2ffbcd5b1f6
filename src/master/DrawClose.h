#pragma once

#include "data/Database.h"
#include "data/Outcome.h"

#include <QString>

#include <optional>

namespace tally {

// Closing the draw into the history, and clearing all data. Both end the program afterwards.

inline const QString kNothingToClose =
    QStringLiteral("ไม่สามารถลบข้อมูลได้ ( ไม่มีข้อมูลเลข ) อยู่ในฐานข้อมูล . . . . .");
inline const QString kConfirmCloseDraw =
    QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ( เลขทั้งหมดของงวดนี้ !! ) ออกทั้งหมด แน่ใจ?");
inline const QString kDrawClosed = QStringLiteral("ลบข้อมูล เลขงวดนี้ ทั้งหมดเสร็จสิ้น ( โปรดเปิดโปรแกรมใหม่อีกครั้ง .. )");
inline const QString kConfirmClearAll = QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ( ทั้งหมด ) ออกจาก ฐานข้อมูล แน่ใจ?");
inline const QString kConfirmClearAllAgain = QStringLiteral("โปรดยืนยันการ ( ลบข้อมูลออกทั้งหมด ) อีกครั้ง !!!!!!!! ");
inline const QString kAllCleared = QStringLiteral("ลบข้อมูลทั้งหมดเสร็จสิ้นแล้ว ( โปรดเปิดโปรแกรมใหม่อีกครั้ง .. )");

// The close is refused when the draw has neither bet lines nor laid-off lines. Throws DbError.
Outcome<> checkCloseDraw(const Database& db);

// In one transaction: the tblTrue row 1 is appended to tblNumLog, then tblRMoney, tblNumber,
// tblNumberCut and tblNumberFix are emptied. Returns the failure text; nothing changed then.
Outcome<> closeDraw(Database& db);

// In one transaction: customers with a key above 0, the draw's four tables and the history
// are emptied. Returns the failure text; nothing changed then.
Outcome<> clearAllData(Database& db);

} // namespace tally
