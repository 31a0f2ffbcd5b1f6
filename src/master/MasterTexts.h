#pragma once

#include <QString>

namespace tally {

// Texts and small rules shared by the windows that keep the book's lists.

inline const QString kSavedNotice = QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.");

// True when text is 1 to maxDigits characters, all of them the digits 0 to 9.
bool isDigitText(const QString& text, int maxDigits);

} // namespace tally
