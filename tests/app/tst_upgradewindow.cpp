#include "app/MainWindow.h"
#include "app/UpgradeWindow.h"
#include "data/Book.h"
#include "data/ProgramState.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <memory>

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

// What the upgrade window showed at one report.
struct Seen {
    QString title;
    QString message;
    int value = 0;
    int maximum = 0;
};

} // namespace

// The window that tells of the upgrade of an older book at start: it shows before the rebuild,
// follows it and is gone when the main window comes.
class TestUpgradeWindow : public QObject {
    Q_OBJECT
private slots:
    void followsTheUpgradeAndCloses()
    {
        TestBook book;
        makeOldBook(book);
        std::unique_ptr<UpgradeWindow> window;
        const UpgradeProgress steps = upgradeWindowSteps(window);
        QList<Seen> seen;
        int total = 0;
        openBook(book.folder(), [&](int done, int all) {
            steps(done, all);
            total = all;
            if (const UpgradeWindow* shown = shownUpgradeWindow())
                seen << Seen{shown->windowTitle(), shown->messageLabel->text(), shown->progressBar->value(),
                             shown->progressBar->maximum()};
        });
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first().value, 0);
        for (const Seen& one : seen) {
            QCOMPARE(one.title, kTitle);
            QCOMPARE(one.message, kMessage);
            QCOMPARE(one.maximum, total);
        }
    }

    // The engine reports far more often than a bar can show: the bar moves when a few hundredths
    // of a second have passed since it last painted, and the last report closes the window.
    void barMovesAtAPaintersPace()
    {
        UpgradeWindow window;
        window.showProgress(0, 100);
        QVERIFY(window.isVisible());
        QCOMPARE(window.progressBar->value(), 0);
        QTest::qWait(60);
        window.showProgress(30, 100);
        QCOMPARE(window.progressBar->value(), 30);
        window.showProgress(31, 100);
        QCOMPARE(window.progressBar->value(), 30);
        QTest::qWait(60);
        window.showProgress(40, 100);
        QCOMPARE(window.progressBar->value(), 40);
        window.showProgress(100, 100);
        QVERIFY(!window.isVisible());
    }

    void theMainWindowStartsOnceTheBookIsUpToDate()
    {
        TestBook book;
        makeOldBook(book);
        resetProgramState();
        setProgramFolder(book.folder());
        // Runs from within the upgrade, which lets the upgrade window's events run.
        QString shownMessage;
        QTimer::singleShot(0, [&] {
            if (const UpgradeWindow* shown = shownUpgradeWindow())
                shownMessage = shown->messageLabel->text();
        });
        MainWindow main;
        main.start();
        QCOMPARE(shownMessage, kMessage);
        QVERIFY(!shownUpgradeWindow());
        QCOMPARE(versionOf(conn()), bookVersion());
        closeDatabase();
    }
};

QTEST_MAIN(TestUpgradeWindow)
#include "tst_upgradewindow.moc"
