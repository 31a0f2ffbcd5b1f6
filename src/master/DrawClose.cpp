/*
 * Checks and performs the two clear-outs of the book. Each one runs its deletes through writeAll
 * with deleteFailedText, and both share emptyDrawTables for the four per-draw tables.
 */
#include "master/DrawClose.h"

#include "data/DrawResultFields.h"
#include "data/WriteFailures.h"

namespace tally {

namespace {

void emptyDrawTables(Database& db)
{
    for (const char* table : {"tblRMoney", "tblNumber", "tblNumberCut", "tblNumberFix"})
        db.deleteAll(QString::fromLatin1(table));
}

} // namespace

Outcome<> checkCloseDraw(const Database& db)
{
    // Only bet lines and laid-off lines count; rows in tblRMoney or tblNumberFix alone do not
    // allow a close.
    const qint64 lines = db.scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblNumber) + "
                                                  "(SELECT count(*) FROM tblNumberCut)"))
                             .toLongLong();
    if (lines == 0)
        return Outcome<>::refused(kNothingToClose);
    return Outcome<>::done();
}

Outcome<> closeDraw(Database& db)
{
    return writeAll(db, deleteFailedText, [&] {
        // Row 1 of tblTrue is copied into the history before the tables are emptied inside the
        // same write.
        db.execute(QStringLiteral("INSERT INTO tblNumLog (%1) SELECT %1 FROM tblTrue WHERE PK = ?")
                       .arg(kDrawResultFields),
                   {1});
        emptyDrawTables(db);
    });
}

Outcome<> clearAllData(Database& db)
{
    return writeAll(db, deleteFailedText, [&] {
        db.execute(QStringLiteral("DELETE FROM tblMember WHERE MPK > ?"), {0});
        emptyDrawTables(db);
        db.deleteAll(QStringLiteral("tblNumLog"));
    });
}

} // namespace tally
