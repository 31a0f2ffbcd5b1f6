#pragma once

#include "data/Database.h"
#include "data/Outcome.h"

#include <QString>

namespace tally {

// The texts shown when the book refuses a read or a write; the cause follows (dbFailureText).
QString readFailedText(const DbError& error);
QString saveFailedText(const DbError& error);
QString deleteFailedText(const DbError& error);

// Runs a write as one transaction. Done when it was committed, otherwise failed with the Thai
// text made by failed() from the engine's error; the book is then as it was.
template <class Work> Outcome<> writeAll(Database& db, QString (*failed)(const DbError&), Work&& work)
{
    try {
        db.transaction(std::forward<Work>(work));
        return Outcome<>::done();
    } catch (const DbError& error) {
        return Outcome<>::failed(failed(error));
    }
}

} // namespace tally
