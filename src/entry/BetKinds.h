#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tally {

// The bet kinds of the entry line, named after the procedure that expands each one; the two
// sides of nineteen doors and of doubles are kinds of their own.
enum class BetKind {
    TongUp,      // "บน"
    TodUp,       // "โต๊ด"
    TongDown,    // "ล่าง"
    RunUp,       // "วิ่งบน"
    RunDown,     // "วิ่งล่าง"
    KubUp,       // "กลับบน"
    KubDown,     // "กลับล่าง"
    TongTod,     // "ตรง+โต๊ด"
    DownAndUp,   // "บน+ล่าง"
    NumPatoUp,   // "19 ประตู (บน)"
    SoonKowUp,   // "00-99 (บน)"
    NumPatoDown, // "19 ประตู (ล่าง)"
    SoonKowDown, // "00-99 (ล่าง)"
};

// One row of the kind list.
struct KindRow {
    QString shown;   // the row's text: "- " and the kind, or a separator
    QString label;   // what choosing it writes into the kind label
    bool focusEntry; // choosing it puts the focus into the entry box
    std::optional<BetKind> kind;
};

inline constexpr int kKindRowCount = 17;
// The rows of the kind list, row 0 first; the shortcut keys choose rows by these numbers.
const std::array<KindRow, kKindRowCount>& kindRows();

// The kind whose procedure a kind label runs (exact comparison); none for "ประเภท" or anything else.
std::optional<BetKind> kindOfLabel(const QString& label);
QString kindLabel(BetKind kind);
// The reversed kinds take a line with two amounts.
bool takesTwoAmounts(BetKind kind);

} // namespace tally
