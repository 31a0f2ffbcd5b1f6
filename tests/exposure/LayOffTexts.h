/*
 * Holds, word for word, the texts the lay-off dialog shows when it refuses. Tests compare message
 * boxes against them exactly, spacing and dots included, so the spaces and dots here must not be
 * edited.
 */
#pragma once

#include <QString>

// What the lay-off dialog says when it refuses, as the user reads it.
namespace tally::test::layOffSays {

inline const QString chooseLine = QStringLiteral("กรุณาเลือก ( ลูกค้าที่ต้องการคัดเลข ก่อน ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString amountEmpty = QStringLiteral("กรุณาระบุ ( จำนวนเงิน ) ที่ต้องการคัดออก  ก่อนเริ่มบันทึก");
inline const QString amountZero =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( จำนวนเงินที่คุณระบุ = 0 ) โปรดลองใหม่อีกครั้ง . .. .");
inline const QString tooMuch =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( จำนวนเงินที่คัดออกมีมากเกินไป ) โปรดลองใหม่อีกครั้ง . .. .");
inline const QString lineChanged =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( รายการนี้ถูกเปลี่ยนแปลงแล้ว ) โปรดลองใหม่อีกครั้ง . . .");
// chooseLineToDelete and deleteLineChanged are the delete action's counterparts to chooseLine and
// lineChanged.
inline const QString chooseLineToDelete =
    QStringLiteral("กรุณาเลือก ( รายการที่ต้องการลบ ก่อน ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString deleteLineChanged =
    QStringLiteral("ไม่สามารถลบรายการได้ ( รายการนี้ถูกเปลี่ยนแปลงแล้ว ) โปรดลองใหม่อีกครั้ง . . .");

} // namespace tally::test::layOffSays
