#pragma once

#include "reports/ReportLayout.h"
#include "reports/XlsWriter.h"

#include <optional>

namespace tally {

// The report as one worksheet: a column per detail field in the order they stand across the page,
// the header's texts in rows above (each row one line of the header, each text in the column where
// it begins, or ends when it is right-aligned), then one row per report row, then the footer's
// own texts (not the page counters) after one empty row. Money texts become numbers shown with
// thousands separators, as the page shows them; every other text stays text (a number like "05"
// keeps its zero). Throws XlsError when the rows do not fit.
XlsSheet reportSheet(const Report& report);

// The value of a money text as the lists show it ("1,250", "-300"), or nothing when the text is
// not one.
std::optional<double> moneyValue(const QString& text);

} // namespace tally
