// What reaches the printer: the report's own paper whatever the chosen printer's, the pages the
// print dialog chose and no others, and the job named by the report's title.
#include "data/Dates.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPrinting.h"
#include "support/PdfReadBack.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

Q_DECLARE_METATYPE(tally::PreparedReport)

using namespace tally;
using namespace tally::test;

namespace {

WinnersReportSource winners(int rows)
{
    WinnersReportSource source;
    source.totalPayout = QStringLiteral("93,500");
    for (int row = 0; row < rows; ++row) {
        source.rows.push_back({QStringLiteral("3 ตัวตรง"), QString::number(100 + row), QStringLiteral("100"),
                               QStringLiteral("50,000"), QStringLiteral("สมชาย ใจดี"),
                               QStringLiteral("0812345678")});
    }
    return source;
}

ExposureReportSource exposure()
{
    ExposureReportSource source;
    source.lists[0].rows = {{QStringLiteral("456"), QStringLiteral("1,500")}};
    source.lists[0].total = QStringLiteral("1,500");
    source.topCaption = QStringLiteral("   บน ( ยอดรวม 1,500 )");
    source.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม  )");
    return source;
}

LaidOffReportSource laidOff()
{
    LaidOffReportSource source;
    source.top = {QStringLiteral("1,000"),
                  {{QStringLiteral("ตรง"), QStringLiteral("123"), QStringLiteral("1,000")}}};
    source.bottom = {QStringLiteral("0"), {}};
    return source;
}

// Four pages of winners (the row of all pages counts them).
PreparedReport fourPages()
{
    const int perPage = rowsPerPage(winnersReport(winners(1)).layout);
    return prepareReport(winnersReport(winners(3 * perPage + 1)));
}

std::vector<int> allPages(const PreparedReport& report)
{
    std::vector<int> pages(report.pages.size());
    std::iota(pages.begin(), pages.end(), 1);
    return pages;
}

// A printer that writes its job to a file, as the print dialog leaves it after choosing a printer
// whose paper is Letter: Letter in portrait, with the printer's margins, painted inside them.
void chooseLetterPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(false);
    QVERIFY(printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(10, 10, 10, 10), QPageLayout::Point)));
}

// The first word of the lowest line of a printed page: the footer's "หน้า:".
QRectF footerStart(const QString& path, int page)
{
    const QList<PdfWord> words = pdfWords(path, page);
    double lowest = 0;
    for (const PdfWord& word : words)
        lowest = std::max(lowest, word.box.bottom());
    QRectF first;
    for (const PdfWord& word : words) {
        if (word.box.bottom() > lowest - 1 && (first.isNull() || word.box.left() < first.left()))
            first = word.box;
    }
    return first;
}

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Prints the pages through the printer, to a file named after the test row, after the
    // dialog chose a printer whose paper is Letter. Returns the file, or nothing when it failed.
    QString printedAfterLetter(QPrinter& printer, const PreparedReport& report, const std::vector<int>& pages)
    {
        const QString path =
            dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        chooseLetterPrinter(printer, path);
        return printReport(printer, report, pages) ? path : QString();
    }

private slots:
    void reportPaperWhateverThePrinterDefault_data()
    {
        QTest::addColumn<PreparedReport>("report");
        QTest::addColumn<QSizeF>("paper");
        const QSizeF portrait(595.28, 841.89);
        QTest::newRow("winners, portrait") << prepareReport(winnersReport(winners(60))) << portrait;
        QTest::newRow("exposure, landscape")
            << prepareReport(exposureReport(exposure())) << portrait.transposed();
        QTest::newRow("laid-off, portrait") << prepareReport(laidOffReport(laidOff())) << portrait;
    }
    void reportPaperWhateverThePrinterDefault()
    {
        QFETCH(PreparedReport, report);
        QFETCH(QSizeF, paper);
        QPrinter printer(QPrinter::HighResolution);
        const QString path = printedAfterLetter(printer, report, allPages(report));
        QVERIFY(!path.isEmpty());

        const QList<QSizeF> sizes = pdfPageSizes(path);
        QCOMPARE(sizes.size(), qsizetype(report.pages.size()));
        for (const QSizeF& size : sizes) {
            QVERIFY2(qAbs(size.width() - paper.width()) < 1 && qAbs(size.height() - paper.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));
        }
        // The footer stands where the layout puts it, 300 twips from the paper's left edge and
        // inside the bottom margin: no margin of the printer's is added.
        const TextBox* caption = report.pages.back().text(u"pageCaption");
        QVERIFY(caption && caption->origin);
        QCOMPARE(caption->box.left(), 300.0);
        QVERIFY(caption->box.bottom() <= (paper.height() * 20) - 300);
        const QRectF printed = footerStart(path, int(sizes.size()));
        QVERIFY2(qAbs(printed.left() - caption->origin->x() / 20) < 0.5,
                 qPrintable(QString::number(printed.left())));
        const QRectF laidOut(caption->box.topLeft() / 20, caption->box.size() / 20);
        QVERIFY2(laidOut.contains(printed.center()), qPrintable(QString::number(printed.center().y())));
    }

    // Rows: what the print dialog leaves on the printer for each choice. A CUPS printer gets the
    // odd or even pages as a job option, counted from the first page of a range or list (so the
    // even pages of 2-4 read "odd"), and the page list twice, as the range and as a job option;
    // the order ("print last page first") is the program's to keep.
    void pagesPaintedForEachChoice_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QStringList>("pageOptions");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<QList<int>>("printed");
        const int all = QPrinter::AllPages;
        const int range = QPrinter::PageRange;
        const QStringList none;
        QTest::newRow("all") << all << QString() << none << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("from 2 to 2") << range << "2" << none << false << QList<int>{2};
        QTest::newRow("odd") << all << QString() << QStringList{"page-set", "odd"} << false
                             << QList<int>{1, 3};
        QTest::newRow("even") << all << QString() << QStringList{"page-set", "even"} << false
                              << QList<int>{2, 4};
        QTest::newRow("a list") << range << "1,3-4" << QStringList{"page-ranges", "1,3-4"} << false
                                << QList<int>{1, 3, 4};
        QTest::newRow("even of 2 to 4")
            << range << "2-4" << QStringList{"page-set", "odd"} << false << QList<int>{2, 4};
        QTest::newRow("odd of 2 to 4")
            << range << "2-4" << QStringList{"page-set", "even"} << false << QList<int>{3};
        QTest::newRow("odd of the list 1,4")
            << range << "1,4" << QStringList{"page-ranges", "1,4", "page-set", "odd"} << false
            << QList<int>{1};
        QTest::newRow("all, last page first") << all << QString() << none << true << QList<int>{4, 3, 2, 1};
        QTest::newRow("odd, last page first")
            << all << QString() << QStringList{"page-set", "odd"} << true << QList<int>{3, 1};
        QTest::newRow("a page past the end")
            << range << "5" << QStringList{"page-ranges", "5"} << false << QList<int>{};
    }
    void pagesPaintedForEachChoice()
    {
        QFETCH(int, range);
        QFETCH(QString, pages);
        QFETCH(QStringList, pageOptions);
        QFETCH(bool, lastFirst);
        QFETCH(QList<int>, printed);
        static const PreparedReport report = fourPages();
        const QStringList otherOptions{"job-priority", "50", "number-up", "1"};
        const PageChoice choice{QPrinter::PrintRange(range), QPageRanges::fromString(pages),
                                otherOptions + pageOptions,
                                lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst};

        const std::vector<int> chosen = chosenPages(choice, int(report.pages.size()));
        QCOMPARE(QList<int>(chosen.begin(), chosen.end()), printed);
        // CUPS gets the job's other options, and no choice of pages to make again.
        QCOMPARE(withoutPageChoice(choice.jobOptions), otherOptions);
        if (chosen.empty())
            return;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = printedAfterLetter(printer, report, chosen);
        QVERIFY(!path.isEmpty());
        QCOMPARE(pdfPageNumbers(path), printed);
    }

    void jobNamedByTheReportTitle_data()
    {
        QTest::addColumn<PreparedReport>("report");
        QTest::addColumn<QString>("name");
        const QString date = longDate(QDate::currentDate());
        WinnersReportSource laidOffWinners = winners(1);
        laidOffWinners.laidOffLines = true;
        QTest::newRow("winners") << prepareReport(winnersReport(winners(1)))
                                 << QStringLiteral("รายชื่อผู้ที่ถูกงวดที่    ( ") + date + QStringLiteral(" )");
        QTest::newRow("winners of the laid-off lines")
            << prepareReport(winnersReport(laidOffWinners))
            << QStringLiteral("( เลขที่ถูกคัดออก ) รายชื่อผู้ที่ถูกงวดที่    ( ") + date + QStringLiteral(" )");
        QTest::newRow("exposure") << prepareReport(exposureReport(exposure()))
                                  << QStringLiteral("[บน]  งวดที่    ( ") + date + QStringLiteral(" )");
        QTest::newRow("laid-off") << prepareReport(laidOffReport(laidOff()))
                                  << QStringLiteral("งวดที่    ( ") + date + QStringLiteral(" )");
    }
    void jobNamedByTheReportTitle()
    {
        QFETCH(PreparedReport, report);
        QFETCH(QString, name);
        QPrinter printer(QPrinter::HighResolution);
        const QString path = printedAfterLetter(printer, report, {1});
        QVERIFY(!path.isEmpty());
        QCOMPARE(printer.docName(), name);
        QCOMPARE(pdfTitle(path), name);
    }
};

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
