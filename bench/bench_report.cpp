// Times laying out the exposure report of the book's eight lists and writing its PDF, against
// painting the same texts, rules and bands at the same places with bare QPainter calls into a PDF.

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
#include <variant>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 10;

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

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// One item of the page with plain QPainter calls.
void paintItem(QPainter& painter, const ReportItem& item)
{
    constexpr Qt::PenStyle penStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    if (const auto* box = std::get_if<FilledBox>(&item)) {
        painter.fillRect(box->box, colourOf(box->fill));
    } else if (const auto* rule = std::get_if<RuleLine>(&item)) {
        painter.setPen(
            QPen(colourOf(rule->colour), 15, penStyles[static_cast<int>(rule->style)], Qt::FlatCap));
        painter.drawLine(rule->line);
    } else if (const auto* text = std::get_if<TextBox>(&item)) {
        if (text->background)
            painter.fillRect(text->box, colourOf(*text->background));
        if (!text->origin)
            return;
        painter.setFont(painterFont(text->font, Shaping::Searchable));
        painter.setPen(colourOf(text->colour));
        painter.drawText(*text->origin, text->text);
    }
}

// The same texts, rules and bands at the same places, drawn one by one without the engine.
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
        for (const ReportItem& item : prepared.pages[page].items)
            paintItem(painter, item);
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
