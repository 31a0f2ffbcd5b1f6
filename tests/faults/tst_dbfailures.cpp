/*
 * Checks how database failures reach the user and what a failed write leaves behind. A table maps
 * engine result codes and texts through dbFailureText to the text shown. Other tests fill a draw,
 * take a dumpBook snapshot, and let a BookHolder keep the book file under a read, write or
 * exclusive lock while one of the program's writes runs. A failed write must return the expected
 * text and leave the dump unchanged. Page tests drive BetEntryPage with ScriptedMessageBoxes to
 * check what the page shows when the book is held while it saves or opens.
 */
#include "FaultHelpers.h"
#include "data/DbFailureText.h"
#include "data/ProgramState.h"
#include "entry/BetEntryPage.h"
#include "entry/EntryTexts.h"
#include "entry/SheetSave.h"
#include "master/DrawClose.h"
#include "platform/ClipPlayer.h"
#include "support/Controls.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

using namespace tally;
using namespace tally::test;

namespace {

// Expected for busy and locked codes alike, including their extended forms, so both kinds of
// contention read the same to the user.
const QString kBusy = QStringLiteral("ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น");
// Expected from a failed save: the busy text set inside the save failure message, spaces and
// trailing dots included.
const QString kSaveBusy =
    QStringLiteral("ไม่สามารถบันทึกได้ ( ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น )  โปรดลองใหม่อีกครั้ง . . .");
// Expected from a failed close or clear, which share this text. Only "save" gets kSaveBusy.
const QString kDeleteBusy = QStringLiteral("ลบข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น");

// A draw with a customer, bet, laid-off and discount rows, a popular number and a result.
void fillDraw(Database& db)
{
    // Puts rows in the customer, bet, laid-off, popular, discount and result tables, so that close
    // and clear each have data to act on and a successful write changes dumpBook.
    putCustomer(db, 1, QStringLiteral("Anan"), 812345678, 10);
    putLine(db, QStringLiteral("tblNumber"), 1);
    putLine(db, QStringLiteral("tblNumberCut"), 1);
    putPopular(db, 1, QStringLiteral("123"));
    db.insert(QStringLiteral("tblRMoney"), {{QStringLiteral("rMoney"), 25}});
    // Updates the result row with PK 1 in place rather than inserting one. If the book had no such
    // row, the statement would change nothing.
    db.execute(QStringLiteral("UPDATE tblTrue SET num3up = ?, numdate = ? WHERE PK = 1"),
               {"123", "1/3/2024"});
}

// Three lines in three categories give saveSheet more than one row to write.
BetSheet oneSheet()
{
    BetSheet sheet;
    sheet.addBetLine(BetCategory::Up3, QStringLiteral("123"), 50);
    sheet.addBetLine(BetCategory::Tod3, QStringLiteral("456"), 20);
    sheet.addBetLine(BetCategory::RunDown, QStringLiteral("7"), 10);
    return sheet;
}

// One write of the program, as its window makes it.
Outcome<> write(Database& db, const QString& kind)
{
    // Anything other than "save" or "close" falls through to clearAllData, so only those two
    // strings pick another write.
    if (kind == QLatin1String("save"))
        return saveSheet(db, oneSheet(), 1, 8, QStringLiteral("sv"));
    if (kind == QLatin1String("close"))
        return closeDraw(db);
    return clearAllData(db);
}

} // namespace

class TestDbFailures : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an engine code and message with the text the user should see. The extended
    // codes BUSY_SNAPSHOT and IOERR_WRITE are expected to read like their primary codes.
    void failureText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("engineText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("busy") << SQLITE_BUSY << "database is locked" << kBusy;
        QTest::newRow("locked") << SQLITE_LOCKED << "database table is locked" << kBusy;
        QTest::newRow("busy, extended") << SQLITE_BUSY_SNAPSHOT << "database is locked" << kBusy;
        QTest::newRow("read-only") << SQLITE_READONLY << "attempt to write a readonly database"
                                   << QStringLiteral("ไฟล์ฐานข้อมูลเป็นแบบอ่านอย่างเดียว");
        QTest::newRow("disk full") << SQLITE_FULL << "database or disk is full"
                                   << QStringLiteral("พื้นที่ดิสก์เต็ม");
        QTest::newRow("damaged") << SQLITE_CORRUPT << "database disk image is malformed"
                                 << QStringLiteral("ไฟล์ฐานข้อมูลเสียหาย");
        QTest::newRow("not a book") << SQLITE_NOTADB << "file is encrypted or is not a database"
                                    << QStringLiteral("ไฟล์ฐานข้อมูลเสียหาย หรือรหัสผ่านในไฟล์ตั้งค่าไม่ตรงกับฐานข้อมูล");
        QTest::newRow("cannot open") << SQLITE_CANTOPEN << "unable to open database file"
                                     << QStringLiteral(
                                            "เปิดไฟล์ฐานข้อมูลไม่ได้ (ไม่พบไฟล์ หรือไม่มีสิทธิ์เขียนในโฟลเดอร์ข้อมูล)");
        QTest::newRow("disk i/o, extended")
            << SQLITE_IOERR_WRITE << "disk I/O error" << QStringLiteral("อ่านหรือเขียนดิสก์ไม่ได้");
        // A code with no text of its own is expected to show the engine's message unchanged.
        QTest::newRow("another engine failure keeps its text")
            << SQLITE_CONSTRAINT << "UNIQUE constraint failed: tblNumber.NPK"
            << QStringLiteral("UNIQUE constraint failed: tblNumber.NPK");
        // Code 0 marks a message raised by the program itself, which must pass through as given.
        QTest::newRow("the program's own text") << 0 << "ไม่พบไฟล์ฐานข้อมูล" << QStringLiteral("ไม่พบไฟล์ฐานข้อมูล");
    }
    void failureText()
    {
        QFETCH(int, code);
        QFETCH(QString, engineText);
        QFETCH(QString, shown);
        QCOMPARE(dbFailureText(DbError(engineText, code)), shown);
    }

    // A duplicate key must surface as a DbError with the constraint code whose cause is Other, not
    // as one of the causes that get their own text.
    void engineFailureKeepsItsCause()
    {
        TestBook book;
        Database& db = book.connect();
        try {
            putCustomer(db, 1, QStringLiteral("Anan"));
            putCustomer(db, 1, QStringLiteral("Anan again"));
            // Reached only if the second insert did not throw.
            QFAIL("a second row with the same key was stored");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), SQLITE_CONSTRAINT);
            QCOMPARE(error.cause(), DbCause::Other);
        }
    }

    // A reader holding the book for a second is waited for; without the wait the write fails.
    void briefReaderIsWaitedFor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("wait");
        for (const char* kind : {"save", "close", "clear"}) {
            QTest::addRow("%s waits", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s without waiting", kind) << QString::fromLatin1(kind) << false;
        }
    }
    // With the default busy wait, the write outlasts the reader's one-second hold and succeeds.
    // With the wait set to 0, it fails at once and the dump stays as it was.
    void briefReaderIsWaitedFor()
    {
        QFETCH(QString, kind);
        QFETCH(bool, wait);
        TestBook book;
        Database& db = book.connect();
        fillDraw(db);
        const QString before = dumpBook(db);
        // A timeout of 0 makes the first busy answer final, so the write fails while the reader
        // still holds the book.
        if (!wait)
            db.setBusyTimeout(0);
        // The 1000 is the one-second hold the test above describes. The reader lets go on its own,
        // so a waiting write can finish.
        BookHolder reader(QStringLiteral("read"), book.bookPath(), kTestPassword, 1000);
        QVERIFY(reader.holding());
        const Outcome<> failure = write(db, kind);
        // Released only after the write has returned, so the write ran the whole time against a
        // held book.
        reader.release();
        if (wait) {
            QCOMPARE(failure, Outcome<>::done());
            // A successful write only has to change the book. The exact rows it writes are not
            // checked here.
            QVERIFY(dumpBook(db) != before);
        } else {
            QCOMPARE(failure, Outcome<>::failed(kind == QLatin1String("save") ? kSaveBusy : kDeleteBusy));
            // An identical dump shows the failed write left no partial rows.
            QCOMPARE(dumpBook(db), before);
        }
    }

    // A writer that keeps the book past the wait: the write is told as failed and nothing changes.
    void writerPastTheWaitChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lock");
        for (const char* kind : {"save", "close", "clear"}) {
            for (const char* lock : {"write", "exclusive"})
                QTest::addRow("%s, %s lock", kind, lock)
                    << QString::fromLatin1(kind) << QString::fromLatin1(lock);
        }
    }
    void writerPastTheWaitChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lock);
        TestBook book;
        Database& db = book.connect();
        fillDraw(db);
        const QString before = dumpBook(db);
        // 200 ms of waiting, while the writer holds the book until release, so every write here
        // gives up.
        db.setBusyTimeout(200);
        BookHolder writer(lock, book.bookPath(), kTestPassword);
        QVERIFY(writer.holding());
        const Outcome<> failure = write(db, kind);
        writer.release();
        QCOMPARE(failure, Outcome<>::failed(kind == QLatin1String("save") ? kSaveBusy : kDeleteBusy));
        QCOMPARE(dumpBook(db), before);
        // The same connection must write successfully once the lock is gone, so the failed attempt
        // left it usable.
        QCOMPARE(write(db, kind), Outcome<>::done()); // the connection works once the book is free
    }

    // The save button with the book held: the customer look-up that fails is a failed save, not a
    // customer missing from the book; the sheet stays on the screen.
    void pageSaveWithTheBookHeld_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("writer: the save itself waits and fails") << QStringLiteral("write");
        QTest::newRow("exclusive: the customer look-up fails") << QStringLiteral("exclusive");
    }
    // The save button is pressed while another holder has the book. The page must report a busy
    // save, store no lines and keep the sheet on screen.
    void pageSaveWithTheBookHeld()
    {
        QFETCH(QString, lock);
        TestBook book;
        Database& db = book.connect();
        programState().stationTag = QStringLiteral("sv");
        putCustomer(db, 1, QStringLiteral("Somchai"), 812345678, 10);
        RecordingClipPlayer player;
        // player lives on this stack frame, so the clip player is reset to nullptr before it goes
        // out of scope.
        setClipPlayer(&player);
        ScriptedMessageBoxes boxes;
        BetEntryPage page;
        page.show();
        QApplication::setActiveWindow(&page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); // "บน"
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123-50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Selects the second entry of the customer list.
        control<QComboBox>(page, "customerCombo")->setCurrentIndex(1);
        // No message so far, so every box counted below comes from the save.
        QCOMPARE(boxes.count(), 0);

        db.setBusyTimeout(200);
        BookHolder holder(lock, book.bookPath(), kTestPassword);
        QVERIFY(holder.holding());
        control<QPushButton>(page, "saveButton")->click();
        holder.release();
        setClipPlayer(nullptr);

        // The customer look-up fails on the held book, and that must not be reported as a customer
        // missing from the list.
        QVERIFY(!boxes.texts().contains(
            QStringLiteral("ไม่สามารถบันทึกได้ ( ชื่อลูกค้าไม่ถูกต้อง หรือ ไม่มีในระบบ )  โปรดลองใหม่อีกครั้ง . . .")));
        QCOMPARE(boxes.last().text, kSaveBusy);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // Nothing reached tblNumber, so the failed save wrote no partial sheet.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumber")).toInt(), 0);
        QCOMPARE(page.sheet().rows(BetCategory::Up3), (QList<SheetRow>{{QStringLiteral("123"), 50}}));
    }

    // The customer list the page cannot read is told as a failed read, not shown as empty.
    void pageOpenedWithTheBookHeld()
    {
        // The page is built while the exclusive lock is held, so its first read of the customer
        // list fails. Exactly one message and an empty combo are expected.
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Somchai"));
        db.setBusyTimeout(200);
        ScriptedMessageBoxes boxes;
        BookHolder holder(QStringLiteral("exclusive"), book.bookPath(), kTestPassword);
        QVERIFY(holder.holding());
        BetEntryPage page;
        holder.release();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("อ่านข้อมูลจากฐานข้อมูลไม่ได้ : ฐานข้อมูลกำลังถูกใช้งานโดยโปรแกรมอื่น")});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(control<QComboBox>(page, "customerCombo")->count(), 0);
    }
};

// QTEST_MAIN creates a QApplication, which the page tests need for their widgets.
QTEST_MAIN(TestDbFailures)
#include "tst_dbfailures.moc"
