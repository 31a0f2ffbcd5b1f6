#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace tally {

// Why the program cannot work on a book, as the start-up tells the user after
// "เชื่อมต่อฐานข้อมูลไม่ได้ : ".
inline const QString kBookEmptyOrDamaged = QStringLiteral("ไฟล์ฐานข้อมูลว่างเปล่าหรือเสียหาย");
QString bookMissingText(const QString& bookPath);
QString settingsMissingText(const QString& settingsPath);
QString passwordMissingText(const QString& settingsPath);
QString settingsUnreadableText(const QString& settingsPath);
QString tableMissingText(const QString& table);
QString fieldMissingText(const QString& table, const QString& field);
QString bookReadOnlyText(const QString& bookPath);
QString folderReadOnlyText(const QString& folder);
QString newerBookText(int bookVersion, int programVersion);
QString upgradeFailedText(const QString& cause);

// A table of a new book with its fields, in the order the schema makes them.
struct BookTable {
    QString name;
    QStringList fields;
};
// Every table a new book holds: the tables the program reads and writes.
const std::vector<BookTable>& bookTables();

// The schema version of a new book (PRAGMA user_version), and of an opened book.
int bookVersion();
int versionOf(const Database& db);

// One statement of an upgrade, and the table it reads whole when it builds an index (empty for
// any other), whose rows measure its share of the upgrade's progress.
struct UpgradeStep {
    QString sql;
    QString table;
};

// What brings a book of an older version up to date: every index of a new book that the book
// lacks, or holds on other fields, dropped and made as a new book makes it. Nothing else.
std::vector<UpgradeStep> upgradeSteps(const Database& db);

// How far an upgrade has come, in work units of total: called with 0 before its first step, then
// while the engine builds (at least once per step), the last time with total when the last step
// has run. Setting the book's version and committing follow that last call unreported, and take a
// moment on a large book: total is not the upgrade's end. An index build counts the rows of its
// table; within a build the count is the engine's own pace read against an estimate, so that it
// moves while the build runs and never passes the build's end. Called on the thread the upgrade
// runs on.
using UpgradeProgress = std::function<void(int done, int total)>;

// The last progress an upgrade told, written from the thread the upgrade runs on and read from
// any other at its own pace: reading never holds the upgrade up.
class UpgradeCount {
public:
    struct Count {
        int done = 0;
        int total = 0; // 0 until the upgrade has told its total
    };
    void report(int done, int total);
    UpgradeProgress reporter();
    Count read() const;

private:
    std::atomic<quint64> packed_{0}; // total in the high half, done in the low
};

// Runs the steps and sets the book to bookVersion(), in one transaction: on any failure nothing
// is written. Throws DbError with upgradeFailedText.
void upgradeBook(Database& db, const std::vector<UpgradeStep>& steps, const UpgradeProgress& progress = {});
// Brings a book of an older version up to date (upgradeBook with its upgradeSteps); does nothing
// to any other.
void upgradeIfOlder(Database& db, const UpgradeProgress& progress = {});
bool isOlderBook(const Database& db);

// Checks an opened book before the program works on it: not of a newer version than the
// program knows, holding every table of a new book with every field, and writable (a write is
// made and rolled back, so nothing changes). Throws DbError with the reason the user reads; an
// engine failure keeps its own cause.
void checkBookFits(Database& db, const QString& bookPath);

} // namespace tally
