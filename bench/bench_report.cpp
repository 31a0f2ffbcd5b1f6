// Times laying out the exposure report of the book's eight lists and writing its PDF, against
// painting the same texts at the same places with bare QPainter calls into a PDF.

#include "BenchBook.h"
#include "data/Money.h"
#include "exposure/ExposureLists.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 3;

// The review's lists of all customers as it shows them.
ExposureReportSource sourceOf(const BookExposure& book)
{
    ExposureReportSource source;
    for (size_t i = 0; i < book.lists.size(); ++i) {
        for (const ExposureRow& row : book.lists[i].rows)
            source.lists[i].rows.push_back({row.number, formatMoney(row.shownAmount)});
        source.lists[i].total = listTotalText(book.lists[i]);
    }
    source.topCaption = topCaption(book);
    source.bottomCaption = bottomCaption(book);
    return source;
}

void writeReport(const ExposureReportSource& source, int& pages)
{
    const PreparedReport prepared = prepareReport(exposureReport(source));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writePdf(pdf, prepared))
        std::fprintf(stderr, "the PDF was not written\n");
    pages = static_cast<int>(prepared.pages.size());
}

// The same texts, fonts and places, drawn one by one without the engine.
void paintBare(const PreparedReport& prepared)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(1440);
    writer.setPageLayout(pageLayoutOf(prepared.report.layout.page));
    QPainter painter(&writer);
    for (size_t page = 0; page < prepared.pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        for (const TextBox* text : prepared.pages[page].texts()) {
            painter.setFont(painterFont(text->font, Shaping::Searchable));
            painter.drawText(text->box,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             text->text);
        }
    }
    painter.end();
}

Timing measure(const SizedBook& book)
{
    const ExposureReportSource source =
        sourceOf(loadBookExposure(*Database::open(book.path, kPassword), kRates));
    const PreparedReport prepared = prepareReport(exposureReport(source));
    int pages = 0;
    const Timing time = bestOfTurns(
        kRounds, [&] { writeReport(source, pages); }, [&] { paintBare(prepared); });
    std::fprintf(stderr, "%d lines: %d landscape pages\n", book.lines, pages);
    return time;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runAtEverySize("exposure report of all customers (lay out and PDF)", measure);
}
