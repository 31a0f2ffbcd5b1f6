#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QTemporaryDir>

namespace tally::test {

inline const QString kTestPassword = QStringLiteral("123456");

// A program folder in a temporary directory holding a new book and its settings file, made by
// the same code that makes the shipped book. connect() opens it as the program's connection.
class TestBook {
public:
    TestBook();
    ~TestBook();

    QString folder() const { return dir_.path(); }
    QString bookPath() const;
    // Opens the book into Conn with a fresh program state; also points programFolder() here.
    Database& connect();

private:
    QTemporaryDir dir_;
};

// A book made by the first schema this program shipped (version 0, its own indexes), keyed with
// the test password, holding a customer with lines, a laid-off line, a popular number and a
// discount.
void createFirstSchemaBook(const QString& path);
// As createFirstSchemaBook, with that many more straight three-digit top lines of its customer, so
// that rebuilding its indexes takes a while and many pages.
void createLargeFirstSchemaBook(const QString& path, int lines);

// Rows written straight into a book.
void putCustomer(Database& db, qint64 key, const QString& name, const QVariant& contact = 812345678,
                 int percent = 0);
// One line of tblNumber or tblNumberCut for the customer.
void putLine(Database& db, const QString& table, qint64 customer,
             const QString& number = QStringLiteral("123"), qint64 amount = 50);
// One line of tblNumber or tblNumberCut of the side and type (the digit count is the number's
// length) or of the category (its digit count, whatever the number's length); returns its key.
qint64 putBet(Database& db, const QString& table, qint64 customer, Side side, BetType type,
              const QString& number, qint64 amount, const QString& tag = QStringLiteral("sv"));
qint64 putBet(Database& db, const QString& table, qint64 customer, BetCategory category, const QString& number,
              qint64 amount, const QString& tag = QStringLiteral("sv"));
void putDiscount(Database& db, qint64 amount);
void putPopular(Database& db, qint64 key, const QString& number);
// Stores a value as the category's rate in tblMoney row 1, as another program might have.
void putRate(Database& db, BetCategory category, const QVariant& stored);
// Every row of the tables (all eight when none are named), one text per row, to tell whether
// anything changed.
QString dumpBook(const Database& db, const QStringList& tables = {});

// Every index or table of the book (type "index" or "table") with the text that made it, by name.
QString schemaOf(const Database& db, const QString& type);

// The number of rows of a table.
int rowCount(const Database& db, const QString& table);

} // namespace tally::test
