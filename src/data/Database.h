#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tally {

// What kind of failure a DbError is, as far as the user can act on it.
enum class DbCause {
    Program,    // the program's own refusal or slip: the text says it all
    Busy,       // another program holds the book (busy or locked)
    ReadOnly,   // the book cannot be written
    DiskFull,   // no room left on the disk
    Damaged,    // the file is damaged
    NotABook,   // not a book, or keyed with another password
    CannotOpen, // the file, or the journal beside it, cannot be opened
    DiskIo,     // the disk refused a read or a write
    Other,      // any other engine failure: only the engine's text tells
};

// A failure of the database engine, or of the program's use of the book. message() is the
// engine's own text (or the program's); dbFailureText() makes the text the user reads.
class DbError : public std::runtime_error {
public:
    // code: the engine's result code; 0 when the failure is the program's own.
    explicit DbError(const QString& message, int code = 0);
    QString message() const { return QString::fromUtf8(what()); }
    int code() const { return code_; } // primary result code, extended bits dropped
    DbCause cause() const;

private:
    int code_;
};

// One result row. Fields are found by name regardless of letter case, as the book's
// queries have always named them ("numtype" finds numType).
class Row {
public:
    QVariant value(QStringView field) const;
    QString text(QStringView field) const;   // NULL reads as ""
    qint64 integer(QStringView field) const; // NULL or not a whole number reads as 0
    bool isNull(QStringView field) const;
    bool has(QStringView field) const;

private:
    friend class Database;
    friend class Statement;
    friend class RowReader;
    int indexOf(QStringView field) const;
    const QVariant& at(QStringView field) const;
    std::shared_ptr<const QStringList> names_;
    QVariantList values_;
};

// The texts a long list repeats (a customer's name on every line of theirs), each held once: a
// list read through it keeps one copy of every distinct text, and decodes it once.
class SharedTexts {
public:
    QString shared(std::string_view utf8);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
};

// The row a query stands on, read in place: a long list goes straight into its typed rows rather
// than through a copy of every value first. Fields are found and read as Row finds and reads them.
// Valid only while it is handed out.
class RowReader {
public:
    QString text(QStringView field) const; // as Row::text
    // As text(field), a repeated text shared through texts.
    QString text(QStringView field, SharedTexts& texts) const;
    qint64 integer(QStringView field) const; // as Row::integer

private:
    friend class Statement;
    RowReader(sqlite3_stmt* stmt, std::shared_ptr<const QStringList> names);
    int indexOf(QStringView field) const;
    Row whole() const;
    sqlite3_stmt* stmt_;
    std::shared_ptr<const QStringList> names_;
};

// All rows of a query, read at once so that the count is known before the first row is used.
class RowSet {
public:
    int count() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const Row& operator[](int i) const { return rows_.at(static_cast<size_t>(i)); }
    const Row& first() const { return rows_.front(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    friend class Database;
    friend class Statement;
    std::vector<Row> rows_;
};

// Ordered field names and values of a row to add.
using Fields = std::vector<std::pair<QString, QVariant>>;

// A statement prepared once and run many times with new values.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    int execute(const QVariantList& values); // returns the rows changed
    RowSet select(const QVariantList& values);
    // Hands each row of the result to take as it is read.
    void forEachRow(const QVariantList& values, const std::function<void(const RowReader&)>& take);

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt)
        : db_(db)
        , stmt_(stmt)
    {
    }
    void bindAll(const QVariantList& values);
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

// The one connection to the book file. Every value goes in as a bound parameter; table and
// field names come only from the program's own code.
class Database {
public:
    // Opens an existing book; never creates a file. Throws DbError with the engine's text.
    static std::unique_ptr<Database> open(const QString& path, const QString& password);
    // Creates a new, empty, keyed file. Throws DbError when the file exists already.
    static std::unique_ptr<Database> create(const QString& path, const QString& password);
    // A database in memory, without a file or a key.
    static std::unique_ptr<Database> inMemory();

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();

    // How long a statement waits for another program's lock before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;
    void setBusyTimeout(int milliseconds);
    // True when the engine could open the file for reading only.
    bool isReadOnly() const;

    RowSet select(const QString& sql, const QVariantList& values = {}) const;
    void forEachRow(const QString& sql, const QVariantList& values,
                    const std::function<void(const RowReader&)>& take) const;
    std::optional<Row> selectOne(const QString& sql, const QVariantList& values = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    int execute(const QString& sql, const QVariantList& values = {});
    void executeScript(const QString& sql);
    Statement prepare(const QString& sql) const;

    // While it is set, tick is called after about every `instructions` steps of the engine's
    // virtual machine, from within the statement running: a long statement (an index build)
    // reports that it is moving. An empty tick stops the calls.
    void setProgressTick(int instructions, std::function<void()> tick);

    // Adds one row; returns its row id (the key the table gave it, where it gives one).
    qint64 insert(const QString& table, const Fields& fields);
    int deleteAll(const QString& table);
    // Largest key + 1, or 1 on an empty table; worked out afresh every time.
    qint64 nextKey(const QString& table, const QString& keyField) const;

    // Runs work in a transaction: committed when it returns, rolled back when it throws.
    // Nested calls become savepoints of the outer transaction.
    template <class Work> void transaction(Work&& work)
    {
        begin();
        try {
            std::forward<Work>(work)();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

private:
    explicit Database(sqlite3* db)
        : db_(db)
    {
    }
    static std::unique_ptr<Database> openWith(const QString& path, const QString& password, int flags);
    sqlite3_stmt* compile(const QString& sql) const;
    void begin();
    void commit();
    void rollback();
    [[noreturn]] void fail() const;

    sqlite3* db_;
    int depth_ = 0;
    std::function<void()> progressTick_;
};

// The collation that orders names as the Thai dictionary does ("ORDER BY Mname COLLATE THAI");
// every connection the program opens has it.
inline constexpr const char* kThaiCollation = "THAI";

// Quotes a table or field name written in the program's code ("3up" needs it).
QString quotedName(const QString& name);

} // namespace tally
