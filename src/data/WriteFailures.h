#pragma once

#include "data/Database.h"

#include <QString>

#include <optional>

namespace tally {

// The texts shown when the book refuses a read or a write; the cause follows (dbFailureText).
QString readFailedText(const DbError& error);
QString saveFailedText(const DbError& error);
QString deleteFailedText(const DbError& error);

// Runs a write as one transaction. Returns nullopt when it was committed, otherwise the Thai
// text made by failed() from the engine's error; the book is then as it was.
template <class Work>
std::optional<QString> writeAll(Database& db, QString (*failed)(const DbError&), Work&& work)
{
    try {
        db.transaction(std::forward<Work>(work));
        return std::nullopt;
    } catch (const DbError& error) {
        return failed(error);
    }
}

} // namespace tally
