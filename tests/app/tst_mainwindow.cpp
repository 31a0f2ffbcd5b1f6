/*
 * Drives the main window through Qt Test slots, each on a fresh TestBook with message boxes
 * scripted by ScriptedMessageBoxes, so no box waits for a click. Widgets are found by object name
 * through control and controls; page buttons are numbered from 1, while page indexes start at 0.
 * The ways of ending the program go through endThe, which turns a thrown ProgramEnded into its
 * exit code. The single-copy lock is checked with SingleInstance directly and with forked
 * children. One of those children has the kernel refuse the lock through a seccomp filter, so the
 * start's refusal can be seen from outside.
 */
#include "app/MainWindow.h"
#include "app/OpenDatabase.h"
#include "app/Startup.h"
#include "data/Book.h"
#include "data/ProgramState.h"
#include "entry/ShortcutKeysWindow.h"
#include "exposure/ExposurePage.h"
#include "master/SettingsDialog.h"
#include "platform/SingleInstance.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ForkedChild.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "widgets/Page.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstddef>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace tally;
using namespace tally::test;

namespace {

// The four ways endThe can end the program; the data-driven cleanup test passes them as ints and
// casts them back.
enum class End { Exit, CloseDraw, ClearAll, FailedStart };

// Ends the program one way, with every question answered OK; the exit code it ended with.
int endThe(MainWindow& main, End end)
{
    // Exit goes through the window's own close, which the scripted boxes answer; a refused close
    // gives -1.
    if (end == End::Exit)
        return main.close() ? 0 : -1;
    try {
        // The other ends leave by throwing ProgramEnded, which is caught below for its exit code.
        if (end == End::FailedStart) {
            failStart(QStringLiteral("test"));
        } else {
            SettingsDialog settings(&main);
            settings.show();
            // The draw-closing and clear-all ends sit behind buttons on the settings dialog. If
            // the click returns normally, the dialog's visibility tells -2 from -3, and neither
            // matches an exit code the tests expect.
            if (end == End::CloseDraw)
                control<QPushButton>(settings, "closeDrawButton")->click();
            else
                control<QPushButton>(settings, "clearAllButton")->click();
            return settings.isVisible() ? -2 : -3; // the end did not come
        }
    } catch (const ProgramEnded& ended) {
        return ended.exitCode;
    }
    // Reached only if failStart returns without throwing.
    return -1;
}

// How long a test waits for a child's word: far beyond what it takes, and never for ever.
constexpr int kChildWaitMs = 10000;

// From here on the kernel refuses this process the kind of lock that keeps a second copy out
// (fcntl's F_OFD_SETLK answers ENOLCK, "no locks available"), as a file system without such locks
// does. For a forked child alone: it cannot be undone. False where no such filter can be put in.
bool refuseCopyLocks()
{
    // args[1] is a 64-bit field, and the fcntl command is compared as its low 32-bit word. That
    // word sits 4 bytes in on big-endian machines and at the start on little-endian ones.
    constexpr unsigned commandAt =
        offsetof(seccomp_data, args[1]) + (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
    // Traced: load the call number; any call other than fcntl jumps 3 ahead to allow. For fcntl,
    // load the command; anything but F_OFD_SETLK skips 1 to allow, and F_OFD_SETLK returns ENOLCK
    // without running.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fcntl, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, commandAt),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_SETLK, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(rules)), rules};
    // The kernel takes a filter from an unprivileged process only after no-new-privileges is set,
    // so that step comes first. If either call fails the result is false, and the caller reports
    // "no filter".
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// What the program's start said on the folder, in a forked child where the book cannot be locked:
// a line per box and its end, or "no filter" where the lock cannot be refused.
QByteArray startWithoutLocks(const QString& folder)
{
    // The child writes its whole report to the toTest descriptor and exits 0 only if every byte
    // went out; the test reads until the child ends or the wait runs out.
    ForkedChild start([&folder](int toTest) {
        // Stays the report when the filter cannot be put in; the test turns that into a skip.
        QByteArray said = "no filter\n";
        if (refuseCopyLocks()) {
            ScriptedMessageBoxes boxes;
            setProgramFolder(folder);
            // A start that goes on does not wait in the event loop.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            // A start that returns gives "returned" with its value, and one that throws
            // ProgramEnded gives "ended" with the exit code, so the report tells the two outcomes
            // apart.
            QByteArray end;
            try {
                end = "returned: " + QByteArray::number(runProgram());
            } catch (const ProgramEnded& ended) {
                end = "ended: " + QByteArray::number(ended.exitCode);
            }
            said.clear();
            // Box texts come first, in the order the boxes were shown, then the end line;
            // startRefusedWhereTheBookCannotBeLocked compares against that layout.
            for (const QString& text : boxes.texts())
                said += "box: " + text.toUtf8() + '\n';
            said += end + '\n';
        }
        return ::write(toTest, said.constData(), size_t(said.size())) == said.size() ? 0 : 1;
    });
    return start.toldUntilEnd(kChildWaitMs);
}

// The whole file's content, or empty when the file cannot be opened, so an unreadable book
// compares equal to an empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own TestBook and windows on the stack; programState is global, so tests
// that rely on its values set or reset them.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithNoPageOpen()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        MainWindow main;
        main.start();
        main.show();
        QCOMPARE(main.windowTitle(), QStringLiteral("Vemko Tally - 2.3"));
        QCOMPARE(programState().stationTag, QStringLiteral("sv"));
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint64(500));
        // Page buttons share one name and are numbered from 1 up to MainWindow::kPageCount.
        for (QPushButton* button : controls<QPushButton>(main, "pageButton", MainWindow::kPageCount))
            QVERIFY(button->isEnabled());
        QVERIFY(control<QPushButton>(main, "settingsButton")->isEnabled());
        QCOMPARE(control<QPushButton>(main, "settingsButton")->text(), QStringLiteral("ตั้งค่า"));
        QCOMPARE(control<QLabel>(main, "statusPanel", 1)->text(), QString());
        QVERIFY(control<QFrame>(main, "customerStrip")->isHidden());
        QVERIFY(control<QProgressBar>(main, "progressBar")->isHidden());
        // No page is open before a button is pressed, so openPage gives null for each of the five
        // indexes.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!main.openPage(i));
        QCOMPARE(boxes.count(), 0);
    }

    void bookWithoutRatesStartsSilently()
    {
        TestBook book;
        // The rate table is emptied before the window starts, and resetProgramState drops rates
        // loaded by earlier tests. Every category must therefore read zero, with no box shown.
        book.connect().deleteAll(QStringLiteral("tblMoney"));
        ScriptedMessageBoxes boxes;
        resetProgramState();
        MainWindow main;
        main.start();
        for (const auto& info : betCategories())
            QCOMPARE(rateOf(programState().payRates, info.category), qint64(0));
        QCOMPARE(boxes.count(), 0);
    }

    void pageSwitch_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("title");
        QTest::newRow("bet entry") << 0 << int(View::Other) << QStringLiteral("หน้าหลัก");
        QTest::newRow("customers") << 1 << int(View::Other) << QStringLiteral("ข้อมูลลูกค้า");
        QTest::newRow("exposure") << 2 << int(View::Exposure) << QStringLiteral("คัดหวย");
        QTest::newRow("results") << 3 << int(View::Other) << QStringLiteral("ตรวจหวย");
        QTest::newRow("history") << 4 << int(View::Other) << QStringLiteral("ข้อมูลย้อนหลัง");
    }
    void pageSwitch()
    {
        QFETCH(int, button);
        QFETCH(int, view);
        QFETCH(QString, title);
        TestBook book;
        book.connect();
        MainWindow main;
        main.show();
        // Open another page first, so the switch must close it.
        const int other = (button + 1) % 5;
        control<QPushButton>(main, "pageButton", other + 1)->click();
        // The QPointer turns null once the page object is destroyed, and the QTRY_VERIFY below
        // keeps processing events until it does.
        QPointer<Page> previous = main.openPage(other);
        QVERIFY(previous);

        control<QPushButton>(main, "pageButton", button + 1)->click();
        QCOMPARE(int(programState().currentView), view);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(control<QPushButton>(main, "pageButton", i + 1)->isEnabled(), i != button);
        QVERIFY(control<QPushButton>(main, "settingsButton")->isEnabled());
        QCOMPARE(control<QLabel>(main, "statusPanel", 1)->text(), title);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(main.openPage(i) != nullptr, i == button);
        QTRY_VERIFY(!previous); // closed and released, so the next visit starts afresh
    }

    void closingSettingsReloadsTheReviewInFront()
    {
        TestBook book;
        Database& db = book.connect();
        MainWindow main;
        main.show();
        control<QPushButton>(main, "pageButton", MainWindow::Exposure + 1)->click();
        ExposurePage* review = main.openExposurePage();
        QCOMPARE(review->listRowCount(BetCategory::Up3), 0);
        // The row is written straight to the table after the review has loaded its empty list, so
        // only a reload can show it.
        db.execute(
            QStringLiteral("INSERT INTO tblNumber (NPK, nameFK, num23, updown, numType, numValue, numBuy) "
                           "VALUES (1, 0, 3, 1, 1, '123', 50)"));
        // Queued before the click, so it runs once the click has opened a modal dialog and events
        // turn. It closes that dialog so the click returns, and the review should then count the
        // new row.
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        control<QPushButton>(main, "settingsButton")->click();
        QCOMPARE(review->listRowCount(BetCategory::Up3), 1);
    }

    void reviewCustomerViewUsesTheStripAndEndsWithThePage()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Ann"), 811111111, 10);
        putBet(db, QStringLiteral("tblNumber"), 1, BetCategory::Up3, QStringLiteral("123"), 250);
        ScriptedMessageBoxes boxes;
        MainWindow main;
        main.show();
        control<QPushButton>(main, "pageButton", MainWindow::Exposure + 1)->click();
        ExposurePage* review = main.openExposurePage();
        // Lowercase "ann" still picks the customer Ann, and Return opens the customer view that
        // fills the strip.
        control<QComboBox>(*review, "customerCombo")->setEditText(QStringLiteral("ann"));
        QTest::keyClick(control<QComboBox>(*review, "customerCombo"), Qt::Key_Return);
        QVERIFY(!control<QFrame>(main, "customerStrip")->isHidden());
        QCOMPARE(control<QLineEdit>(main, "stripNameBox")->text(), QStringLiteral("Ann"));
        QCOMPARE(control<QLineEdit>(main, "stripPercentBox")->text(), QStringLiteral("10"));
        // The 25 shown matches 10 percent of the 250 on Ann's bet.
        QCOMPARE(control<QLineEdit>(main, "stripDiscountBox")->text(), QStringLiteral("25"));
        QVERIFY(control<QProgressBar>(main, "progressBar")->isHidden());
        // Another page closes the review, which ends its customer view.
        control<QPushButton>(main, "pageButton", MainWindow::Customers + 1)->click();
        QVERIFY(control<QFrame>(main, "customerStrip")->isHidden());
        control<QPushButton>(main, "pageButton", MainWindow::Exposure + 1)->click();
        QVERIFY(!main.openExposurePage()->inCustomerView());
        QCOMPARE(boxes.count(), 0);
    }

    // The page in front fills the area the strip leaves it, shown and hidden again.
    void pageFollowsTheStrip()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        main.show();
        control<QPushButton>(main, "pageButton", MainWindow::Exposure + 1)->click();
        QWidget* page = main.openExposurePage();
        const QWidget* area = control<QMdiArea>(main, "pageArea")->viewport();
        // The QTRY_ comparisons wait for the layout passes that follow each show and hide of the
        // strip.
        QTRY_COMPARE(page->height(), area->height());
        const int full = page->height();
        main.showCustomerStrip({QStringLiteral("Ann"), QStringLiteral("10"), QStringLiteral("25")});
        QTRY_VERIFY(page->height() < full);
        QTRY_COMPARE(page->height(), area->height());
        main.hideCustomerStrip();
        QTRY_COMPARE(area->height(), full);
        QTRY_COMPARE(page->height(), full);
    }

    // The settings button stands where it stood while the strip shows and after.
    void settingsButtonStaysWithTheStrip()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::qWait(100); // a window manager frames the window after it first shows
        const QWidget* settings = control<QPushButton>(main, "settingsButton");
        const QRect place = settings->geometry();
        const QPoint onScreen = settings->mapToGlobal(QPoint(0, 0));
        main.showCustomerStrip({QStringLiteral("Ann"), QStringLiteral("10"), QStringLiteral("25")});
        // One event pass lets the strip's layout settle before the button's place is compared,
        // both within the window and on screen.
        QCoreApplication::processEvents();
        QCOMPARE(settings->geometry(), place);
        QCOMPARE(settings->mapToGlobal(QPoint(0, 0)), onScreen);
        main.hideCustomerStrip();
        QCoreApplication::processEvents();
        QCOMPARE(settings->geometry(), place);
        QCOMPARE(settings->mapToGlobal(QPoint(0, 0)), onScreen);
    }

    void settingsLeavesPageState()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        main.show();
        // Button 3 is page index 2, the review (View::Exposure).
        control<QPushButton>(main, "pageButton", 3)->click();
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        control<QPushButton>(main, "settingsButton")->click();
        // Opening and closing settings leaves the current view, the open review and its disabled
        // button as they were.
        QCOMPARE(int(programState().currentView), int(View::Exposure));
        QVERIFY(main.openExposurePage());
        QVERIFY(!control<QPushButton>(main, "pageButton", 3)->isEnabled());
    }

    void exitCancelKeepsEverything()
    {
        TestBook book;
        book.connect();
        ScriptedMessageBoxes boxes;
        // A leftover .tmp file that a cancelled exit must not delete.
        QFile tmp(book.folder() + QStringLiteral("/left.tmp"));
        QVERIFY(tmp.open(QIODevice::WriteOnly));
        tmp.close();
        MainWindow main;
        main.show();
        control<QPushButton>(main, "pageButton", 1)->click();
        // The next question is answered Cancel, so close is refused; the one box asked is then
        // checked for its text, title, icon and Cancel default.
        boxes.answerCancel();
        QVERIFY(!main.close());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("คุณแน่ใจว่าต้องการจบการทำงานของโปรแกรม ?"));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการจบรายการ"));
        QCOMPARE(boxes.last().icon, MsgIcon::Question);
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QVERIFY(main.isVisible());
        QVERIFY(main.openPage(0));
        QVERIFY(programState().connection);
        QVERIFY(tmp.exists());
    }

    // Every way the program ends cleans up alike: the exit after its question, closing the draw,
    // clearing all data and a start that fails.
    void everyEndCleansUp_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit") << int(End::Exit) << 0;
        QTest::newRow("closing the draw") << int(End::CloseDraw) << 0;
        QTest::newRow("clearing all data") << int(End::ClearAll) << 0;
        QTest::newRow("failed start") << int(End::FailedStart) << 1;
    }
    void everyEndCleansUp()
    {
        QFETCH(int, end);
        QFETCH(int, exitCode);
        TestBook book;
        Database& db = book.connect();
        putBet(db, QStringLiteral("tblNumber"), 0, BetCategory::Up3, QStringLiteral("123"), 50);
        ScriptedMessageBoxes boxes;
        // Two .tmp files that every end should delete, and notes.txt, which every end should keep.
        for (const char* name : {"a.tmp", "b.tmp"}) {
            QFile file(book.folder() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile keep(book.folder() + QStringLiteral("/notes.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        MainWindow main;
        // The window holds the book's single-copy lock, shown to be held by a second
        // SingleInstance that is not first. After the end, a fresh SingleInstance must be first
        // again.
        main.holdSingleCopyLock(std::make_unique<SingleInstance>(book.bookPath()));
        QVERIFY(!SingleInstance(book.bookPath()).isFirst());
        main.show();
        control<QPushButton>(main, "pageButton", 2)->click();
        QPointer<Page> page = main.openPage(1);
        // A shortcut-key window opened alongside, which every end must hide or remove.
        QPointer<ShortcutKeysWindow> picture = ShortcutKeysWindow::showOne();

        // Exit gives 0 once its question is answered OK, as do closing the draw and clearing all;
        // a failed start gives 1.
        QCOMPARE(endThe(main, End(end)), exitCode);
        QVERIFY(!picture || !picture->isVisible());
        QTRY_VERIFY(!page);
        QVERIFY(QDir(book.folder()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
        QVERIFY(keep.exists());
        QVERIFY(!programState().connection);
        QVERIFY(QFile::exists(book.bookPath()));
        QVERIFY(SingleInstance(book.bookPath()).isFirst());
    }

    void resizeMovesSettingsAndStrip()
    {
        TestBook book;
        book.connect();
        MainWindow main;
        main.show();
        // Sizes are given in twips and converted with twipsToPixels. The window is then widened by
        // 1000 twips, and the settings button's x, the discount box and the strip must each grow
        // by that many pixels, within 1 for rounding.
        main.resize(twipsToPixels(14000), twipsToPixels(9000));
        QApplication::processEvents();
        const int settingsX = control<QPushButton>(main, "settingsButton")->x();
        const int amountWidth = control<QLineEdit>(main, "stripDiscountBox")->width();
        const int stripWidth = control<QFrame>(main, "customerStrip")->width();
        main.resize(main.width() + twipsToPixels(1000), main.height());
        QApplication::processEvents();
        const int grown = twipsToPixels(1000);
        QVERIFY(qAbs(control<QPushButton>(main, "settingsButton")->x() - settingsX - grown) <= 1);
        QVERIFY(qAbs(control<QLineEdit>(main, "stripDiscountBox")->width() - amountWidth - grown) <= 1);
        QVERIFY(qAbs(control<QFrame>(main, "customerStrip")->width() - stripWidth - grown) <= 1);
    }

    void secondCopyOfTheBookIsRefused_data()
    {
        QTest::addColumn<QString>("secondBook");
        QTest::addColumn<bool>("refused");
        // Paths are taken under the test book's folder. The same book is reached by its plain
        // path, by a path with ./ and a doubled slash, through a symbolic link to the data folder
        // and through a hard link to the file. Only a different file gets in.
        QTest::newRow("the same path") << QStringLiteral("data/vKTdata.VDB") << true;
        QTest::newRow("another spelling") << QStringLiteral("./data//vKTdata.VDB") << true;
        QTest::newRow("through a link") << QStringLiteral("link/vKTdata.VDB") << true;
        QTest::newRow("through a hard link") << QStringLiteral("hard/vKTdata.VDB") << true;
        QTest::newRow("another book") << QStringLiteral("other/vKTdata.VDB") << false;
    }
    void secondCopyOfTheBookIsRefused()
    {
        QFETCH(QString, secondBook);
        QFETCH(bool, refused);
        TestBook book;
        // "link" points at the data folder; "hard" gets a second name for the same book file, made
        // with the link system call.
        QVERIFY(
            QFile::link(book.folder() + QStringLiteral("/data"), book.folder() + QStringLiteral("/link")));
        QVERIFY(QDir().mkdir(book.folder() + QStringLiteral("/hard")));
        QVERIFY(::link(QFile::encodeName(book.bookPath()).constData(),
                       QFile::encodeName(book.folder() + QStringLiteral("/hard/vKTdata.VDB")).constData()) ==
                0);
        SingleInstance first(book.bookPath());
        QVERIFY(first.isFirst());
        SingleInstance second(book.folder() + QLatin1Char('/') + secondBook);
        QCOMPARE(second.isFirst(), !refused);
        // An empty lockFailure shows the refusal came from the lock being held, not from taking
        // the lock failing.
        QCOMPARE(second.lockFailure(), QString());
    }

    // The copy is a forked child that holds the book until it is killed; a failing check leaves
    // the test at once, and the child goes with it.
    void killedCopyLeavesNoLock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vKTdata.VDB"));
        QFile book(path);
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.close();
        // The child takes the lock, reports in one byte whether it was first, then blocks until it
        // is killed.
        ForkedChild copy([&path](int toTest) {
            SingleInstance holder(path);
            const char flag = holder.isFirst() ? '1' : '0';
            if (::write(toTest, &flag, 1) != 1)
                return 1;
            ForkedChild::waitForKill();
        });
        // If no byte arrives within the wait, value_or gives '-', which fails the comparison.
        QCOMPARE(copy.nextByte(kChildWaitMs).value_or('-'), '1');
        QVERIFY(!SingleInstance(path).isFirst());
        // After a hard kill the lock goes with the process, so a new holder is first.
        copy.killHard();
        QVERIFY(SingleInstance(path).isFirst());
    }

    // Where the book's file system refuses the lock, a second copy could not be kept out: the start
    // refuses, says why, and leaves the book as it is.
    void startRefusedWhereTheBookCannotBeLocked()
    {
        TestBook book;
        const QByteArray before = contentOf(book.bookPath());
        // The child runs the real start with the lock refused; its report lists each box shown and
        // how the start ended.
        const QByteArray said = startWithoutLocks(book.folder());
        if (said == "no filter\n")
            QSKIP("the kernel takes no system-call filter here (seccomp), so no lock can be refused");
        QCOMPARE(QString::fromUtf8(said),
                 QStringLiteral("box: เชื่อมต่อฐานข้อมูลไม่ได้ : ระบบไฟล์ที่เก็บไฟล์ฐานข้อมูลไม่รองรับการล็อกไฟล์ "
                                "จึงกันการเปิดโปรแกรมซ้อนกันไม่ได้ กรุณาย้ายโฟลเดอร์โปรแกรมไปไว้บนดิสก์ของเครื่องนี้\n"
                                "ended: 1\n"));
        // The book's bytes match those read before the start, and no lock is left behind.
        QCOMPARE(contentOf(book.bookPath()), before);
        QVERIFY(SingleInstance(book.bookPath()).isFirst());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
