// Times what the user meets after a click: from the slot the click runs until the last paint of
// the window it opens or refreshes is done, drawn offscreen in the main window at its design
// size. Each part against the least SQL that yields the same rows, in turns on the same book. A
// modal window the click opens is closed once it has been painted and stays idle; the closing is
// not timed.

#include "BenchBook.h"
#include "app/MainWindow.h"
#include "data/BetCodes.h"
#include "data/ProgramState.h"
#include "exposure/ExposureLists.h"
#include "exposure/ExposurePage.h"
#include "exposure/RiskAnalysisWindow.h"
#include "platform/MessageBox.h"
#include "platform/Skin.h"
#include "results/ResultCheckPage.h"
#include "widgets/ListView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kRounds = 5;
// A window counts as done once no paint has come for this long.
constexpr qint64 kQuietNs = 40'000'000;

// The application, noting when the last paint of a widget ended and which window it was of.
class PaintClock final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool done = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            lastPaint = clock.nsecsElapsed();
            const QWidget* modal = activeModalWidget();
            if (modal && static_cast<QWidget*>(receiver)->window() == modal)
                modalPainted = true;
        }
        return done;
    }

    QElapsedTimer clock;
    qint64 lastPaint = 0;
    bool modalPainted = false; // the modal window in front has been drawn
};

PaintClock& paintClock()
{
    return *static_cast<PaintClock*>(qApp);
}

// Message boxes answered at once, and told on stderr: a bench run shows none.
class SilentBoxes final : public MessageBoxes {
public:
    SilentBoxes() { setMessageBoxes(this); }
    ~SilentBoxes() override { setMessageBoxes(nullptr); }
    MsgAnswer show(const Message& message) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
        return message.defaultAnswer;
    }
};

// Milliseconds from the click to the last paint of the windows it shows. A modal window is closed
// once painted and quiet; what follows its closing is left to settle, untimed.
double untilPainted(const std::function<void()>& click)
{
    PaintClock& app = paintClock();
    const qint64 start = app.clock.nsecsElapsed();
    app.lastPaint = start;
    app.modalPainted = false;
    qint64 modalDone = -1;
    const auto quiet = [&app] { return app.clock.nsecsElapsed() - app.lastPaint > kQuietNs; };
    QTimer closer;
    closer.setInterval(2);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && app.modalPainted && quiet()) {
            modalDone = app.lastPaint;
            modal->close();
        }
    });
    closer.start();
    click();
    const qint64 clicked = app.clock.nsecsElapsed();
    while (app.clock.nsecsElapsed() - std::max(app.lastPaint, clicked) < kQuietNs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 end = modalDone >= 0 ? modalDone : std::max(app.lastPaint, clicked);
    return static_cast<double>(end - start) / 1e6;
}

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The best of turns: before each timed click `prepare` brings the window to where the click
// starts from, untimed.
Timing clickTurns(const std::function<void()>& prepare, const std::function<void()>& click,
                  const std::function<void()>& bare)
{
    Timing best{1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        best.ours = std::min(best.ours, untilPainted(click));
        best.bare = std::min(best.bare, elapsedMs(bare));
    }
    return best;
}

template <class Widget> Widget* child(const QWidget& parent, const char* name)
{
    return parent.findChild<Widget*>(QString::fromLatin1(name));
}

void clickPage(const MainWindow& main, MainWindow::PageIndex page)
{
    child<QPushButton>(main, qPrintable(QStringLiteral("pageButton%1").arg(page + 1)))->click();
}

// Lays one line in a hundred off, so that the laid-off list has rows to show.
void layOffSome(Database& db)
{
    db.executeScript(QStringLiteral("INSERT INTO tblNumberCut "
                                    "SELECT * FROM tblNumber WHERE NPK % 100 = 0"));
}

void bareLaidOffQueries(const Database& db)
{
    for (const int side : {1, 0})
        db.select(QStringLiteral("SELECT num23, numType, numValue, Sum(numBuy) AS nMoney FROM tblNumberCut "
                                 "WHERE updown = ? GROUP BY num23, updown, numType, numValue "
                                 "ORDER BY numType, num23 DESC, numValue"),
                  {side});
}

void bareCustomerView(const Database& db, const QString& name)
{
    const qint64 customer =
        db.scalar(QStringLiteral("SELECT MPK FROM tblMember WHERE Mname = ?"), {name}).toLongLong();
    for (const CategoryInfo& info : betCategories())
        db.select(QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                                 "WHERE nameFK = ? AND updown = ? AND numType = ? AND num23 = ? "
                                 "GROUP BY numValue ORDER BY Sum(numBuy) DESC, numValue"),
                  QVariantList{customer} + storedCodes(info.category));
    db.select(QStringLiteral("SELECT Mname FROM tblMember AS m "
                             "WHERE EXISTS (SELECT 1 FROM tblNumber WHERE nameFK = m.MPK) ORDER BY Mname"));
}

std::unique_ptr<Database> freshConnection(const SizedBook& book)
{
    return Database::open(book.path, kPassword);
}

void connectProgram(const SizedBook& book)
{
    programState().connection = freshConnection(book);
    programState().payRates = kRates;
    programState().stationTag = QStringLiteral("sv");
}

ExposurePage& review(const MainWindow& main)
{
    return *main.openExposurePage();
}

// Empties the system's cache of files, so that the book is read from the disk as on the day's
// first opening; false where this program may not (it is not root).
bool dropFileCache()
{
    ::sync();
    const int file = ::open("/proc/sys/vm/drop_caches", O_WRONLY);
    const bool dropped = file >= 0 && ::write(file, "3\n", 2) == 2;
    if (file >= 0)
        ::close(file);
    return dropped;
}

// The review's first opening and the bare SQL, each in the same state and each on a connection
// opened afresh (the program's as at its start), in turns. Cold: the system's file cache emptied
// before each, as on the day's first opening; warm: the book's file in that cache for both.
Timing firstOpening(const SizedBook& book, MainWindow& main, bool cold)
{
    Timing best{1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        clickPage(main, MainWindow::Customers); // the review's button can be pressed again
        main.closeAllPages();
        closeDatabase();
        if (cold)
            dropFileCache();
        connectProgram(book);
        best.ours = std::min(best.ours, untilPainted([&] { clickPage(main, MainWindow::Exposure); }));
        if (cold)
            dropFileCache();
        const auto fresh = freshConnection(book);
        best.bare = std::min(best.bare, elapsedMs([&] { bareReviewQueries(*fresh); }));
    }
    return best;
}

QList<PartTiming> reviewParts(const SizedBook& book, MainWindow& main)
{
    QList<PartTiming> parts;
    const auto openReview = [&] { clickPage(main, MainWindow::Exposure); };
    const auto bareReview = [] { bareReviewQueries(conn()); };
    if (dropFileCache())
        parts << PartTiming{QStringLiteral("review, first opening, cold"), firstOpening(book, main, true)};
    parts << PartTiming{QStringLiteral("review, first opening, warm"), firstOpening(book, main, false)};
    parts << PartTiming{QStringLiteral("review, opened again"),
                        clickTurns([&] { clickPage(main, MainWindow::Customers); }, openReview, bareReview)};

    const QString name =
        conn()
            .scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = ?"), {busiestCustomer(conn())})
            .toString();
    const auto enterCustomer = [&] {
        auto* combo = child<QComboBox>(review(main), "customerCombo");
        combo->setEditText(name);
        QTest::keyClick(combo, Qt::Key_Return);
    };
    const auto leaveCustomer = [&] { child<QPushButton>(review(main), "reloadButton")->click(); };
    parts << PartTiming{QStringLiteral("customer view"),
                        clickTurns(
                            [&] {
                                if (review(main).inCustomerView())
                                    leaveCustomer();
                            },
                            enterCustomer, [&] { bareCustomerView(conn(), name); })};
    parts << PartTiming{QStringLiteral("F5 on the review"),
                        clickTurns(enterCustomer, leaveCustomer, bareReview)};
    leaveCustomer();

    const ReviewedNumber busiest = busiestRunningDigit(conn());
    const BetCategory category = *busiest.category();
    const auto layOff = [&] {
        ExposurePage& page = review(main);
        const int row = rowOfNumber(page.listModel(category).rows(), busiest.number);
        const auto views = page.findChildren<ListView*>();
        for (ListView* view : views) {
            if (view->model() == &page.listModel(category))
                emit view->rowDoubleClicked(row);
        }
    };
    parts << PartTiming{QStringLiteral("lay-off dialog, busiest"),
                        clickTurns([] {}, layOff, [&] { bareNumberLines(conn(), busiest); })};
    parts << PartTiming{QStringLiteral("laid-off list"),
                        clickTurns([] {}, [&] { child<QPushButton>(review(main), "laidOffButton")->click(); },
                                   [] { bareLaidOffQueries(conn()); })};
    return parts;
}

QList<PartTiming> riskParts(MainWindow& main)
{
    QList<PartTiming> parts;
    RiskAnalysisWindow window(std::nullopt, &main);
    window.show();
    QTest::qWait(50);
    for (const Side side : {Side::Top, Side::Bottom}) {
        auto* button =
            child<QPushButton>(window, side == Side::Top ? "analyseTopButton" : "analyseBottomButton");
        parts << PartTiming{
            side == Side::Top ? QStringLiteral("risk analysis, top")
                              : QStringLiteral("risk analysis, bottom"),
            clickTurns([] {}, [&] { button->click(); }, [&] { bareSideQueries(conn(), side); })};
    }
    window.close();
    return parts;
}

QList<PartTiming> resultCheckParts(const SizedBook& book, MainWindow& main)
{
    const DigitBoxes digits = benchDigitBoxes();
    const std::array<QStringList, 8> wins = winningNumbers(drawNumbersOf(digits));
    clickPage(main, MainWindow::ResultCheck);
    QTest::qWait(50);
    const QWidget& page = *main.findChild<ResultCheckPage*>();
    for (int box = 0; box < kDigitBoxCount; ++box)
        child<QLineEdit>(page, qPrintable(QStringLiteral("digitBox%1").arg(box + 1)))
            ->setText(digits[static_cast<size_t>(box)]);
    const auto check = [&] { child<QPushButton>(page, "processButton")->click(); };
    Timing cold;
    cold.ours = untilPainted(check);
    const auto coldConnection = freshConnection(book);
    cold.bare = elapsedMs([&] { bareResultCheckQueries(*coldConnection, wins); });
    QList<PartTiming> parts{{QStringLiteral("result check, cold"), cold}};
    parts << PartTiming{QStringLiteral("result check, warm"),
                        clickTurns([] {}, check, [&] { bareResultCheckQueries(conn(), wins); })};
    return parts;
}

QList<PartTiming> measure(const SizedBook& book)
{
    layOffSome(*freshConnection(book));
    connectProgram(book);
    SilentBoxes boxes;
    QList<PartTiming> parts;
    {
        MainWindow main;
        // The program's look, as the program takes it from beside itself.
        applySkin(&main, QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../program/data/Styles/Codejock.cjstyles"));
        main.show();
        QTest::qWait(50);
        parts << reviewParts(book, main);
        parts << riskParts(main);
        // The result check measured last, on a connection of its own: its cold run is the first
        // check after the book was opened.
        main.closeAllPages();
        closeDatabase();
        connectProgram(book);
        parts << resultCheckParts(book, main);
        main.closeAllPages();
    }
    closeDatabase();
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    drawOffscreen();
    PaintClock app(argc, argv);
    app.clock.start();
    return runPartsAtEverySize("a click until its window is painted, against the least SQL", measure);
}
