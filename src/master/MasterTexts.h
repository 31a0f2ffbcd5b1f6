#pragma once

#include "data/Database.h"

#include <QString>

#include <optional>

namespace tally {

// Texts and small rules shared by the customer list and the settings window.

// Two line breaks between a confirmation's question and the data it names.
inline const QString kLineBreaks = QStringLiteral("\r\n\r\n");

inline const QString kDeletedNotice = QStringLiteral("ทำการ ลบข้อมูล ออกจากระบบเรียบร้อยแล้ว.");
inline const QString kSavedNotice = QStringLiteral("บันทึก รายการ เข้าสู่ระบบงานฐานข้อมูลเรียบร้อย.");

// "กรุณาระบุ ( what ) ที่ต้องการ  ก่อนเริ่มบันทึก": a box that must hold a value is empty or unreadable.
QString missingValueText(const QString& what);

// True when text is 1 to maxDigits characters, all of them the digits 0 to 9.
bool isDigitText(const QString& text, int maxDigits);

// The texts shown when the book refuses a read or a write; the cause follows (dbFailureText).
QString readFailedText(const DbError& error);
QString saveFailedText(const DbError& error);
QString deleteFailedText(const DbError& error);

// Runs a write as one transaction. Returns nullopt when it was committed, otherwise the Thai
// text made by failed() from the engine's error; the book is then as it was.
template <class Work>
std::optional<QString> writeAll(Database& db, QString (*failed)(const DbError&), Work&& work)
{
    try {
        db.transaction(std::forward<Work>(work));
        return std::nullopt;
    } catch (const DbError& error) {
        return failed(error);
    }
}

} // namespace tally
