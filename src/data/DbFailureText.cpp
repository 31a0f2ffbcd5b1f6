/*
 * Turns a DbError into the text the user reads: a fixed Thai sentence for each cause the user can
 * act on, and the error's own message for every other cause.
 */
#include "data/DbFailureText.h"

namespace tally {

QString dbFailureText(const DbError& error)
{
    switch (error.cause()) {
    case DbCause::Busy:
        return QStringLiteral("ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น");
    case DbCause::ReadOnly:
        return QStringLiteral("ไฟล์ฐานข้อมูลเป็นแบบอ่านอย่างเดียว");
    case DbCause::DiskFull:
        return QStringLiteral("พื้นที่ดิสก์เต็ม");
    case DbCause::Damaged:
        return QStringLiteral("ไฟล์ฐานข้อมูลเสียหาย");
    case DbCause::NotABook:
        return QStringLiteral("ไฟล์ฐานข้อมูลเสียหาย หรือรหัสผ่านในไฟล์ตั้งค่าไม่ตรงกับฐานข้อมูล");
    case DbCause::CannotOpen:
        return QStringLiteral("เปิดไฟล์ฐานข้อมูลไม่ได้ (ไม่พบไฟล์ หรือไม่มีสิทธิ์เขียนในโฟลเดอร์ข้อมูล)");
    case DbCause::DiskIo:
        return QStringLiteral("อ่านหรือเขียนดิสก์ไม่ได้");
    // Program and Other fall through to the message, because only that text says what went wrong.
    case DbCause::Program:
    case DbCause::Other:
        break;
    }
    return error.message();
}

} // namespace tally
