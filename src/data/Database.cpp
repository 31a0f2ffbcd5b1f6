/*
 * Wraps the SQLCipher build of the SQLite C library for the rest of the program. Database owns one
 * connection: opening it sets the key, registers the Thai collation, sets the busy wait and page
 * cache, then reads once so a wrong key fails at once. Statement binds QVariant values and steps a
 * compiled query. Rows come out either copied into Row objects (select) or read in place through
 * one RowReader per query (forEachRow). Nested transactions map onto savepoints counted by depth_,
 * and every engine failure becomes a DbError whose primary code DbCause classifies.
 */
#include "data/Database.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace tally {

// Keeping the low byte reduces an extended result code to its primary one: SQLITE_IOERR_READ (266)
// becomes 266 & 0xff = 10, SQLITE_IOERR, so cause() needs to list only primary codes.
DbError::DbError(const QString& message, int code)
    : std::runtime_error(message.toStdString())
    , code_(code & 0xff)
{
}

DbCause DbError::cause() const
{
    // A DbError holding SQLITE_OK reports no engine failure, so it is counted as the program's
    // own.
    switch (code_) {
    case SQLITE_OK:
        return DbCause::Program;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbCause::Busy;
    case SQLITE_READONLY:
        return DbCause::ReadOnly;
    case SQLITE_FULL:
        return DbCause::DiskFull;
    case SQLITE_CORRUPT:
        return DbCause::Damaged;
    case SQLITE_NOTADB:
        return DbCause::NotABook;
    case SQLITE_CANTOPEN:
        return DbCause::CannotOpen;
    case SQLITE_IOERR:
        return DbCause::DiskIo;
    default:
        return DbCause::Other;
    }
}

// ---- Row -------------------------------------------------------------------------------------

namespace {

// Returns the index of the first name matching field, or -1. An exact match anywhere wins over a
// case-insensitive one earlier in the list.
int fieldIndex(const QStringList& names, QStringView field)
{
    // The code mostly reads a field as its query names it: that match is found without folding
    // the case of every name on the way, which a list of thousands of rows would pay per field.
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == field)
            return i;
    }
    // Only reached when nothing matched exactly: asking for "total" finds a column named "Total"
    // here.
    for (int i = 0; i < names.size(); ++i) {
        if (QStringView(names.at(i)).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Like fieldIndex, but a field the query did not return is a DbError rather than -1, so a wrong
// name can never index past the values.
int knownFieldIndex(const QStringList& names, QStringView field)
{
    const int i = fieldIndex(names, field);
    if (i < 0)
        throw DbError(QStringLiteral("no such field: ") + field.toString());
    return i;
}

// SQL NULL reads as a null, empty QString; any other value reads as its text form, so an integer 7
// reads "7".
QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// NULL, and text that is not a whole number, read as 0. Text is trimmed first, so " 42 " reads 42,
// while "4.5" or a double 4.5 (read through its text) gives 0.
qint64 integerOf(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

int Row::indexOf(QStringView field) const
{
    return fieldIndex(*names_, field);
}

// Uses the lookup that returns -1, so asking about an absent field never throws.
bool Row::has(QStringView field) const
{
    return indexOf(field) >= 0;
}

// The readers look at the value in place: a list of thousands of rows would pay a copy per field.
const QVariant& Row::at(QStringView field) const
{
    // Throws DbError for a field the row lacks; the reference stays valid only as long as the Row
    // does.
    return values_.at(knownFieldIndex(*names_, field));
}

QVariant Row::value(QStringView field) const
{
    return at(field);
}

QString Row::text(QStringView field) const
{
    return textOf(at(field));
}

qint64 Row::integer(QStringView field) const
{
    return integerOf(at(field));
}

bool Row::isNull(QStringView field) const
{
    return at(field).isNull();
}

// ---- binding and reading ---------------------------------------------------------------------

namespace {

// The page cache of the connection, in KiB. The review reads the category index whole and the
// result check's stake total the customer index: about 49 MB together at a million lines. A
// cache that cannot hold both decrypts them again on every reload: reloading the review, checking
// the result and opening a customer took 0.48 s with SQLite's default 2 MB and 0.51 s with 32 MB,
// 0.17 s with 64 MB and with 128 MB. 128 MB holds the whole book of a million lines (73 MB) with
// room to grow; the cache fills only as pages are read, so a smaller book takes less.
constexpr int kPageCacheKib = 128 * 1024;

// Maps a QVariant onto the engine's storage classes. A null variant binds NULL, bool binds 1 or 0,
// every integer type binds a 64-bit integer, and float and double bind a double. QByteArray binds
// a blob, and anything else binds the UTF-8 of its toString(), so a QString binds as text.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    int rc = SQLITE_OK;
    if (v.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes at once, which is needed because b
            // is destroyed at the end of this case, before the statement runs.
            rc = sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, index, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // The error carries rc so cause() can classify it; its text comes from the code alone, since
    // no connection is at hand here.
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errstr(rc)), rc);
}

QString columnText(sqlite3_stmt* stmt, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}

// Reads the column as its stored class: INTEGER as qint64, FLOAT as double, TEXT as QString and
// BLOB as QByteArray. NULL gives an invalid QVariant, which isNull() reports as null.
QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(columnText(stmt, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

QString engineError(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The engine's failure as it stands on the connection after the call that failed with rc.
DbError engineFailure(sqlite3* db, int rc)
{
    return DbError(engineError(db), rc);
}

// The engine hands over lengths, not NUL-terminated strings, so both sides are decoded with their
// sizes. QCollator's negative, zero or positive result is the ordering the engine expects.
int compareThai(void* collator, int leftSize, const void* left, int rightSize, const void* right)
{
    const QString a = QString::fromUtf8(static_cast<const char*>(left), leftSize);
    const QString b = QString::fromUtf8(static_cast<const char*>(right), rightSize);
    return static_cast<const QCollator*>(collator)->compare(a, b);
}

// Called by the engine when the collation is replaced or the connection closes, so the collator
// lives as long as the connection can use it.
void deleteCollator(void* collator)
{
    delete static_cast<QCollator*>(collator);
}

// Names are ordered as the Thai dictionary orders them (ICU's Thai collation): a leading vowel
// stands beside its consonant, not after "ฮ" as in code point order.
void addThaiCollation(sqlite3* db)
{
    // Owned by the engine once registration succeeds; deleteCollator frees it.
    auto* collator = new QCollator(QLocale(QLocale::Thai, QLocale::Thailand));
    const int rc =
        sqlite3_create_collation_v2(db, kThaiCollation, SQLITE_UTF8, collator, compareThai, deleteCollator);
    if (rc != SQLITE_OK) {
        delete collator; // not handed over when the call fails
        throw engineFailure(db, rc);
    }
}

// Every handle, in-memory ones included, gets the Thai collation, so a query naming kThaiCollation
// works on any connection opened here.
sqlite3* openHandle(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still return a handle that holds the detailed message and must be
        // closed. With no handle, only the generic text for rc is available, and closing a null
        // handle does nothing.
        const QString message = db ? engineError(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(message, rc);
    }
    try {
        addThaiCollation(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace

// ---- Statement -------------------------------------------------------------------------------

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_)
    , stmt_(other.stmt_)
{
    // The moved-from statement no longer owns the compiled query, so only one destructor finalizes
    // it.
    other.stmt_ = nullptr;
}

Statement::~Statement()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
}

void Statement::bindAll(const QVariantList& values)
{
    // Resetting first lets a statement left partway through its rows be bound again. Clearing
    // removes every value of the previous call, so nothing carries over.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // The count must match exactly: a query with two ? marks given three values throws before
    // anything runs.
    if (values.size() != sqlite3_bind_parameter_count(stmt_))
        throw DbError(QStringLiteral("wrong number of values for the query"));
    for (int i = 0; i < values.size(); ++i)
        bindValue(stmt_, i + 1, values.at(i));
}

// Steps the statement to its end, discarding any rows, and resets it so its locks are released.
// The count returned is sqlite3_changes, the rows changed by the connection's most recent insert,
// update or delete.
int Statement::execute(const QVariantList& values)
{
    bindAll(values);
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE)
        throw engineFailure(db_, rc);
    return sqlite3_changes(db_);
}

RowSet Statement::select(const QVariantList& values)
{
    RowSet set;
    // Each row is copied whole, so the set outlives the statement.
    forEachRow(values, [&set](const RowReader& row) { set.rows_.push_back(row.whole()); });
    return set;
}

// Column names are read once per query and shared by every row. The one RowReader looks at the
// statement's current row, so take must read it during its call and not keep it.
void Statement::forEachRow(const QVariantList& values, const std::function<void(const RowReader&)>& take)
{
    bindAll(values);
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt_, i));
    const RowReader row(stmt_, std::make_shared<const QStringList>(names));
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW)
        take(row);
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE)
        throw engineFailure(db_, rc);
}

// ---- RowReader -------------------------------------------------------------------------------

RowReader::RowReader(sqlite3_stmt* stmt, std::shared_ptr<const QStringList> names)
    : stmt_(stmt)
    , names_(std::move(names))
{
}

int RowReader::indexOf(QStringView field) const
{
    // Unlike Row::indexOf, an absent field throws here.
    return knownFieldIndex(*names_, field);
}

// A text or a whole number is read as what it is; any other value as Row reads it.
QString RowReader::text(QStringView field) const
{
    const int i = indexOf(field);
    return sqlite3_column_type(stmt_, i) == SQLITE_TEXT ? columnText(stmt_, i)
                                                        : textOf(columnValue(stmt_, i));
}

// Equal texts across rows come back from texts as copies of one stored QString; values that are
// not text take the usual path.
QString RowReader::text(QStringView field, SharedTexts& texts) const
{
    const int i = indexOf(field);
    if (sqlite3_column_type(stmt_, i) != SQLITE_TEXT)
        return textOf(columnValue(stmt_, i));
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return texts.shared(std::string_view(utf8, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
}

qint64 RowReader::integer(QStringView field) const
{
    const int i = indexOf(field);
    return sqlite3_column_type(stmt_, i) == SQLITE_INTEGER ? sqlite3_column_int64(stmt_, i)
                                                           : integerOf(columnValue(stmt_, i));
}

// Copies every column of the current row and shares the name list, which lets RowSet rows outlive
// the statement.
Row RowReader::whole() const
{
    Row row;
    row.names_ = names_;
    row.values_.reserve(names_->size());
    for (int i = 0; i < names_->size(); ++i)
        row.values_ << columnValue(stmt_, i);
    return row;
}

// ---- SharedTexts ---------------------------------------------------------------------------

QString SharedTexts::shared(std::string_view utf8)
{
    // On first sight the UTF-8 bytes are decoded and stored under a copy of them. Later calls with
    // the same bytes return the stored QString, whose copies share one buffer, so each distinct
    // text is decoded once.
    auto known = texts_.find(utf8);
    if (known == texts_.end())
        known = texts_
                    .emplace(std::string(utf8),
                             QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
                    .first;
    return known->second;
}

// ---- Database --------------------------------------------------------------------------------

std::unique_ptr<Database> Database::openWith(const QString& path, const QString& password, int flags)
{
    sqlite3* db = openHandle(path, flags);
    // The handle is wrapped at once, so a throw from any later step closes it through the Database
    // destructor.
    std::unique_ptr<Database> result(new Database(db));
    const QByteArray key = password.toUtf8();
    // The key goes in before anything reads the file; a failure throws through fail() with the
    // engine's message.
    if (sqlite3_key(db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        result->fail();
    // Another program reading the book for a moment (a backup, a scanner) is waited for.
    result->setBusyTimeout(kBusyTimeoutMs);
    // A negative cache_size counts KiB rather than pages: -131072 asks for 128 MiB.
    result->executeScript(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKib));
    // The key is checked only when the file is first read.
    result->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return result;
}

std::unique_ptr<Database> Database::open(const QString& path, const QString& password)
{
    // No CREATE flag: a missing file is an error, never a new empty book.
    return openWith(path, password, SQLITE_OPEN_READWRITE);
}

std::unique_ptr<Database> Database::create(const QString& path, const QString& password)
{
    // Refuses an existing file, so an existing book is never treated as new; the CREATE flag below
    // then makes the empty file.
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("file exists already: ") + path);
    return openWith(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::unique_ptr<Database> Database::inMemory()
{
    // An in-memory connection gets no key, busy timeout or cache setting, only the Thai collation.
    return std::unique_ptr<Database>(
        new Database(openHandle(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)));
}

void Database::setBusyTimeout(int milliseconds)
{
    // fail() throws on a closed connection, so the engine is never handed a null handle.
    if (!db_)
        fail();
    sqlite3_busy_timeout(db_, milliseconds);
}

bool Database::isReadOnly() const
{
    // A closed connection reports false; 1 means the main file was opened without write access.
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (db_) {
        // sqlite3_close_v2 defers the real close until every statement is finalized. Clearing db_
        // makes a second close do nothing and makes later calls fail as not open.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Always throws: with no connection, a program error; otherwise the engine's latest message and
// code on this connection.
void Database::fail() const
{
    if (!db_)
        throw DbError(QStringLiteral("the book is not open"));
    throw engineFailure(db_, sqlite3_errcode(db_));
}

sqlite3_stmt* Database::compile(const QString& sql) const
{
    if (!db_)
        fail();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement of sql is compiled; executeScript runs several.
    if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
        fail();
    return stmt;
}

Statement Database::prepare(const QString& sql) const
{
    return Statement(db_, compile(sql));
}

void Database::setProgressTick(int instructions, std::function<void()> tick)
{
    if (!db_)
        fail();
    // The C callback cannot capture, so tick is kept on this object and reached through the this
    // pointer passed as its data. An empty tick removes the handler, and with instructions at 1000
    // the tick runs about every 1000 engine steps.
    progressTick_ = std::move(tick);
    if (!progressTick_) {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        return;
    }
    // Returning 0 lets the statement go on.
    sqlite3_progress_handler(
        db_, instructions,
        [](void* self) {
            static_cast<Database*>(self)->progressTick_();
            return 0;
        },
        this);
}

RowSet Database::select(const QString& sql, const QVariantList& values) const
{
    return prepare(sql).select(values);
}

void Database::forEachRow(const QString& sql, const QVariantList& values,
                          const std::function<void(const RowReader&)>& take) const
{
    prepare(sql).forEachRow(values, take);
}

std::optional<Row> Database::selectOne(const QString& sql, const QVariantList& values) const
{
    // Copies every row the query yields and keeps the first, or nullopt when there is none.
    RowSet rows = select(sql, values);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QVariant Database::scalar(const QString& sql, const QVariantList& values) const
{
    const auto row = selectOne(sql, values);
    // Takes the first column of the first row. No row, a row with no columns or a NULL value each
    // give an invalid QVariant, so SELECT max(x) on an empty table reads 0 through toLongLong().
    return row ? row->values_.value(0) : QVariant();
}

int Database::execute(const QString& sql, const QVariantList& values)
{
    return prepare(sql).execute(values);
}

void Database::executeScript(const QString& sql)
{
    if (!db_)
        fail();
    // Runs every statement in sql in turn, unlike execute, but binds no values; the engine's
    // message is copied before its buffer is freed.
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw DbError(message, rc);
    }
}

qint64 Database::insert(const QString& table, const Fields& fields)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    // For fields Name and Total of table Bet this builds INSERT INTO "Bet" ("Name","Total") VALUES
    // (?,?). Each name is checked by quotedName and each value is bound, not spliced into the
    // text.
    for (const auto& [name, value] : fields) {
        names << quotedName(name);
        marks << QStringLiteral("?");
        values << value;
    }
    execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quotedName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
    // The rowid of the row just inserted, read from the connection right after the insert.
    return sqlite3_last_insert_rowid(db_);
}

int Database::deleteAll(const QString& table)
{
    return execute(QStringLiteral("DELETE FROM ") + quotedName(table));
}

qint64 Database::nextKey(const QString& table, const QString& keyField) const
{
    const QVariant max = scalar(
        QStringLiteral("SELECT Max(%1) AS MaxPK FROM %2").arg(quotedName(keyField), quotedName(table)));
    // One more than the largest key, or 1 on an empty table: keys 3 and 7 give 8, and a gap below
    // the largest is never reused.
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

void Database::begin()
{
    // The outermost level takes the write lock at once (BEGIN IMMEDIATE), so a busy book fails
    // here after the busy wait rather than at the first write. Deeper levels are savepoints named
    // by depth, the second level becoming tally_1, and depth_ rises only after the statement
    // succeeds.
    executeScript(depth_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                              : QStringLiteral("SAVEPOINT tally_%1").arg(depth_));
    ++depth_;
}

void Database::commit()
{
    // Lowering depth_ first names the level begin() opened: at depth 2 it releases tally_1, and at
    // depth 1 it commits.
    --depth_;
    try {
        executeScript(depth_ == 0 ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE tally_%1").arg(depth_));
    } catch (...) {
        // Restoring the depth lets rollback() close this same level, so after a failed commit the
        // level is undone and the error still reaches the caller.
        ++depth_;
        rollback();
        throw;
    }
}

void Database::rollback()
{
    --depth_;
    char* error = nullptr;
    // ROLLBACK TO undoes the savepoint's changes but leaves it open, so RELEASE follows to close
    // it. Errors are not reported, so rolling back while an exception unwinds never throws again.
    const QString sql = depth_ == 0 ? QStringLiteral("ROLLBACK")
                                    : QStringLiteral("ROLLBACK TO tally_%1; RELEASE tally_%1").arg(depth_);
    sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
}

QString quotedName(const QString& name)
{
    // Accepts only ASCII letters, digits and underscores, at least one: "Bet_2" becomes
    // "\"Bet_2\"", while an empty name, a space or a quote mark throws, so a name can never end
    // the quoting.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("not a table or field name: ") + name);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace tally
