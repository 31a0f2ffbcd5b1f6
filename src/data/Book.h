#pragma once

#include "data/BookCheck.h"
#include "data/Database.h"

#include <QString>

#include <functional>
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
// Where an older book's upgrade runs: called with the upgrade, it runs it to its end and returns,
// or throws what it threw. The start-up runs it on a thread of its own while a window shows it;
// unset, it runs on the calling thread.
using UpgradeRunner = std::function<void(const std::function<void()>& upgrade)>;

// Opens the book of a program folder with the password of its settings file, and checks that
// the program can work on it (checkBookFits). A book of an older version is first brought up to
// date through runUpgrade, on a connection of the upgrade's own, telling upgradeProgress how it
// goes; the connection returned is opened after it. Throws DbError with the reason.
std::unique_ptr<Database> openBook(const QString& programFolder, const UpgradeProgress& upgradeProgress = {},
                                   const UpgradeRunner& runUpgrade = {});

} // namespace tally
