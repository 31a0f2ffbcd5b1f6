#pragma once

#include "reports/ReportLayout.h"

#include <vector>

namespace tally {

// One page as it is printed: every item in paper twips, in painting order.
struct LaidOutPage {
    int number = 1; // from 1
    int count = 1;  // pages of the whole report
    qsizetype firstRow = 0;
    qsizetype rows = 0; // detail rows on this page
    std::vector<ReportItem> items;

    // The visible texts of the page, in painting order.
    std::vector<const TextBox*> texts() const;
    // The n-th text box of that name (detail fields repeat once per row), or nullptr.
    const TextBox* text(QStringView name, int nth = 0) const;
    std::vector<const RuleLine*> lines() const;
    // Whether a band or a text's background painted after the item at `at` hides the area.
    bool hiddenAfter(size_t at, const QRectF& area) const;
};

// How many detail rows fit between the header and the footer (at least one).
int rowsPerPage(const ReportLayout& layout);
// Pages for so many rows; a report without rows still has its one page.
int pageCountFor(qsizetype rows, int perPage);

// Lays the report out once: pulls its rows in order and fills pages with the header, the column
// rules (on a page that holds a row), the rows and the footer with its page counters.
std::vector<LaidOutPage> layOutReport(const Report& report);

} // namespace tally
