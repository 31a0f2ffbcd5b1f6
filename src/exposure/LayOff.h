#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "data/Outcome.h"

#include <QList>
#include <QString>

#include <optional>

namespace tally {

// Laying off: moving all or part of one bet line of a number out of the book into a laid-off
// line (tblNumberCut), and deleting a line keyed by mistake.

// The number under review, handed from a category list or the risk analysis to the dialog.
struct ReviewedNumber {
    int digits = 0;
    BetType type = BetType::Straight;
    Side side = Side::Top;
    QString number; // as handed over; the laid-off line stores it so

    static ReviewedNumber of(BetCategory category, const QString& number);
    // The category of the side, type and digits; nullopt for a triple no list has.
    std::optional<BetCategory> category() const;
    bool operator==(const ReviewedNumber&) const = default;
};

// One bet line of the number, as the dialog lists it.
struct NumberLine {
    qint64 key = 0;         // NPK
    qint64 customerKey = 0; // nameFK
    QString customerName;   // Mname; empty when the customer no longer exists
    QString number;         // numValue as stored
    qint64 amount = 0;      // numBuy
    QString tag;            // nuser of the line (the station that keyed it)
    bool operator==(const NumberLine&) const = default;
};

// Every bet line of the number over all customers, also those of deleted customers: largest
// amount first, ties by number, then key. Throws DbError.
QList<NumberLine> loadNumberLines(const Database& db, const ReviewedNumber& number);
// The query loadNumberLines runs, and the values it binds for the number.
QString numberLinesQuery();
QVariantList numberLinesValues(const ReviewedNumber& number);
qint64 linesTotal(const QList<NumberLine>& lines);

inline const QString kChooseLineToLayOff =
    QStringLiteral("กรุณาเลือก ( ลูกค้าที่ต้องการคัดเลข ก่อน ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString kLayOffAmountEmpty = QStringLiteral("กรุณาระบุ ( จำนวนเงิน ) ที่ต้องการคัดออก  ก่อนเริ่มบันทึก");
inline const QString kLayOffAmountZero =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( จำนวนเงินที่คุณระบุ = 0 ) โปรดลองใหม่อีกครั้ง . .. .");
inline const QString kLayOffTooMuch =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( จำนวนเงินที่คัดออกมีมากเกินไป ) โปรดลองใหม่อีกครั้ง . .. .");
inline const QString kLayOffLineChanged =
    QStringLiteral("ไม่สามารถคัดเลขได้ ( รายการนี้ถูกเปลี่ยนแปลงแล้ว ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString kConfirmLayOffTitle = QStringLiteral("ยืนยันการ คัด เลข ออก");

inline const QString kChooseLineToDelete =
    QStringLiteral("กรุณาเลือก ( รายการที่ต้องการลบ ก่อน ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString kDeleteLineChanged =
    QStringLiteral("ไม่สามารถลบรายการได้ ( รายการนี้ถูกเปลี่ยนแปลงแล้ว ) โปรดลองใหม่อีกครั้ง . . .");
inline const QString kConfirmDeleteLineTitle = QStringLiteral("ยืนยันการลบข้อมูล");

enum class LayOffBox { None, Amount };

// What a refused lay-off does to the boxes. A refusal with an empty text (nothing listed) ends
// the confirmation without a message.
struct LayOffBoxes {
    LayOffBox focus = LayOffBox::None;   // the box that gets the focus
    std::optional<QString> amountText{}; // what the amount box is set back to
    bool operator==(const LayOffBoxes&) const = default;
};

// The refusals in order: nothing listed, no line chosen, no amount, an amount of 0, more than
// the chosen line holds.
Outcome<LayOffBoxes> checkLayOff(bool linesListed, const std::optional<NumberLine>& chosen,
                                 const QString& amountText);
// The amount box as a whole number; empty or unreadable is 0.
qint64 typedAmount(const QString& amountText);
// "คัดออกเป็นเงิน = " followed by the money text and " บาท".
QString confirmLayOffText(qint64 amount);

// In one transaction: lowers the chosen line by the amount, or deletes it when the whole amount
// goes, and appends a laid-off line under the next key with the line's customer, the number's
// codes and text, the amount and the station tag; done carries that line's key. Nothing is
// written when the line no longer stands as listed or the amount is refused (refused), or when
// the book fails (failed, rolled back, with the engine's text). The text is shown titled
// "รายงานสถานะ".
Outcome<qint64> layOff(Database& db, const ReviewedNumber& number, const NumberLine& line, qint64 amount,
                       const QString& stationTag);

// The delete of a line keyed by mistake: refused when no line is chosen.
Outcome<> checkDeleteLine(const std::optional<NumberLine>& chosen);
// Names the number with its kind, the customer and the amount.
QString confirmDeleteLineText(const ReviewedNumber& number, const NumberLine& line);
// Deletes the line, writing no laid-off line; refused when it no longer stands as listed.
Outcome<> deleteNumberLine(Database& db, const ReviewedNumber& number, const NumberLine& line);

} // namespace tally
