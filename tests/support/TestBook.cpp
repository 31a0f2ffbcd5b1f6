/*
 * TestBook makes a temporary program folder holding settings and a new book. connect() resets the
 * program state and opens that book as the program's connection, and the destructor closes it
 * again. The free functions write rows straight into a book's tables by column name, or build an
 * old-schema book from its SQL script. Others read a book back as plain text (rows, schema,
 * counts), so that tests can compare it before and after.
 */
#include "support/TestBook.h"

#include "data/BetCodes.h"
#include "data/Book.h"
#include "data/ProgramState.h"

#include <QFile>
#include <QStringList>
#include <QtTest>

namespace tally::test {

TestBook::TestBook()
{
    // Without a temporary folder no test could run, so the whole run stops here.
    if (!dir_.isValid())
        qFatal("no temporary folder");
    writeBookSettingsIfMissing(bookSettingsPath(folder()), kTestPassword);
    createBook(bookPath(), kTestPassword);
}

TestBook::~TestBook()
{
    // The connection closes in the body, before dir_ is destroyed, so the book's files are
    // released before the folder is removed.
    closeDatabase();
    setProgramFolder(QString());
}

QString TestBook::bookPath() const
{
    return dataFilePath(folder());
}

Database& TestBook::connect()
{
    // A fresh state on each connect keeps anything from an earlier connect in the same test from
    // carrying over.
    resetProgramState();
    setProgramFolder(folder());
    if (const Outcome<> connected = connectBook(folder()); !connected.ok())
        qFatal("cannot open the test book: %s", qPrintable(connected.text));
    return conn();
}

void createFirstSchemaBook(const QString& path)
{
    // FIRST_SCHEMA_SQL is a path macro given by the build; the script it names builds the first
    // schema.
    QFile file(QStringLiteral(FIRST_SCHEMA_SQL));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", FIRST_SCHEMA_SQL);
    auto db = Database::create(path, kTestPassword);
    db->executeScript(QString::fromUtf8(file.readAll()));
    putCustomer(*db, 1, QStringLiteral("Anan"));
    // Customer 1 gets two lines in tblNumber and one laid-off line in tblNumberCut.
    putBet(*db, QStringLiteral("tblNumber"), 1, BetCategory::Up3, QStringLiteral("123"), 50);
    putBet(*db, QStringLiteral("tblNumber"), 1, BetCategory::Tod2, QStringLiteral("45"), 20);
    putBet(*db, QStringLiteral("tblNumberCut"), 1, BetCategory::Down2, QStringLiteral("07"), 30);
    putPopular(*db, 1, QStringLiteral("123"));
    putDiscount(*db, 7);
}

void createLargeFirstSchemaBook(const QString& path, int lines)
{
    createFirstSchemaBook(path);
    auto db = Database::open(path, kTestPassword);
    // All the inserts share one transaction and are committed together.
    db->transaction([&] {
        Statement line = db->prepare(QStringLiteral(
            "INSERT INTO tblNumber (NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser) "
            "VALUES (?, 1, 1, 1, 3, ?, ?, 'sv')"));
        // Numbers are key mod 1000, zero-padded to three digits. Key 1234 gives "234" and an
        // amount of 5 * (1234 % 7 + 1) = 5 * 3 = 15.
        for (int key = 100; key < 100 + lines; ++key)
            line.execute(
                {key, QStringLiteral("%1").arg(key % 1000, 3, 10, QLatin1Char('0')), 5 * (key % 7 + 1)});
    });
}

void putCustomer(Database& db, qint64 key, const QString& name, const QVariant& contact, int percent)
{
    db.insert(QStringLiteral("tblMember"), {{QStringLiteral("MPK"), key},
                                            {QStringLiteral("Mname"), name},
                                            {QStringLiteral("Mber"), contact},
                                            {QStringLiteral("Mpercen"), percent}});
}

void putLine(Database& db, const QString& table, qint64 customer, const QString& number, qint64 amount)
{
    // The key is one past the table's current keys. Digits, side and type are fixed at 3, 1 and 1,
    // whatever the number.
    db.insert(table, {{QStringLiteral("NPK"), db.nextKey(table, QStringLiteral("NPK"))},
                      {QStringLiteral("nameFK"), customer},
                      {QStringLiteral("num23"), 3},
                      {QStringLiteral("updown"), 1},
                      {QStringLiteral("numType"), 1},
                      {QStringLiteral("numValue"), number},
                      {QStringLiteral("numBuy"), amount},
                      {QStringLiteral("nuser"), QStringLiteral("sv")}});
}

namespace {

qint64 insertBet(Database& db, const QString& table, qint64 customer, Side side, BetType type,
                 qsizetype digits, const QString& number, qint64 amount, const QString& tag)
{
    // The key is returned so a test can find this row again.
    const qint64 key = db.nextKey(table, QStringLiteral("NPK"));
    db.insert(table, {{QStringLiteral("NPK"), key},
                      {QStringLiteral("nameFK"), customer},
                      {QStringLiteral("num23"), digits},
                      {QStringLiteral("updown"), storedSide(side)},
                      {QStringLiteral("numType"), storedType(type)},
                      {QStringLiteral("numValue"), number},
                      {QStringLiteral("numBuy"), amount},
                      {QStringLiteral("nuser"), tag}});
    return key;
}

} // namespace

qint64 putBet(Database& db, const QString& table, qint64 customer, Side side, BetType type,
              const QString& number, qint64 amount, const QString& tag)
{
    // The digit count is the number's length, so "45" is stored as two digits.
    return insertBet(db, table, customer, side, type, number.size(), number, amount, tag);
}

qint64 putBet(Database& db, const QString& table, qint64 customer, BetCategory category,
              const QString& number, qint64 amount, const QString& tag)
{
    const CategoryInfo& info = categoryInfo(category);
    // The category's digit count is stored even when the number's length differs.
    return insertBet(db, table, customer, info.side, info.type, info.digits, number, amount, tag);
}

void putDiscount(Database& db, qint64 amount)
{
    db.insert(QStringLiteral("tblRMoney"), {{QStringLiteral("rMoney"), amount}});
}

void putPopular(Database& db, qint64 key, const QString& number)
{
    db.insert(QStringLiteral("tblNumberFix"),
              {{QStringLiteral("PK"), key}, {QStringLiteral("Fnumber"), number}});
}

void putRate(Database& db, BetCategory category, const QVariant& stored)
{
    const QString field = quotedName(QString::fromLatin1(categoryInfo(category).field));
    db.execute(QStringLiteral("UPDATE tblMoney SET %1 = ? WHERE PK = 1").arg(field), {stored});
}

QString dumpBook(const Database& db, const QStringList& tables)
{
    QStringList lines;
    const QStringList all{"tblMember", "tblNumber", "tblNumberCut", "tblNumberFix",
                          "tblMoney",  "tblRMoney", "tblTrue",      "tblNumLog"};
    for (const QString& table : tables.isEmpty() ? all : tables) {
        QStringList columns;
        // table_info lists the columns in their order. quote() writes each value as an SQL
        // literal, so NULL, text and numbers stay distinct. A row of 1, "Anan" and NULL becomes
        // 1|'Anan'|NULL.
        for (const Row& column : db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            columns << QStringLiteral("quote(%1)").arg(quotedName(column.text(u"name")));
        lines << table;
        // Sorting by the joined line makes the dump independent of the order rows are stored in.
        for (const Row& row : db.select(QStringLiteral("SELECT %1 AS line FROM %2 ORDER BY 1")
                                            .arg(columns.join(QStringLiteral(" || '|' || ")), table)))
            lines << row.text(u"line");
    }
    return lines.join(QLatin1Char('\n'));
}

QString schemaOf(const Database& db, const QString& type)
{
    QStringList lines;
    // Indexes that SQLite makes by itself have no sql text and are left out.
    for (const Row& row : db.select(
             QStringLiteral(
                 "SELECT name, sql FROM sqlite_master WHERE type = ? AND sql IS NOT NULL ORDER BY name"),
             {type}))
        lines << row.text(u"name") + QStringLiteral(": ") + row.text(u"sql");
    return lines.join(QLatin1Char('\n'));
}

int rowCount(const Database& db, const QString& table)
{
    return static_cast<int>(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table)).toLongLong());
}

} // namespace tally::test
