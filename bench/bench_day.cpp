// Memory over a long day's work through the windows, drawn offscreen, on a book of 100,000 lines.
// A round: the main page opened, a 50-line sheet typed key by key for a customer and saved; the
// review opened, one customer's view and F5; a lay-off dialog; the risk analysis of the top and
// of the bottom side; the result check with its 17 digits typed; the winners report's preview
// with its PDF and Excel exports over the same files. Prints the memory the process holds as it
// runs (the resident set, with the allocator's figure beside it) after round 20 and after the last
// round, the KB per round between them, the resident set once the allocator has given its free
// pages back at the end (a figure to read the first by: the program never does that), and last
// "ratio:" of the resident sets as it runs.
//
// One book size: what it measures is what a round leaves behind, which the book's size changes
// only through the engine's page cache, and the connection caps that.
//
// Usage: bench_day [rounds] [steps]. Steps, to look at one alone: a comma list of sheet, typing
// (the sheet typed and cleared, not saved), review, layoff, risk, result, report; all but typing
// by default.
//
// Set BENCH_DAY_EVERY_ROUND to see the memory after every round on stderr, and
// BENCH_DAY_QUICK_EXIT to end the process right after the last round: a heap profiler (heaptrack)
// then counts as leaked what the rounds left live, to compare after N and after 2N rounds.

#include "BenchBook.h"
#include "app/MainWindow.h"
#include "data/ProgramState.h"
#include "exposure/ExposurePage.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "platform/Skin.h"
#include "widgets/ListView.h"
#include "widgets/Page.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kBookLines = 100000;
constexpr int kDefaultRounds = 200;
constexpr int kEarlyRound = 20;
constexpr int kSheetLines = 50;

// Every box answered as the user who goes on would: OK.
class AnsweringBoxes final : public MessageBoxes {
public:
    AnsweringBoxes() { setMessageBoxes(this); }
    ~AnsweringBoxes() override { setMessageBoxes(nullptr); }
    MsgAnswer show(const Message&) override { return MsgAnswer::Ok; }
};

// Each export is written over the one file of its kind.
class SameFiles final : public SaveDialogs {
public:
    explicit SameFiles(const QString& folder)
        : folder_(folder)
    {
        setSaveDialogs(this);
    }
    ~SameFiles() override { setSaveDialogs(nullptr); }
    // The export puts ".pdf" or ".xls" after the name.
    std::optional<QString> askSaveName(const SaveRequest&, QWidget*) override
    {
        return QDir(folder_).filePath(QStringLiteral("day"));
    }

private:
    QString folder_;
};

// The memory the process holds: the resident set, what the allocator has handed out and not got
// back (the heap's chunks in use and its mapped blocks), and the part of it the book's engine holds
// (its page cache chiefly).
struct Memory {
    double rssKb = 0;
    double heapKb = 0;
    double bookKb = 0;
};

double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble();
        }
    }
    return 0;
}

Memory memoryNow()
{
    const struct mallinfo2 info = mallinfo2();
    Memory memory;
    memory.rssKb = residentKb();
    memory.heapKb = static_cast<double>(info.uordblks + info.hblkhd) / 1024;
    memory.bookKb = static_cast<double>(sqlite3_memory_used()) / 1024;
    return memory;
}

// What each round did, counted so that a step that silently did nothing shows.
struct Done {
    int customerViews = 0;
    int layOffDialogs = 0;
    int riskWindows = 0;
    int checks = 0;
    int reportViewers = 0;
};

// Lets the windows paint and the closed ones go, as the event loop does between two clicks.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <class Widget> Widget* child(const QWidget& parent, const QString& name)
{
    return parent.findChild<Widget*>(name);
}

// While it lives, runs `work` on the modal window of the class once one is open, then closes it,
// and counts it.
class OnModal {
public:
    OnModal(const char* className, int& count, std::function<void(QWidget&)> work = {})
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this, className, &count, work] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->inherits(className))
                return;
            timer_.stop();
            ++count;
            settle();
            if (work)
                work(*modal);
            settle();
            modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The main window in front again, as the window manager gives it back after a dialog.
void clickPage(MainWindow& main, MainWindow::PageIndex page)
{
    QApplication::setActiveWindow(&main);
    child<QPushButton>(main, QStringLiteral("pageButton%1").arg(page + 1))->click();
    settle();
}

void clickButton(const QWidget& window, const char* name)
{
    child<QPushButton>(window, QString::fromLatin1(name))->click();
    settle();
}

void press(int key)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
}

// Key by key into whichever box has the focus then: a digit box hands it on.
void type(const QString& text)
{
    for (const QChar key : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
}

// A line of the sheet: its kind by a shortcut key, then number "-" amount and Enter.
struct SheetLine {
    Qt::Key kind;
    int digits;
};

SheetLine sheetLine(int index)
{
    if (index < 20)
        return {Qt::Key_F1, 3}; // บน
    if (index < 30)
        return {Qt::Key_F1, 2};
    if (index < 40)
        return {Qt::Key_F5, 2}; // ล่าง
    if (index < 45)
        return {Qt::Key_Control, 3}; // โต๊ด
    return {Qt::Key_F2, 1};          // วิ่งบน
}

QString customerName(int round)
{
    return QStringLiteral("customer %1").arg(1 + round % kCustomers);
}

// The sheet typed key by key on a new main page, the customer picked after its first line.
const QWidget& typeSheet(MainWindow& main, QRandomGenerator& random, int round)
{
    clickPage(main, MainWindow::BetEntry);
    const QWidget& page = *main.openPage(MainWindow::BetEntry);
    for (int i = 0; i < kSheetLines; ++i) {
        const SheetLine line = sheetLine(i);
        press(line.kind);
        type(randomNumber(random, line.digits) + QLatin1Char('-') + QString::number(1 + random.bounded(500)));
        press(Qt::Key_Return);
        if (i == 0) {
            child<QComboBox>(page, QStringLiteral("customerCombo"))->setFocus();
            type(customerName(round));
            press(Qt::Key_Return);
        }
        settle();
    }
    return page;
}

// The review of all customers, one customer's view and F5 back.
void review(MainWindow& main, int round, Done& done)
{
    clickPage(main, MainWindow::Exposure);
    const ExposurePage& page = *main.openExposurePage();
    auto* combo = child<QComboBox>(page, QStringLiteral("customerCombo"));
    combo->setEditText(customerName(round));
    QTest::keyClick(combo, Qt::Key_Return);
    settle();
    done.customerViews += page.inCustomerView() ? 1 : 0;
    press(Qt::Key_F5);
    settle();
}

// A double click on the first row of the first list in front: the first click, then the second
// press that makes it double.
void layOffDialog(MainWindow& main, Done& done)
{
    clickPage(main, MainWindow::Exposure);
    for (ListView* list : main.openExposurePage()->findChildren<ListView*>()) {
        if (!list->isVisible() || list->model()->rowCount() == 0)
            continue;
        const QPoint row = list->visualRect(list->model()->index(0, 1)).center();
        const OnModal dialog("tally::LayOffDialog", done.layOffDialogs);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        break;
    }
    settle();
}

void riskWindow(MainWindow& main, Done& done)
{
    clickPage(main, MainWindow::Exposure);
    const OnModal window("tally::RiskAnalysisWindow", done.riskWindows, [](QWidget& risk) {
        clickButton(risk, "analyseTopButton");
        clickButton(risk, "analyseBottomButton");
    });
    clickButton(*main.openExposurePage(), "riskButton");
}

// The 17 digits typed from the first box on, then the check over the book.
void resultCheck(MainWindow& main, QRandomGenerator& random, Done& done)
{
    clickPage(main, MainWindow::ResultCheck);
    const QWidget& page = *main.openPage(MainWindow::ResultCheck);
    child<QLineEdit>(page, QStringLiteral("digitBox1"))->setFocus();
    type(randomNumber(random, kDigitBoxCount));
    done.checks += child<QLineEdit>(page, QStringLiteral("digitBox17"))->text().isEmpty() ? 0 : 1;
    clickButton(page, "processButton");
}

// The winners report of the result check, previewed and exported to PDF and Excel.
void report(const MainWindow& main, Done& done)
{
    const OnModal viewer("tally::ReportViewer", done.reportViewers, [](QWidget& preview) {
        clickButton(preview, "pdfButton");
        clickButton(preview, "excelButton");
    });
    clickButton(*main.openPage(MainWindow::ResultCheck), "printButton");
}

struct Steps {
    bool typing = false;
    bool sheet = true;
    bool review = true;
    bool layOff = true;
    bool risk = true;
    bool result = true;
    bool report = true;
};

Steps stepsOf(const QString& list)
{
    const QStringList names = list.split(QLatin1Char(','));
    const auto has = [&names](const char* name) { return names.contains(QLatin1String(name)); };
    return Steps{has("typing"), has("sheet"), has("review"),
                 has("layoff"), has("risk"),  has("result") || has("report"),
                 has("report")};
}

void runRound(MainWindow& main, const Steps& steps, QRandomGenerator& random, int round, Done& done)
{
    if (steps.typing)
        clickButton(typeSheet(main, random, round), "removeAllButton");
    if (steps.sheet)
        clickButton(typeSheet(main, random, round), "saveButton");
    if (steps.review)
        review(main, round, done);
    if (steps.layOff)
        layOffDialog(main, done);
    if (steps.risk)
        riskWindow(main, done);
    if (steps.result)
        resultCheck(main, random, done);
    if (steps.report)
        report(main, done);
    clickPage(main, MainWindow::BetEntry);
}

void printMemory(int round, const Memory& memory)
{
    std::printf("%10d %12.0f %12.0f %12.0f %12.0f\n", round, memory.rssKb, memory.heapKb, memory.bookKb,
                memory.heapKb - memory.bookKb);
}

} // namespace

int main(int argc, char** argv)
{
    drawOffscreen();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rounds = std::max(kEarlyRound + 1, args.size() > 1 ? args[1].toInt() : kDefaultRounds);
    const Steps steps = args.size() > 2 ? stepsOf(args[2]) : Steps{};

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.VDB"));
    makeBenchBook(path, kBookLines, 20240601);
    programState().connection = Database::open(path, kPassword);
    programState().payRates = kRates;
    programState().stationTag = QStringLiteral("sv");
    AnsweringBoxes boxes;
    SameFiles files(dir.path());

    QRandomGenerator random(20240620);
    Done done;
    Memory early;
    Memory last;
    double trimmedRssKb = 0;
    {
        MainWindow main;
        applySkin(&main, QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../program/data/Styles/Codejock.cjstyles"));
        main.show();
        QApplication::setActiveWindow(&main);
        settle();
        const bool everyRound = qEnvironmentVariableIsSet("BENCH_DAY_EVERY_ROUND");
        for (int round = 1; round <= rounds; ++round) {
            runRound(main, steps, random, round, done);
            last = memoryNow();
            if (round == kEarlyRound)
                early = last;
            if (everyRound)
                std::fprintf(stderr, "round %d: heap %.0f KB, book %.0f KB, rss %.0f KB\n", round,
                             last.heapKb, last.bookKb, last.rssKb);
        }
        // Only now, so that no round ran in a process trimmed as the program's never is.
        malloc_trim(0);
        trimmedRssKb = residentKb();
        if (qEnvironmentVariableIsSet("BENCH_DAY_QUICK_EXIT")) {
            std::fflush(stderr);
            std::_Exit(0);
        }
        main.closeAllPages();
        settle();
    }
    const qint64 saved =
        conn().scalar(QStringLiteral("SELECT count(*) FROM tblNumber")).toLongLong() - kBookLines;
    closeDatabase();

    std::printf("memory over a day's rounds on a book of %d lines, through the windows offscreen\n",
                kBookLines);
    std::printf("%d rounds: %lld lines saved, %d customer views, %d lay-off dialogs, %d risk windows, "
                "%d checks, %d report previews\n",
                rounds, saved, done.customerViews, done.layOffDialogs, done.riskWindows, done.checks,
                done.reportViewers);
    std::printf("in KB, as the process runs: the resident set (VmRSS), the figure of the ratio; the "
                "allocator's figure in use (mallinfo2); the book engine's part of it (sqlite3_memory_used: "
                "its page cache, which holds the pages read and grows with the lines saved); the rest\n");
    std::printf("%10s %12s %12s %12s %12s\n", "round", "rss", "heap", "book", "rest");
    printMemory(kEarlyRound, early);
    printMemory(rounds, last);
    const double span = rounds - kEarlyRound;
    const auto perRound = [span](double from, double to) { return (to - from) / span; };
    std::printf("KB per round: rss %.1f, heap %.1f, book %.1f, rest %.1f\n",
                perRound(early.rssKb, last.rssKb), perRound(early.heapKb, last.heapKb),
                perRound(early.bookKb, last.bookKb),
                perRound(early.heapKb - early.bookKb, last.heapKb - last.bookKb));
    std::printf("resident set after the last round once the allocator gave its free pages back "
                "(malloc_trim, which the program never calls): %.0f KB\n",
                trimmedRssKb);
    std::printf("heap ratio: %.2f\n", last.heapKb / early.heapKb);
    std::printf("ratio: %.2f\n", last.rssKb / early.rssKb);
    return 0;
}
