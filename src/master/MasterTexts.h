#pragma once

#include <QString>

namespace tally {

// Texts and small rules shared by the windows that keep the book's lists.

// Two line breaks between a confirmation's question and the data it names.
inline const QString kLineBreaks = QStringLiteral("\r\n\r\n");

inline const QString kDeletedNotice = QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.");
inline const QString kSavedNotice = QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.");

// "กรุณาระบุ ( what ) ที่ต้องการ  ก่อนเริ่มบันทึก": a box that must hold a value is empty or unreadable.
QString missingValueText(const QString& what);

// True when text is 1 to maxDigits characters, all of them the digits 0 to 9.
bool isDigitText(const QString& text, int maxDigits);

} // namespace tally
