/*
 * Builds the fixed table of kind-list rows and looks kinds and captions up in it. kindRows builds
 * its seventeen rows once, on its first call, as a function-local static. Both the kind list and
 * the shortcut keys address rows by their position, so the order of rows must not change. Kind
 * rows carry their kind and move the focus to the entry box. The heading row and the separators
 * carry no kind and have kNoKindLabel as their caption.
 */
#include "entry/BetKinds.h"

#include "entry/EntryTexts.h"

namespace tally {

namespace {

// The list shows the caption after "- ", the kind label shows the caption alone, and choosing the
// row sends the focus to the entry box.
KindRow kindRow(const char* caption, BetKind kind)
{
    const QString text = QString::fromUtf8(caption);
    return {QStringLiteral("- ") + text, text, true, kind};
}

KindRow separatorRow()
{
    // Twenty-nine dashes with no kind and no focus move; its caption is kNoKindLabel.
    return {QString(29, QLatin1Char('-')), kNoKindLabel, false, std::nullopt};
}

} // namespace

const std::array<KindRow, kKindRowCount>& kindRows()
{
    static const std::array<KindRow, kKindRowCount> rows{{
        {QStringLiteral("- เลือกประเภท"), kNoKindLabel, false, std::nullopt},
        kindRow("บน", BetKind::StraightTop),
        kindRow("โต๊ด", BetKind::AnyOrderTop),
        kindRow("ล่าง", BetKind::StraightBottom),
        kindRow("วิ่งบน", BetKind::RunningTop),
        kindRow("วิ่งล่าง", BetKind::RunningBottom),
        kindRow("กลับบน", BetKind::ReversedTop),
        kindRow("กลับล่าง", BetKind::ReversedBottom),
        separatorRow(),
        kindRow("ตรง+โต๊ด", BetKind::StraightAndAnyOrder),
        kindRow("บน+ล่าง", BetKind::TopAndBottom),
        separatorRow(),
        kindRow("19 ประตู (บน)", BetKind::NineteenDoorsTop),
        kindRow("00-99 (บน)", BetKind::DoublesTop),
        separatorRow(),
        kindRow("19 ประตู (ล่าง)", BetKind::NineteenDoorsBottom),
        kindRow("00-99 (ล่าง)", BetKind::DoublesBottom),
    }};
    return rows;
}

std::optional<BetKind> kindOfCaption(const QString& caption)
{
    // Rows without a kind are skipped, so kNoKindLabel, the caption of the heading and of every
    // separator, gives none rather than matching one of them.
    for (const KindRow& row : kindRows()) {
        if (row.kind && row.caption == caption)
            return row.kind;
    }
    return std::nullopt;
}

QString kindCaption(BetKind kind)
{
    // Comparing the optional with the kind never matches a row without a kind. Each of the
    // thirteen kinds has a row, so the kNoKindLabel fallback is reached only for a value outside
    // the enum.
    for (const KindRow& row : kindRows()) {
        if (row.kind == kind)
            return row.caption;
    }
    return kNoKindLabel;
}

bool takesTwoAmounts(BetKind kind)
{
    return kind == BetKind::ReversedTop || kind == BetKind::ReversedBottom;
}

} // namespace tally
