/*
 * Builds the combo lists and the name-to-key lookups on the Database, quoting every table and
 * field name with quotedName before it goes into SQL.
 */
#include "input/Lookups.h"

namespace tally {

QStringList comboItems(const Database& db, const QString& table, const QString& orderField,
                       const QString& showField)
{
    const RowSet rows = db.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                      .arg(quotedName(showField), quotedName(table), quotedName(orderField)));
    QStringList items;
    items.reserve(rows.count());
    for (const Row& row : rows)
        items << row.text(showField);
    return items;
}

qint64 getOrAddId(Database& db, const QString& table, const QString& keyField, const QString& nameField,
                  const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("-"))
        return 0;
    qint64 key = 0;
    // The lookup and the insert share one transaction; the lambda's return only leaves the lambda.
    db.transaction([&] {
        // Min gives NULL when no row matches, which is how a new name is told apart; NOCASE lets
        // "ANN" find a stored "ann".
        const QVariant found =
            db.scalar(QStringLiteral("SELECT Min(%1) FROM %2 WHERE %3 = ? COLLATE NOCASE")
                          .arg(quotedName(keyField), quotedName(table), quotedName(nameField)),
                      {trimmed});
        if (!found.isNull()) {
            key = found.toLongLong();
            return;
        }
        key = db.nextKey(table, keyField);
        db.insert(table, {{keyField, key}, {nameField, trimmed}});
    });
    return key;
}

} // namespace tally
