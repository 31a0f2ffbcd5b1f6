#pragma once

#include <QString>

namespace tally::report_texts {

// The reports' own texts, exactly as the program prints them (blanks included).

// The report frame and its viewer.
inline const QString kReportFace = QStringLiteral("Browallia New");
inline const QString kPageCaption = QStringLiteral("หน้า:");
inline const QString kPageOf = QStringLiteral("/");
inline const QString kViewerCaption = QStringLiteral("ปริ้นข้อมูล");
inline const QString kPdfButtonCaption = QStringLiteral("ส่งออก PDF");
inline const QString kExcelButtonCaption = QStringLiteral("ส่งออก Excel");
inline const QString kPrintToolCaption = QStringLiteral("พิมพ์..");
// The print dialog's choice names none of the report's pages (a page past its end, even pages
// of a single page).
inline QString noChosenPages(int pageCount)
{
    return QStringLiteral("ไม่มีหน้าที่เลือกในรายงานนี้ (รายงานมี %1 หน้า)").arg(pageCount);
}
inline const QString kExcelDialogTitle = QStringLiteral("เลือกตำแหน่งบันทึก Excel");
inline const QString kPdfDialogTitle = QStringLiteral("เลือกตำแหน่งบันทึก PDF");
// Asked before an export replaces a file the save dialog did not ask about: lead, file name, end.
inline const QString kReplaceQuestionLead = QStringLiteral("มีไฟล์ ");
inline const QString kReplaceQuestionEnd = QStringLiteral(" อยู่แล้ว ต้องการบันทึกทับหรือไม่ ?");

// Winners.
inline const QString kKindHead = QStringLiteral("ประเภท");
inline const QString kNumberHead = QStringLiteral("เลข");
inline const QString kStakeHead = QStringLiteral("ถูกเป็นเงิน ");
inline const QString kPayoutHead = QStringLiteral("ได้รับเงิน ");
inline const QString kNameHead = QStringLiteral("ชื่อลูกค้า");
inline const QString kContactHead = QStringLiteral("เบอร์ติดต่อ");
inline const QString kWinnersTitleLead = QStringLiteral("รายชื่อผู้ที่ถูกงวดที่    ( ");
inline const QString kLaidOffWinnersTitleLead = QStringLiteral("( เลขที่ถูกคัดออก ) รายชื่อผู้ที่ถูกงวดที่    ( ");
inline const QString kTitleEnd = QStringLiteral(" )");
inline const QString kPayoutTotalLead = QStringLiteral("รวมเสีย    ");
inline const QString kBahtEnd = QStringLiteral("  บาท");

// Exposure.
inline const QString kExposureTitleLead = QStringLiteral("[บน]  งวดที่    ( ");
inline const QString kBottomMark = QStringLiteral("[ล่าง]");
inline const QString kTotalCaption = QStringLiteral("รวมยอด (บาท)");
inline const QString kAmountHead = QStringLiteral("ยอด ");
inline const QString kCustomerLead = QStringLiteral("ข้อมูลนี้เป็นของลูกค้าชื่อ :  ");
inline const QString kDiscountLead = QStringLiteral("  /  ยอดส่วนลดรวม = ");
inline const QString kThreeStraightTitle = QStringLiteral("3 ตัวตรง");
inline const QString kThreeTodTitle = QStringLiteral("3 ตัวโต๊ด");
inline const QString kTwoStraightTitle = QStringLiteral("2 ตัวตรง");
inline const QString kTwoTodTitle = QStringLiteral("2 ตัวโต๊ด");
inline const QString kRunTopTitle = QStringLiteral("วิ่งบน");
inline const QString kRunBottomTitle = QStringLiteral("วิ่งล่าง");

// Laid-off numbers.
inline const QString kLaidOffTitleLead = QStringLiteral("งวดที่    ( ");
inline const QString kTopTotalLead = QStringLiteral("บน ( ยอดรวม ");
inline const QString kBottomTotalLead = QStringLiteral("ล่าง ( ยอดรวม ");
inline const QString kTotalEnd = QStringLiteral(" บาท )");
inline const QString kBoughtHead = QStringLiteral("ยอดซื้อ ");

} // namespace tally::report_texts
