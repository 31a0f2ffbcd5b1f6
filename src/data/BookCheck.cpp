#include "data/BookCheck.h"

#include "data/Book.h"
#include "data/DbFailureText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tally {

namespace {

QString withPath(const QString& text, const QString& path)
{
    return text + QStringLiteral(" (") + QDir::toNativeSeparators(path) + QLatin1Char(')');
}

QStringList fieldsOf(const Database& db, const QString& table)
{
    QStringList fields;
    for (const Row& row : db.select(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table))))
        fields << row.text(u"name");
    return fields;
}

// The book as data/schema.sql makes it: what every opened book is checked against.
const Database& schemaBook()
{
    static const std::unique_ptr<Database> db = [] {
        auto made = Database::inMemory();
        made->executeScript(bookSchema());
        return made;
    }();
    return *db;
}

// An index's table and key fields with their collation and order, as the engine reads them;
// empty when the book has no index of that name.
QString indexForm(const Database& db, const QString& index)
{
    QStringList parts{
        db.scalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = ? AND name = ?"),
                  {QStringLiteral("index"), index})
            .toString()};
    for (const Row& key : db.select(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quotedName(index)))) {
        if (key.integer(u"key") == 1)
            parts << key.text(u"name") + QLatin1Char(' ') + key.text(u"coll") + QLatin1Char(' ') +
                         key.text(u"desc");
    }
    return parts.join(QLatin1Char(','));
}

void checkVersion(const Database& db)
{
    if (versionOf(db) > bookVersion())
        throw DbError(newerBookText(versionOf(db), bookVersion()));
}

void checkTables(const Database& db)
{
    if (db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toLongLong() == 0)
        throw DbError(kBookEmptyOrDamaged);
    for (const BookTable& table : bookTables()) {
        const QStringList present = fieldsOf(db, table.name);
        if (present.isEmpty())
            throw DbError(tableMissingText(table.name));
        for (const QString& field : table.fields) {
            if (!present.contains(field, Qt::CaseInsensitive))
                throw DbError(fieldMissingText(table.name, field));
        }
    }
}

// Writing needs the book and a journal file beside it in the data folder: a change to the
// schema touches the file's first page, so the engine opens both.
void checkWritable(Database& db, const QString& bookPath)
{
    if (db.isReadOnly())
        throw DbError(bookReadOnlyText(bookPath));
    struct WriteWorked {};
    try {
        db.transaction([&] {
            db.executeScript(QStringLiteral("CREATE TABLE tally_write_check (x INTEGER)"));
            throw WriteWorked{};
        });
    } catch (const WriteWorked&) {
        // Rolled back: the book is as it was.
    } catch (const DbError& error) {
        if (error.cause() == DbCause::ReadOnly)
            throw DbError(bookReadOnlyText(bookPath));
        if (error.cause() == DbCause::CannotOpen)
            throw DbError(folderReadOnlyText(QFileInfo(bookPath).absolutePath()));
        throw;
    }
}

} // namespace

QString bookMissingText(const QString& bookPath)
{
    return withPath(QStringLiteral("ไม่พบไฟล์ฐานข้อมูล"), bookPath);
}

QString settingsMissingText(const QString& settingsPath)
{
    return withPath(QStringLiteral("ไม่พบไฟล์ตั้งค่าฐานข้อมูล"), settingsPath);
}

QString passwordMissingText(const QString& settingsPath)
{
    return withPath(QStringLiteral("ไม่มีรหัสผ่านฐานข้อมูลในไฟล์ตั้งค่า"), settingsPath);
}

QString settingsUnreadableText(const QString& settingsPath)
{
    return withPath(QStringLiteral("อ่านไฟล์ตั้งค่าฐานข้อมูลไม่ได้"), settingsPath);
}

QString tableMissingText(const QString& table)
{
    return QStringLiteral("ไฟล์ฐานข้อมูลไม่ครบ ไม่มีตาราง ") + table;
}

QString fieldMissingText(const QString& table, const QString& field)
{
    return QStringLiteral("ไฟล์ฐานข้อมูลไม่ครบ ตาราง ") + table + QStringLiteral(" ไม่มีช่อง ") + field;
}

QString bookReadOnlyText(const QString& bookPath)
{
    return withPath(QStringLiteral("ไฟล์ฐานข้อมูลเป็นแบบอ่านอย่างเดียว"), bookPath);
}

QString folderReadOnlyText(const QString& folder)
{
    return withPath(QStringLiteral("โฟลเดอร์ข้อมูลเป็นแบบอ่านอย่างเดียว"), folder);
}

QString newerBookText(int bookVersion, int programVersion)
{
    return QStringLiteral("ไฟล์ฐานข้อมูลมาจากโปรแกรมรุ่นที่ใหม่กว่า ( ฐานข้อมูลรุ่น %1 โปรแกรมนี้ใช้ได้ถึงรุ่น %2 )")
        .arg(bookVersion)
        .arg(programVersion);
}

QString upgradeFailedText(const QString& cause)
{
    return QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบันไม่ได้ ( ") + cause + QStringLiteral(" )");
}

const std::vector<BookTable>& bookTables()
{
    // Taken from the schema that makes a new book, so the two never part.
    static const std::vector<BookTable> tables = [] {
        const Database& db = schemaBook();
        std::vector<BookTable> all;
        const RowSet names = db.select(
            QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE ? ORDER BY rootpage"),
            {QStringLiteral("table"), QStringLiteral("sqlite_%")});
        for (const Row& row : names)
            all.push_back({row.text(u"name"), fieldsOf(db, row.text(u"name"))});
        return all;
    }();
    return tables;
}

int bookVersion()
{
    static const int version = versionOf(schemaBook());
    return version;
}

int versionOf(const Database& db)
{
    return db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

std::vector<UpgradeStep> upgradeSteps(const Database& db)
{
    std::vector<UpgradeStep> steps;
    const RowSet indexes = schemaBook().select(
        QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = ? AND sql IS NOT NULL "
                       "ORDER BY name"),
        {QStringLiteral("index")});
    for (const Row& index : indexes) {
        const QString name = index.text(u"name");
        if (indexForm(db, name) == indexForm(schemaBook(), name))
            continue;
        steps.push_back({QStringLiteral("DROP INDEX IF EXISTS ") + quotedName(name), {}});
        steps.push_back({index.text(u"sql"), index.text(u"tbl_name")});
    }
    return steps;
}

namespace {

// The engine's steps between two ticks, and about how many it takes per row of the table to
// read, sort and write an index of the book (counted on books of 10,000 to 1,000,000 lines).
constexpr int kInstructionsPerTick = 1000;
constexpr qint64 kInstructionsPerRow = 14;

// What an upgrade has done, in rows indexed: each step weighs the rows of its table (a statement
// that builds nothing weighs 1); the running step counts the engine's ticks against its weight.
class UpgradeMeter {
public:
    UpgradeMeter(const Database& db, const std::vector<UpgradeStep>& steps, const UpgradeProgress& progress)
        : progress_(progress)
    {
        for (const UpgradeStep& step : steps) {
            weights_.push_back(step.table.isEmpty() ? 1 : std::max<qint64>(1, rowsOf(db, step.table)));
            total_ += weights_.back();
        }
    }

    void start() { report(0); }
    void beginStep(size_t step)
    {
        running_ = weights_[step];
        ticks_ = 0;
    }
    void tick()
    {
        ++ticks_;
        report(done_ + std::min(running_ - 1, ticks_ * kInstructionsPerTick / kInstructionsPerRow));
    }
    void endStep()
    {
        done_ += running_;
        report(done_);
    }

private:
    // The largest key stands for the count: it is read at once, where counting reads every row.
    static qint64 rowsOf(const Database& db, const QString& table)
    {
        return db.scalar(QStringLiteral("SELECT max(rowid) FROM ") + quotedName(table)).toLongLong();
    }
    void report(qint64 done) const
    {
        if (progress_)
            progress_(static_cast<int>(done), static_cast<int>(total_));
    }

    const UpgradeProgress& progress_;
    std::vector<qint64> weights_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    qint64 running_ = 0;
    qint64 ticks_ = 0;
};

// The engine's ticks go to the meter while this lives.
class MeterTicks {
public:
    MeterTicks(Database& db, UpgradeMeter& meter)
        : db_(db)
    {
        db_.setProgressTick(kInstructionsPerTick, [&meter] { meter.tick(); });
    }
    ~MeterTicks()
    {
        try {
            db_.setProgressTick(0, {});
        } catch (const DbError&) {
            // A closed connection ticks no more.
        }
    }
    MeterTicks(const MeterTicks&) = delete;
    MeterTicks& operator=(const MeterTicks&) = delete;

private:
    Database& db_;
};

} // namespace

void upgradeBook(Database& db, const std::vector<UpgradeStep>& steps, const UpgradeProgress& progress)
{
    try {
        UpgradeMeter meter(db, steps, progress);
        meter.start();
        {
            const MeterTicks ticks(db, meter);
            db.transaction([&] {
                for (size_t step = 0; step < steps.size(); ++step) {
                    meter.beginStep(step);
                    db.executeScript(steps[step].sql);
                    meter.endStep();
                }
                db.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(bookVersion()));
            });
        }
    } catch (const DbError& error) {
        throw DbError(upgradeFailedText(dbFailureText(error)));
    }
}

bool isOlderBook(const Database& db)
{
    return versionOf(db) < bookVersion();
}

void upgradeIfOlder(Database& db, const UpgradeProgress& progress)
{
    if (isOlderBook(db))
        upgradeBook(db, upgradeSteps(db), progress);
}

void checkBookFits(Database& db, const QString& bookPath)
{
    checkVersion(db);
    checkTables(db);
    checkWritable(db, bookPath);
}

void UpgradeCount::report(int done, int total)
{
    packed_.store(static_cast<quint64>(static_cast<quint32>(total)) << 32 | static_cast<quint32>(done),
                  std::memory_order_relaxed);
}

UpgradeProgress UpgradeCount::reporter()
{
    return [this](int done, int total) { report(done, total); };
}

UpgradeCount::Count UpgradeCount::read() const
{
    const quint64 packed = packed_.load(std::memory_order_relaxed);
    return {static_cast<int>(packed & 0xffffffffu), static_cast<int>(packed >> 32)};
}

} // namespace tally
