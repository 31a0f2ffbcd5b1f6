/*
 * Makes the user's texts for a failed read, save or delete. Each text is a fixed Thai lead
 * followed by dbFailureText of the engine's error.
 */
#include "data/WriteFailures.h"

#include "data/DbFailureText.h"

namespace tally {

QString readFailedText(const DbError& error)
{
    return QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ") + dbFailureText(error);
}

QString saveFailedText(const DbError& error)
{
    return QStringLiteral("บันทึกข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ") + dbFailureText(error);
}

QString deleteFailedText(const DbError& error)
{
    return QStringLiteral("ลบข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ") + dbFailureText(error);
}

} // namespace tally
