#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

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

// A table of a new book with its fields, in the order the schema makes them.
struct BookTable {
    QString name;
    QStringList fields;
};
// Every table a new book holds: the tables the program reads and writes.
const std::vector<BookTable>& bookTables();

// Checks an opened book before the program works on it: it holds every table of a new book
// with every field, and it can be written (a write is made and rolled back, so nothing changes).
// Throws DbError with the reason the user reads; an engine failure keeps its own cause.
void checkBookFits(Database& db, const QString& bookPath);

} // namespace tally
