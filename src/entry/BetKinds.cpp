#include "entry/BetKinds.h"

#include "entry/EntryTexts.h"

namespace tally {

namespace {

KindRow kindRow(const char* label, BetKind kind)
{
    const QString text = QString::fromUtf8(label);
    return {QStringLiteral("- ") + text, text, true, kind};
}

KindRow separatorRow()
{
    return {QString(29, QLatin1Char('-')), kNoKindLabel, false, std::nullopt};
}

} // namespace

const std::array<KindRow, kKindRowCount>& kindRows()
{
    static const std::array<KindRow, kKindRowCount> rows{{
        {QStringLiteral("- เลือกประเภท"), kNoKindLabel, false, std::nullopt},
        kindRow("บน", BetKind::TongUp),
        kindRow("โต๊ด", BetKind::TodUp),
        kindRow("ล่าง", BetKind::TongDown),
        kindRow("วิ่งบน", BetKind::RunUp),
        kindRow("วิ่งล่าง", BetKind::RunDown),
        kindRow("กลับบน", BetKind::KubUp),
        kindRow("กลับล่าง", BetKind::KubDown),
        separatorRow(),
        kindRow("ตรง+โต๊ด", BetKind::TongTod),
        kindRow("บน+ล่าง", BetKind::DownAndUp),
        separatorRow(),
        kindRow("19 ประตู (บน)", BetKind::NumPatoUp),
        kindRow("00-99 (บน)", BetKind::SoonKowUp),
        separatorRow(),
        kindRow("19 ประตู (ล่าง)", BetKind::NumPatoDown),
        kindRow("00-99 (ล่าง)", BetKind::SoonKowDown),
    }};
    return rows;
}

std::optional<BetKind> kindOfLabel(const QString& label)
{
    for (const KindRow& row : kindRows()) {
        if (row.kind && row.label == label)
            return row.kind;
    }
    return std::nullopt;
}

QString kindLabel(BetKind kind)
{
    for (const KindRow& row : kindRows()) {
        if (row.kind == kind)
            return row.label;
    }
    return kNoKindLabel;
}

bool takesTwoAmounts(BetKind kind)
{
    return kind == BetKind::KubUp || kind == BetKind::KubDown;
}

} // namespace tally
