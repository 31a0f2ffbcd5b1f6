/*
 * Tests the book file layer: how the data file path is built from a folder, opening a good book
 * and reading its starting rows and pay rates, and each damaged book ending the program with one
 * message box. It also checks how the settings file is written and keeps its password, and the
 * Database helpers for next keys, transactions, bound values, reading rows in place and shared
 * texts. QtTest calls init before every test function and cleanup after it, so each one starts
 * from reset program state and no connection leaks into the next. Most tests work on a TestBook, a
 * few on an in-memory database.
 */
#include "data/Book.h"
#include "data/ProgramState.h"
#include "master/PayRates.h"
#include "app/OpenDatabase.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tally;
using namespace tally::test;

class TestBookFile : public QObject {
    Q_OBJECT
private slots:
    // Resets programState() before every test function; startValues and
    // bookWithoutRateRowKeepsZeros rely on the rates starting at zero.
    void init() { resetProgramState(); }
    // Runs after every test function, including one that fails; closeTwiceClosesOnce shows a close
    // with nothing open does no harm.
    void cleanup() { closeDatabase(); }

    void dataPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/opt/tally")
                               << QStringLiteral("/opt/tally/data/vKTdata.VDB");
        // A folder that already ends in a separator gets no second one: "/" gives
        // "/data/vKTdata.VDB", not "//data/...".
        QTest::newRow("trailing separator") << QStringLiteral("/") << QStringLiteral("/data/vKTdata.VDB");
        QTest::newRow("folder with separator")
            << QStringLiteral("/opt/tally/") << QStringLiteral("/opt/tally/data/vKTdata.VDB");
    }
    void dataPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        // The file always sits in a data folder under the given folder, whatever form the folder
        // text takes.
        QCOMPARE(dataFilePath(folder), path);
    }

    void opensGoodBookWithStartingRows()
    {
        TestBook book;
        // openDatabase sets the program's connection, which conn() then returns.
        openDatabase(book.folder());
        Database& db = conn();
        // A fresh book already holds the customer with key 0, named "-".
        QCOMPARE(db.scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = 0")).toString(),
                 QStringLiteral("-"));
        const auto result = db.selectOne(QStringLiteral("SELECT * FROM tblTrue WHERE PK = 1"));
        QVERIFY(result);
        QCOMPARE(result->text(u"moneyup"), QStringLiteral("0"));
        // Field names are matched in any case, and a field with no value reads as an empty text.
        QCOMPARE(result->text(u"NUM3UP"), QString()); // field names regardless of case
        // The starting rate row gives Up3 a rate of 500 and RunDown a rate of 4.
        loadPayRates(db, programState().payRates);
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint64(500));
        QCOMPARE(rateOf(programState().payRates, BetCategory::RunDown), qint64(4));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("wrong password") << QStringLiteral("password");
        QTest::newRow("not a book") << QStringLiteral("garbage");
        QTest::newRow("no settings file") << QStringLiteral("settings");
    }
    void openFailures()
    {
        QFETCH(QString, damage);
        TestBook book;
        if (damage == QLatin1String("missing")) {
            QFile::remove(book.bookPath());
        } else if (damage == QLatin1String("password")) {
            // A different password in the settings file no longer matches the book, so the open
            // fails.
            QSettings(bookSettingsPath(book.folder()), QSettings::IniFormat)
                .setValue(QStringLiteral("book/password"), QStringLiteral("654321"));
        } else if (damage == QLatin1String("garbage")) {
            // The file is replaced by 4096 bytes of 'x': it exists, but it is not a database.
            QFile::remove(book.bookPath());
            QFile file(book.bookPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            // With the settings file gone, the book's password cannot be read.
            QFile::remove(bookSettingsPath(book.folder()));
        }
        // Records whether the file exists after the damage, so the last check can show that a
        // failed open created no book, most of all in the missing case.
        const bool existed = QFile::exists(book.bookPath());

        // boxes gathers the message boxes shown while it lives, so their text, title, icon and
        // buttons can be checked.
        ScriptedMessageBoxes boxes;
        bool ended = false;
        try {
            // A failed open does not return; it throws ProgramEnded after its message, and the
            // test catches it to go on.
            openDatabase(book.folder());
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(boxes.count(), 1);
        const QString prefix = QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ");
        QVERIFY(boxes.last().text.startsWith(prefix));
        QVERIFY(boxes.last().text.size() > prefix.size()); // the engine's own text follows
        // The box is plain: no title, no icon and only an OK button.
        QCOMPARE(boxes.last().title, QString());
        QCOMPARE(boxes.last().icon, MsgIcon::None);
        QCOMPARE(boxes.last().buttons, MsgButtons::Ok);
        // A failed open leaves no connection in the program state.
        QVERIFY(!programState().connection);
        QCOMPARE(QFile::exists(book.bookPath()), existed); // nothing created
    }

    void settingsFileIsPrivateFromItsFirstByte()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QString settings = bookSettingsPath(dir.path());
        // The watch is non-blocking, so the read below returns -1 at once when no event is queued.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // IN_ATTRIB reports changes to a file's mode made after the file was created in the
        // watched folder.
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(data).constData(), IN_ATTRIB) >= 0);
        // With no mask a file is made readable by all unless its maker says otherwise.
        const mode_t mask = umask(0);
        // Returns true when it wrote the file; settingsFileKeepsAnyPassword shows it returns false
        // when the file already exists.
        const bool written = writeBookSettingsIfMissing(settings, kTestPassword);
        // Restores the process mask so the next tests create files as before.
        umask(mask);
        char events[4096];
        // -1 here means no attribute change was queued, so the file got its mode as it was made.
        const ssize_t changes = read(watch, events, sizeof events);
        close(watch);
        QVERIFY(written);
        // A mode set after the file was made leaves a moment in which others can open it.
        QCOMPARE(changes, ssize_t(-1));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(settings).constData(), &status), 0);
        // Only the owner may read or write: 0600.
        QCOMPARE(status.st_mode & 0777, 0600u);
    }

    void settingsFileKeepsAnyPassword_data()
    {
        QTest::addColumn<QString>("password");
        // Each row mixes separators, quotes, a backslash, blanks at both ends or Thai letters;
        // each must read back exactly as it was written.
        QTest::newRow("six digits") << QStringLiteral("284615");
        QTest::newRow("comma and semicolon") << QStringLiteral("12,34;56");
        QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c");
        QTest::newRow("blanks and Thai") << QStringLiteral(" รหัส 99 ");
    }
    void settingsFileKeepsAnyPassword()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString settings = bookSettingsPath(dir.path());
        QVERIFY(writeBookSettingsIfMissing(settings, password));
        // A second write to an existing file returns false and keeps the first password.
        QVERIFY(!writeBookSettingsIfMissing(settings, QStringLiteral("000000"))); // never replaced
        QCOMPARE(readBookPassword(settings), password);
    }

    void closeTwiceClosesOnce()
    {
        TestBook book;
        // connect() opens the book as the program's connection, which closeDatabase then clears.
        book.connect();
        closeDatabase();
        QVERIFY(!programState().connection);
        // A second close with nothing open throws nothing and leaves the connection empty.
        closeDatabase();
        QVERIFY(!programState().connection);
    }

    void nextKey()
    {
        TestBook book;
        Database& db = book.connect();
        // An empty table gives 1.
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 1);
        for (qint64 key : {3, 57, 12})
            db.insert(QStringLiteral("tblNumber"), {{"NPK", key},
                                                    {"nameFK", 0},
                                                    {"num23", 3},
                                                    {"updown", 1},
                                                    {"numType", 1},
                                                    {"numValue", "123"},
                                                    {"numBuy", 5}});
        // Keys 3, 57 and 12 are inserted out of order; the next key is the largest plus one, 58,
        // not the count plus one, 4, and not the last key plus one, 13.
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 58);
        db.execute(QStringLiteral("DELETE FROM tblNumber WHERE NPK = ?"), {57});
        // After 57 is deleted the largest key left is 12, so 13 comes next and a deleted top key
        // is given out again.
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 13);
        // The walk-in customer has key 0, so the first real customer gets 1.
        QCOMPARE(db.nextKey(QStringLiteral("tblMember"), QStringLiteral("MPK")), 1);
    }

    void failedTransactionLeavesNothing()
    {
        TestBook book;
        Database& db = book.connect();
        bool failed = false;
        try {
            // All three inserts run in one transaction; the duplicate key on the third throws
            // DbError out of transaction().
            db.transaction([&] {
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "12"}});
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 2}, {"Fnumber", "34"}});
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "56"}}); // duplicate key
            });
        } catch (const DbError&) {
            failed = true;
        }
        QVERIFY(failed);
        // The first two rows were rolled back with the third, so the table is empty.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumberFix")).toInt(), 0);
        // The connection is usable afterwards, and a good transaction commits.
        db.transaction([&] { db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "12"}}); });
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumberFix")).toInt(), 1);
    }

    void leadingZerosSurvive()
    {
        TestBook book;
        Database& db = book.connect();
        // Fnumber stored as the text "007" keeps its leading zeros.
        db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", QStringLiteral("007")}});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Fnumber FROM tblNumberFix WHERE PK = ?"), {1}).toString(),
                 QStringLiteral("007"));
        // Looking for "7" finds nothing, so the column is compared as text, not as a number.
        QCOMPARE(db.select(QStringLiteral("SELECT * FROM tblNumberFix WHERE Fnumber = ?"), {"7"}).count(), 0);
    }

    void valuesAreBoundNotSpliced()
    {
        TestBook book;
        Database& db = book.connect();
        // The name holds quotes and SQL; it is bound as a value, so it is stored as it stands and
        // tblMember is still there for the select.
        const QString name = QStringLiteral("O'Brien'); DROP TABLE tblMember; --");
        db.insert(QStringLiteral("tblMember"), {{"MPK", 1}, {"Mname", name}, {"Mpercen", 0}});
        const RowSet rows = db.select(QStringLiteral("SELECT * FROM tblMember WHERE Mname = ?"), {name});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first().text(u"Mname"), name);
    }

    // A row read in place, as a long list is read into typed rows, gives every kind of stored
    // value as a row of a result set gives it, finds a field in any letter case and refuses a field
    // the query does not name.
    void rowReadInPlace_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("integer");
        // Values past 32 bits are read as qint64 in full: 5000000000.
        QTest::newRow("whole number past 32 bits")
            << QVariant(qint64(5000000000)) << QStringLiteral("5000000000") << qint64(5000000000);
        QTest::newRow("negative") << QVariant(-75) << QStringLiteral("-75") << qint64(-75);
        // Digits with blanks keep their blanks as text, yet read as the integer 70000.
        QTest::newRow("digits as text")
            << QVariant(QStringLiteral(" 70000 ")) << QStringLiteral(" 70000 ") << qint64(70000);
        // "007" reads as text unchanged and as the integer 7.
        QTest::newRow("leading zeros")
            << QVariant(QStringLiteral("007")) << QStringLiteral("007") << qint64(7);
        // Text that is not digits, a null and a fraction all read as integer 0; 2.5 gives 0, not
        // 2.
        QTest::newRow("Thai text") << QVariant(QStringLiteral("ลูกค้า ก")) << QStringLiteral("ลูกค้า ก")
                                   << qint64(0);
        QTest::newRow("null") << QVariant() << QString() << qint64(0);
        QTest::newRow("fraction") << QVariant(2.5) << QStringLiteral("2.5") << qint64(0);
    }

    void rowReadInPlace()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(qint64, integer);
        const auto db = Database::inMemory();
        // The bound value comes back in one row under the name storedValue, so each kind of value
        // passes through the engine's own storage.
        const QString sql = QStringLiteral("SELECT ? AS storedValue");
        // The Row from select() is the reference that the in-place reader must match.
        const Row row = db->select(sql, {stored}).first();
        QCOMPARE(row.text(u"storedValue"), text);
        QCOMPARE(row.integer(u"storedValue"), integer);
        int rows = 0;
        // texts keeps the texts read so far, so a repeated text can be handed back from the ones
        // held.
        SharedTexts texts;
        db->forEachRow(sql, {stored}, [&](const RowReader& read) {
            ++rows;
            QCOMPARE(read.text(u"storedValue"), text);
            QCOMPARE(read.text(u"storedValue", texts), text);
            QCOMPARE(read.text(u"storedValue", texts), text); // the second time from the ones held
            // The name lookup ignores letter case.
            QCOMPARE(read.text(u"STOREDVALUE"), text);
            QCOMPARE(read.integer(u"storedValue"), integer);
            // A field the query does not name throws DbError instead of reading as empty.
            QVERIFY_THROWS_EXCEPTION(DbError, read.text(u"other"));
        });
        // The callback runs once for each row, and the query gives exactly one row.
        QCOMPARE(rows, 1);
    }

    // Each distinct text is held once and read back as it is stored, whatever texts came before it.
    void repeatedTextsAreHeldOnce()
    {
        const auto db = Database::inMemory();
        QStringList read;
        SharedTexts texts;
        // The five rows start and end with the same text; the middle ones are the first text with
        // more letters, a shorter prefix of it and an empty text, so texts must be told apart
        // whole.
        db->forEachRow(QStringLiteral("SELECT 'ลูกค้า ก' AS name UNION ALL SELECT 'ลูกค้า กข' UNION ALL SELECT 'ลูกค้า' "
                                      "UNION ALL SELECT '' UNION ALL SELECT 'ลูกค้า ก'"),
                       {}, [&](const RowReader& row) { read << row.text(u"name", texts); });
        QCOMPARE(read, (QStringList{"ลูกค้า ก", "ลูกค้า กข", "ลูกค้า", "", "ลูกค้า ก"}));
        // The fifth row's text is the same held copy as the first row's.
        QVERIFY(read[0].isSharedWith(read[4]));
        // The second text begins with the first but is held apart from it.
        QVERIFY(!read[0].isSharedWith(read[1]));
    }

    void rates_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("refusal");
        // Whole numbers of any width, and digits with blanks around them, load as rates.
        QTest::newRow("whole number") << QVariant(90) << qint64(90) << QString();
        QTest::newRow("zero") << QVariant(0) << qint64(0) << QString();
        QTest::newRow("beyond 16 bits") << QVariant(40000) << qint64(40000) << QString();
        QTest::newRow("beyond 32 bits") << QVariant(qint64(5000000000)) << qint64(5000000000) << QString();
        QTest::newRow("digits as text") << QVariant(QStringLiteral(" 70000 ")) << qint64(70000) << QString();
        // A field without a value is a rate not set yet: 0, as the settings window shows it empty.
        QTest::newRow("null") << QVariant() << qint64(0) << QString();
        // Blank text reads like null: a rate of 0.
        QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << qint64(0) << QString();
        // A negative rate is refused, with a message giving the stored value in parentheses.
        QTest::newRow("negative") << QVariant(-5) << qint64(0)
                                  << QStringLiteral("อัตราจ่าย 3 ตัวโต๊ด ในฐานข้อมูลติดลบ (-5)");
        // Text that is not a number and a fraction are refused in the same way.
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << qint64(0)
                              << QStringLiteral("อัตราจ่าย 3 ตัวโต๊ด ในฐานข้อมูลไม่ใช่จำนวนเต็ม (abc)");
        QTest::newRow("fraction") << QVariant(90.5) << qint64(0)
                                  << QStringLiteral("อัตราจ่าย 3 ตัวโต๊ด ในฐานข้อมูลไม่ใช่จำนวนเต็ม (90.5)");
        // The engine keeps digits beyond 64 bits as a floating-point number.
        QTest::newRow("beyond 64 bits") << QVariant(QStringLiteral("99999999999999999999")) << qint64(0)
                                        << QStringLiteral("อัตราจ่าย 3 ตัวโต๊ด ในฐานข้อมูลไม่ใช่จำนวนเต็ม (1e+20)");
    }
    void rates()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, rate);
        QFETCH(QString, refusal);
        TestBook book;
        Database& db = book.connect();
        // putRate writes the row's stored value as the Tod3 rate of the book.
        putRate(db, BetCategory::Tod3, stored);
        // The rates start at 1 to 8, so a refused load can be seen to leave them unchanged.
        CategoryRates rates{1, 2, 3, 4, 5, 6, 7, 8};
        QString refused;
        try {
            // A refusal arrives as a DbError; its message is kept, and it stays empty when the
            // load succeeds.
            loadPayRates(db, rates);
        } catch (const DbError& error) {
            refused = error.message();
        }
        QCOMPARE(refused, refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(rateOf(rates, BetCategory::Tod3), rate);
            // The other rates still load beside Tod3: Up3 stays 500.
            QCOMPARE(rateOf(rates, BetCategory::Up3), qint64(500));
        } else {
            QCOMPARE(rates, (CategoryRates{1, 2, 3, 4, 5, 6, 7, 8})); // a refused read changes nothing
        }
    }

    void bookWithoutRateRowKeepsZeros()
    {
        TestBook book;
        Database& db = book.connect();
        // With every row of tblMoney removed there is no rate row; the load throws nothing, and
        // each rate keeps the zero init left it.
        db.deleteAll(QStringLiteral("tblMoney"));
        loadPayRates(db, programState().payRates);
        for (const auto& info : betCategories())
            QCOMPARE(rateOf(programState().payRates, info.category), qint64(0));
    }

    void startValues()
    {
        // No book is opened in this test, so these are the values the reset in init leaves.
        const ProgramState& s = programState();
        QCOMPARE(s.currentView, View::Other);
        QVERIFY(s.stationTag.isEmpty());
        QVERIFY(!s.connection);
        for (const auto& info : betCategories())
            QCOMPARE(rateOf(s.payRates, info.category), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestBookFile)
#include "tst_book.moc"
