#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportSources.h"

#include <QDate>

namespace tally {

// The three reports, each built from what its opening window shows. `today` is the day the report
// opens, printed in its title in the long date form. Each report keeps its own copy of the source.
Report winnersReport(const WinnersReportSource& source, const QDate& today = QDate::currentDate());
Report exposureReport(const ExposureReportSource& source, const QDate& today = QDate::currentDate());
Report laidOffReport(const LaidOffReportSource& source, const QDate& today = QDate::currentDate());

namespace layout {

// Colours the layouts share.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kTitleInk{48, 48, 48};
inline constexpr Rgb kBand{64, 64, 64};
inline constexpr Rgb kRuleGrey{128, 128, 128};

// The cell of a source list, empty past its end: the reports print every row position up to the
// longest list.
template <class Rows> const typename Rows::value_type* rowAt(const Rows& rows, qsizetype row)
{
    return row < static_cast<qsizetype>(rows.size()) ? &rows[static_cast<size_t>(row)] : nullptr;
}

} // namespace layout

} // namespace tally
