/*
 * Builds the prompt asking for a required value, naming it in brackets.
 */
#include "data/BookTexts.h"

namespace tally {

QString missingValueText(const QString& what)
{
    return QStringLiteral("กรุณาระบุ ( ") + what + QStringLiteral(" ) ที่ต้องการ  ก่อนเริ่มบันทึก");
}

} // namespace tally
