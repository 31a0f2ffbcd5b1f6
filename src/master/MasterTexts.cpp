#include "master/MasterTexts.h"

#include "data/DbFailureText.h"

namespace tally {

QString missingValueText(const QString& what)
{
    return QStringLiteral("กรุณาระบุ ( ") + what + QStringLiteral(" ) ที่ต้องการ  ก่อนเริ่มบันทึก");
}

bool isDigitText(const QString& text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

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
