#include "app/MainWindow.h"
#include "app/OpenDatabase.h"
#include "app/UpgradeWindow.h"
#include "data/Book.h"
#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <optional>

using namespace tally;
using namespace tally::test;

namespace {

const QString kTitle = QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูล");
const QString kMessage =
    QStringLiteral("กำลังปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบัน กรุณารอสักครู่ ...\nโปรแกรมจะเปิดขึ้นเองเมื่อเสร็จ");

// The program folder of the book holds a book of the first schema with lines enough that the
// rebuild of its indexes reports while it runs.
void makeOldBook(const TestBook& book)
{
    QFile::remove(book.bookPath());
    createLargeFirstSchemaBook(book.bookPath(), 20000);
}

UpgradeWindow* shownUpgradeWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<UpgradeWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

bool isBusy(const QProgressBar& bar)
{
    return bar.minimum() == 0 && bar.maximum() == 0;
}

// What the upgrade window's bar showed, each time it changed: (value, maximum), busy as (0, 0).
class BarWatch {
public:
    explicit BarWatch(const QProgressBar& bar)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, &bar] {
            const std::pair<int, int> now{isBusy(bar) ? 0 : bar.value(), bar.maximum()};
            samplesAlike = !seen.isEmpty() && seen.last() == now ? samplesAlike + 1 : 0;
            if (samplesAlike == 0)
                seen << now;
        });
        timer_.start(1);
    }
    QList<std::pair<int, int>> seen;
    int samplesAlike = 0; // of the last state, after the first

private:
    QTimer timer_;
};

// Whether an upgrade window stood on the screen when the watched window first painted.
class FirstPaintSpy : public QObject {
public:
    explicit FirstPaintSpy(QWidget& watched) { watched.installEventFilter(this); }
    std::optional<bool> upgradeShown;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !upgradeShown)
            upgradeShown = shownUpgradeWindow() != nullptr;
        return false;
    }
};

// Records each box the program shows, and whether an upgrade window stood beside it; the
// program's end unwinds as ProgramEnded.
class BoxesBesideUpgrade final : public MessageBoxes {
public:
    BoxesBesideUpgrade()
    {
        setMessageBoxes(this);
        setProgramEnder([](int code) { throw ProgramEnded{code}; });
    }
    ~BoxesBesideUpgrade() override
    {
        setMessageBoxes(nullptr);
        setProgramEnder(nullptr);
    }
    MsgAnswer show(const Message& message) override
    {
        texts << message.text;
        upgradeShown << (shownUpgradeWindow() != nullptr);
        return MsgAnswer::Ok;
    }
    QStringList texts;
    QList<bool> upgradeShown;
};

} // namespace

// The window that tells of the upgrade of an older book at start: painted before the upgrade
// begins, it moves all along while the upgrade runs on a thread of its own, and stays until the
// main window stands in its place.
class TestUpgradeWindow : public QObject {
    Q_OBJECT
private slots:
    void paintedBeforeTheUpgradeBeginsAndFollowsIt()
    {
        TestBook book;
        makeOldBook(book);
        UpgradeWindow window;
        // The first paint is held until the upgrade has begun, or for a while: an upgrade that
        // does not wait for the paint is seen to begin before it.
        std::atomic<bool> painted = false;
        QSemaphore begun;
        connect(&window, &UpgradeWindow::painted, this, [&] {
            if (!painted)
                begun.tryAcquire(1, 200);
            painted = true;
        });
        BarWatch watch(*window.progressBar);
        UpgradeCount count;
        std::optional<bool> paintedAtStart;
        int total = 0;
        auto db = openBook(
            book.folder(),
            [&](int done, int all) {
                total = all;
                count.report(done, all);
            },
            [&](const std::function<void()>& upgrade) {
                window.runShown(
                    [&] {
                        paintedAtStart = painted.load();
                        begun.release();
                        upgrade();
                    },
                    count);
            });

        QCOMPARE(paintedAtStart, std::optional<bool>(true));
        QCOMPARE(versionOf(*db), bookVersion());
        QVERIFY(window.isVisible()); // until the main window is there
        QCOMPARE(window.windowTitle(), kTitle);
        QCOMPARE(window.messageLabel->text(), kMessage);
        QVERIFY(isBusy(*window.progressBar));
        int last = 0;
        for (const auto& [value, maximum] : watch.seen) {
            if (maximum == 0)
                continue; // busy
            QCOMPARE(maximum, total);
            QVERIFY(value >= last);
            last = value;
        }
    }

    // The bar shows the count on the next screen frame; a count that stands still turns it busy,
    // as inside the engine's sorts, where no count comes, and it stays busy while the count does.
    void barFollowsTheCountAndTurnsBusyWhileItStandsStill()
    {
        UpgradeWindow window;
        BarWatch watch(*window.progressBar);
        UpgradeCount count;
        QSemaphore stood;
        QTimer untilBusy;
        connect(&untilBusy, &QTimer::timeout, this, [&] {
            if (watch.seen.contains(std::pair(30, 100)) && watch.seen.last() == std::pair(0, 0) &&
                watch.samplesAlike == 100)
                stood.release();
        });
        untilBusy.start(1);
        window.runShown(
            [&] {
                count.report(30, 100);
                stood.tryAcquire(1, 10000); // a bar that never turns busy fails below
            },
            count);
        const qsizetype counted = watch.seen.indexOf(std::pair(30, 100));
        QVERIFY(counted >= 0);
        QCOMPARE(watch.seen.mid(counted), (QList<std::pair<int, int>>{{30, 100}, {0, 0}}));
        QVERIFY(window.isVisible());
    }

    void theMainWindowTakesItsPlace()
    {
        TestBook book;
        makeOldBook(book);
        resetProgramState();
        setProgramFolder(book.folder());
        QString shownMessage;
        QTimer::singleShot(0, [&] {
            if (const UpgradeWindow* shown = shownUpgradeWindow())
                shownMessage = shown->messageLabel->text();
        });
        MainWindow main;
        main.start();
        QCOMPARE(shownMessage, kMessage);
        QCOMPARE(versionOf(conn()), bookVersion());
        QVERIFY(shownUpgradeWindow());

        const FirstPaintSpy spy(main);
        main.show();
        QTRY_VERIFY(!shownUpgradeWindow());
        QCOMPARE(spy.upgradeShown, std::optional<bool>(true));
        closeDatabase();
    }

    // A failure met after the upgrade, a bad rate of the book, is told alone.
    void aFailureAfterTheUpgradeIsToldAlone()
    {
        TestBook book;
        makeOldBook(book);
        putRate(*Database::open(book.bookPath(), kTestPassword), BetCategory::Up2, -70);
        resetProgramState();
        setProgramFolder(book.folder());
        BoxesBesideUpgrade boxes;
        MainWindow main;
        bool ended = false;
        try {
            runStartUp([&main] { main.start(); });
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : อัตราจ่าย 2 ตัวบน ในฐานข้อมูลติดลบ (-70)")});
        QCOMPARE(boxes.upgradeShown, QList<bool>{false});
    }
};

QTEST_MAIN(TestUpgradeWindow)
#include "tst_upgradewindow.moc"
