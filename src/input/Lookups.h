#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

namespace tally {

// The show field of every row of a table in the order of orderField, as combo box items
// (a NULL gives an empty item). Table and field names come from the program's code.
QStringList comboItems(const Database& db, const QString& table, const QString& orderField,
                       const QString& showField);

// The key of the row whose nameField equals the trimmed name, letter case aside; the smallest
// key when several rows bear it. A name not yet stored is added under the next key (largest + 1,
// 1 on an empty table) and that key returned. "-" and a blank name give 0 and add nothing.
qint64 getOrAddId(Database& db, const QString& table, const QString& keyField, const QString& nameField,
                  const QString& name);

} // namespace tally
