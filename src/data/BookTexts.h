#pragma once

#include <QString>

namespace tally {

// Texts shared by the windows that write to the book.

// Two line breaks between a confirmation's question and the data it names.
inline const QString kLineBreaks = QStringLiteral("\r\n\r\n");

inline const QString kDeletedNotice = QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.");

// "กรุณาระบุ ( what ) ที่ต้องการ  ก่อนเริ่มบันทึก": a box that must hold a value is empty or unreadable.
QString missingValueText(const QString& what);

} // namespace tally
