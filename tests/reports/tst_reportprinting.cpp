// What reaches the printer: the report's own paper whatever the chosen printer's, the pages the
// print dialog chose and no others, and the job named by the report's title.
#include "data/Dates.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPrinting.h"
#include "support/ForkedChild.h"
#include "support/PdfReadBack.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <numeric>
#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// Whether each page of a PDF carries any ink: CUPS pads a job of odd or even pages with a blank
// page of its own. Empty when the pages cannot be drawn.
QList<bool> inkedPages(const QString& path)
{
    QTemporaryDir drawn;
    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("20"), path,
                drawn.filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0)
        return {};
    QList<bool> inked;
    const QStringList pages =
        QDir(drawn.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        const QImage image(drawn.filePath(page));
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 250;
        }
        inked << ink;
    }
    return inked;
}

// Where Qt's print dialog leaves a CUPS printer its job options (name, value, ...).
constexpr auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The description a PDF printer is made with (printer-driver-cups-pdf), and its name for lpadmin.
const QString kPdfPrinterDescription = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kPdfPrinterModel = QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd");
const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");

// A print server of the test's own: cupsd on a socket in a temporary folder, with one queue made
// as a PDF printer is made, with CUPS-PDF's description, whose jobs CUPS writes to a file of the
// folder once its filters have made them (PostScript, for that description). It serves the
// whole test program, and goes with it however it ends; every wait on it is bounded.
class PrintServer {
public:
    // Starts it, or says why it cannot be had here. Before the first printer is made: CUPS
    // reads the server's place once.
    PrintServer()
    {
        if (!QFileInfo(kCupsd).isExecutable() || !QFile::exists(kPdfPrinterDescription) ||
            QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty()) {
            whyNot_ = QStringLiteral("no CUPS with CUPS-PDF's printer here: scripts/setup.sh installs "
                                     "cups and printer-driver-cups-pdf");
            return;
        }
        if (geteuid() != 0) {
            whyNot_ = QStringLiteral("a print server of the test's own needs root: it runs its filters "
                                     "as the user lp");
            return;
        }
        qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
        // The filters, run as lp, read the jobs from the folder.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
        writeConfiguration();
        start();
    }

    const QString& whyNot() const { return whyNot_; }
    // Why it does not serve, though it could be had; empty when it serves.
    const QString& failure() const { return failure_; }
    static QString queue() { return QStringLiteral("tally-test"); }

    // Waits until the queue has printed every job, then hands the last job's pages over as a PDF
    // of the name given; empty when it did not print in time.
    QString printed(const QString& name)
    {
        const QDeadlineTimer deadline(60000);
        while (!lpstat({QStringLiteral("-o"), queue()}).isEmpty()) {
            if (deadline.hasExpired())
                return {};
            QThread::msleep(50);
        }
        const QString postScript = dir_.filePath(name + QStringLiteral(".ps"));
        const QString pdf = dir_.filePath(name + QStringLiteral(".pdf"));
        if (!QFile::rename(jobPath(), postScript))
            return {};
        QProcess convert;
        convert.start(QStringLiteral("ps2pdf"), {postScript, pdf});
        if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
            return {};
        return pdf;
    }

    // The server's log, to tell why a job did not print.
    QString log() const
    {
        QFile file(dir_.filePath(QStringLiteral("error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString socketPath() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString jobPath() const { return dir_.filePath(QStringLiteral("job")); }

    void writeConfiguration()
    {
        const QString folder = dir_.path();
        for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state"})
            QDir(folder).mkpath(QString::fromLatin1(sub));
        writeFile(QStringLiteral("cupsd.conf"),
                  QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                      .arg(socketPath()));
        writeFile(QStringLiteral("cups-files.conf"),
                  QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                                 "AccessLog %1/access_log\nPageLog %1/page_log\nFileDevice Yes\n")
                      .arg(folder));
    }

    void writeFile(const QString& name, const QString& text)
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    void start()
    {
        const QByteArray program = QFile::encodeName(kCupsd);
        const QByteArray configuration = QFile::encodeName(dir_.filePath(QStringLiteral("cupsd.conf")));
        const QByteArray files = QFile::encodeName(dir_.filePath(QStringLiteral("cups-files.conf")));
        const QByteArray output = QFile::encodeName(dir_.filePath(QStringLiteral("cupsd.out")));
        cupsd_.emplace([&](int) {
            const int out = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
                return 126;
            ::execl(program.constData(), "cupsd", "-f", "-c", configuration.constData(), "-s",
                    files.constData(), static_cast<char*>(nullptr));
            return 127;
        });
        if (!cupsd_->started() || !answers(QDeadlineTimer(10000))) {
            failure_ = QStringLiteral("cupsd did not start: ") + log();
            return;
        }
        QProcess add;
        add.start(QStringLiteral("lpadmin"),
                  {QStringLiteral("-p"), queue(), QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("file://") + jobPath(), QStringLiteral("-m"), kPdfPrinterModel});
        if (!add.waitForFinished(30000) || add.exitCode() != 0)
            failure_ = QStringLiteral("lpadmin could not make the queue: ") +
                       QString::fromUtf8(add.readAllStandardError());
    }

    // Whether the server takes connections on its socket before the deadline.
    bool answers(const QDeadlineTimer& deadline) const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        if (size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::copy(path.begin(), path.end(), address.sun_path);
        while (!deadline.hasExpired()) {
            const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const bool connected =
                ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(probe);
            if (connected)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    QString lpstat(const QStringList& args) const
    {
        QProcess process;
        process.start(QStringLiteral("lpstat"), args);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir dir_;
    std::optional<ForkedChild> cupsd_;
    QString whyNot_;
    QString failure_;
};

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

    std::optional<PrintServer> cups_;

private slots:
    void initTestCase() { cups_.emplace(); }
    void cleanupTestCase() { cups_.reset(); }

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

    // Through a CUPS queue, with the page choice the print dialog leaves in the job's options: the
    // program sends the chosen pages alone, and CUPS prints every page it is sent, choosing none
    // again (were it to, "odd" of four pages would print page 1 alone, "even" page 4 and a blank
    // page). Which pages are sent is pagesPaintedForEachChoice's: CUPS's filters keep no text to
    // read a page's number by.
    void cupsPrintsEveryPageSent_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QStringList>("pageOptions");
        QTest::addColumn<QList<int>>("sent");
        const int all = QPrinter::AllPages;
        QTest::newRow("odd") << all << QString() << QStringList{"page-set", "odd"} << QList<int>{1, 3};
        QTest::newRow("even") << all << QString() << QStringList{"page-set", "even"} << QList<int>{2, 4};
        QTest::newRow("a list") << int(QPrinter::PageRange) << "1,3-4" << QStringList{"page-ranges", "1,3-4"}
                                << QList<int>{1, 3, 4};
    }
    void cupsPrintsEveryPageSent()
    {
        QFETCH(int, range);
        QFETCH(QString, pages);
        QFETCH(QStringList, pageOptions);
        QFETCH(QList<int>, sent);
        if (!cups_->whyNot().isEmpty())
            QSKIP(qPrintable(cups_->whyNot()));
        QVERIFY2(cups_->failure().isEmpty(), qPrintable(cups_->failure()));
        static const PreparedReport report = fourPages();

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(PrintServer::queue());
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(printer.printerName(), PrintServer::queue());
        // As the dialog leaves the printer.
        printer.setPrintRange(QPrinter::PrintRange(range));
        printer.setPageRanges(QPageRanges::fromString(pages));
        printer.printEngine()->setProperty(kCupsJobOptions,
                                           QStringList{"job-priority", "50", "number-up", "1"} + pageOptions);

        const std::vector<int> chosen = chosenPages(takePageChoice(printer), int(report.pages.size()));
        QCOMPARE(QList<int>(chosen.begin(), chosen.end()), sent);
        QVERIFY(printReport(printer, report, chosen));
        const QString path = cups_->printed(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(!path.isEmpty(), qPrintable(cups_->log()));
        QCOMPARE(inkedPages(path), QList<bool>(sent.size(), true));
        for (const QSizeF& size : pdfPageSizes(path))
            QVERIFY2(qAbs(size.width() - 595) < 1 && qAbs(size.height() - 842) < 1,
                     qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));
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
