/*
 * Checks how an entered sheet is saved into the book's tables: which rows reach tblNumber and in
 * what key order, the progress reports, the discount row in tblRMoney, how tod numbers are filed
 * under a digit order already stored, that a failed save leaves nothing behind, and the customer
 * checks and look-ups that come before a save. Small helpers write stored lines straight into a
 * book and read tblNumber back as text in key order, so a whole result compares as one string
 * list. Most tests open a fresh TestBook. The table-driven tod-filing and customer look-up tests
 * share one scratch book, opened in initTestCase, and empty the tables they use at the start of
 * each row.
 */
#include "data/BetCodes.h"
#include "data/Database.h"
#include "entry/BetSheet.h"
#include "entry/EntryTexts.h"
#include "entry/SheetSave.h"
#include "master/Customers.h"
#include "support/TestBook.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;
using tally::test::TestBook;

namespace {

// A stored line: "t213" a tod line, "s213" a straight top line, "g213" a tod line of a customer
// that is not in the book, "x213" a laid-off tod line.
void storeLine(Database& db, const QString& line)
{
    const QChar kind = line.front();
    const QString number = line.mid(1);
    // Only 's' stores a straight line; 't', 'g' and 'x' all store any-order lines and differ only
    // in customer and table.
    const bool tod = kind != QLatin1Char('s');
    const QString table =
        kind == QLatin1Char('x') ? QStringLiteral("tblNumberCut") : QStringLiteral("tblNumber");
    // nameFK 99 names no customer for 'g', and 0 otherwise; num23 is the digit count, so "t21"
    // stores a two-digit line with num23 2.
    db.insert(table, {{"NPK", db.nextKey(table, QStringLiteral("NPK"))},
                      {"nameFK", kind == QLatin1Char('g') ? 99 : 0},
                      {"num23", number.size()},
                      {"updown", storedSide(Side::Top)},
                      {"numType", storedType(tod ? BetType::AnyOrder : BetType::Straight)},
                      {"numValue", number},
                      {"numBuy", 10},
                      {"nuser", "sv"}});
}

// "NPK nameFK updown numType num23 numValue numBuy nuser", key order.
QStringList storedLines(const Database& db)
{
    QStringList lines;
    // Ordering by key makes a line's place in the list the order in which saveSheet wrote it.
    const RowSet rows = db.select(QStringLiteral(
        "SELECT NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser FROM tblNumber ORDER BY NPK"));
    for (const Row& row : rows) {
        QStringList fields;
        for (const char* name :
             {"NPK", "nameFK", "updown", "numType", "num23", "numValue", "numBuy", "nuser"})
            fields << row.text(QString::fromLatin1(name));
        lines << fields.join(QLatin1Char(' '));
    }
    return lines;
}

QStringList storedValues(const Database& db)
{
    QStringList values;
    // Only numValue is read, which shows the digit order each line was filed under.
    for (const Row& row : db.select(QStringLiteral("SELECT numValue FROM tblNumber ORDER BY NPK")))
        values << row.text(u"numValue");
    return values;
}

BetSheet sheetOf(std::initializer_list<BetLine> lines)
{
    BetSheet sheet;
    // Lines are applied in list order, so a later line counts as keyed later.
    sheet.apply(lines);
    return sheet;
}

// Passed to saveSheet as the user tag; it comes back as nuser, the last field of storedLines.
const QString kTag = QStringLiteral("sv");
// The refusal texts are compared whole against Outcome::text.
const QString noCustomerRefusal =
    QStringLiteral("ไม่สามารถบันทึกได้ ( ชื่อลูกค้าไม่ถูกต้อง หรือ ไม่มีในระบบ )  โปรดลองใหม่อีกครั้ง . . .");
const QString emptySheetRefusal =
    QStringLiteral("ไม่สามารถบันทึกได้ ( โปรดเพิ่มข้อมูล เลข ก่อนการบันทึก ) โปรดทำการแก้ไข และ ลองใหม่อีกครั้ง . . .");

} // namespace

class TestSheetSave : public QObject {
    Q_OBJECT
    // One book, opened on its own connection, for the look-up tables; each row empties what it uses.
    TestBook scratchBook_;
    // Opened in initTestCase and reset in cleanupTestCase, so it stays open across all rows of the
    // data-driven tests.
    std::unique_ptr<Database> scratch_;

private slots:
    void initTestCase() { scratch_ = Database::open(scratchBook_.bookPath(), tally::test::kTestPassword); }
    void cleanupTestCase() { scratch_.reset(); }

    void savesEveryLineInSaveOrder()
    {
        TestBook book;
        Database& db = book.connect();
        // Customer 3 has to exist, or saveSheet refuses the save, as missingCustomerRefused shows.
        putCustomer(db, 3, QStringLiteral("Somchai"), 0, 10);
        using C = BetCategory;
        const BetSheet sheet = sheetOf({{C::Up3, "123", 50},
                                        {C::Up3, "456", 1250},
                                        {C::Up2, "12", 30},
                                        {C::Tod2, "34", 20},
                                        {C::RunUp, "7", 5},
                                        {C::Down3, "089", 40},
                                        {C::Down2, "55", 10},
                                        {C::RunDown, "3", 2},
                                        {C::Tod3, "321", 15}});
        QStringList progress;
        // The callback gets (done, rows) for the category being written.
        const Outcome<> result = saveSheet(db, sheet, 3, 0, kTag, [&](int done, int rows) {
            progress << QStringLiteral("%1/%2").arg(done).arg(rows);
        });
        QVERIFY2(result.ok(), qPrintable(result.text));
        // Categories are stored as Up3, Tod3, Tod2, Up2, RunUp, Down3, Down2, RunDown; 456 comes
        // before 123 because the later-keyed line stands on top. As these rows show, updown is 1
        // for top and 0 for bottom, and numType is 1 for straight, 2 for tod and 3 for run.
        QCOMPARE(storedLines(db),
                 QStringList({"1 3 1 1 3 456 1250 sv", "2 3 1 1 3 123 50 sv", "3 3 1 2 3 321 15 sv",
                              "4 3 1 2 2 34 20 sv", "5 3 1 1 2 12 30 sv", "6 3 1 3 1 7 5 sv",
                              "7 3 0 1 3 089 40 sv", "8 3 0 1 2 55 10 sv", "9 3 0 3 1 3 2 sv"}));
        // Each category reports 0/n before its first row and again after each row: Up3 with two
        // lines gives 0/2, 1/2, 2/2, and each of the seven one-line categories gives 0/1, 1/1,
        // which makes 17 reports.
        QCOMPARE(progress, QStringList({"0/2", "1/2", "2/2", "0/1", "1/1", "0/1", "1/1", "0/1", "1/1", "0/1",
                                        "1/1", "0/1", "1/1", "0/1", "1/1", "0/1", "1/1"}));
        // With a discount of 0, no tblRMoney row is written.
        QCOMPARE(rowCount(db, QStringLiteral("tblRMoney")), qint64(0));
        // SQLite storage classes: numValue is kept as text, so "089" keeps its leading zero, and
        // numBuy is kept as an integer.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumber "
                                          "WHERE typeof(numValue) <> 'text' OR typeof(numBuy) <> 'integer'"))
                     .toLongLong(),
                 qint64(0));
    }

    void keysFollowTheLargestStored()
    {
        TestBook book;
        Database& db = book.connect();
        db.insert(QStringLiteral("tblNumber"), {{"NPK", 57},
                                                {"nameFK", 0},
                                                {"num23", 2},
                                                {"updown", storedSide(Side::Bottom)},
                                                {"numType", storedType(BetType::Straight)},
                                                {"numValue", "11"},
                                                {"numBuy", 1}});
        // "33" was keyed last, so it stands on top and is stored first; it gets 58, one past the
        // largest stored key 57, and "22" gets 59.
        const Outcome<> result = saveSheet(
            db, sheetOf({{BetCategory::Down2, "22", 5}, {BetCategory::Down2, "33", 5}}), 0, 0, kTag);
        QVERIFY(result.ok());
        QCOMPARE(db.select(QStringLiteral("SELECT NPK FROM tblNumber WHERE NPK > 57")).count(), 2);
        QCOMPARE(db.scalar(QStringLiteral("SELECT numValue FROM tblNumber WHERE NPK = 58")).toString(),
                 QStringLiteral("33"));
    }

    void todFiling_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("filed");
        // stored uses storeLine's letter codes, and filed is the digit order findTodOrder returns
        // for the typed number.
        QTest::newRow("none stored") << QStringList{} << "123"
                                     << "123";
        // Among stored permutations the lowest wins, not the first stored: 312 has the smaller
        // key, yet 213 comes back.
        QTest::newRow("lowest stored order") << QStringList{"t312", "t213"} << "123"
                                             << "213";
        QTest::newRow("the other way round") << QStringList{"t123"} << "321"
                                             << "123";
        QTest::newRow("typed order stored") << QStringList{"t123"} << "123"
                                            << "123";
        QTest::newRow("typed order among candidates") << QStringList{"t112"} << "112"
                                                      << "112";
        QTest::newRow("two equal digits") << QStringList{"t211"} << "112"
                                          << "211";
        QTest::newRow("two digits") << QStringList{"t21"} << "12"
                                    << "21";
        QTest::newRow("two digits as typed") << QStringList{"t12"} << "12"
                                             << "12";
        // Only any-order lines in tblNumber whose customer is in the book steer the filing.
        QTest::newRow("straight lines ignored") << QStringList{"s213"} << "123"
                                                << "123";
        QTest::newRow("missing customer ignored") << QStringList{"g213"} << "123"
                                                  << "123";
        QTest::newRow("laid-off lines ignored") << QStringList{"x213"} << "123"
                                                << "123";
        QTest::newRow("blanks trimmed") << QStringList{} << " 123 "
                                        << "123";
    }
    void todFiling()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, number);
        QFETCH(QString, filed);
        Database& db = *scratch_;
        // The scratch book is shared, so rows left by earlier data rows are cleared first.
        db.deleteAll(QStringLiteral("tblNumber"));
        db.deleteAll(QStringLiteral("tblNumberCut"));
        for (const QString& line : stored)
            storeLine(db, line);
        // The length passed is the trimmed length, so " 123 " gives 3.
        QCOMPARE(findTodOrder(db, number, static_cast<int>(number.trimmed().size())), filed);
    }

    void todFilingAcrossSaves()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("A"));
        putCustomer(db, 2, QStringLiteral("B"));
        QVERIFY(saveSheet(db, sheetOf({{BetCategory::Tod3, "213", 10}}), 1, 0, kTag).ok());
        // Filing crosses customers: customer 2's 123 and 321 are both filed under customer 1's
        // 213.
        QVERIFY(saveSheet(db, sheetOf({{BetCategory::Tod3, "123", 10}, {BetCategory::Tod3, "321", 10}}), 2, 0,
                          kTag)
                    .ok());
        QCOMPARE(storedValues(db), QStringList({"213", "213", "213"}));
    }

    void todFilingWithinOneSave()
    {
        TestBook book;
        Database& db = book.connect();
        // 123 keyed first, then 321: 321 stands on row 1 and is stored first.
        const BetSheet sheet = sheetOf({{BetCategory::Tod3, "123", 10},
                                        {BetCategory::Tod3, "321", 10},
                                        {BetCategory::Up3, "213", 10},
                                        {BetCategory::Tod2, "21", 10},
                                        {BetCategory::Tod2, "12", 10}});
        QVERIFY(saveSheet(db, sheet, 0, 0, kTag).ok());
        QCOMPARE(storedValues(db), QStringList({"213", "321", "321", "12", "12"}));
    }

    void discountRow_data()
    {
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<int>("rows");
        QTest::newRow("discount") << qint64(1234) << 1;
        QTest::newRow("no discount") << qint64(0) << 0;
    }
    void discountRow()
    {
        QFETCH(qint64, discount);
        QFETCH(int, rows);
        TestBook book;
        Database& db = book.connect();
        QVERIFY(saveSheet(db, sheetOf({{BetCategory::Up3, "123", 50}, {BetCategory::Up2, "12", 5}}), 0,
                          discount, kTag)
                    .ok());
        const RowSet stored = db.select(QStringLiteral("SELECT rMoney, typeof(rMoney) AS t FROM tblRMoney"));
        // A zero discount writes no row, and a non-zero one writes exactly one, stored as an
        // integer.
        QCOMPARE(stored.count(), rows);
        if (rows) {
            QCOMPARE(stored.first().integer(u"rMoney"), discount);
            QCOMPARE(stored.first().text(u"t"), QStringLiteral("integer"));
        }
    }

    void failureHalfWayStoresNothing()
    {
        TestBook book;
        Database& db = book.connect();
        storeLine(db, QStringLiteral("t213"));
        storeLine(db, QStringLiteral("s456"));
        // The trigger aborts any insert once tblNumber holds 6 rows: with 2 already stored, the
        // save's fifth line fails after four were written. A TEMP trigger exists only on this
        // connection.
        db.executeScript(QStringLiteral(
            "CREATE TEMP TRIGGER failFifth BEFORE INSERT ON tblNumber "
            "WHEN (SELECT count(*) FROM tblNumber) >= 6 BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
        BetSheet sheet;
        for (const char* number : {"11", "22", "33", "44", "55", "66"})
            sheet.addBetLine(BetCategory::Up2, QString::fromLatin1(number), 10);
        sheet.addBetLine(BetCategory::Tod3, QStringLiteral("123"), 10);
        const QStringList before = storedLines(db);

        // Seven lines with a discount of 62.
        const Outcome<> failed = saveSheet(db, sheet, 0, 62, kTag);
        QVERIFY(!failed.ok());
        QVERIFY(failed.text.contains(QStringLiteral("injected failure")));
        // The four written lines are gone and no discount row exists, so the save's inserts are
        // undone together.
        QCOMPARE(storedLines(db), before);
        QCOMPARE(rowCount(db, QStringLiteral("tblRMoney")), qint64(0));

        db.executeScript(QStringLiteral("DROP TRIGGER failFifth"));
        // After the trigger is dropped, the same sheet saves: the 2 stored rows plus 7 new ones,
        // and one discount row.
        QVERIFY(saveSheet(db, sheet, 0, 62, kTag).ok());
        QCOMPARE(rowCount(db, QStringLiteral("tblNumber")), qint64(2 + 7));
        QCOMPARE(rowCount(db, QStringLiteral("tblRMoney")), qint64(1));
    }

    void missingCustomerRefused()
    {
        TestBook book;
        Database& db = book.connect();
        // Key 42 is not in the book, so the save is refused before any write, even with a discount
        // of 5.
        const Outcome<> result = saveSheet(db, sheetOf({{BetCategory::Up3, "123", 50}}), 42, 5, kTag);
        QVERIFY(!result.ok());
        QCOMPARE(result.text, noCustomerRefusal);
        QCOMPARE(rowCount(db, QStringLiteral("tblNumber")), qint64(0));
        QCOMPARE(rowCount(db, QStringLiteral("tblRMoney")), qint64(0));
    }

    void checksBeforeSave_data()
    {
        QTest::addColumn<bool>("customerSelected");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("refusal");
        // The missing-customer refusal takes precedence over the empty-sheet one.
        QTest::newRow("nothing") << false << false << noCustomerRefusal;
        QTest::newRow("no customer") << false << true << noCustomerRefusal;
        QTest::newRow("empty sheet") << true << false << emptySheetRefusal;
        // A sheet that is ready gets an empty refusal text.
        QTest::newRow("ready") << true << true << QString();
    }
    void checksBeforeSave()
    {
        QFETCH(bool, customerSelected);
        QFETCH(bool, withLines);
        QFETCH(QString, refusal);
        BetSheet sheet;
        if (withLines)
            sheet.addBetLine(BetCategory::RunUp, QStringLiteral("5"), 10);
        QCOMPARE(checkBeforeSave(customerSelected, sheet).text, refusal);
    }

    void customerLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("exact") << "Somchai" << qint64(1) << "Somchai" << qint64(10);
        QTest::newRow("other case, blanks, lowest key")
            << "  SOMCHAI " << qint64(1) << "Somchai" << qint64(10);
        QTest::newRow("whole name only") << "Som" << qint64(-1) << "" << qint64(0);
        // % and _ match only themselves, never as wildcards.
        QTest::newRow("percent sign") << "50%" << qint64(2) << "50%" << qint64(5);
        QTest::newRow("percent is no wildcard") << "5%" << qint64(-1) << "" << qint64(0);
        QTest::newRow("underscore") << "a_b" << qint64(3) << "a_b" << qint64(0);
        QTest::newRow("underscore is no wildcard") << "axb" << qint64(-1) << "" << qint64(0);
        QTest::newRow("apostrophe") << "o'brien" << qint64(4) << "O'Brien" << qint64(7);
        QTest::newRow("walk-in") << "-" << qint64(0) << "-" << qint64(0);
        QTest::newRow("thai") << "ส้มโอ" << qint64(6) << "ส้มโอ" << qint64(2);
        QTest::newRow("empty") << "" << qint64(-1) << "" << qint64(0);
    }
    void customerLookup()
    {
        QFETCH(QString, name);
        QFETCH(qint64, key);
        QFETCH(QString, shown);
        QFETCH(qint64, percent);
        Database& db = *scratch_;
        // The row keyed 0 survives the delete; it is the "-" walk-in that the data matches with
        // key 0.
        db.execute(QStringLiteral("DELETE FROM tblMember WHERE MPK > 0"));
        putCustomer(db, 1, QStringLiteral("Somchai"), 0, 10);
        putCustomer(db, 2, QStringLiteral("50%"), 0, 5);
        putCustomer(db, 3, QStringLiteral("a_b"));
        putCustomer(db, 4, QStringLiteral("O'Brien"), 0, 7);
        // "somchai" at key 5 matches key 1 when case is ignored; the look-up returns the lowest
        // key, 1, with its stored spelling and percent 10.
        putCustomer(db, 5, QStringLiteral("somchai"), 0, 3);
        putCustomer(db, 6, QStringLiteral("ส้มโอ"), 0, 2);
        // The typed name is trimmed and matched whole, ignoring case.
        const auto found = findCustomer(db, name);
        QCOMPARE(found.has_value(), key >= 0);
        if (found) {
            QCOMPARE(found->key, key);
            QCOMPARE(found->name, shown);
            QCOMPARE(found->percent, percent);
            // Looking up the found key returns the same stored name.
            QCOMPARE(customerByKey(db, key)->name, shown);
        }
    }
};

QTEST_GUILESS_MAIN(TestSheetSave)
#include "tst_sheetsave.moc"
