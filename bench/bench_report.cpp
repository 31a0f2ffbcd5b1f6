// Times laying out an exposure report of 1,000 rows and writing its PDF, per page, against painting
// the same texts at the same places with bare QPainter calls into a PDF.

#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace tally;

namespace {

constexpr int kRows = 1000;
constexpr int kRounds = 3;

// Eight lists as a busy draw fills them: the longest holds 1,000 numbers.
ExposureReportSource makeSource(QRandomGenerator& random)
{
    const int lengths[] = {kRows, 600, 100, 100, 10, 400, 100, 10};
    const int digits[] = {3, 3, 2, 2, 1, 3, 2, 1};
    ExposureReportSource source;
    for (size_t list = 0; list < 8; ++list) {
        for (int row = 0; row < lengths[list]; ++row)
            source.lists[list].rows.push_back(
                {QStringLiteral("%1").arg(row, digits[list], 10, QLatin1Char('0')),
                 QLocale(QLocale::English).toString(1 + random.bounded(200000))});
        source.lists[list].total = QStringLiteral("1,234,567");
    }
    source.topCaption = QStringLiteral("   บน ( ยอดรวม 6,172,835 )");
    source.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม 3,703,701 )");
    return source;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double timeReport(const ExposureReportSource& source, int& pages)
{
    QElapsedTimer timer;
    timer.start();
    const PreparedReport prepared = prepareReport(exposureReport(source));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writePdf(pdf, prepared))
        std::fprintf(stderr, "the PDF was not written\n");
    pages = static_cast<int>(prepared.pages.size());
    return elapsedMs(timer);
}

// The same texts, fonts and places, drawn one by one without the engine.
double timeBarePainting(const PreparedReport& prepared)
{
    QElapsedTimer timer;
    timer.start();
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
    return elapsedMs(timer);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QRandomGenerator random(20240601);
    const ExposureReportSource source = makeSource(random);
    const PreparedReport prepared = prepareReport(exposureReport(source));

    int pages = 0;
    double report = 1e300;
    double bare = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        report = std::min(report, timeReport(source, pages));
        bare = std::min(bare, timeBarePainting(prepared));
    }
    std::printf("exposure report of %d rows, %d landscape pages (best of %d)\n", kRows, pages, kRounds);
    std::printf("lay out + PDF:      %8.2f ms  (%.2f ms per page)\n", report, report / pages);
    std::printf("bare QPainter PDF:  %8.2f ms  (%.2f ms per page)\n", bare, bare / pages);
    std::printf("ratio:              %8.2f\n", report / bare);
    return 0;
}
