#pragma once

#include "data/BookTexts.h"

#include <QString>

// The texts of the bet entry page that its rules decide: refusals, confirmations, captions.
namespace tally {

// The entry line.
inline const QString kMsgNoMinus =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( รูปแบบตัวเลข - ) ไม่ถูกต้อง !! โปรดลองอีกครั้ง.. ");
inline const QString kMsgNoKind =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( โปรดเลือกประเภทของตัวเลข ) โปรดลองอีกครั้ง.. ");
inline const QString kMsgMinusCount =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ เลขกลับที่ถูกต้อง ( เลข-จำนวนเงินหลัก-จำนวนเงินลอง ) โปรดลองอีกครั้ง.. ");

// The checks of the bet kinds.
inline const QString kMsgNumberEmpty = missingValueText(QStringLiteral("เลข"));
inline const QString kMsgNumberShort =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขต้องมีอย่างน้อย 2 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
inline const QString kMsgNumberOver3 =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขมีได้สูงสุดเพียง 3 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
inline const QString kMsgNumberOver1 =
    QStringLiteral("ไม่สามารถบันทึกได้ ( เลขมีได้สูงสุดเพียง 1 หลัก ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
inline const QString kMsgAllEqual =
    QStringLiteral("ไม่สามารถเพิ่มเลขได้ ( เนื่องจากตัวเลขซ้ำกันหมด ) โปรดบันทึกเป็นประเภท ตรง แทน..");
inline const QString kMsgAmountEmpty = missingValueText(QStringLiteral("จำนวนเงิน"));
inline const QString kMsgAmountMin =
    QStringLiteral("ไม่สามารถบันทึกได้ ( จำนวนเงิน ขั้นต่ำ = 1 บาท ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
inline const QString kMsgAmountMax =
    QStringLiteral("ไม่สามารถบันทึกได้ ( จำนวนเงิน สูงสุด = 99,999 บาท ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");
inline const QString kMsgDoublesTakeNoNumber =
    QStringLiteral("ไม่สามารถบันทึกได้ ( 00-99 ไม่ต้องใส่เลข ให้ใส่จำนวนเงิน เช่น -500 ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก");

// The save. The confirmation shows the exclamation icon, OK and Cancel with OK the default, and
// the title kTitleConfirmDelete; the refusals are status reports.
inline const QString kMsgSaveNoCustomer =
    QStringLiteral("ไม่สามารถบันทึกได้ ( ชื่อลูกค้าไม่ถูกต้อง หรือ ไม่มีในระบบ )  โปรดลองใหม่อีกครั้ง . . .");
inline const QString kMsgSaveEmptySheet =
    QStringLiteral("ไม่สามารถบันทึกได้ ( โปรดเพิ่มข้อมูล เลข ก่อนการบันทึก ) โปรดทำการแก้ไข และ ลองใหม่อีกครั้ง . . .");
inline const QString kMsgSaveConfirm = QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล ตัวเลข เหล่านี้ ลงฐานข้อมูล ? . . .");

// Clear all asks this with the exclamation icon, OK and Cancel with Cancel the default, and the
// title kTitleConfirmDelete.
inline const QString kMsgClearAllConfirm = QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ( เลขทั้งหมด ) ในหน้านี้ ?");

// The kind label while no kind is chosen.
inline const QString kNoKindLabel = QStringLiteral("ประเภท");
// The customer name box while no customer is shown.
inline const QString kNoCustomerShown = QStringLiteral("ยังไม่เลือกลูกค้า");

// Tab captions: at opening and after a save; after clear all (the bottom one with two blanks).
inline const QString kCaptionBottomZero = QStringLiteral("   ล่าง ( ยอดรวม 0 )");
inline const QString kCaptionTopZero = QStringLiteral("   บน ( ยอดรวม 0 )");
inline const QString kCaptionBottomCleared = QStringLiteral("   ล่าง ( ยอดรวม 0  )");
inline const QString kCaptionTopCleared = kCaptionTopZero;
// The total row of a grid just set up, and the grand total after opening or a save.
inline const QString kZeroTotal = QStringLiteral("0");

} // namespace tally
