#include "support/ProgressClock.h"
#include "support/TestPageHost.h"
#include "widgets/ListProgress.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace tally;
using namespace tally::test;

namespace {

// The clock's time while row `done` of a list is counted (0: when the list starts).
using RowTimes = std::function<qint64(int done)>;

RowTimes msPerRow(double ms)
{
    return [ms](int done) { return static_cast<qint64>(std::floor(done * ms)); };
}

struct Move {
    int value;
    qint64 at;
};

// The moves of a bar while rows of a list were counted, one call per row, the clock set to the
// row's time before each.
QList<Move> movesShown(QProgressBar& bar, int rowCount, ProgressClock& clock, const RowTimes& at,
                       const std::function<void(int done)>& countRow)
{
    QList<Move> moves;
    QObject::connect(&bar, &QProgressBar::valueChanged, &bar, [&](int value) {
        moves.append(Move{value, clock.now});
    });
    for (int done = 1; done <= rowCount; ++done) {
        clock.now = at(done);
        countRow(done);
    }
    QObject::disconnect(&bar, &QProgressBar::valueChanged, &bar, nullptr);
    return moves;
}

QList<int> values(const QList<Move>& moves)
{
    QList<int> shown;
    for (const Move& move : moves)
        shown << move.value;
    return shown;
}

// The moves of the shared bar, or of a window's own bar, over a list counted as a load reports it.
QList<Move> barMoves(bool sharedBar, int rowCount, const RowTimes& at)
{
    if (sharedBar) {
        TestPageHost host;
        ProgressClock clock(host.progressBar);
        clock.now = at(0);
        std::optional<ListProgress> progress(rowCount);
        return movesShown(host.progressBar, rowCount, clock, at, [&](int) { progress->step(); });
    }
    QProgressBar bar;
    ProgressClock clock(bar);
    clock.now = at(0);
    const auto steps = windowBarSteps(bar);
    steps(0, rowCount);
    return movesShown(bar, rowCount, clock, at, [&](int done) { steps(done, rowCount); });
}

// One move per two percent (every row of a short list), none backwards, and the last row shown.
void checkMoves(const QList<int>& shown, int rowCount)
{
    QVERIFY2(shown.size() >= std::min(rowCount, 50) && shown.size() <= std::min(rowCount, 51),
             qPrintable(QString::number(shown.size())));
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(shown.last(), rowCount);
}

void addRowCounts()
{
    QTest::addColumn<int>("rowCount");
    QTest::newRow("three rows") << 3;
    QTest::newRow("fifty rows") << 50;
    QTest::newRow("a thousand and one rows") << 1001;
    QTest::newRow("ten thousand rows") << 10000;
}

void addBarsAndRowCounts()
{
    QTest::addColumn<bool>("sharedBar");
    QTest::addColumn<int>("rowCount");
    for (const bool sharedBar : {true, false}) {
        const char* bar = sharedBar ? "shared bar" : "window bar";
        QTest::addRow("%s, one row", bar) << sharedBar << 1;
        QTest::addRow("%s, fifty rows", bar) << sharedBar << 50;
        QTest::addRow("%s, ten thousand rows", bar) << sharedBar << 10000;
    }
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

// The progress bars move every few percent of a list, not with each row, and no more often than
// the screen shows a frame: each move repaints.
class TestListProgress : public QObject {
    Q_OBJECT
private slots:
    void sharedBarMovesEveryFewPercent_data() { addRowCounts(); }
    void sharedBarMovesEveryFewPercent()
    {
        QFETCH(int, rowCount);
        TestPageHost host;
        ProgressClock clock(host.progressBar); // a frame passes with each row
        std::optional<ListProgress> progress(rowCount);
        const QList<int> shown = values(movesShown(host.progressBar, rowCount, clock, msPerRow(kScreenFrameMs),
                                                   [&](int) { progress->step(); }));
        checkMoves(shown, rowCount);
        QCOMPARE(host.progressBar.value(), rowCount);
        progress.reset();
        QVERIFY(host.progressBar.isHidden());
        QCOMPARE(host.progressBar.value(), 0);
    }

    void windowBarMovesEveryFewPercent_data() { addRowCounts(); }
    void windowBarMovesEveryFewPercent()
    {
        QFETCH(int, rowCount);
        QProgressBar bar;
        ProgressClock clock(bar); // a frame passes with each row
        const auto steps = windowBarSteps(bar);
        steps(0, rowCount);
        const QList<int> shown = values(
            movesShown(bar, rowCount, clock, msPerRow(kScreenFrameMs), [&](int done) { steps(done, rowCount); }));
        checkMoves(shown, rowCount);
        QCOMPARE(bar.maximum(), rowCount);
    }

    // A list loaded within one frame moves its bar once, to its end.
    void barShowsOnlyTheLastRowWithinAFrame_data() { addBarsAndRowCounts(); }
    void barShowsOnlyTheLastRowWithinAFrame()
    {
        QFETCH(bool, sharedBar);
        QFETCH(int, rowCount);
        const QList<int> shown = values(barMoves(sharedBar, rowCount, [](int) { return 5; }));
        QCOMPARE(shown, QList<int>{rowCount});
    }

    // A bar on screen repaints at once only where a frame has passed since it last moved; a list
    // loaded within a frame is drawn at its end with the window's next paint.
    void barRepaintsAtOnceOnlyAfterAFrame_data()
    {
        QTest::addColumn<int>("rowMs");
        QTest::addColumn<bool>("paintedAtOnce");
        QTest::newRow("within a frame") << 0 << false;
        QTest::newRow("a frame a row") << int(kScreenFrameMs) << true;
    }
    void barRepaintsAtOnceOnlyAfterAFrame()
    {
        QFETCH(int, rowMs);
        QFETCH(bool, paintedAtOnce);
        constexpr int kRows = 100;
        QProgressBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ProgressClock clock(bar);
        const auto steps = windowBarSteps(bar);
        PaintCount paints(bar);
        steps(0, kRows);
        for (int done = 1; done <= kRows; ++done) {
            clock.now = done * rowMs;
            steps(done, kRows);
        }
        QCOMPARE(paints.count > 0, paintedAtOnce);
        QCOMPARE(bar.value(), kRows);
        QTRY_VERIFY(paints.count > 0); // the end is drawn all the same
    }

    // Before the last row a bar moves no sooner than a frame and two percent after its last move,
    // and no later than the row at which both have passed.
    void barMovesNoCloserThanAFrame_data()
    {
        QTest::addColumn<bool>("sharedBar");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<double>("rowMs");
        for (const bool sharedBar : {true, false}) {
            const char* bar = sharedBar ? "shared bar" : "window bar";
            QTest::addRow("%s, a hundred rows of a millisecond", bar) << sharedBar << 100 << 1.0;
            QTest::addRow("%s, ten thousand rows, a hundred a millisecond", bar)
                << sharedBar << 10000 << 0.01;
            QTest::addRow("%s, two thousand rows, three a millisecond", bar) << sharedBar << 2000 << 1 / 3.0;
            QTest::addRow("%s, a thousand and one rows of three milliseconds", bar)
                << sharedBar << 1001 << 3.0;
        }
    }
    void barMovesNoCloserThanAFrame()
    {
        QFETCH(bool, sharedBar);
        QFETCH(int, rowCount);
        QFETCH(double, rowMs);
        const RowTimes at = msPerRow(rowMs);
        QList<Move> moves = barMoves(sharedBar, rowCount, at);
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.last().value, rowCount);
        QVERIFY(std::is_sorted(moves.begin(), moves.end(),
                               [](const Move& a, const Move& b) { return a.value < b.value; }));
        const int twoPercent = std::max(1, rowCount / 50);
        const double latestGapMs = std::max(double(kScreenFrameMs), twoPercent * rowMs) + rowMs + 1;
        moves.prepend(Move{0, at(0)}); // the bar shown empty when the list starts
        for (qsizetype i = 1; i + 1 < moves.size(); ++i) {
            const Move& before = moves[i - 1];
            const Move& move = moves[i];
            const QString where = QStringLiteral("move to %1 at %2 ms after %3 at %4 ms")
                                      .arg(move.value)
                                      .arg(move.at)
                                      .arg(before.value)
                                      .arg(before.at);
            QVERIFY2(move.at - before.at >= kScreenFrameMs, qPrintable(where));
            QVERIFY2(move.value - before.value >= twoPercent, qPrintable(where));
            QVERIFY2(move.at - before.at <= latestGapMs, qPrintable(where));
        }
    }
};

QTEST_MAIN(TestListProgress)
#include "tst_listprogress.moc"
