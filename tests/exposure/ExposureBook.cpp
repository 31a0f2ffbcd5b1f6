/*
 * Wraps a TestBook with its own Database connection, opened with kTestPassword. Its helpers write
 * customers, bet lines and popular numbers through the shared putCustomer and putBet helpers.
 * clear resets the book between tests, and rows renders a table's bet columns as one string that a
 * test can compare.
 */
#include "ExposureBook.h"

#include <QStringList>

namespace tally::test {

// db_ is initialised after book_ because it is declared after it, so book_.bookPath() is ready
// when this runs.
ExposureBook::ExposureBook()
    : db_(Database::open(book_.bookPath(), kTestPassword))
{
}

void ExposureBook::clear()
{
    // Every trigger is dropped before the deletes below, so none of them fires on the rows being
    // removed.
    for (const Row& trigger :
         db_->select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")))
        db_->executeScript(QStringLiteral("DROP TRIGGER ") + quotedName(trigger.text(u"name")));
    // MPK > 0 keeps the walk-in customer row while removing every other customer.
    db_->execute(QStringLiteral("DELETE FROM tblMember WHERE MPK > 0"));
    for (const char* table : {"tblNumber", "tblNumberCut", "tblNumberFix"})
        db_->deleteAll(QString::fromLatin1(table));
}

void ExposureBook::customer(qint64 key, const QString& name, int percent)
{
    putCustomer(*db_, key, name, QVariant(), percent);
}

qint64 ExposureBook::line(BetCategory category, qint64 customer, const QString& number, qint64 amount,
                          const QString& tag)
{
    return putBet(*db_, QStringLiteral("tblNumber"), customer, category, number, amount, tag);
}

void ExposureBook::popular(const QString& number)
{
    // The new row takes the next free PK that nextKey reports for tblNumberFix.
    db_->insert(QStringLiteral("tblNumberFix"),
                {{QStringLiteral("PK"), db_->nextKey(QStringLiteral("tblNumberFix"), QStringLiteral("PK"))},
                 {QStringLiteral("Fnumber"), number}});
}

QString ExposureBook::rows(const QString& table) const
{
    QStringList lines;
    // The table name is put into the SQL through arg, so it passes through quotedName first.
    for (const Row& row : db_->select(
             QStringLiteral("SELECT NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser FROM %1 "
                            "ORDER BY NPK")
                 .arg(quotedName(table)))) {
        QStringList fields;
        for (const char* name :
             {"NPK", "nameFK", "updown", "numType", "num23", "numValue", "numBuy", "nuser"})
            fields << row.text(QString::fromLatin1(name));
        lines << fields.join(QLatin1Char(' '));
    }
    // For example, two rows give "1 1 …|2 1 …": spaces separate fields and "|" separates rows.
    return lines.join(QLatin1Char('|'));
}

} // namespace tally::test
