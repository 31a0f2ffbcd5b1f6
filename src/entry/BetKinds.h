#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tally {

// The bet kinds of the entry line; the two sides of nineteen doors and of doubles are kinds of
// their own.
enum class BetKind {
    StraightTop,         // "บน"
    AnyOrderTop,         // "โต๊ด": the digits in any order
    StraightBottom,      // "ล่าง"
    RunningTop,          // "วิ่งบน": one digit anywhere in the number
    RunningBottom,       // "วิ่งล่าง"
    ReversedTop,         // "กลับบน": the number as typed and its reversals
    ReversedBottom,      // "กลับล่าง"
    StraightAndAnyOrder, // "ตรง+โต๊ด"
    TopAndBottom,        // "บน+ล่าง"
    NineteenDoorsTop,    // "19 ประตู (บน)": every two-digit number holding the digit
    DoublesTop,          // "00-99 (บน)": the ten numbers of two equal digits
    NineteenDoorsBottom, // "19 ประตู (ล่าง)"
    DoublesBottom,       // "00-99 (ล่าง)"
};

// One row of the kind list.
struct KindRow {
    QString shown;   // the row's text: "- " and the kind, or a separator
    QString caption; // what choosing it shows in the kind label
    bool focusEntry; // choosing it puts the focus into the entry box
    std::optional<BetKind> kind;
};

inline constexpr int kKindRowCount = 17;
// The rows of the kind list, row 0 first; the shortcut keys choose rows by these numbers.
const std::array<KindRow, kKindRowCount>& kindRows();

// The kind of a caption (exact comparison); none for "ประเภท" or anything else.
std::optional<BetKind> kindOfCaption(const QString& caption);
// What the kind label shows for the kind.
QString kindCaption(BetKind kind);
// The reversed kinds take a line with two amounts.
bool takesTwoAmounts(BetKind kind);

} // namespace tally
