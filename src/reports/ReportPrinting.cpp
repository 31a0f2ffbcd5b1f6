#include "reports/ReportPrinting.h"

#include <QPrintDialog>
#include <QPrintEngine>

#include <algorithm>

namespace tally {

namespace {

// Qt's CUPS print engine keeps the job options that its print dialog chose under this key of its
// own (QtPrintSupport's qcups_p.h); other engines have none.
constexpr auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const QString kPageSet = QStringLiteral("page-set");
const QString kPageRanges = QStringLiteral("page-ranges");

enum class PageSet { All, Odd, Even };

QString optionValue(const QStringList& options, const QString& name)
{
    for (qsizetype at = 0; at + 1 < options.size(); at += 2) {
        if (options[at] == name)
            return options[at + 1];
    }
    return QString();
}

// The odd or even pages as the user chose them. Qt's dialog counts them from the first page of
// a range or list, as a job that starts there would: for one that starts on an even page it
// writes the other set.
PageSet pageSetOf(const PageChoice& choice)
{
    const QString value = optionValue(choice.jobOptions, kPageSet);
    if (value != QLatin1String("odd") && value != QLatin1String("even"))
        return PageSet::All;
    const bool startsEven = choice.range == QPrinter::PageRange && choice.pages.firstPage() % 2 == 0;
    return (value == QLatin1String("odd")) != startsEven ? PageSet::Odd : PageSet::Even;
}

bool inSet(PageSet set, int page)
{
    return set == PageSet::All || (page % 2 == 1) == (set == PageSet::Odd);
}

// The report's paper whatever the chosen printer would use: the dialog puts the printer's own
// paper and margins on the printer. Size and orientation one by one, not a whole layout without
// margins, which Qt's CUPS engine refuses from a printer with wider margins of its own and no
// custom sizes; painted from the paper's corner, the printer's margins change nothing.
void putPageSetup(QPrinter& printer, const PageSetup& page)
{
    const QPageLayout layout = pageLayoutOf(page);
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}

QString titleOf(const PreparedReport& report)
{
    return report.report.layout.header.text(u"title").text;
}

} // namespace

void offerPages(QPrintDialog& dialog, int pageCount)
{
    dialog.setMinMax(1, pageCount);
    // The page list is taken only when the printer already holds pages: Qt 6.4 checks it before
    // it reads the list.
    dialog.printer()->setPrintRange(QPrinter::AllPages);
    dialog.printer()->setFromTo(1, pageCount);
}

PageChoice takePageChoice(QPrinter& printer)
{
    PageChoice choice{printer.printRange(), printer.pageRanges(),
                      printer.printEngine()->property(kCupsJobOptions).toStringList(), printer.pageOrder()};
    if (!choice.jobOptions.isEmpty())
        printer.printEngine()->setProperty(kCupsJobOptions, withoutPageChoice(choice.jobOptions));
    return choice;
}

std::vector<int> chosenPages(const PageChoice& choice, int pageCount)
{
    const PageSet set = pageSetOf(choice);
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        const bool inRange = choice.range != QPrinter::PageRange || choice.pages.contains(page);
        if (inRange && inSet(set, page))
            pages.push_back(page);
    }
    if (choice.order == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

QStringList withoutPageChoice(const QStringList& jobOptions)
{
    QStringList kept;
    for (qsizetype at = 0; at + 1 < jobOptions.size(); at += 2) {
        if (jobOptions[at] != kPageSet && jobOptions[at] != kPageRanges)
            kept << jobOptions[at] << jobOptions[at + 1];
    }
    return kept;
}

bool printReport(QPrinter& printer, const PreparedReport& report, const std::vector<int>& pages)
{
    putPageSetup(printer, report.report.layout.page);
    printer.setDocName(titleOf(report));
    std::vector<LaidOutPage> chosen;
    chosen.reserve(pages.size());
    for (int page : pages)
        chosen.push_back(report.pages.at(static_cast<size_t>(page - 1)));
    return paintPages(printer, chosen);
}

} // namespace tally
