#pragma once

#include "reports/ReportPainter.h"

#include <QPageRanges>
#include <QPrinter>
#include <QStringList>

#include <vector>

class QPrintDialog;

namespace tally {

// Printing a report: the print dialog offers its pages, and what reaches the printer is the
// report's own page setup, named by its title, with exactly the pages chosen.

// The choice of pages the print dialog leaves on the printer: the print range with its pages
// (from/to or the page list), a CUPS printer's job options (name, value, ...), in which the
// dialog puts the odd or even pages ("page-set") and repeats the page list ("page-ranges"), and
// the order, which Qt leaves to the program.
struct PageChoice {
    QPrinter::PrintRange range = QPrinter::AllPages;
    QPageRanges pages;
    QStringList jobOptions;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
};

// Opens the dialog on all pages of a report of so many pages, from 1 to its last.
void offerPages(QPrintDialog& dialog, int pageCount);
// What the dialog chose, read off its printer; the page options are taken out of the printer's
// job, since the program sends only the chosen pages and CUPS must not choose among them again.
PageChoice takePageChoice(QPrinter& printer);
// The report's pages that the choice names, in the order chosen, odd and even counted in the
// report's own page numbers.
std::vector<int> chosenPages(const PageChoice& choice, int pageCount);
// The job options without the dialog's choice of pages.
QStringList withoutPageChoice(const QStringList& jobOptions);

// Prints the pages (numbered from 1) on the report's own paper, A4 in its orientation, painted
// from the paper's corner so that its margins stand as laid out, whatever paper the chosen
// printer would use; a printer without A4 gets the A4 page to place as its driver does. The job
// is named by the report's title as it reads.
bool printReport(QPrinter& printer, const PreparedReport& report, const std::vector<int>& pages);

} // namespace tally
