#pragma once

#include "data/BookCheck.h"
#include "data/Database.h"

#include <QString>

#include <memory>

namespace tally {

// The folder of the program's executable; tests point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);

// Where the book and its settings live inside the program folder.
QString dataFilePath(const QString& programFolder);
QString bookSettingsPath(const QString& programFolder);

// The tables and starting rows of a new book (data/schema.sql).
QString bookSchema();

// The book's password, read from its settings file. Throws DbError when it cannot be read.
QString readBookPassword(const QString& settingsPath);
// Writes a settings file holding the password, readable by its owner alone, only when there is
// none yet. Returns false when a file was there already or could not be written whole (then
// nothing is left behind).
bool writeBookSettingsIfMissing(const QString& settingsPath, const QString& password);

// A new book with its tables and starting rows, keyed with the password. Never overwrites.
std::unique_ptr<Database> createBook(const QString& path, const QString& password);
// Opens the book of a program folder with the password of its settings file, and checks that
// the program can work on it (checkBookFits), bringing an older book up to date with its progress
// told to upgradeProgress. Throws DbError with the reason.
std::unique_ptr<Database> openBook(const QString& programFolder, const UpgradeProgress& upgradeProgress = {});

} // namespace tally
