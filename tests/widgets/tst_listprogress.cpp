#include "support/TestPageHost.h"
#include "widgets/ListProgress.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// The values a bar took while rows of a list were counted, one call per row.
QList<int> valuesShown(QProgressBar& bar, int rowCount, const std::function<void(int done)>& countRow)
{
    QSignalSpy values(&bar, &QProgressBar::valueChanged);
    for (int done = 1; done <= rowCount; ++done)
        countRow(done);
    QList<int> shown;
    for (const QList<QVariant>& value : values)
        shown << value.first().toInt();
    return shown;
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

} // namespace

// The progress bars move every few percent of a list, not with each row: each move repaints.
class TestListProgress : public QObject {
    Q_OBJECT
private slots:
    void sharedBarMovesEveryFewPercent_data() { addRowCounts(); }
    void sharedBarMovesEveryFewPercent()
    {
        QFETCH(int, rowCount);
        TestPageHost host;
        std::optional<ListProgress> progress(rowCount);
        const QList<int> shown = valuesShown(host.progressBar, rowCount, [&](int) { progress->step(); });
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
        stepWindowProgress(bar, 0, rowCount);
        const QList<int> shown =
            valuesShown(bar, rowCount, [&](int done) { stepWindowProgress(bar, done, rowCount); });
        checkMoves(shown, rowCount);
        QCOMPARE(bar.maximum(), rowCount);
    }
};

QTEST_MAIN(TestListProgress)
#include "tst_listprogress.moc"
