/*
 * Keeps one program-wide state as a function-local static made on first use, and manages its
 * connection. conn hands out the open database or throws DbError, connectBook replaces the
 * connection with a newly opened book, and closeDatabase closes and drops it.
 */
#include "data/ProgramState.h"

#include "data/Book.h"
#include "data/DbFailureText.h"

namespace tally {

ProgramState& programState()
{
    static ProgramState state;
    return state;
}

void resetProgramState()
{
    programState() = ProgramState{};
}

Database& conn()
{
    Database* db = programState().connection.get();
    if (!db || !db->isOpen())
        throw DbError(QStringLiteral("the book is not open"));
    return *db;
}

Outcome<> connectBook(const QString& programFolder, const UpgradeProgress& upgradeProgress,
                      const UpgradeRunner& runUpgrade)
{
    try {
        programState().connection = openBook(programFolder, upgradeProgress, runUpgrade);
        return Outcome<>::done();
    } catch (const DbError& error) {
        // A failed open leaves no connection at all, so a later conn() throws rather than reaching
        // a book opened earlier.
        programState().connection.reset();
        return Outcome<>::failed(dbFailureText(error));
    }
}

void closeDatabase()
{
    auto& state = programState();
    if (state.connection && state.connection->isOpen())
        state.connection->close();
    state.connection.reset();
}

} // namespace tally
